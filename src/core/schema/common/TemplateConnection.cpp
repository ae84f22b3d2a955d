#include "core/schema/common/TemplateConnection.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(TemplateConnection, TESSARY_TEMPLATE_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(MandatoryPropertyEntity, TESSARY_MANDATORY_PROPERTY_ENTITY, RF::None)

}  // namespace tessary::schema
