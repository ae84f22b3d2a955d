#include "core/schema/credentials/PasswordListItem.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(PasswordListCustomValue, TESSARY_PASSWORD_LIST_CUSTOM_VALUE, RF::None)
TESSARY_RECORD_DEFINE(PasswordListItem, TESSARY_PASSWORD_LIST_ITEM, RF::None)

}  // namespace tessary::schema
