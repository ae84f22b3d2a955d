#include "core/models/draevo/DraevoAccountInfoEntity.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(DraevoAccountInfoEntity, TESSARY_DRAEVO_ACCOUNT_INFO_ENTITY, RF::ExactKeys)

DraevoAccountInfoEntity::DraevoAccountInfoEntity() {
    static const Json defaults = blankDefaults(recordInfo(), {"creationDate", "userId", "usageProfile"});
    applyDefaults(recordInfo(), this, defaults);
}

}  // namespace tessary::models
