#include "core/schema/common/OtpConnections.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(ConnectionOTP, TESSARY_CONNECTION_OTP, RF::None)
TESSARY_RECORD_DEFINE(OTPInfo, TESSARY_OTP_INFO, RF::None)

}  // namespace tessary::schema
