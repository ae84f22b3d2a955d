#include "core/schema/remote/CommandConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(CmdConnection, TESSARY_CMD_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(PowerShellConnection, TESSARY_POWER_SHELL_CONNECTION, RF::None)

}  // namespace tessary::schema
