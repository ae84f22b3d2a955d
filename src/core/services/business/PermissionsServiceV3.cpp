#include "core/services/business/PermissionsServiceV3.h"

#include "core/record/RecordEngine.h"
#include "core/schema/Connection.h"
#include "core/schema/remote/RecordingConnection.h"
#include "core/schema/remote/VpnConnections.h"
#include "core/services/business/EntryOrdering.h"

#include <array>

namespace tessary::services {
namespace {

using models::EntryPermission;
using models::VaultPermission;
using VaultFlag = std::optional<bool> VaultPermission::*;
using EntryFlag = std::optional<bool> EntryPermission::*;

// The flag each vault type reads, by the type's position.
constexpr std::array<VaultFlag, 23> kVaultFlags{
    &VaultPermission::viewVault,
    &VaultPermission::manageVault,
    &VaultPermission::addEntries,
    &VaultPermission::editEntries,
    &VaultPermission::deleteEntries,
    &VaultPermission::restoreEntries,
    &VaultPermission::executeEntries,
    &VaultPermission::viewPassword,
    &VaultPermission::viewPasswordHistory,
    &VaultPermission::manageAttachments,
    &VaultPermission::manageDocumentation,
    &VaultPermission::viewEntryLogs,
    &VaultPermission::viewEntryHistory,
    &VaultPermission::clearHistory,
    &VaultPermission::viewActivityLogs,
    &VaultPermission::viewDeletedEntries,
    nullptr,
    &VaultPermission::temporaryAccessApprover,
    &VaultPermission::viewSensitive,
    &VaultPermission::viewSensitiveHistory,
    &VaultPermission::viewEntries,
    nullptr,
    nullptr,  // granted only through the own-user-vault shortcut
};

constexpr std::array<EntryFlag, 19> kEntryFlags{
    &EntryPermission::viewEntries,
    &EntryPermission::addEntries,
    &EntryPermission::editEntries,
    &EntryPermission::deleteEntries,
    &EntryPermission::executeEntries,
    &EntryPermission::viewPassword,
    &EntryPermission::viewPasswordHistory,
    &EntryPermission::manageAttachments,
    &EntryPermission::manageDocumentation,
    &EntryPermission::viewEntryLogs,
    &EntryPermission::viewEntryHistory,
    &EntryPermission::viewSensitive,
    &EntryPermission::viewSensitiveHistory,
    &EntryPermission::forceCheckin,
    &EntryPermission::approveCheckout,
    &EntryPermission::temporaryAccessApprover,
    &EntryPermission::viewRecordings,
    &EntryPermission::editVPNSSHGatewayConfiguration,
    &EntryPermission::editSessionRecordingConfiguration,
};

std::optional<models::VaultPermissionRole> assignmentIn(const Json& map, const QString& id) {
    if (!map.is_object())
        return std::nullopt;
    const std::string key = id.toStdString();
    if (!map.contains(key) || !map[key].is_object())
        return std::nullopt;
    return record::tryFromJson<models::VaultPermissionRole>(map[key]);
}

bool isAdministrator(const models::User& user) {
    return user.isAdministrator == true;
}

}  // namespace

bool PermissionsServiceV3::flagOf(const VaultPermission& permission, VaultPermissionTypeV3 type) {
    const VaultFlag flag = kVaultFlags[static_cast<std::size_t>(type)];
    return flag && (permission.*flag).value_or(false);
}

bool PermissionsServiceV3::flagOf(const EntryPermission& permission, EntryPermissionType type) {
    return (permission.*kEntryFlags[static_cast<std::size_t>(type)]).value_or(false);
}

bool PermissionsServiceV3::canOnVault(VaultPermissionTypeV3 type, const models::User* user,
                                      const models::Vault* vault) {
    if (!user)
        return false;
    if (isAdministrator(*user))
        return true;
    if (!vault || !vault->aggregatedUserPermissions)
        return false;
    if (vault->isOwnUserVault(user))
        return true;
    return flagOf(*vault->aggregatedUserPermissions, type);
}

std::pair<bool, std::optional<int>> PermissionsServiceV3::canOnEntry(EntryPermissionType type, const models::User* user,
                                                                     const models::Vault* vault,
                                                                     const models::DecryptedEntry* entry) {
    if (!user || !vault || !entry)
        return {false, std::nullopt};
    if (isAdministrator(*user) || vault->isOwnUserVault(user))
        return {true, std::nullopt};
    return isAllowedOnEntry(type, entry->aggregatedUserPermissions.get(), user,
                            entry->aggregatedUserTemporaryPermissions.get());
}

std::pair<bool, std::optional<int>> PermissionsServiceV3::isAllowedOnEntry(
    EntryPermissionType type, const EntryPermission* permission, const models::User* user,
    const models::EntryTemporaryPermission* temporary) {
    if (user && isAdministrator(*user))
        return {true, std::nullopt};
    if (!permission)
        return {false, std::nullopt};
    if (temporary)
        return {flagOf(EntryPermission::mergeTemporaryPermission(*permission, *temporary), type), std::nullopt};
    return {flagOf(*permission, type), std::nullopt};
}

VaultPermission PermissionsServiceV3::getVaultPermissionByRole(
    const std::optional<models::VaultPermissionRole>& assignment, const RoleTable& roles) {
    if (!assignment)
        return VaultPermission::empty();
    if (assignment->roleId && roles.contains(*assignment->roleId))
        return roles.value(*assignment->roleId);
    return record::fromJson<VaultPermission>(record::toJson(*assignment));
}

VaultPermission PermissionsServiceV3::getVaultPermission(const models::User& user,
                                                         const models::VaultPermissions* permissions,
                                                         const RoleTable& roles, const QList<models::Group>& userGroups,
                                                         bool ignoreAdministratorFlag) {
    if (!ignoreAdministratorFlag && isAdministrator(user))
        return VaultPermission::admin();
    VaultPermission result = VaultPermission::empty();
    if (!permissions)
        return result;
    if (user.id && permissions->users.is_object()) {
        const std::string key = user.id->toStdString();
        if (permissions->users.contains(key))
            result = getVaultPermissionByRole(assignmentIn(permissions->users, *user.id), roles);
    }
    if (!userGroups.isEmpty() && permissions->groups.is_object()) {
        for (const auto& [groupId, value] : permissions->groups.items()) {
            const QString id = QString::fromStdString(groupId);
            const bool member =
                std::any_of(userGroups.begin(), userGroups.end(), [&](const models::Group& g) { return g.id == id; });
            if (member)
                result = VaultPermission::merge(result,
                                                getVaultPermissionByRole(assignmentIn(permissions->groups, id), roles));
        }
    }
    return result;
}

VaultPermission PermissionsServiceV3::getVaultPermission(const models::Group& group,
                                                         const models::VaultPermissions* permissions,
                                                         const RoleTable& roles) {
    if (!permissions || !permissions->groups.is_object() || !group.id)
        return VaultPermission::empty();
    return getVaultPermissionByRole(assignmentIn(permissions->groups, *group.id), roles);
}

VaultPermission PermissionsServiceV3::getAggregateVaultPermission(const models::User& user,
                                                                  const models::SystemSettings* settings,
                                                                  const models::Vault& vault, const RoleTable& roles,
                                                                  const QList<models::Group>& userGroups,
                                                                  bool ignoreAdministratorFlag) {
    return VaultPermission::merge(
        getVaultPermission(user, vault.vaultPermissions.get(), roles, userGroups, ignoreAdministratorFlag),
        getVaultPermission(user, settings ? settings->systemVaultPermissions.get() : nullptr, roles, userGroups,
                           ignoreAdministratorFlag));
}

namespace {

QList<models::Group> groupsOf(const models::User& user, const QList<models::Group>& groups) {
    QList<models::Group> mine;
    for (const auto& group : groups) {
        if (!group.userIds || !user.id)
            continue;
        for (const auto& id : *group.userIds)
            if (id == user.id) {
                mine.append(group);
                break;
            }
    }
    return mine;
}

}  // namespace

bool PermissionsServiceV3::userCanOnVault(const models::User& user, const models::Vault& vault,
                                          const QList<models::Group>& groups, const models::SystemSettings* settings,
                                          const RoleTable& roles, bool ignoreAdministratorFlag) {
    if (!ignoreAdministratorFlag && isAdministrator(user))
        return true;
    return getAggregateVaultPermission(user, settings, vault, roles, groupsOf(user, groups), ignoreAdministratorFlag)
        .manageVault.value_or(false);
}

bool PermissionsServiceV3::canUserOrGroupOnVault(VaultPermissionTypeV3 type, const models::User& user,
                                                 const models::Vault* vault, const QList<models::Group>& groups,
                                                 const models::SystemSettings* settings, const RoleTable& roles) {
    if (isAdministrator(user))
        return true;
    const QList<models::Group> mine = groupsOf(user, groups);
    const VaultPermission merged = VaultPermission::merge(
        getVaultPermission(user, settings ? settings->systemVaultPermissions.get() : nullptr, roles, mine),
        getVaultPermission(user, vault ? vault->vaultPermissions.get() : nullptr, roles, mine));
    return flagOf(merged, type);
}

bool PermissionsServiceV3::canUserOrGroupOnVault(VaultPermissionTypeV3 type, const models::Group& group,
                                                 const models::Vault* vault, const models::SystemSettings* settings,
                                                 const RoleTable& roles) {
    const VaultPermission merged = VaultPermission::merge(
        getVaultPermission(group, settings ? settings->systemVaultPermissions.get() : nullptr, roles),
        getVaultPermission(group, vault ? vault->vaultPermissions.get() : nullptr, roles));
    return flagOf(merged, type);
}

bool PermissionsServiceV3::canSendMessages(const models::AuthenticatedUser* user,
                                           const models::SystemSettings* settings) {
    if (!user || !settings)
        return false;
    const auto own = user->userSendMessagePermission.value_or(-1);
    if (own == 0 || own == 1)
        return true;
    if (own == 3) {
        const auto system = settings->userSendMessagePermission.value_or(-1);
        return system == 0 || system == 1;
    }
    return false;
}

QFuture<WebBasedSessionPermissions> PermissionsServiceV3::canOpenWebBasedSession(
    const models::DecryptedEntry* entry, const models::User* user, const models::Vault* vault,
    const QList<models::DecryptedEntry>& cachedEntries, const GatewayCheck& canViewGateway, QObject* context) {
    using schema::ConnectionType;
    using schema::VPNApplication;
    using Result = WebBasedSessionPermissions;
    const schema::Connection* connection = entry ? entry->connection.get() : nullptr;
    if (!connection)
        return QtFuture::makeReadyFuture(Result{false, {}, std::nullopt});
    if (connection->connectionType == ConnectionType::WebBrowser)
        return QtFuture::makeReadyFuture(Result{true, QStringLiteral("lblOpenInAppSession"), std::nullopt});
    if (!(connection->connectionType == ConnectionType::SSHShell ||
          connection->connectionType == ConnectionType::RDPConfigured))
        return QtFuture::makeReadyFuture(Result{false, {}, std::nullopt});

    const bool canExecute = canOnEntry(EntryPermissionType::ExecuteEntries, user, vault, entry).first;
    const schema::VPNConnection* vpn = connection->vpn.get();
    const bool inheritedVpn = vpn && vpn->application == VPNApplication::Inherited;
    bool viaGateway = vpn && vpn->application == VPNApplication::QuorvaneGateway;
    std::optional<models::DecryptedEntry> inherited;
    if (inheritedVpn) {
        inherited = EntryOrdering::getInheritedVPNModeEntry(*entry, cachedEntries);
        const schema::VPNConnection* deciding =
            inherited && inherited->connection ? inherited->connection->vpn.get() : nullptr;
        viaGateway = deciding && deciding->application == VPNApplication::QuorvaneGateway;
    }
    std::optional<QString> gatewayId;
    if (viaGateway) {
        const schema::VPNConnection* deciding =
            inherited && inherited->connection ? inherited->connection->vpn.get() : nullptr;
        gatewayId = deciding && deciding->quorvaneGatewayID ? deciding->quorvaneGatewayID
                                                            : (vpn ? vpn->quorvaneGatewayID : std::nullopt);
    }
    const bool recordingRequired =
        connection->recording && connection->recording->mode == schema::SessionRecordingMode::Required;
    const bool inheritedMissing = inheritedVpn && !inherited;
    auto decide = [viaGateway, inheritedMissing, canExecute, recordingRequired](const std::optional<QString>& id) {
        if (inheritedMissing)
            return Result{false, QStringLiteral("DisabledDueToInsufficientPermissionsOnOneOrMoreRequiredDependencies"),
                          std::nullopt};
        if (!viaGateway)
            return Result{false, QStringLiteral("QuorvaneGatewayMustBeConfiguredOnTheConnection"), std::nullopt};
        if (!canExecute)
            return Result{false, QStringLiteral("YouDontHaveThePermissionToExecuteThisEntry"), id};
        if (recordingRequired)
            return Result{false,
                          QStringLiteral("ThisSessionRequiresSessionRecordingItCannotBeOpenedFromThisApplication"), id};
        return Result{true, QStringLiteral("lblOpenInAppSession"), id};
    };
    if (!viaGateway || !gatewayId || !canViewGateway)
        return QtFuture::makeReadyFuture(decide(gatewayId));
    return canViewGateway(*gatewayId).then(context, [decide, gatewayId](bool visible) {
        if (!visible)
            return Result{false, QStringLiteral("lblGatewayNotAvailableToUser"), gatewayId};
        return decide(gatewayId);
    });
}

}  // namespace tessary::services
