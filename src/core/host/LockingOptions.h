#pragma once

#include "core/common/Json.h"
#include "core/record/Record.h"

#include <cstdint>

namespace tessary {

// The app-lock settings, one set per installation, stored as JSON under the preference "lockingOptions": all
// twelve members, in order. Reading takes exact keys; missing, null or mistyped members keep their default, and
// numbers drop their fraction.
#define TESSARY_LOCKING_OPTIONS(X)                                                         \
    X(PlainFlag, appIsLocked, "appIsLocked", F::None, void)                                \
    X(PlainFlag, useBiometric, "useBiometric", F::None, void)                              \
    X(PlainFlag, usePIN, "usePIN", F::None, void)                                          \
    X(PlainFlag, useWindowsCredentials, "useWindowsCredentials", F::None, void)            \
    X(PlainFlag, lockWhenPause, "lockWhenPause", F::None, void)                            \
    X(PlainInteger, lockWhenPauseTimestamp, "lockWhenPauseTimestamp", F::None, void)       \
    X(PlainInteger, selectedPauseTime, "selectedPauseTime", F::None, void)                 \
    X(PlainFlag, lockWhenInactive, "lockWhenInactive", F::None, void)                      \
    X(PlainInteger, lockWhenInactiveTimestamp, "lockWhenInactiveTimestamp", F::None, void) \
    X(PlainInteger, selectedInactiveTime, "selectedInactiveTime", F::None, void)           \
    X(PlainFlag, skipLocked, "skipLocked", F::None, void)                                  \
    X(PlainFlag, promptForBiometricOnSensitive, "promptForBiometricOnSensitive", F::None, void)

struct LockingOptions {
    TESSARY_RECORD_MEMBERS(TESSARY_LOCKING_OPTIONS)
    TESSARY_RECORD(LockingOptions)

    // Turns every unlock method off; nothing else changes.
    void resetAuthentificationOptions() { usePIN = useBiometric = useWindowsCredentials = false; }
    bool anyUnlockMethod() const { return useBiometric || usePIN || useWindowsCredentials; }
};

}  // namespace tessary
