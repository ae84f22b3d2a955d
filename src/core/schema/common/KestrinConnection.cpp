#include "core/schema/common/KestrinConnection.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(KestrinConnection, TESSARY_KESTRIN_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(KestrinEntryPermissions, TESSARY_KESTRIN_ENTRY_PERMISSIONS, RF::None)
TESSARY_RECORD_DEFINE(KestrinEntryPermission, TESSARY_KESTRIN_ENTRY_PERMISSION, RF::None)

}  // namespace tessary::schema
