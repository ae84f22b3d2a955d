#include "core/models/draevo/DraevoUserListItem.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(DraevoUserListItem, TESSARY_DRAEVO_USER_LIST_ITEM, RF::ExactKeys)

QString DraevoUserListItem::getNonNullName() const {
    if (fullName && !fullName->isEmpty() && *fullName != QStringLiteral("  "))
        return *fullName;
    return name.value_or(QString());
}

}  // namespace tessary::models
