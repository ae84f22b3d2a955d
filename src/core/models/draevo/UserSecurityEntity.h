#pragma once

#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"

namespace tessary::models {

using schema::DefaultBoolean;

// A Draevo user's custom security options.
#define TESSARY_CUSTOM_SECURITY(X)                                               \
    X(Flag, allowPersonalConnection, "allowPersonalConnection", F::None, void)   \
    X(Text, azureADFederation, "azureADFederation", F::None, void)               \
    X(Flag, containedDatabaseUser, "containedDatabaseUser", F::None, void)       \
    X(Integer, offlineMode, "offlineMode", F::None, void)                        \
    X(Integer, selectedDayOfWeek, "selectedDayOfWeek", F::None, void)            \
    X(Integer, timeBasedUsageDays, "timeBasedUsageDays", F::None, void)          \
    X(Integer, timeBasedUsageHours, "timeBasedUsageHours", F::None, void)        \
    X(Text, timeBasedUsageEndTime, "timeBasedUsageEndTime", F::None, void)       \
    X(Text, timeBasedUsageStartTime, "timeBasedUsageStartTime", F::None, void)   \
    X(Any, tlsOption, "tlsOption", F::None, void)                                \
    X(Flag, disableSqlUserManagement, "disableSqlUserManagement", F::None, void) \
    X(Integer, tessaryOfflineMode, "tessaryOfflineMode", F::None, void)          \
    X(Flag, isEmpty, "isEmpty", F::None, void)                                   \
    X(Flag, allowDragAndDrop, "allowDragAndDrop", F::None, void)                 \
    X(Enum, hasUserVaultAccess, "hasUserVaultAccess", F::None, DefaultBoolean)

struct CustomSecurity {
    TESSARY_RECORD_MEMBERS(TESSARY_CUSTOM_SECURITY)
    TESSARY_RECORD(CustomSecurity)
    CustomSecurity();

    // The user may not use this application offline.
    bool forbidsOfflineUse() const { return tessaryOfflineMode == 0; }
    // Whether the user has a user vault, given the server's setting that disables private vaults.
    bool hasUserVault(bool serverDisablesPrivateVault) const;
};

// What a Draevo server says about a user's rights and account state.
#define TESSARY_USER_SECURITY_ENTITY(X)                                                                        \
    X(Record, customSecurityEntity, "customSecurityEntity", F::None, CustomSecurity)                           \
    X(Enum, deleteSQLLogin, "deleteSQLLogin", F::None, DefaultBoolean)                                         \
    X(Text, domainName, "domainName", F::None, void)                                                           \
    X(Any, externalUserId, "externalUserId", F::None, void)                                                    \
    X(Any, hasAccessDefaultOverride, "hasAccessDefaultOverride", F::None, void)                                \
    X(Flag, isPrimaryLinkedAccountID, "isPrimaryLinkedAccountID", F::None, void)                               \
    X(Flag, isServerUserTypeAssumed, "isServerUserTypeAssumed", F::None, void)                                 \
    X(Flag, linkedAccountIDWasReadFromTheDataSource, "linkedAccountIDWasReadFromTheDataSource", F::None, void) \
    X(Unknown, repositoryEntities, "repositoryEntities", F::None, void)                                        \
    X(Text, serverUserTypeString, "serverUserTypeString", F::None, void)                                       \
    X(Text, userTypeString, "userTypeString", F::None, void)                                                   \
    X(Integer, userTypeValue, "userTypeValue", F::None, void)                                                  \
    X(Integer, authenticationType, "authenticationType", F::None, void)                                        \
    X(Flag, canAdd, "canAdd", F::None, void)                                                                   \
    X(Flag, canDelete, "canDelete", F::None, void)                                                             \
    X(Flag, canEdit, "canEdit", F::None, void)                                                                 \
    X(Text, createdByLoggedUserName, "createdByLoggedUserName", F::None, void)                                 \
    X(Text, createdByUserName, "createdByUserName", F::None, void)                                             \
    X(Text, creationDate, "creationDate", F::None, void)                                                       \
    X(Text, customSecurity, "customSecurity", F::None, void)                                                   \
    X(Text, assigned, "assigned", F::None, void)                                                               \
    X(Flag, hasAccessAndroidOstrel, "hasAccessAndroidOstrel", F::None, void)                                   \
    X(Flag, hasAccessCli, "hasAccessCli", F::None, void)                                                       \
    X(Flag, hasAccessIOSOstrel, "hasAccessIOSOstrel", F::None, void)                                           \
    X(Flag, hasAccessPontrel, "hasAccessPontrel", F::None, void)                                               \
    X(Flag, hasAccessLinuxOstrel, "hasAccessLinuxOstrel", F::None, void)                                       \
    X(Flag, hasAccessMacOstrel, "hasAccessMacOstrel", F::None, void)                                           \
    X(Flag, hasAccessOstrel, "hasAccessOstrel", F::None, void)                                                 \
    X(Flag, hasAccessScripting, "hasAccessScripting", F::None, void)                                           \
    X(Flag, hasUserVaultAccess, "hasUserVaultAccess", F::None, void)                                           \
    X(Flag, hasAccessWeb, "hasAccessWeb", F::None, void)                                                       \
    X(Flag, hasAccessWebLogin, "hasAccessWebLogin", F::None, void)                                             \
    X(Flag, hasAccessWindowsOstrel, "hasAccessWindowsOstrel", F::None, void)                                   \
    X(Flag, hasAccessTessary, "hasAccessTessary", F::None, void)                                               \
    X(Text, id, "id", F::None, void)                                                                           \
    X(Flag, isAdministrator, "isAdministrator", F::None, void)                                                 \
    X(Flag, isEnabled, "isEnabled", F::None, void)                                                             \
    X(Flag, isLockedOut, "isLockedOut", F::None, void)                                                         \
    X(Text, lastLockoutDate, "lastLockoutDate", F::None, void)                                                 \
    X(Text, loginEmail, "loginEmail", F::None, void)                                                           \
    X(Text, modifiedDate, "modifiedDate", F::None, void)                                                       \
    X(Text, modifiedLoggedUserName, "modifiedLoggedUserName", F::None, void)                                   \
    X(Text, modifiedUserName, "modifiedUserName", F::None, void)                                               \
    X(Text, name, "name", F::None, void)                                                                       \
    X(Text, repositories, "repositories", F::None, void)                                                       \
    X(Text, securityKey, "securityKey", F::Safe, void)                                                         \
    X(Any, tags, "tags", F::None, void)                                                                        \
    X(Text, upn, "upn", F::None, void)                                                                         \
    X(Integer, userType, "userType", F::None, void)                                                            \
    X(Text, linkedAccountID, "linkedAccountID", F::None, void)

struct UserSecurityEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_USER_SECURITY_ENTITY)
    TESSARY_RECORD(UserSecurityEntity)
    UserSecurityEntity();

    // The user may use this application on the server: administrators always, others when allowed.
    bool mayUseApplication() const;
};

}  // namespace tessary::models
