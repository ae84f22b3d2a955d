#include "core/schema/terminal/TerminalConnection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(TerminalConnection, TESSARY_TERMINAL_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(TerminalConnectionMac, TESSARY_TERMINAL_CONNECTION_MAC, RF::None)

}  // namespace tessary::schema
