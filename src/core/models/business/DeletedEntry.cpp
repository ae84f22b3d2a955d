#include "core/models/business/DeletedEntry.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(DeletedEntry, TESSARY_DELETED_ENTRY, RF::ExactKeys)

}  // namespace tessary::models
