#include "core/models/business/SystemSettings.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(TessarySettings, TESSARY_TESSARY_SETTINGS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(OfflineSettings, TESSARY_OFFLINE_SETTINGS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(KestrinNotification, TESSARY_KESTRIN_NOTIFICATION, RF::ExactKeys)
TESSARY_RECORD_DEFINE(DefaultStatus, TESSARY_DEFAULT_STATUS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(NetworkFilter, TESSARY_NETWORK_FILTER, RF::ExactKeys)
TESSARY_RECORD_DEFINE(EmergencyResetDetails, TESSARY_EMERGENCY_RESET_DETAILS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(SystemSettings, TESSARY_SYSTEM_SETTINGS, RF::ExactKeys)

TessarySettings::TessarySettings() {
    static const Json defaults = {{"enforceBiometricLock", false},
                                  {"forceAutoLock", false},
                                  {"forceAutoLockDuration", 30},
                                  {"forceBackgroundLock", false}};
    applyDefaults(recordInfo(), this, defaults);
}

OfflineSettings::OfflineSettings() {
    expirationDays = 7;
}

SystemSettings::SystemSettings() {
    static const Json defaults = {{"automaticFlagAsClosedEnabled", false},
                                  {"automaticFlagAsClosedAfter", 2},
                                  {"disableReason", 0},
                                  {"emergencyKeyVersion", 1},
                                  {"inactivityLogoutTime", 0},
                                  {"forceSSOLogin", false},
                                  {"vaultVersion", 2},
                                  {"usageProfile", 1},
                                  {"userSendMessagePermission", 0},
                                  {"webBrowserExtensionMode", 0},
                                  {"quorvaneSendEnabled", true},
                                  {"kestrinNotification", Json::object()}};
    applyDefaults(recordInfo(), this, defaults);
}

}  // namespace tessary::models
