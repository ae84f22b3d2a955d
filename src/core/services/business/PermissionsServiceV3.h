#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/EntryPermission.h"
#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"

#include <QFuture>
#include <QList>
#include <QMap>
#include <QString>

#include <functional>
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

// Whether an entry may open as a session inside the application, with the text key telling why (empty
// when there is nothing to say) and the gateway the session would go through.
struct WebBasedSessionPermissions {
    bool isAllowed = false;
    QString messageKey;
    std::optional<QString> gatewayId;

    bool operator==(const WebBasedSessionPermissions&) const = default;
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
    static models::VaultPermission getVaultPermission(const models::User& user,
                                                      const models::VaultPermissions* permissions,
                                                      const RoleTable& roles, const QList<models::Group>& userGroups,
                                                      bool ignoreAdministratorFlag = false);
    static models::VaultPermission getVaultPermission(const models::Group& group,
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
    static bool canUserOrGroupOnVault(VaultPermissionTypeV3 type, const models::User& user, const models::Vault* vault,
                                      const QList<models::Group>& groups, const models::SystemSettings* settings,
                                      const RoleTable& roles);
    static bool canUserOrGroupOnVault(VaultPermissionTypeV3 type, const models::Group& group,
                                      const models::Vault* vault, const models::SystemSettings* settings,
                                      const RoleTable& roles);
    static bool canSendMessages(const models::AuthenticatedUser* user, const models::SystemSettings* settings);

    // SSH shells and RDP entries open through a gateway the user may see, with the execute right, and not
    // when their recording is required; web sites always open. `cachedEntries` are the open vault's entries
    // (for an inherited VPN); `canViewGateway` asks the instance about one gateway.
    using GatewayCheck = std::function<QFuture<bool>(const QString& gatewayId)>;
    static QFuture<WebBasedSessionPermissions> canOpenWebBasedSession(
        const models::DecryptedEntry* entry, const models::User* user, const models::Vault* vault,
        const QList<models::DecryptedEntry>& cachedEntries, const GatewayCheck& canViewGateway, QObject* context);

    // The flag a type reads; false for the types that read none.
    static bool flagOf(const models::VaultPermission& permission, VaultPermissionTypeV3 type);
    static bool flagOf(const models::EntryPermission& permission, EntryPermissionType type);
};

}  // namespace tessary::services
