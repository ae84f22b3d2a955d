#include "core/schema/remote/HardwareConsoleConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(IntelConnection, TESSARY_INTEL_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DellRemoteAccessControllerConnection, TESSARY_DELL_REMOTE_ACCESS_CONTROLLER_CONNECTION, RF::None)

}  // namespace tessary::schema
