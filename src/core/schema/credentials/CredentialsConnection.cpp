#include "core/schema/credentials/CredentialsConnection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(CredentialsConnection, TESSARY_CREDENTIALS_CONNECTION, RF::None)

}  // namespace tessary::schema
