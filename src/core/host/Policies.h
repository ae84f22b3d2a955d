#pragma once

#include <QString>

#include <array>
#include <cstddef>

namespace tessary {

// The nine group policies an administrator can fix, in loading order. The key of each is its name.
enum class Policies {
    disableAutoUpdater,
    disableUpdateMenu,
    forceLockOnIdle,
    disableAnalytics,
    disableOnboarding,
    disableLicenseExpirationMessage,
    enableForceUpdateEntryBeforeEdit,
    enableClipboardTimeLimit,
    forceWindowsHello,
};

enum class PolicyType { Bool, Int };

// What an administrator is told about one policy; the integer policies carry their range and step.
struct PolicyMetadata {
    Policies policy;
    const char* key;
    PolicyType type;
    const char* displayName;
    const char* explainText;
    const char* defaultValue = nullptr;
    const char* minValue = nullptr;
    const char* maxValue = nullptr;
    const char* spinStep = nullptr;
    const char* presentationId = nullptr;
};

inline constexpr std::array<PolicyMetadata, 9> kPolicyTable{{
    {Policies::disableAutoUpdater, "disableAutoUpdater", PolicyType::Bool, "Disable auto updater",
     "Prevents the application from updating automatically."},
    {Policies::disableUpdateMenu, "disableUpdateMenu", PolicyType::Bool, "Disable update menu",
     "Hides the menu option to check for updates."},
    {Policies::forceLockOnIdle, "forceLockOnIdle", PolicyType::Int, "Force application lock when idle (seconds)",
     "Force application lock when idle for a number of seconds. Options are: 30, 60, 120, 180, 240 and 300. "
     "Otherwise it will be default to 30. Set to 0 to disable.",
     "0", "0", "300", "30", "INPUT_DEC_FORCELOCKONIDLE"},
    {Policies::disableAnalytics, "disableAnalytics", PolicyType::Bool, "Disable analytics",
     "Disables sending anonymous usage statistics."},
    {Policies::disableOnboarding, "disableOnboarding", PolicyType::Bool, "Disable onboarding",
     "Skips the onboarding experience for new users."},
    {Policies::disableLicenseExpirationMessage, "disableLicenseExpirationMessage", PolicyType::Bool,
     "Disable entries license expiration message", "Suppresses license expiration warnings on entries."},
    {Policies::enableForceUpdateEntryBeforeEdit, "enableForceUpdateEntryBeforeEdit", PolicyType::Bool,
     "Enable force update entry before edit", "Forces syncing entries before editing them."},
    {Policies::enableClipboardTimeLimit, "enableClipboardTimeLimit", PolicyType::Int,
     "Clipboard retention timeout (seconds)",
     "Limits how long copied credentials remain in the clipboard before being automatically cleared. Options "
     "are: 30, 60, 120, 180, 240 and 300. Otherwise it will be default to 30. Set to 0 to disable.",
     "0", "0", "300", "30", "INPUT_DEC_ENABLECLIPBOARDTIMELIMIT"},
    {Policies::forceWindowsHello, "forceWindowsHello", PolicyType::Bool, "Force Windows Hello Authentication",
     "Force Windows Hello Authentication on Windows devices. If not configured, fall back on Windows "
     "Credentials."},
}};

inline const PolicyMetadata& policyMetadata(Policies policy) {
    return kPolicyTable[static_cast<std::size_t>(policy)];
}

inline QString policyKey(Policies policy) {
    return QString::fromLatin1(policyMetadata(policy).key);
}

}  // namespace tessary
