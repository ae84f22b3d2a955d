#include "core/schema/remote/RemoteControlConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(TeamViewerConnection, TESSARY_TEAM_VIEWER_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(RadminConnection, TESSARY_RADMIN_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DamewareConnection, TESSARY_DAMEWARE_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(JumpDesktopConnection, TESSARY_JUMP_DESKTOP_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DCVConnection, TESSARY_DCV_CONNECTION, RF::None)

}  // namespace tessary::schema
