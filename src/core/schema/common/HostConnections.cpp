#include "core/schema/common/HostConnections.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(HostConnection, TESSARY_HOST_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(HPIntegratedLightsOutConnection, TESSARY_HP_INTEGRATED_LIGHTS_OUT_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(AppleRemoteManagementConnection, TESSARY_APPLE_REMOTE_MANAGEMENT_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(AlternateConnection, TESSARY_ALTERNATE_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(AgentConnection, TESSARY_AGENT_CONNECTION, RF::EmptyTwin)

}  // namespace tessary::schema
