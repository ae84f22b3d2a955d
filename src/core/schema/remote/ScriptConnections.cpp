#include "core/schema/remote/ScriptConnections.h"

#include "core/schema/Connection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(ScriptConnection, TESSARY_SCRIPT_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(ScriptDashboardConnection, TESSARY_SCRIPT_DASHBOARD_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(RunAsConnection, TESSARY_RUN_AS_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(JumpConnection, TESSARY_JUMP_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(JumpCommand, TESSARY_JUMP_COMMAND, RF::None)

}  // namespace tessary::schema
