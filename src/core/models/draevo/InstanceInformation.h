#pragma once

#include "core/models/enums/ServiceEnums.h"
#include "core/record/Record.h"

#include <cstdint>
#include <vector>

namespace tessary::models {

// The lock policy a Draevo server enforces on this client.
#define TESSARY_TESSARY_BIOMETRIC_SETTINGS(X)                                 \
    X(Flag, enforceBiometricLock, "enforceBiometricLock", F::None, void)      \
    X(Flag, forceAutoLock, "forceAutoLock", F::None, void)                    \
    X(Integer, forceAutoLockDuration, "forceAutoLockDuration", F::None, void) \
    X(Flag, forceBackgroundLock, "forceBackgroundLock", F::None, void)

struct TessaryBiometricSettings {
    TESSARY_RECORD_MEMBERS(TESSARY_TESSARY_BIOMETRIC_SETTINGS)
    TESSARY_RECORD(TessaryBiometricSettings)
    TessaryBiometricSettings();
};

// What a Draevo server tells anyone before sign-in: its version, sign-in methods, logos, feature flags and
// lock policy. The two lists hold the server's items unchanged.
#define TESSARY_PUBLIC_WEB_INSTANCE_INFO(X)                                                     \
    X(Flag, allowBrowserExtension, "allowBrowserExtension", F::None, void)                      \
    X(Any, authenticationsDetails, "authenticationsDetails", F::None, void)                     \
    X(Any, availableAlternateTwoFactorTypes, "availableAlternateTwoFactorTypes", F::None, void) \
    X(Flag, enableEmergencyLogin, "enableEmergencyLogin", F::None, void)                        \
    X(Flag, isInMaintenanceMode, "isInMaintenanceMode", F::None, void)                          \
    X(Any, publicKey, "publicKey", F::None, void)                                               \
    X(Text, serverLogoLarge, "serverLogoLarge", F::CarriedOnly, void)                           \
    X(Text, serverLogoLargeDark, "serverLogoLargeDark", F::CarriedOnly, void)                   \
    X(Flag, supportsFenmirApiV2, "supportsFenmirApiV2", F::None, void)                          \
    X(Flag, supportsPartialSensitives, "supportsPartialSensitives", F::None, void)              \
    X(Flag, supportsSealedEntries, "supportsSealedEntries", F::None, void)                      \
    X(Text, version, "version", F::None, void)                                                  \
    X(Flag, windowsAuthenticationEnabled, "windowsAuthenticationEnabled", F::None, void)        \
    X(Record, tessaryBiometricSettings, "tessaryBiometricSettings", F::None, TessaryBiometricSettings)

struct PublicWebInstanceInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_PUBLIC_WEB_INSTANCE_INFO)
    TESSARY_RECORD(PublicWebInstanceInfo)
    PublicWebInstanceInfo();
};

// What a Draevo server tells its signed-in users: address, defaults, switches (send, e-mail, gateway,
// breached-password checks...), limits, privileged-access policies and the system message.
#define TESSARY_DRAEVO_PRIVATE_WEB_INSTANCE_INFO(X)                                                \
    X(Text, accessURI, "accessURI", F::None, void)                                                 \
    X(Integer, addEntryMode, "addEntryMode", F::None, void)                                        \
    X(Text, azureADAuthenticationTrustedGroup, "azureADAuthenticationTrustedGroup", F::None, void) \
    X(Any, browserExtensionCapabilities, "browserExtensionCapabilities", F::None, void)            \
    X(Text, defaultPasswordTemplate, "defaultPasswordTemplate", F::None, void)                     \
    X(Flag, quorvaneGatewayEnabled, "quorvaneGatewayEnabled", F::None, void)                       \
    X(Flag, enableCheckUpdates, "enableCheckUpdates", F::None, void)                               \
    X(Flag, enableQuorvaneSend, "enableQuorvaneSend", F::None, void)                               \
    X(Flag, enableEmail, "enableEmail", F::None, void)                                             \
    X(Flag, enableGravatar, "enableGravatar", F::None, void)                                       \
    X(Flag, enableInternetAccess, "enableInternetAccess", F::None, void)                           \
    X(Flag, enablePushNotification, "enablePushNotification", F::None, void)                       \
    X(Flag, enablePwned, "enablePwned", F::None, void)                                             \
    X(Flag, failed, "failed", F::None, void)                                                       \
    X(Integer, inactivityTime, "inactivityTime", F::None, void)                                    \
    X(Flag, is2FATwilioActivated, "is2FATwilioActivated", F::None, void)                           \
    X(Integer, pontrelConnectionMode, "pontrelConnectionMode", F::None, void)                      \
    X(Integer, maxUploadSizeByte, "maxUploadSizeByte", F::None, void)                              \
    X(Flag, pamUsagePoliciesEnabled, "pamUsagePoliciesEnabled", F::None, void)                     \
    X(Any, pamUsageAvailableApplications, "pamUsageAvailableApplications", F::None, void)          \
    X(Any, pamUsageAvailableTypes, "pamUsageAvailableTypes", F::None, void)                        \
    X(Integer, passwordStrengthCalculator, "passwordStrengthCalculator", F::None, void)            \
    X(Text, selectedTimeZoneId, "selectedTimeZoneId", F::None, void)                               \
    X(Text, serverLogoSmall, "serverLogoSmall", F::CarriedOnly, void)                              \
    X(Text, serverLogoSmallDark, "serverLogoSmallDark", F::CarriedOnly, void)                      \
    X(Text, systemMessage, "systemMessage", F::None, void)                                         \
    X(Enum, twoFactorDefault, "twoFactorDefault", F::None, TwoFactorAuthenticationType)            \
    X(Integer, twoFactorUsageType, "twoFactorUsageType", F::None, void)

struct DraevoPrivateWebInstanceInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PRIVATE_WEB_INSTANCE_INFO)
    TESSARY_RECORD(DraevoPrivateWebInstanceInfo)
    DraevoPrivateWebInstanceInfo();

    // Reads the server's "data": application numbers are truncated to whole numbers and a two-factor code
    // the client does not know reads as None. Nothing when a member has the wrong type.
    static std::optional<DraevoPrivateWebInstanceInfo> fromServer(const Json& data);
    // The privileged-access applications as whole numbers (non-numbers left out).
    std::vector<std::int64_t> availableApplications() const;
};

}  // namespace tessary::models
