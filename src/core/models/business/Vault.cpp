#include "core/models/business/Vault.h"

#include "core/models/RecordDefaults.h"
#include "core/models/business/User.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(VaultTransactionState, TESSARY_VAULT_TRANSACTION_STATE, RF::ExactKeys)
TESSARY_RECORD_DEFINE(PAMVaultConfigurations, TESSARY_PAM_VAULT_CONFIGURATIONS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(VaultPermission, TESSARY_VAULT_PERMISSION, RF::ExactKeys)
TESSARY_RECORD_DEFINE(VaultPermissionRole, TESSARY_VAULT_PERMISSION_ROLE, RF::ExactKeys)
TESSARY_RECORD_DEFINE(VaultPermissions, TESSARY_VAULT_PERMISSIONS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(Vault, TESSARY_VAULT, RF::ExactKeys)

VaultPermission::VaultPermission() {
    setAllFlags(recordInfo(), this, false);
}

VaultPermission VaultPermission::admin() {
    VaultPermission p;
    setAllFlags(recordInfo(), &p, true);
    return p;
}

VaultPermission VaultPermission::empty() {
    return VaultPermission();
}

VaultPermission VaultPermission::merge(const VaultPermission& a, const VaultPermission& b) {
    VaultPermission merged;
    for (const record::Field& f : recordInfo().fields()) {
        *static_cast<std::optional<bool>*>(f.in(&merged)) =
            static_cast<const std::optional<bool>*>(f.in(&a))->value_or(false) ||
            static_cast<const std::optional<bool>*>(f.in(&b))->value_or(false);
    }
    return merged;
}

VaultPermissionRole::VaultPermissionRole() {
    setAllFlags(recordInfo(), this, false);
}

VaultPermissionRole::VaultPermissionRole(const QString& role) : VaultPermissionRole() {
    roleId = role;
}

Vault::Vault() {
    static const Json defaults = {{"name", ""},   {"type", 1},       {"state", 0},
                                  {"version", 1}, {"visibility", 0}, {"vaultContentType", 0}};
    applyDefaults(recordInfo(), this, defaults);
}

bool Vault::isSystemVault() const {
    return id == QLatin1String(kSystemVaultId);
}

bool Vault::isOwnUserVault(const User* user) const {
    if (!user || type.value_or(-1) != 0)
        return false;
    return user->vaultId && id && *user->vaultId == *id;
}

bool Vault::isPam() const {
    return vaultContentType == VaultContentType::PAM;
}

}  // namespace tessary::models
