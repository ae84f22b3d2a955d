#include "core/models/business/EntryPermission.h"

#include "core/i18n/Translate.h"
#include "core/models/RecordDefaults.h"
#include "core/models/business/Vault.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(ExpireBool, TESSARY_EXPIRE_BOOL, RF::ExactKeys)
TESSARY_RECORD_DEFINE(EntryPermission, TESSARY_ENTRY_PERMISSION, RF::ExactKeys)
TESSARY_RECORD_DEFINE(EntryPermissionRole, TESSARY_ENTRY_PERMISSION_ROLE, RF::ExactKeys)
TESSARY_RECORD_DEFINE(EntryPermissions, TESSARY_ENTRY_PERMISSIONS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(EntryTemporaryPermission, TESSARY_ENTRY_TEMPORARY_PERMISSION, RF::ExactKeys)

EntryPermission::EntryPermission() {
    setAllFlags(recordInfo(), this, false);
}

EntryPermission EntryPermission::admin() {
    EntryPermission p;
    setAllFlags(recordInfo(), &p, true);
    return p;
}

EntryPermission EntryPermission::reader() {
    EntryPermission p;
    p.viewEntries = true;
    return p;
}

EntryPermission EntryPermission::mergeTemporaryPermission(const EntryPermission& permission,
                                                          const EntryTemporaryPermission& temporary) {
    EntryPermission merged;
    const auto& grants = EntryTemporaryPermission::recordInfo();
    for (const record::Field& f : recordInfo().fields()) {
        auto* out = static_cast<std::optional<bool>*>(f.in(&merged));
        if (static_cast<const std::optional<bool>*>(f.in(&permission))->value_or(false)) {
            *out = true;
            continue;
        }
        const auto& grant = *static_cast<const record::Box<ExpireBool>*>(grants.field(f.key)->in(&temporary));
        *out = grant && grant->expireInMinutes.value_or(0) >= 1 && grant->value.value_or(false);
    }
    return merged;
}

EntryPermission EntryPermission::mergeVaultPermission(const EntryPermission& permission, const VaultPermission* vault) {
    EntryPermission merged;
    for (const record::Field& f : recordInfo().fields()) {
        auto* out = static_cast<std::optional<bool>*>(f.in(&merged));
        bool value = static_cast<const std::optional<bool>*>(f.in(&permission))->value_or(false);
        if (!value && vault) {
            if (const auto* right = flagMember(VaultPermission::recordInfo(), vault, f.key))
                value = right->value_or(false);
        }
        *out = value;
    }
    return merged;
}

QString EntryPermission::getPermissionDeniedString(std::int64_t reason) {
    switch (reason) {
        case 1:
            return translate(QStringLiteral("lblCannotEditEntry"));
        case 2:
            return translate(QStringLiteral("lblCannotDeleteEntry"));
        case 3:
            return translate(QStringLiteral("lblCannotMoveEntry"));
        default:
            return translate(QStringLiteral("lblEntryIsSealed"));
    }
}

EntryPermissionRole::EntryPermissionRole() {
    setAllFlags(recordInfo(), this, false);
}

EntryPermissionRole EntryPermissionRole::fromEntryPermission(const QString& roleId, const EntryPermission& permission) {
    EntryPermissionRole role;
    role.roleId = roleId;
    for (const record::Field& f : EntryPermission::recordInfo().fields())
        *flagMember(recordInfo(), &role, f.key) =
            static_cast<const std::optional<bool>*>(f.in(&permission))->value_or(false);
    return role;
}

EntryPermissions::EntryPermissions() {
    groups = Json::object();
    users = Json::object();
}

}  // namespace tessary::models
