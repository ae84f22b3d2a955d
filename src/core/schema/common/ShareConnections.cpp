#include "core/schema/common/ShareConnections.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(SMBConnection, TESSARY_SMB_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(SmartFolderConnection, TESSARY_SMART_FOLDER_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(SkyDriveConnection, TESSARY_SKY_DRIVE_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(ShortcutConnection, TESSARY_SHORTCUT_CONNECTION, RF::None)

}  // namespace tessary::schema
