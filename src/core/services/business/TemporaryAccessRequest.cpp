#include "core/services/business/TemporaryAccessRequest.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(TemporaryAccessRequest, TESSARY_TEMPORARY_ACCESS_REQUEST, RF::ExactKeys)

}  // namespace tessary::models
