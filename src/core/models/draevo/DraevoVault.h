#pragma once

#include "core/common/DateTime.h"
#include "core/models/draevo/DraevoAccountInfoEntity.h"
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"

#include <optional>

namespace tessary::models {

#define TESSARY_QUICK_ADD_ENTRY(X)                                    \
    X(Text, id, "id", F::None, void)                                  \
    X(Integer, connectionType, "connectionType", F::None, void)       \
    X(Text, name, "name", F::None, void)                              \
    X(Integer, subConnectionType, "subConnectionType", F::None, void) \
    X(Any, unknownProperties, "unknownProperties", F::None, void)

struct QuickAddEntry {
    TESSARY_RECORD_MEMBERS(TESSARY_QUICK_ADD_ENTRY)
    TESSARY_RECORD(QuickAddEntry)
    QuickAddEntry();
};

// The settings of a Draevo vault: protection, content type, owners, vault type (2: privileged access).
#define TESSARY_REPOSITORY_SETTINGS(X)                                                    \
    X(Flag, allowSave, "allowSave", F::None, void)                                        \
    X(Flag, alwaysAskForOldPassword, "alwaysAskForOldPassword", F::None, void)            \
    X(Flag, isPasswordProtected, "isPasswordProtected", F::None, void)                    \
    X(Flag, isVersionCompatible, "isVersionCompatible", F::None, void)                    \
    X(Text, masterPasswordHash, "masterPasswordHash", F::Safe, void)                      \
    X(RecordList, quickAddEntries, "quickAddEntries", F::None, QuickAddEntry)             \
    X(Text, securityProviderName, "securityProviderName", F::None, void)                  \
    X(Text, securityProviderSettings, "securityProviderSettings", F::None, void)          \
    X(Integer, sortPriority, "sortPriority", F::None, void)                               \
    X(Integer, vaultAllowAccessRequestRole, "vaultAllowAccessRequestRole", F::None, void) \
    X(Enum, vaultContentType, "vaultContentType", F::None, schema::VaultContentType)      \
    X(TextList, vaultOwnerUsersAndRoles, "vaultOwnerUsersAndRoles", F::None, void)        \
    X(TextList, vaultOwnerUsersAndRolesIDs, "vaultOwnerUsersAndRolesIDs", F::None, void)  \
    X(Integer, vaultSecurityLevel, "vaultSecurityLevel", F::None, void)                   \
    X(Integer, vaultType, "vaultType", F::None, void)                                     \
    X(Integer, version, "version", F::None, void)                                         \
    X(Flag, isEmpty, "isEmpty", F::None, void)

struct RepositorySettings {
    TESSARY_RECORD_MEMBERS(TESSARY_REPOSITORY_SETTINGS)
    TESSARY_RECORD(RepositorySettings)
    RepositorySettings();

    bool isPamVault() const { return vaultType == 2; }
    // The vault asks for its own password.
    bool hasMasterPassword() const { return masterPasswordHash && !masterPasswordHash->isEmpty(); }
};

// A vault (repository) of a Draevo server.
#define TESSARY_DRAEVO_VAULT(X)                                                      \
    X(Text, id, "id", F::None, void)                                                 \
    X(Text, name, "name", F::None, void)                                             \
    X(Text, description, "description", F::None, void)                               \
    X(Flag, hasCustomImage, "hasCustomImage", F::None, void)                         \
    X(Text, idString, "idString", F::None, void)                                     \
    X(Flag, isPrivate, "isPrivate", F::None, void)                                   \
    X(Record, repositorySettings, "repositorySettings", F::None, RepositorySettings) \
    X(Text, repositorySettingsValue, "repositorySettingsValue", F::None, void)       \
    X(Flag, selected, "selected", F::None, void)                                     \
    X(Flag, hasSecurityProvider, "hasSecurityProvider", F::None, void)               \
    X(Text, creationDate, "creationDate", F::None, void)                             \
    X(Text, imageBytes, "imageBytes", F::CarriedOnly, void)                          \
    X(Text, imageName, "imageName", F::None, void)                                   \
    X(Flag, isAllowedOffline, "isAllowedOffline", F::None, void)                     \
    X(Text, modifiedDate, "modifiedDate", F::None, void)                             \
    X(Text, modifiedLoggedUserName, "modifiedLoggedUserName", F::None, void)         \
    X(Text, modifiedUserName, "modifiedUserName", F::None, void)                     \
    X(Flag, isLocked, "isLocked", F::None, void)                                     \
    X(Text, image, "image", F::CarriedOnly, void)

struct DraevoVault {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_VAULT)
    TESSARY_RECORD(DraevoVault)

    // Held in memory and in the cache only, never in documents.
    std::optional<tessary::DateTime> recentlyViewedDate;
    bool offlineEntriesLoaded = false;
    std::optional<QString> masterPassword;  // the vault's own password, encrypted with the space's key
    bool isLoading = false;

    DraevoVault();
    static DraevoVault empty();
    static DraevoVault systemVault();

    bool isSystemVault() const;
    bool isOwnUserVault(const DraevoAccountInfoEntity& account) const;
};

}  // namespace tessary::models
