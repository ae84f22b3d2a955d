#include "core/models/business/QuorvaneSend.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(PayloadFileInfo, TESSARY_PAYLOAD_FILE_INFO, RF::ExactKeys)
TESSARY_RECORD_DEFINE(QuorvaneSendLogs, TESSARY_QUORVANE_SEND_LOGS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(QuorvaneSendEmailModel, TESSARY_QUORVANE_SEND_EMAIL_MODEL, RF::ExactKeys)

}  // namespace tessary::models
