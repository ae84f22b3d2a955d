#include "core/schema/remote/ToolConnection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(ToolConnection, TESSARY_TOOL_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(CredentialModeInfo, TESSARY_CREDENTIAL_MODE_INFO, RF::None)

}  // namespace tessary::schema
