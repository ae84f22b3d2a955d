#include "core/schema/common/SecurityConnection.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(SecurityConnection, TESSARY_SECURITY_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(ConnectionPermission, TESSARY_CONNECTION_PERMISSION, RF::None)

}  // namespace tessary::schema
