#pragma once

#include "core/common/Json.h"

#include <cstdint>

namespace tessary {

// The app-lock settings, one set per installation, stored as JSON under the preference "lockingOptions".
struct LockingOptions {
    bool appIsLocked = false;
    bool useBiometric = false;
    bool usePIN = false;
    bool useWindowsCredentials = false;
    bool lockWhenPause = false;
    std::int64_t lockWhenPauseTimestamp = 0;
    std::int64_t selectedPauseTime = 0;
    bool lockWhenInactive = false;
    std::int64_t lockWhenInactiveTimestamp = 0;
    std::int64_t selectedInactiveTime = 0;
    bool skipLocked = false;
    bool promptForBiometricOnSensitive = false;

    bool operator==(const LockingOptions&) const = default;

    // Turns every unlock method off; nothing else changes.
    void resetAuthentificationOptions() { usePIN = useBiometric = useWindowsCredentials = false; }
    bool anyUnlockMethod() const { return useBiometric || usePIN || useWindowsCredentials; }

    // All twelve members, in order. Reading takes exact keys; missing, null or mistyped members keep their
    // default, and numbers drop their fraction.
    Json toJson() const;
    static LockingOptions fromJson(const Json& json);
};

}  // namespace tessary
