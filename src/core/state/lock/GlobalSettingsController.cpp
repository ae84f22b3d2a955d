#include "core/state/lock/GlobalSettingsController.h"

#include "core/host/AppUtils.h"
#include "core/models/enums/EnumTables.h"

#include <QDateTime>

namespace tessary {

using models::AutoLockTime;
using models::MasterPasswordAction;
using models::SettingLockingOptions;

GlobalSettingsController::GlobalSettingsController(SharedPreferences& preferences, WindowsAuthHelper& windowsAuth,
                                                   SessionManagerNotifier* session, Hooks hooks, Clock now,
                                                   QObject* parent)
    : QObject(parent),
      preferences_(preferences),
      windowsAuth_(windowsAuth),
      session_(session),
      hooks_(std::move(hooks)),
      now_(std::move(now)) {
    lockingOptions = AppUtils(preferences_).getLockingOptions();
    lockingOption = lockingOptions.usePIN                  ? SettingLockingOptions::UseMasterPassword
                    : lockingOptions.useBiometric          ? SettingLockingOptions::UseBiometricLock
                    : lockingOptions.useWindowsCredentials ? SettingLockingOptions::UseWindowsCredentials
                                                           : SettingLockingOptions::None;
    useAutoLock = lockingOptions.lockWhenInactive;
    const AutoLockTime chosen = models::autoLockTimeAt(lockingOptions.selectedInactiveTime);
    inactivityLockTimeInSeconds = secondsOf(chosen);
    inactivityLockTimeValue = QString::number(static_cast<int>(chosen));
    useBackgroundLock = lockingOptions.lockWhenPause;
    windowsAuth_.isDesktopLocalAuthEnabled().then(this, [this](bool can) { setCanUseBiometric(can); });
}

std::int64_t GlobalSettingsController::now() const {
    return now_ ? now_() : QDateTime::currentMSecsSinceEpoch();
}

int GlobalSettingsController::secondsOf(AutoLockTime value) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::seconds>(models::durationOf(value)).count());
}

AutoLockTime GlobalSettingsController::autoLockTimeForSeconds(std::int64_t seconds) {
    for (int index = 0; index <= static_cast<int>(AutoLockTime::FiveMinutes); ++index) {
        if (secondsOf(static_cast<AutoLockTime>(index)) == seconds)
            return static_cast<AutoLockTime>(index);
    }
    return AutoLockTime::ThirtySeconds;
}

LockingOptions GlobalSettingsController::storedLockingOptions() const {
    return AppUtils(preferences_).getLockingOptions();
}

void GlobalSettingsController::persist() {
    AppUtils(preferences_).setLockingOptions(lockingOptions);
    if (session_)
        session_->updateTimeoutDurations();
}

void GlobalSettingsController::setUseAutoLock(bool value) {
    useAutoLock = value;
    Q_EMIT changed();
}

void GlobalSettingsController::setInactivityLockTimeInSeconds(int seconds) {
    inactivityLockTimeInSeconds = seconds;
    Q_EMIT changed();
}

void GlobalSettingsController::setUseBackgroundLock(bool value) {
    useBackgroundLock = value;
    Q_EMIT changed();
}

void GlobalSettingsController::setCanUseBiometric(bool value) {
    canUseBiometric = value;
    Q_EMIT changed();
}

void GlobalSettingsController::saveAutoLock(bool value) {
    useAutoLock = value;
    lockingOptions.lockWhenInactive = value;
    if (value) {
        lockingOptions.selectedInactiveTime = 0;
        lockingOptions.lockWhenInactiveTimestamp = now();
    }
    persist();
    Q_EMIT changed();
}

void GlobalSettingsController::setInactivityLockTime(const std::optional<QString>& seconds) {
    const AutoLockTime chosen = autoLockTimeForSeconds(seconds.value_or(QStringLiteral("30")).toLongLong());
    inactivityLockTimeInSeconds = secondsOf(chosen);
    inactivityLockTimeValue = QString::number(static_cast<int>(chosen));
    lockingOptions.selectedInactiveTime = static_cast<int>(chosen);
    lockingOptions.lockWhenInactive = true;
    lockingOptions.lockWhenInactiveTimestamp = now();
    persist();
    Q_EMIT changed();
}

void GlobalSettingsController::saveBackgroundLock(bool value) {
    useBackgroundLock = value;
    lockingOptions.lockWhenPause = value;
    persist();
    Q_EMIT changed();
}

void GlobalSettingsController::saveLockingOptions(const LockingOptions& options) {
    lockingOptions = options;
    persist();
    if (hooks_.checkBiometrics)
        hooks_.checkBiometrics();
    Q_EMIT changed();
}

void GlobalSettingsController::saveLockingOption(SettingLockingOptions option) {
    lockingOption = option;
    Q_EMIT changed();
}

QFuture<bool> GlobalSettingsController::validateBiometricLock(bool canUse) {
    // The platform prompt leaves no window behind to bring forward here.
    return windowsAuth_.validateBiometricLock(canUse);
}

QFuture<bool> GlobalSettingsController::showMasterPasswordDialog(MasterPasswordAction action,
                                                                 bool isWindowsCredentials) {
    if (!hooks_.showMasterPasswordDialog)
        return QtFuture::makeReadyFuture(false);
    return hooks_.showMasterPasswordDialog(action, isWindowsCredentials);
}

void GlobalSettingsController::resetLockingOptions(LockingOptions& options) {
    options.selectedInactiveTime = 0;
    options.lockWhenInactive = false;
    options.lockWhenInactiveTimestamp = 0;
    options.lockWhenPause = false;
    setUseAutoLock(false);
    setInactivityLockTimeInSeconds(30);
    setUseBackgroundLock(false);
}

QFuture<void> GlobalSettingsController::chooseLockMethod(SettingLockingOptions choice) {
    const SettingLockingOptions previous = lockingOption;
    switch (choice) {
        case SettingLockingOptions::None:
            return switchToNone(previous);
        case SettingLockingOptions::UseMasterPassword:
            return switchToPassword(previous);
        case SettingLockingOptions::UseBiometricLock:
            return switchToBiometric(previous);
        case SettingLockingOptions::UseWindowsCredentials:
            break;
    }
    return QtFuture::makeReadyFuture();
}

QFuture<void> GlobalSettingsController::switchToNone(SettingLockingOptions previous) {
    if (lockingOptions.usePIN) {
        return showMasterPasswordDialog(MasterPasswordAction::Delete).then(this, [this, previous](bool removed) {
            if (!removed) {
                saveLockingOption(previous);
                return;
            }
            LockingOptions options = lockingOptions;
            options.usePIN = false;
            resetLockingOptions(options);
            saveLockingOptions(options);
            saveLockingOption(SettingLockingOptions::None);
        });
    }
    if (lockingOptions.useBiometric) {
        return validateBiometricLock(canUseBiometric).then(this, [this, previous](bool passed) {
            if (!passed) {
                saveLockingOption(previous);
                return;
            }
            LockingOptions options = lockingOptions;
            options.useBiometric = false;
            resetLockingOptions(options);
            saveLockingOptions(options);
            saveLockingOption(SettingLockingOptions::None);
        });
    }
    return QtFuture::makeReadyFuture();
}

QFuture<void> GlobalSettingsController::switchToPassword(SettingLockingOptions previous) {
    const bool fromBiometric = lockingOptions.useBiometric;
    QFuture<bool> check = fromBiometric ? validateBiometricLock(canUseBiometric) : QtFuture::makeReadyFuture(true);
    return check
        .then(this,
              [this](bool passed) {
                  return passed ? showMasterPasswordDialog(MasterPasswordAction::Creation)
                                : QtFuture::makeReadyFuture(false);
              })
        .unwrap()
        .then(this, [this, previous, fromBiometric](bool created) {
            if (!created) {
                saveLockingOption(previous);
                return;
            }
            LockingOptions options = lockingOptions;
            options.usePIN = true;
            if (fromBiometric)
                options.useBiometric = false;
            saveLockingOptions(options);
            saveLockingOption(SettingLockingOptions::UseMasterPassword);
        });
}

QFuture<void> GlobalSettingsController::switchToBiometric(SettingLockingOptions previous) {
    if (!canUseBiometric) {
        saveLockingOption(previous);
        return QtFuture::makeReadyFuture();
    }
    // The check runs before the application password is removed: a failed check then leaves password and
    // options as they were, rather than options claiming a password that is gone.
    const bool fromPassword = lockingOptions.usePIN;
    return validateBiometricLock(canUseBiometric)
        .then(this,
              [this, fromPassword](bool passed) {
                  if (!passed || !fromPassword)
                      return QtFuture::makeReadyFuture(passed);
                  return showMasterPasswordDialog(MasterPasswordAction::Delete);
              })
        .unwrap()
        .then(this, [this, previous](bool done) {
            if (!done) {
                saveLockingOption(previous);
                return;
            }
            LockingOptions options = lockingOptions;
            options.useBiometric = true;
            options.usePIN = false;
            saveLockingOptions(options);
            saveLockingOption(SettingLockingOptions::UseBiometricLock);
        });
}

}  // namespace tessary
