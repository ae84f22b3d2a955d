#include "core/models/draevo/UserEntity.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(SharedSetting, TESSARY_SHARED_SETTING, RF::ExactKeys)
TESSARY_RECORD_DEFINE(UserAccountEntity, TESSARY_USER_ACCOUNT_ENTITY, RF::ExactKeys)
TESSARY_RECORD_DEFINE(UserProfileEntity, TESSARY_USER_PROFILE_ENTITY, RF::ExactKeys)
TESSARY_RECORD_DEFINE(UserEntity, TESSARY_USER_ENTITY, RF::ExactKeys)

UserAccountEntity::UserAccountEntity() {
    static const Json defaults =
        blankDefaults(recordInfo(), {"creationDate", "id", "lastLoginDate", "lastPasswordChangedDate", "modifiedDate"});
    applyDefaults(recordInfo(), this, defaults);
}

UserProfileEntity::UserProfileEntity() {
    static const Json defaults = blankDefaults(recordInfo(), {"creationDate", "id", "userID"});
    applyDefaults(recordInfo(), this, defaults);
}

QString UserProfileEntity::getNonNullName() const {
    if (fullName && !fullName->isEmpty() && *fullName != QStringLiteral("  "))
        return *fullName;
    return firstName.value_or(QString()) + QLatin1Char(' ') + lastName.value_or(QString());
}

UserEntity::UserEntity() {
    static const Json defaults = blankDefaults(recordInfo(), {"creationDate", "id", "unknownProperties"});
    applyDefaults(recordInfo(), this, defaults);
    // A missing nested record is the one an empty document gives, so that a user written and read back
    // is the same user.
    userAccount.emplace();
    userProfile.emplace();
    userSecurity.emplace();
}

}  // namespace tessary::models
