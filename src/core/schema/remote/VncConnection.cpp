#include "core/schema/remote/VncConnection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(VNCConnection, TESSARY_VNC_CONNECTION, RF::None)

}  // namespace tessary::schema
