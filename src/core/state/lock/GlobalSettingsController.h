#pragma once

#include "core/host/LockingOptions.h"
#include "core/host/SharedPreferences.h"
#include "core/models/enums/SetupEnums.h"
#include "core/state/lock/SessionManagerNotifier.h"
#include "core/state/lock/WindowsAuthHelper.h"

#include <QFuture>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

namespace tessary {

// The lock part of the application-wide settings controller: the chosen lock method, the auto-lock and
// background lock, and the operations that persist them in the locking options and tell the inactivity
// watcher. The settings screen grows it into the full controller.
class GlobalSettingsController : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds since the epoch
    struct Hooks {
        // Opens the application-password dialog; true when it completed.
        std::function<QFuture<bool>(models::MasterPasswordAction, bool isWindowsCredentials)> showMasterPasswordDialog;
        // The menu bar recomputes whether a lock is available.
        std::function<void()> checkBiometrics;
    };

    GlobalSettingsController(SharedPreferences& preferences, WindowsAuthHelper& windowsAuth,
                             SessionManagerNotifier* session, Hooks hooks, Clock now = {}, QObject* parent = nullptr);

    // The fields, as the stored options give them at construction.
    models::SettingLockingOptions lockingOption = models::SettingLockingOptions::None;
    LockingOptions lockingOptions;
    bool useAutoLock = false;
    int inactivityLockTimeInSeconds = 30;
    QString inactivityLockTimeValue = QStringLiteral("0");
    bool useBackgroundLock = false;
    bool canUseBiometric = false;

    bool lockMethodOn() const { return lockingOptions.useBiometric || lockingOptions.usePIN; }
    // A fresh copy of what is stored, whatever this controller holds.
    LockingOptions storedLockingOptions() const;

    void setUseAutoLock(bool value);
    void setInactivityLockTimeInSeconds(int seconds);
    void setUseBackgroundLock(bool value);
    void setCanUseBiometric(bool value);

    void saveAutoLock(bool value);
    // Seconds as decimal text ("30" when absent); a value that is not one of the six choices is 30 seconds.
    void setInactivityLockTime(const std::optional<QString>& seconds);
    void saveBackgroundLock(bool value);
    void saveLockingOptions(const LockingOptions& options);
    void saveLockingOption(models::SettingLockingOptions option);
    QFuture<bool> validateBiometricLock(bool canUse);
    QFuture<bool> showMasterPasswordDialog(models::MasterPasswordAction action = models::MasterPasswordAction::Creation,
                                           bool isWindowsCredentials = false);

    // The lock-method control: switches to `choice` through the dialogs and checks it needs; a refusal puts
    // the previous choice back.
    QFuture<void> chooseLockMethod(models::SettingLockingOptions choice);
    // Clears the inactivity and pause lock in `options` and turns the auto-lock and background lock off.
    void resetLockingOptions(LockingOptions& options);

    static models::AutoLockTime autoLockTimeForSeconds(std::int64_t seconds);
    static int secondsOf(models::AutoLockTime value);

Q_SIGNALS:
    void changed();

private:
    std::int64_t now() const;
    void persist();
    QFuture<void> switchToNone(models::SettingLockingOptions previous);
    QFuture<void> switchToPassword(models::SettingLockingOptions previous);
    QFuture<void> switchToBiometric(models::SettingLockingOptions previous);

    SharedPreferences& preferences_;
    WindowsAuthHelper& windowsAuth_;
    SessionManagerNotifier* session_;
    Hooks hooks_;
    Clock now_;
};

}  // namespace tessary
