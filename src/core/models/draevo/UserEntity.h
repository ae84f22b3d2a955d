#pragma once

#include "core/models/draevo/UserSecurityEntity.h"
#include "core/record/Record.h"

#include <vector>

namespace tessary::models {

// A shared setting of a Draevo user profile (held for the cache only).
#define TESSARY_SHARED_SETTING(X)                                     \
    X(Text, name, "name", F::None, void)                              \
    X(Unknown, unknownProperties, "unknownProperties", F::None, void) \
    X(Text, value, "value", F::None, void)

struct SharedSetting {
    TESSARY_RECORD_MEMBERS(TESSARY_SHARED_SETTING)
    TESSARY_RECORD(SharedSetting)
};

// A Draevo user's account.
#define TESSARY_USER_ACCOUNT_ENTITY(X)                                               \
    X(Flag, hasPrivateVault, "hasPrivateVault", F::None, void)                       \
    X(Flag, hasSpecificSettings, "hasSpecificSettings", F::None, void)               \
    X(Flag, isChangePasswordAllowed, "isChangePasswordAllowed", F::None, void)       \
    X(Text, password, "password", F::Safe, void)                                     \
    X(Any, passwordFormat, "passwordFormat", F::None, void)                          \
    X(Any, twoFactorInfo, "twoFactorInfo", F::CarriedOnly, void)                     \
    X(Text, connectionOverrides, "connectionOverrides", F::None, void)               \
    X(Text, connectionOverridesLegacy, "connectionOverridesLegacy", F::None, void)   \
    X(Text, connectionOverridesSafe, "connectionOverridesSafe", F::Safe, void)       \
    X(Text, connectionOverridesCacheID, "connectionOverridesCacheID", F::None, void) \
    X(Text, createdByLoggedUserName, "createdByLoggedUserName", F::None, void)       \
    X(Text, createdByUserName, "createdByUserName", F::None, void)                   \
    X(Text, creationDate, "creationDate", F::None, void)                             \
    X(Text, data, "data", F::CarriedOnly, void)                                      \
    X(Text, email, "email", F::None, void)                                           \
    X(Text, fullName, "fullName", F::None, void)                                     \
    X(Text, id, "id", F::None, void)                                                 \
    X(Flag, isOwner, "isOwner", F::None, void)                                       \
    X(Flag, isTemplate, "isTemplate", F::None, void)                                 \
    X(Text, lastLoginDate, "lastLoginDate", F::None, void)                           \
    X(Text, lastPasswordChangedDate, "lastPasswordChangedDate", F::None, void)       \
    X(Text, modifiedDate, "modifiedDate", F::None, void)                             \
    X(Text, modifiedLoggedUserName, "modifiedLoggedUserName", F::None, void)         \
    X(Text, modifiedUserName, "modifiedUserName", F::None, void)                     \
    X(Flag, resetTwoFactor, "resetTwoFactor", F::None, void)                         \
    X(Text, securityKey, "securityKey", F::Safe, void)                               \
    X(Flag, userMustChangePasswordAtNextLogon, "userMustChangePasswordAtNextLogon", F::None, void)

struct UserAccountEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_USER_ACCOUNT_ENTITY)
    TESSARY_RECORD(UserAccountEntity)
    UserAccountEntity();
};

// A Draevo user's personal profile. The shared settings are held for the cache only, never in documents.
#define TESSARY_USER_PROFILE_ENTITY(X)                                     \
    X(Text, fullName, "fullName", F::None, void)                           \
    X(Text, address, "address", F::None, void)                             \
    X(Text, cellPhone, "cellPhone", F::None, void)                         \
    X(Text, companyName, "companyName", F::None, void)                     \
    X(Text, countryCode, "countryCode", F::None, void)                     \
    X(Text, countryName, "countryName", F::None, void)                     \
    X(Text, creationDate, "creationDate", F::None, void)                   \
    X(Text, culture, "culture", F::None, void)                             \
    X(Text, department, "department", F::None, void)                       \
    X(Text, fax, "fax", F::None, void)                                     \
    X(Text, firstName, "firstName", F::None, void)                         \
    X(Text, gravatarEmail, "gravatarEmail", F::None, void)                 \
    X(Text, gravatarUrl, "gravatarUrl", F::None, void)                     \
    X(Text, id, "id", F::None, void)                                       \
    X(Text, jobTitle, "jobTitle", F::None, void)                           \
    X(Text, lastName, "lastName", F::None, void)                           \
    X(Text, phone, "phone", F::None, void)                                 \
    X(Text, serial, "serial", F::None, void)                               \
    X(Text, sharedSettings, "sharedSettings", F::None, void)               \
    X(Text, state, "state", F::None, void)                                 \
    X(Flag, subscribeToNewsletter, "subscribeToNewsletter", F::None, void) \
    X(Integer, usageProfile, "usageProfile", F::None, void)                \
    X(Text, userID, "userID", F::None, void)                               \
    X(Text, workphone, "workphone", F::None, void)

struct UserProfileEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_USER_PROFILE_ENTITY)
    TESSARY_RECORD(UserProfileEntity)

    std::vector<SharedSetting> sharedSettingEntities;

    UserProfileEntity();
    // The full name, unless empty or two blanks; else the first and last names joined by a blank.
    QString getNonNullName() const;
};

// One Draevo user: identity, roles, account, profile and rights. The three nested records are never absent:
// a missing one reads as an empty document would.
#define TESSARY_USER_ENTITY(X)                                         \
    X(Text, creationDate, "creationDate", F::None, void)               \
    X(Flag, disableUserGravatar, "disableUserGravatar", F::None, void) \
    X(Text, display, "display", F::None, void)                         \
    X(Text, id, "id", F::None, void)                                   \
    X(TextList, roleGroups, "roleGroups", F::None, void)               \
    X(TextList, roles, "roles", F::None, void)                         \
    X(Flag, sendEmailInvite, "sendEmailInvite", F::None, void)         \
    X(Unknown, unknownProperties, "unknownProperties", F::None, void)  \
    X(Record, userAccount, "userAccount", F::None, UserAccountEntity)  \
    X(Record, userProfile, "userProfile", F::None, UserProfileEntity)  \
    X(Record, userSecurity, "userSecurity", F::None, UserSecurityEntity)

struct UserEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_USER_ENTITY)
    TESSARY_RECORD(UserEntity)
    UserEntity();
};

}  // namespace tessary::models
