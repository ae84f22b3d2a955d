#include "core/schema/remote/RdpConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(RDPConnection, TESSARY_RDP_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(RDGatewayConnection, TESSARY_RD_GATEWAY_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DUDidezarivConnection, TESSARY_DU_DIDEZARIV_CONNECTION, RF::None)

}  // namespace tessary::schema
