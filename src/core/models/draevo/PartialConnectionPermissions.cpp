#include "core/models/draevo/PartialConnectionPermissions.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(PartialConnectionPermissions, TESSARY_PARTIAL_CONNECTION_PERMISSIONS, RF::ExactKeys)

PartialConnectionPermissions::PartialConnectionPermissions() {
    setAllFlags(recordInfo(), this, false);
}

PartialConnectionPermissions PartialConnectionPermissions::merge(const PartialConnectionPermissions* first,
                                                                 const PartialConnectionPermissions* second) {
    PartialConnectionPermissions merged;
    const auto flag = [](const PartialConnectionPermissions* set, const record::Field& f) {
        return set && static_cast<const std::optional<bool>*>(f.in(set))->value_or(false);
    };
    for (const record::Field& f : recordInfo().fields())
        *static_cast<std::optional<bool>*>(f.in(&merged)) = flag(first, f) || flag(second, f);
    return merged;
}

}  // namespace tessary::models
