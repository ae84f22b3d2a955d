#pragma once

#include "core/models/business/Audit.h"
#include "core/models/business/SystemPermission.h"
#include "core/record/Record.h"

namespace tessary::models {

// The user's own preferences kept by the instance.
#define TESSARY_USER_SETTINGS(X)                                                       \
    X(Text, landingVaultId, "landingVaultId", F::None, void)                           \
    X(Integer, theme, "theme", F::None, void)                                          \
    X(Integer, entryViewMode, "entryViewMode", F::None, void)                          \
    X(TextList, favoriteVaultIds, "favoriteVaultIds", F::None, void)                   \
    X(Text, lastReleaseNotesVersionSeen, "lastReleaseNotesVersionSeen", F::None, void) \
    X(Flag, showNewReleaseNotesOnLoad, "showNewReleaseNotesOnLoad", F::None, void)     \
    X(Flag, firstLogin, "firstLogin", F::None, void)                                   \
    X(Integer, usageProfile, "usageProfile", F::None, void)                            \
    X(Text, sharedSettingsEncrypted, "sharedSettingsEncrypted", F::None, void)

struct UserSettings {
    TESSARY_RECORD_MEMBERS(TESSARY_USER_SETTINGS)
    TESSARY_RECORD(UserSettings)

    UserSettings();
};

// A user as the user services list it. The read-only keys are read but never written back.
#define TESSARY_USER(X)                                                                  \
    X(Text, name, "name", F::None, void)                                                 \
    X(Text, id, "id", F::None, void)                                                     \
    X(Text, email, "email", F::None, void)                                               \
    X(Flag, isAdministrator, "isAdministrator", F::None, void)                           \
    X(Text, gravatarUrl, "gravatarUrl", F::ReadOnly, void)                               \
    X(Flag, isEnabled, "isEnabled", F::None, void)                                       \
    X(Text, locale, "locale", F::None, void)                                             \
    X(Flag, emergencyIsEnabled, "emergencyIsEnabled", F::ReadOnly, void)                 \
    X(Record, audit, "audit", F::ReadOnly, Audit)                                        \
    X(Text, vaultId, "vaultId", F::ReadOnly, void)                                       \
    X(Record, settings, "settings", F::ReadOnly, UserSettings)                           \
    X(Integer, userInvitationState, "userInvitationState", F::None, void)                \
    X(Integer, userType, "userType", F::None, void)                                      \
    X(Text, userKey, "userKey", F::None, void)                                           \
    X(Flag, canAccessOffline, "canAccessOffline", F::None, void)                         \
    X(Integer, userSendMessagePermission, "userSendMessagePermission", F::None, void)    \
    X(Flag, isOrganizationMember, "isOrganizationMember", F::None, void)                 \
    X(Flag, isSynchronizedToOrganization, "isSynchronizedToOrganization", F::None, void) \
    X(Integer, userVaultState, "userVaultState", F::None, void)

// Defaults shared by the user records: both organisation flags false, user vault state 0.
#define TESSARY_USER_DEFAULTS                                                       \
    {                                                                               \
        {"isOrganizationMember", false}, {"isSynchronizedToOrganization", false}, { \
            "userVaultState", 0                                                     \
        }                                                                           \
    }

struct User {
    TESSARY_RECORD_MEMBERS(TESSARY_USER)
    TESSARY_RECORD(User)

    // Local: set by the parts that build users from history and logs; never in the document.
    bool deleted = false;

    User();
};

// A user group with the ids of its members.
#define TESSARY_GROUP(X)                                                 \
    X(Text, name, "name", F::None, void)                                 \
    X(Text, id, "id", F::None, void)                                     \
    X(Text, description, "description", F::None, void)                   \
    X(TextList, userIds, "userIds", F::None, void)                       \
    X(Record, audit, "audit", F::None, Audit)                            \
    X(Flag, isOrganizationMember, "isOrganizationMember", F::None, void) \
    X(Flag, isSynchronizedToOrganization, "isSynchronizedToOrganization", F::None, void)

struct Group {
    TESSARY_RECORD_MEMBERS(TESSARY_GROUP)
    TESSARY_RECORD(Group)

    Group();
    // The placeholder group of the entry security screens.
    static Group empty();
};

// The signed-in user: a user with its groups and its own system rights.
#define TESSARY_AUTHENTICATED_USER(X)                      \
    TESSARY_USER(X)                                        \
    X(RecordList, groups, "groups", F::NoNullItems, Group) \
    X(Record, systemPermission, "systemPermission", F::None, SystemPermission)

struct AuthenticatedUser {
    TESSARY_RECORD_MEMBERS(TESSARY_AUTHENTICATED_USER)
    TESSARY_RECORD(AuthenticatedUser)

    bool deleted = false;

    AuthenticatedUser();
    // The user part alone.
    User toUser() const;
};

#define TESSARY_USER_INVITATION_RESPONSE(X) \
    X(Record, user, "user", F::None, User)  \
    X(Integer, userInvitationResponseType, "userInvitationResponseType", F::None, void)

struct UserInvitationResponse {
    TESSARY_RECORD_MEMBERS(TESSARY_USER_INVITATION_RESPONSE)
    TESSARY_RECORD(UserInvitationResponse)
};

}  // namespace tessary::models
