#include "core/models/draevo/ReportRecords.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(DraevoPrivilegedAccountLog, TESSARY_DRAEVO_PRIVILEGED_ACCOUNT_LOG, RF::ExactKeys)
TESSARY_RECORD_DEFINE(LoginAttemptLogItem, TESSARY_LOGIN_ATTEMPT_LOG_ITEM, RF::ExactKeys)

}  // namespace tessary::models
