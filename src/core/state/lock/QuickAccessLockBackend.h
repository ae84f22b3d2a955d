#pragma once

#include "core/host/MethodChannel.h"
#include "core/state/lock/LockScreenBackend.h"
#include "core/state/lock/WindowsAuthHelper.h"

#include <QObject>

#include <functional>

namespace tessary {

// The quick-access window's lock: it keeps no password and writes no options; the main window (window 0)
// answers the options, checks the application password and unlocks.
class QuickAccessLockBackend : public QObject, public LockScreenBackend {
    Q_OBJECT
public:
    QuickAccessLockBackend(MethodChannel& channel, WindowsAuthHelper& windowsAuth, std::function<void()> showView,
                           QObject* parent = nullptr);

    QFuture<LockScreenSetup> setup() override;
    QFuture<bool> verifyApplicationPassword(const QString& typed) override;
    QFuture<bool> verifyAccountPassword(const QString& typed) override {
        return windowsAuth_.authenticateWindowsCredentials(typed);
    }
    QFuture<bool> platformPrompt() override;
    QFuture<void> unlock(bool applicationPasswordMissing) override;

    // This window's own answers: "validateBiometricLockToSub" is false, there being no platform prompt.
    static std::optional<Json> answerChannel(const QString& method, const Json& arguments);

private:
    QFuture<bool> askMain(const QString& method, const Json& arguments = {});

    MethodChannel& channel_;
    WindowsAuthHelper& windowsAuth_;
    std::function<void()> showView_;
};

}  // namespace tessary
