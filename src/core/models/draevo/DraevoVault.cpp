#include "core/models/draevo/DraevoVault.h"

#include "core/models/RecordDefaults.h"
#include "core/models/business/Vault.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(QuickAddEntry, TESSARY_QUICK_ADD_ENTRY, RF::ExactKeys)
TESSARY_RECORD_DEFINE(RepositorySettings, TESSARY_REPOSITORY_SETTINGS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(DraevoVault, TESSARY_DRAEVO_VAULT, RF::ExactKeys)

QuickAddEntry::QuickAddEntry() {
    static const Json defaults = {{"id", ""}, {"connectionType", 0}, {"name", ""}};
    applyDefaults(recordInfo(), this, defaults);
}

RepositorySettings::RepositorySettings() {
    static const Json defaults = [] {
        Json d = blankDefaults(recordInfo(), {"quickAddEntries"});
        d["version"] = 1;
        d["vaultContentType"] = static_cast<std::int64_t>(schema::VaultContentType::Default);
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

DraevoVault::DraevoVault() {
    static const Json defaults = [] {
        Json d = blankDefaults(recordInfo(), {"id", "creationDate", "modifiedDate"});
        d["isAllowedOffline"] = true;
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

DraevoVault DraevoVault::empty() {
    DraevoVault vault;
    vault.id = QString::fromLatin1(kEmptyId);
    return vault;
}

DraevoVault DraevoVault::systemVault() {
    DraevoVault vault;
    vault.id = QString::fromLatin1(kSystemVaultId);
    vault.name = QStringLiteral("System Vault");
    return vault;
}

bool DraevoVault::isSystemVault() const {
    return id == QLatin1String(kSystemVaultId);
}

bool DraevoVault::isOwnUserVault(const DraevoAccountInfoEntity& account) const {
    if (isPrivate.value_or(false) || account.isAdmin.value_or(false))
        return true;
    if (!repositorySettings || !repositorySettings->vaultOwnerUsersAndRolesIDs || !account.id)
        return false;
    for (const auto& owner : *repositorySettings->vaultOwnerUsersAndRolesIDs) {
        if (owner == account.id)
            return true;
    }
    return false;
}

}  // namespace tessary::models
