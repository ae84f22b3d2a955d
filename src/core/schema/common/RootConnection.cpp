#include "core/schema/common/RootConnection.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(RootConnection, TESSARY_ROOT_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(VaultVariable, TESSARY_VAULT_VARIABLE, RF::None)
TESSARY_RECORD_DEFINE(DataSourcePermission, TESSARY_DATA_SOURCE_PERMISSION, RF::None)
TESSARY_RECORD_DEFINE(HandbookTemplate, TESSARY_HANDBOOK_TEMPLATE, RF::None)
TESSARY_RECORD_DEFINE(HandbookStyleSheet, TESSARY_HANDBOOK_STYLE_SHEET, RF::None)

}  // namespace tessary::schema
