#include "core/models/draevo/GatewayServer.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(NetworkAccessRule, TESSARY_NETWORK_ACCESS_RULE, RF::None)
TESSARY_RECORD_DEFINE(NetworkAccessRules, TESSARY_NETWORK_ACCESS_RULES, RF::None)
TESSARY_RECORD_DEFINE(QuorvaneGateway, TESSARY_QUORVANE_GATEWAY, RF::None)

}  // namespace tessary::models
