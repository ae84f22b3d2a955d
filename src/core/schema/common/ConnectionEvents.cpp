#include "core/schema/common/ConnectionEvents.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(ConnectionEvents, TESSARY_CONNECTION_EVENTS, RF::None)
TESSARY_RECORD_DEFINE(PortKnock, TESSARY_PORT_KNOCK, RF::None)

}  // namespace tessary::schema
