#include "core/schema/terminal/CloudStorageConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(S3Connection, TESSARY_S3_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(SalesforceCloudConnection, TESSARY_SALESFORCE_CLOUD_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(GoogleDriveConnection, TESSARY_GOOGLE_DRIVE_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(FileExplorerConnection, TESSARY_FILE_EXPLORER_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(DropBoxConnection, TESSARY_DROP_BOX_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(AzureStorageConnection, TESSARY_AZURE_STORAGE_CONNECTION, RF::None)

}  // namespace tessary::schema
