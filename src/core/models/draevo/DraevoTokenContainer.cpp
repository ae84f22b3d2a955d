#include "core/models/draevo/DraevoTokenContainer.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(DraevoTokenContainer, TESSARY_DRAEVO_TOKEN_CONTAINER, RF::ExactKeys)

DraevoTokenContainer::DraevoTokenContainer() {
    static const Json defaults = blankDefaults(recordInfo());
    applyDefaults(recordInfo(), this, defaults);
}

}  // namespace tessary::models
