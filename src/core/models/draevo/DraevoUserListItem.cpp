#include "core/models/draevo/DraevoUserListItem.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(DraevoUserListItem, TESSARY_DRAEVO_USER_LIST_ITEM, RF::ExactKeys)

}  // namespace tessary::models
