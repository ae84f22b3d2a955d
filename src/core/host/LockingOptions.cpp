#include "core/host/LockingOptions.h"

#include <variant>

namespace tessary {
namespace {

using Member = std::variant<bool LockingOptions::*, std::int64_t LockingOptions::*>;

const std::pair<const char*, Member> kMembers[] = {
    {"appIsLocked", &LockingOptions::appIsLocked},
    {"useBiometric", &LockingOptions::useBiometric},
    {"usePIN", &LockingOptions::usePIN},
    {"useWindowsCredentials", &LockingOptions::useWindowsCredentials},
    {"lockWhenPause", &LockingOptions::lockWhenPause},
    {"lockWhenPauseTimestamp", &LockingOptions::lockWhenPauseTimestamp},
    {"selectedPauseTime", &LockingOptions::selectedPauseTime},
    {"lockWhenInactive", &LockingOptions::lockWhenInactive},
    {"lockWhenInactiveTimestamp", &LockingOptions::lockWhenInactiveTimestamp},
    {"selectedInactiveTime", &LockingOptions::selectedInactiveTime},
    {"skipLocked", &LockingOptions::skipLocked},
    {"promptForBiometricOnSensitive", &LockingOptions::promptForBiometricOnSensitive},
};

}  // namespace

Json LockingOptions::toJson() const {
    Json json = Json::object();
    for (const auto& [key, member] : kMembers)
        std::visit([&](auto pointer) { json[key] = this->*pointer; }, member);
    return json;
}

LockingOptions LockingOptions::fromJson(const Json& json) {
    LockingOptions options;
    if (!json.is_object())
        return options;
    for (const auto& [key, member] : kMembers) {
        const auto it = json.find(key);
        if (it == json.end())
            continue;
        if (const auto flag = std::get_if<bool LockingOptions::*>(&member)) {
            if (it->is_boolean())
                options.*(*flag) = it->get<bool>();
        } else if (it->is_number()) {
            options.*std::get<std::int64_t LockingOptions::*>(member) =
                it->is_number_float() ? static_cast<std::int64_t>(it->get<double>()) : it->get<std::int64_t>();
        }
    }
    return options;
}

}  // namespace tessary
