#include "core/models/business/Log.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(Log, TESSARY_LOG, RF::ExactKeys)
TESSARY_RECORD_DEFINE(SortedLogs, TESSARY_SORTED_LOGS, RF::ExactKeys)

}  // namespace tessary::models
