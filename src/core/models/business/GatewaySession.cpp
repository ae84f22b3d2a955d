#include "core/models/business/GatewaySession.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(QuorvaneGatewaySession, TESSARY_QUORVANE_GATEWAY_SESSION, RF::None)
TESSARY_RECORD_DEFINE(GatewaySessionMetadata, TESSARY_GATEWAY_SESSION_METADATA, RF::ExactKeys)
TESSARY_RECORD_DEFINE(GatewaySession, TESSARY_GATEWAY_SESSION, RF::ExactKeys)
TESSARY_RECORD_DEFINE(GatewayPrivateKey, TESSARY_GATEWAY_PRIVATE_KEY, RF::ExactKeys)
TESSARY_RECORD_DEFINE(InitiateGatewaySessionRequest, TESSARY_INITIATE_GATEWAY_SESSION_REQUEST, RF::ExactKeys)
TESSARY_RECORD_DEFINE(GatewaySessionResult, TESSARY_GATEWAY_SESSION_RESULT, RF::ExactKeys)

}  // namespace tessary::models
