#include "core/schema/terminal/FileTransferConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(FtpConnection, TESSARY_FTP_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(ScpConnection, TESSARY_SCP_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(WebDavConnection, TESSARY_WEB_DAV_CONNECTION, RF::None)

}  // namespace tessary::schema
