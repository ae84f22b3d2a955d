#include "core/models/business/HandbookPage.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(HandbookPage, TESSARY_HANDBOOK_PAGE, RF::ExactKeys)

}  // namespace tessary::models
