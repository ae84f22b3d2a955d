#include "core/models/business/SetupRequest.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(SetupRequest, TESSARY_SETUP_REQUEST, RF::ExactKeys)

}  // namespace tessary::models
