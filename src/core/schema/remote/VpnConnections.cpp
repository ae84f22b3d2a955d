#include "core/schema/remote/VpnConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(VPNConnectionCommand, TESSARY_VPN_CONNECTION_COMMAND, RF::None)
TESSARY_RECORD_DEFINE(QuorvaneGatewayToken, TESSARY_QUORVANE_GATEWAY_TOKEN, RF::None)
TESSARY_RECORD_DEFINE(VPNConnection, TESSARY_VPN_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(VPNConnectionMac, TESSARY_VPN_CONNECTION, RF::None)

}  // namespace tessary::schema
