#include "core/models/draevo/TwoFactorInfoModel.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(TwoFactorInfoModel, TESSARY_TWO_FACTOR_INFO_MODEL, RF::ExactKeys)

TwoFactorInfoModel::TwoFactorInfoModel() {
    static const Json defaults = [] {
        Json d = blankDefaults(recordInfo());
        for (const char* code :
             {"alternateTwoFactorType", "authenticationType", "duoSelectedCapability", "duoAutoCapability"})
            d[code] = 0;
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

namespace {

template <typename E>
void forgetUnknown(Json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return;
    if (!it->is_number() || !tessaryEnumTable(E{}).accepts(static_cast<std::int64_t>(it->get<double>())))
        *it = nullptr;
}

}  // namespace

std::optional<TwoFactorInfoModel> TwoFactorInfoModel::fromServer(const Json& info) {
    if (!info.is_object())
        return std::nullopt;
    Json normal = info;
    forgetUnknown<AlternateTwoFactorType>(normal, "alternateTwoFactorType");
    forgetUnknown<TwoFactorAuthenticationType>(normal, "authenticationType");
    forgetUnknown<DuoCapability>(normal, "duoSelectedCapability");
    forgetUnknown<DuoCapability>(normal, "duoAutoCapability");
    return record::tryFromJson<TwoFactorInfoModel>(normal);
}

}  // namespace tessary::models
