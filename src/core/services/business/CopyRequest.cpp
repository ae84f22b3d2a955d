#include "core/services/business/CopyRequest.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(EntryRequest, TESSARY_ENTRY_REQUEST, RF::ExactKeys)
TESSARY_RECORD_DEFINE(CopyRequest, TESSARY_COPY_REQUEST, RF::ExactKeys)

}  // namespace tessary::models
