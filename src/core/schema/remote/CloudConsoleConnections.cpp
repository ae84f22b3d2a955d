#include "core/schema/remote/CloudConsoleConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(AwsConnection, TESSARY_AWS_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(AwsIamConnection, TESSARY_AWS_IAM_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(GoogleCloudConnection, TESSARY_GOOGLE_CLOUD_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(AzurePIMConnection, TESSARY_AZURE_PIM_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(AzureBastionConnection, TESSARY_AZURE_BASTION_CONNECTION, RF::None)

}  // namespace tessary::schema
