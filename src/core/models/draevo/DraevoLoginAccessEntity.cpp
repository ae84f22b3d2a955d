#include "core/models/draevo/DraevoLoginAccessEntity.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(DraevoLoginAccessEntity, TESSARY_DRAEVO_LOGIN_ACCESS_ENTITY, RF::ExactKeys)

DraevoLoginAccessEntity::DraevoLoginAccessEntity() {
    static const Json defaults = blankDefaults(recordInfo(), {"ownedVaults"});
    applyDefaults(recordInfo(), this, defaults);
}

bool DraevoLoginAccessEntity::ownsVault(const std::optional<QString>& vaultId) const {
    if (!ownedVaults || !vaultId)
        return false;
    for (const auto& owned : *ownedVaults)
        if (owned == vaultId)
            return true;
    return false;
}

}  // namespace tessary::models
