#include "core/schema/common/BaseConnectionOverride.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(BaseConnectionOverride, TESSARY_BASE_CONNECTION_OVERRIDE, RF::None)

}  // namespace tessary::schema
