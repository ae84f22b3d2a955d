#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/EntryPermission.h"
#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>
#include <utility>

namespace tessary::services {

// The vault rights callers ask about, in their fixed order (16 and 21 are types no check grants).
enum class VaultPermissionTypeV3 {
    ViewVault,
    ManageVault,
    AddEntries,
    EditEntries,
    DeleteEntries,
    RestoreEntries,
    ExecuteEntries,
    ViewPassword,
    ViewPasswordHistory,
    ManageAttachments,
    ManageDocumentation,
    ViewEntryLogs,
    ViewEntryHistory,
    ClearEntryHistory,
    ViewActivityLogs,
    ViewDeletedEntries,
    Reserved16,
    TemporaryAccessApprover,
    ViewSensitive,
    ViewSensitiveHistory,
    ViewEntries,
    Reserved21,
    EditVPNSSHGatewayConfiguration,
};

enum class EntryPermissionType {
    ViewEntries,
    AddEntries,
    EditEntries,
    DeleteEntries,
    ExecuteEntries,
    ViewPassword,
    ViewPasswordHistory,
    ManageAttachments,
    ManageDocumentation,
    ViewEntryLogs,
    ViewEntryHistory,
    ViewSensitive,
    ViewSensitiveHistory,
    ForceCheckin,
    ApproveCheckout,
    TemporaryAccessApprover,
    ViewRecordings,
    EditVPNSSHGatewayConfiguration,
    EditSessionRecordingConfiguration,
};

// Whether the signed-in user may do a thing on a vault or an entry of a Kestrin Business space, from the
// permission records the vault and entry services fetched. Nothing absent ever grants a right, except the
// administrator and own-user-vault shortcuts.
class PermissionsServiceV3 {
public:
    using RoleTable = QMap<QString, models::VaultPermission>;

    static bool canOnVault(VaultPermissionTypeV3 type, const models::User* user, const models::Vault* vault);
    // (allowed, a reason these checks leave empty)
    static std::pair<bool, std::optional<int>> canOnEntry(EntryPermissionType type, const models::User* user,
                                                          const models::Vault* vault,
                                                          const models::DecryptedEntry* entry);
    static std::pair<bool, std::optional<int>> isAllowedOnEntry(EntryPermissionType type,
                                                                const models::EntryPermission* permission,
                                                                const models::User* user,
                                                                const models::EntryTemporaryPermission* temporary);

    static models::VaultPermission getVaultPermissionByRole(
        const std::optional<models::VaultPermissionRole>& assignment, const RoleTable& roles);
    static models::VaultPermission getUserVaultPermission(const models::User& user,
                                                          const models::VaultPermissions* permissions,
                                                          const RoleTable& roles,
                                                          const QList<models::Group>& userGroups,
                                                          bool ignoreAdministratorFlag = false);
    static models::VaultPermission getGroupVaultPermission(const models::Group& group,
                                                           const models::VaultPermissions* permissions,
                                                           const RoleTable& roles);
    static models::VaultPermission getAggregateVaultPermission(const models::User& user,
                                                               const models::SystemSettings* settings,
                                                               const models::Vault& vault, const RoleTable& roles,
                                                               const QList<models::Group>& userGroups,
                                                               bool ignoreAdministratorFlag);
    static bool userCanOnVault(const models::User& user, const models::Vault& vault, const QList<models::Group>& groups,
                               const models::SystemSettings* settings, const RoleTable& roles,
                               bool ignoreAdministratorFlag);
    static bool canUserOnVault(VaultPermissionTypeV3 type, const models::User& user, const models::Vault* vault,
                               const QList<models::Group>& groups, const models::SystemSettings* settings,
                               const RoleTable& roles);
    static bool canGroupOnVault(VaultPermissionTypeV3 type, const models::Group& group, const models::Vault* vault,
                                const models::SystemSettings* settings, const RoleTable& roles);
    static bool canSendMessages(const models::AuthenticatedUser* user, const models::SystemSettings* settings);

    // The flag a type reads; false for the types that read none.
    static bool flagOf(const models::VaultPermission& permission, VaultPermissionTypeV3 type);
    static bool flagOf(const models::EntryPermission& permission, EntryPermissionType type);
};

}  // namespace tessary::services
