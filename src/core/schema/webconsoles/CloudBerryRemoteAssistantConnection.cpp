#include "core/schema/webconsoles/CloudBerryRemoteAssistantConnection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(CloudBerryRemoteAssistantConnection, TESSARY_CLOUD_BERRY_REMOTE_ASSISTANT_CONNECTION, RF::None)

}  // namespace tessary::schema
