#include "core/schema/remote/PrivilegedConsoleConnections.h"

#include "core/schema/Connection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(TicketingServiceNowConnection, TESSARY_TICKETING_SERVICE_NOW_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DelineaSecretServerProxyConnection, TESSARY_DELINEA_SECRET_SERVER_PROXY_CONNECTION, RF::None)

}  // namespace tessary::schema
