#pragma once

#include "core/common/DateTime.h"
#include "core/models/business/Audit.h"
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"

#include <optional>

namespace tessary::models {

using schema::VaultContentType;

struct User;

// The identifier of the system vault of both editions.
inline constexpr const char* kSystemVaultId = "00000000-0000-0000-0000-000000910ba1";
// The empty identifier.
inline constexpr const char* kEmptyId = "00000000-0000-0000-0000-000000000000";

// The change counter of a vault; the entries polling compares its tick.
#define TESSARY_VAULT_TRANSACTION_STATE(X)     \
    X(Text, vaultId, "vaultId", F::None, void) \
    X(Text, id, "id", F::None, void)           \
    X(Integer, tick, "tick", F::None, void)

struct VaultTransactionState {
    TESSARY_RECORD_MEMBERS(TESSARY_VAULT_TRANSACTION_STATE)
    TESSARY_RECORD(VaultTransactionState)
};

#define TESSARY_PAM_VAULT_CONFIGURATIONS(X)                                                    \
    X(Flag, usePasswordTemplateFromProvider, "usePasswordTemplateFromProvider", F::None, void) \
    X(Text, passwordTemplateId, "passwordTemplateId", F::None, void)

struct PAMVaultConfigurations {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_VAULT_CONFIGURATIONS)
    TESSARY_RECORD(PAMVaultConfigurations)
};

// The 26 rights on a vault; a missing right reads as false.
#define TESSARY_VAULT_PERMISSION(X)                                                          \
    X(Flag, viewVault, "viewVault", F::None, void)                                           \
    X(Flag, manageVault, "manageVault", F::None, void)                                       \
    X(Flag, addEntries, "addEntries", F::None, void)                                         \
    X(Flag, editEntries, "editEntries", F::None, void)                                       \
    X(Flag, deleteEntries, "deleteEntries", F::None, void)                                   \
    X(Flag, restoreEntries, "restoreEntries", F::None, void)                                 \
    X(Flag, executeEntries, "executeEntries", F::None, void)                                 \
    X(Flag, viewPassword, "viewPassword", F::None, void)                                     \
    X(Flag, viewPasswordHistory, "viewPasswordHistory", F::None, void)                       \
    X(Flag, clearHistory, "clearHistory", F::None, void)                                     \
    X(Flag, manageAttachments, "manageAttachments", F::None, void)                           \
    X(Flag, manageDocumentation, "manageDocumentation", F::None, void)                       \
    X(Flag, viewEntryLogs, "viewEntryLogs", F::None, void)                                   \
    X(Flag, viewEntryHistory, "viewEntryHistory", F::None, void)                             \
    X(Flag, viewActivityLogs, "viewActivityLogs", F::None, void)                             \
    X(Flag, viewDeletedEntries, "viewDeletedEntries", F::None, void)                         \
    X(Flag, exportEntries, "exportEntries", F::None, void)                                   \
    X(Flag, temporaryAccessApprover, "temporaryAccessApprover", F::None, void)               \
    X(Flag, viewSensitiveHistory, "viewSensitiveHistory", F::None, void)                     \
    X(Flag, viewSensitive, "viewSensitive", F::None, void)                                   \
    X(Flag, forceCheckin, "forceCheckin", F::None, void)                                     \
    X(Flag, approveCheckout, "approveCheckout", F::None, void)                               \
    X(Flag, viewEntries, "viewEntries", F::None, void)                                       \
    X(Flag, viewRecordings, "viewRecordings", F::None, void)                                 \
    X(Flag, editVPNSSHGatewayConfiguration, "editVPNSSHGatewayConfiguration", F::None, void) \
    X(Flag, editSessionRecordingConfiguration, "editSessionRecordingConfiguration", F::None, void)

struct VaultPermission {
    TESSARY_RECORD_MEMBERS(TESSARY_VAULT_PERMISSION)
    TESSARY_RECORD(VaultPermission)

    VaultPermission();
    static VaultPermission admin();
    static VaultPermission empty();
    // Every right true in either.
    static VaultPermission merge(const VaultPermission& a, const VaultPermission& b);
};

#define TESSARY_VAULT_PERMISSION_ROLE(X) \
    TESSARY_VAULT_PERMISSION(X)          \
    X(Text, roleId, "roleId", F::None, void)

struct VaultPermissionRole {
    TESSARY_RECORD_MEMBERS(TESSARY_VAULT_PERMISSION_ROLE)
    TESSARY_RECORD(VaultPermissionRole)

    VaultPermissionRole();
    explicit VaultPermissionRole(const QString& role);
};

// Roles of users and groups on a vault: maps of id to role; a null role stays in the map as null.
#define TESSARY_VAULT_PERMISSIONS(X)                        \
    X(Opaque, users, "users", F::None, VaultPermissionRole) \
    X(Opaque, groups, "groups", F::None, VaultPermissionRole)

struct VaultPermissions {
    TESSARY_RECORD_MEMBERS(TESSARY_VAULT_PERMISSIONS)
    TESSARY_RECORD(VaultPermissions)
};

// One vault of a Kestrin Business instance.
#define TESSARY_VAULT(X)                                                                        \
    X(Text, id, "id", F::None, void)                                                            \
    X(Text, name, "name", F::None, void)                                                        \
    X(Text, description, "description", F::None, void)                                          \
    X(Record, vaultPermissions, "vaultPermissions", F::None, VaultPermissions)                  \
    X(Record, aggregatedUserPermissions, "aggregatedUserPermissions", F::None, VaultPermission) \
    X(Record, audit, "audit", F::None, Audit)                                                   \
    X(Integer, type, "type", F::None, void)                                                     \
    X(Integer, state, "state", F::None, void)                                                   \
    X(Integer, version, "version", F::None, void)                                               \
    X(Integer, visibility, "visibility", F::None, void)                                         \
    X(Record, pamConfigurations, "pamConfigurations", F::None, PAMVaultConfigurations)          \
    X(Enum, vaultContentType, "vaultContentType", F::None, VaultContentType)                    \
    X(Record, vaultTransactionStates, "vaultTransactionStates", F::None, VaultTransactionState)

struct Vault {
    TESSARY_RECORD_MEMBERS(TESSARY_VAULT)
    TESSARY_RECORD(Vault)

    // Local state, never written: entries cached for offline use, entries being fetched, last viewed.
    bool offlineEntriesLoaded = false;
    bool isLoading = false;
    std::optional<tessary::DateTime> recentlyViewedDate;

    // A fresh vault holds what an empty document gives: name "", type 1, state 0, version 1, visibility 0.
    Vault();

    bool isSystemVault() const;
    bool isOwnUserVault(const User* user) const;
    bool isPam() const;
};

}  // namespace tessary::models
