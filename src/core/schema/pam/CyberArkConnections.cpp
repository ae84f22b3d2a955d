#include "core/schema/pam/CyberArkConnections.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(CyberArkPSMConnection, TESSARY_CYBER_ARK_PSM_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(CyberArkPrivilegeCloudConnection, TESSARY_CYBER_ARK_PRIVILEGE_CLOUD_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(CyberArkDashboardConnection, TESSARY_CYBER_ARK_DASHBOARD_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(CyberArkAccountConnection, TESSARY_CYBER_ARK_ACCOUNT_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DRAEVOPamDashboardConnection, TESSARY_DRAEVO_PAM_DASHBOARD_CONNECTION, RF::None)

}  // namespace tessary::schema
