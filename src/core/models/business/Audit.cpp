#include "core/models/business/Audit.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(Audit, TESSARY_AUDIT, RF::ExactKeys)
TESSARY_RECORD_DEFINE(EntryState, TESSARY_ENTRY_STATE, RF::ExactKeys)

}  // namespace tessary::models
