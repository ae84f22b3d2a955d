#include "core/models/draevo/UserSecurityEntity.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(CustomSecurity, TESSARY_CUSTOM_SECURITY, RF::ExactKeys)
TESSARY_RECORD_DEFINE(UserSecurityEntity, TESSARY_USER_SECURITY_ENTITY, RF::ExactKeys)

CustomSecurity::CustomSecurity() {
    static const Json defaults = [] {
        Json d = blankDefaults(recordInfo(), {"allowPersonalConnection"});
        d["offlineMode"] = 3;
        d["timeBasedUsageDays"] = 1;
        d["timeBasedUsageHours"] = 1;
        d["tessaryOfflineMode"] = 3;
        d["allowDragAndDrop"] = true;
        d["hasUserVaultAccess"] = static_cast<std::int64_t>(DefaultBoolean::Default);
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

bool CustomSecurity::hasUserVault(bool serverDisablesPrivateVault) const {
    if (hasUserVaultAccess == DefaultBoolean::True)
        return true;
    if (hasUserVaultAccess == DefaultBoolean::False)
        return false;
    return !serverDisablesPrivateVault;
}

UserSecurityEntity::UserSecurityEntity() {
    static const Json defaults = [] {
        Json d =
            blankDefaults(recordInfo(), {"id", "creationDate", "lastLockoutDate", "modifiedDate", "linkedAccountID",
                                         "userTypeValue", "authenticationType", "repositoryEntities"});
        for (const char* key : {"hasAccessAndroidOstrel", "hasAccessCli", "hasAccessIOSOstrel", "hasAccessPontrel",
                                "hasAccessLinuxOstrel", "hasAccessMacOstrel", "hasAccessOstrel", "hasAccessScripting",
                                "hasUserVaultAccess", "hasAccessWeb", "hasAccessWebLogin", "hasAccessWindowsOstrel",
                                "hasAccessTessary", "isEnabled"})
            d[key] = true;
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

bool UserSecurityEntity::mayUseApplication() const {
    return isAdministrator.value_or(false) || hasAccessTessary.value_or(true);
}

}  // namespace tessary::models
