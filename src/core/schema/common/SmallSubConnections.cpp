#include "core/schema/common/SmallSubConnections.h"

#include "core/schema/SchemaRecords.h"
#include "core/schema/terminal/WindowsTerminal.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(XWindowConnection, TESSARY_X_WINDOW_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(XenServerConnection, TESSARY_XEN_SERVER_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(WindowsTerminalConnection, TESSARY_WINDOWS_TERMINAL_CONNECTION, RF::None)

}  // namespace tessary::schema
