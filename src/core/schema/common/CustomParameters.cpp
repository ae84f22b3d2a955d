#include "core/schema/common/CustomParameters.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(CustomParameters, TESSARY_CUSTOM_PARAMETERS, RF::None)
TESSARY_RECORD_DEFINE(ParameterData, TESSARY_PARAMETER_DATA, RF::None)

}  // namespace tessary::schema
