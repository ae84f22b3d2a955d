#include "core/schema/ConnectionLogEntity.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(ConnectionLogEntity, TESSARY_CONNECTION_LOG_ENTITY, RF::None)

}  // namespace tessary::schema
