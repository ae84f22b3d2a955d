#include "core/models/business/Message.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(BrokenEntryMetadata, TESSARY_BROKEN_ENTRY_METADATA, RF::ExactKeys)
TESSARY_RECORD_DEFINE(Message, TESSARY_MESSAGE, RF::ExactKeys)

}  // namespace tessary::models
