#pragma once

#include "core/platform/LocalAuth.h"
#include "core/platform/OsLogon.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>

namespace tessary {

// The operating system's checks in front of the app lock: its biometric prompt, the policy that forces
// it, and the account-password check. Where the platform has no prompt every prompt answers false and
// nothing is shown.
class WindowsAuthHelper : public QObject {
    Q_OBJECT
public:
    WindowsAuthHelper(LocalAuth& localAuth, OsLogon& osLogon, std::function<bool()> forcePromptPolicy = {},
                      QObject* parent = nullptr);

    // The device is supported, supports biometrics and has at least one kind enrolled; errors are false.
    QFuture<bool> isWindowsHelloAvailable();
    QFuture<bool> authenticateWindowsHello();
    // The cached policy that makes the platform prompt the only unlock method; false when not set.
    bool isForceWindowsHelloEnabled() const { return forcePromptPolicy_ && forcePromptPolicy_(); }
    // The account password; a check that cannot start fails with OsLogonError.
    QFuture<bool> authenticateWindowsCredentials(const QString& password) { return osLogon_.verifyPassword(password); }

    // The settings ask with the new value of the biometrics switch: false at once unless it is on.
    QFuture<bool> validateBiometricLock(std::optional<bool> enabled);
    QFuture<bool> isDesktopLocalAuthEnabled() { return localAuth_.canCheckBiometrics(); }

private:
    LocalAuth& localAuth_;
    OsLogon& osLogon_;
    std::function<bool()> forcePromptPolicy_;
};

}  // namespace tessary
