#include "core/schema/Connection.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(Connection, TESSARY_CONNECTION_MEMBERS, RF::None)

}  // namespace tessary::schema
