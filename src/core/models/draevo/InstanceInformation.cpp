#include "core/models/draevo/InstanceInformation.h"

#include "core/models/RecordDefaults.h"

#include <cmath>

namespace tessary::models {

TESSARY_RECORD_DEFINE(TessaryBiometricSettings, TESSARY_TESSARY_BIOMETRIC_SETTINGS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(PublicWebInstanceInfo, TESSARY_PUBLIC_WEB_INSTANCE_INFO, RF::ExactKeys)
TESSARY_RECORD_DEFINE(DraevoPrivateWebInstanceInfo, TESSARY_DRAEVO_PRIVATE_WEB_INSTANCE_INFO, RF::ExactKeys)

TessaryBiometricSettings::TessaryBiometricSettings() {
    static const Json defaults = [] {
        Json d = blankDefaults(recordInfo());
        d["forceAutoLockDuration"] = 30;
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

PublicWebInstanceInfo::PublicWebInstanceInfo() {
    static const Json defaults = [] {
        Json d = blankDefaults(recordInfo());
        d["authenticationsDetails"] = Json::array();
        d["availableAlternateTwoFactorTypes"] = Json::array();
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

DraevoPrivateWebInstanceInfo::DraevoPrivateWebInstanceInfo() {
    static const Json defaults = [] {
        Json d = blankDefaults(recordInfo());
        for (const char* on : {"enableCheckUpdates", "enableQuorvaneSend", "enableInternetAccess",
                               "enablePushNotification", "enablePwned"})
            d[on] = true;
        d["pamUsageAvailableApplications"] = Json::array();
        d["pamUsageAvailableTypes"] = Json::array();
        d["twoFactorDefault"] = static_cast<std::int64_t>(TwoFactorAuthenticationType::None);
        return d;
    }();
    applyDefaults(recordInfo(), this, defaults);
}

std::optional<DraevoPrivateWebInstanceInfo> DraevoPrivateWebInstanceInfo::fromServer(const Json& data) {
    if (!data.is_object())
        return std::nullopt;
    Json normal = data;
    if (auto it = normal.find("twoFactorDefault"); it != normal.end()) {
        const bool known =
            it->is_number() &&
            tessaryEnumTable(TwoFactorAuthenticationType{}).accepts(static_cast<std::int64_t>(it->get<double>()));
        if (!known)
            *it = nullptr;
    }
    if (auto it = normal.find("pamUsageAvailableApplications"); it != normal.end() && it->is_array()) {
        Json whole = Json::array();
        for (const Json& item : *it)
            whole.push_back(item.is_number() ? Json(static_cast<std::int64_t>(std::trunc(item.get<double>()))) : item);
        *it = whole;
    }
    return record::tryFromJson<DraevoPrivateWebInstanceInfo>(normal);
}

std::vector<std::int64_t> DraevoPrivateWebInstanceInfo::availableApplications() const {
    std::vector<std::int64_t> numbers;
    if (!pamUsageAvailableApplications.is_array())
        return numbers;
    for (const Json& item : pamUsageAvailableApplications)
        if (item.is_number())
            numbers.push_back(static_cast<std::int64_t>(std::trunc(item.get<double>())));
    return numbers;
}

}  // namespace tessary::models
