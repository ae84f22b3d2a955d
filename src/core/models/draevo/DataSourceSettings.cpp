#include "core/models/draevo/DataSourceSettings.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(UserInfoTemplate, TESSARY_USER_INFO_TEMPLATE, RF::ExactKeys)
TESSARY_RECORD_DEFINE(DataSourceSettings, TESSARY_DATA_SOURCE_SETTINGS, RF::ExactKeys)

UserInfoTemplate::UserInfoTemplate() {
    static const Json defaults = {{"hasUserVaultAccess", true}, {"isEmpty", false}, {"usageProfile", 0}};
    applyDefaults(recordInfo(), this, defaults);
}

DataSourceSettings::DataSourceSettings() {
    static const Json defaults = {{"dbid", ""},
                                  {"offlineModeExpiration", 7},
                                  {"systemMessage", ""},
                                  {"disablePrivateVault", false},
                                  {"allowConnectionStates", true},
                                  {"excludedTypes", Json::array()},
                                  {"passwordPwnedUsage", 0}};
    applyDefaults(recordInfo(), this, defaults);
}

std::int64_t DataSourceSettings::offlineDays() const {
    const std::int64_t days = offlineModeExpiration.value_or(0);
    return days == 0 ? 365 : days;
}

std::optional<std::int64_t> DataSourceSettings::systemUsageProfile() const {
    if (userTemplatesArray.size() == 0 || !userTemplatesArray.at(0))
        return std::nullopt;
    return userTemplatesArray.at(0)->usageProfile;
}

}  // namespace tessary::models
