#include "core/schema/terminal/TerminalAppConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(ITermConnection, TESSARY_I_TERM_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(PuttyConnection, TESSARY_PUTTY_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(ProxyTunnelConnection, TESSARY_PROXY_TUNNEL_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(ProxyTunnelConnectionMac, TESSARY_PROXY_TUNNEL_CONNECTION_MAC, RF::None)
TESSARY_RECORD_DEFINE(TerminalServerConnection, TESSARY_TERMINAL_SERVER_CONNECTION, RF::None)

}  // namespace tessary::schema
