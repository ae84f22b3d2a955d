#include "core/schema/remote/RecordingConnection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(RecordingConnection, TESSARY_RECORDING_CONNECTION, RF::None)

}  // namespace tessary::schema
