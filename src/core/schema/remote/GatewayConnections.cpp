#include "core/schema/remote/GatewayConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(QuorvaneGatewayConnection, TESSARY_QUORVANE_GATEWAY_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(BrundleListener, TESSARY_BRUNDLE_LISTENER, RF::None)
TESSARY_RECORD_DEFINE(TandrelRule, TESSARY_TANDREL_RULE, RF::None)

}  // namespace tessary::schema
