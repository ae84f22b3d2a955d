#pragma once

#include "core/common/Json.h"
#include "core/host/SharedPreferences.h"
#include "core/host/TessarySecureStorage.h"
#include "core/platform/LocalAuth.h"
#include "core/platform/OsLogon.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/BiometricsHelper.h"
#include "core/state/lock/MainLockBackend.h"
#include "core/state/lock/MasterPasswordStore.h"
#include "core/state/lock/SessionManagerNotifier.h"
#include "core/state/lock/WindowsAuthHelper.h"
#include "ui/desktop/lock/InactivityWatcher.h"
#include "ui/desktop/lock/LockOverlay.h"

#include <QMainWindow>

#include <functional>
#include <optional>

namespace tessary {

// The app lock of the main window, built once the start-up has settled the locked flag: the lock state,
// the inactivity watcher, the platform layers and the lock screen over the window. The frame's window
// container takes these members over when it exists.
class MainWindowLock {
public:
    // The preference naming the PAM service of the account-password check.
    static QString serviceNameKey() { return QStringLiteral("accountPasswordService"); }

    MainWindowLock(QMainWindow* window, SharedPreferences& preferences, TessarySecureStorage& secureStorage,
                   std::function<bool()> forcePromptPolicy);

    AppLockStateNotifier& lockState() { return lockState_; }
    SessionManagerNotifier& session() { return session_; }
    BiometricsHelper& biometrics() { return biometrics_; }
    WindowsAuthHelper& windowsAuth() { return windowsAuth_; }
    MasterPasswordStore& passwords() { return passwords_; }
    // The quick-access window's lock requests; nothing for other methods.
    std::optional<Json> answerChannel(const QString& method, const Json& arguments) {
        return backend_.answerChannel(method, arguments);
    }

private:
    LinuxLocalAuth localAuth_;
    PamOsLogon osLogon_;
    WindowsAuthHelper windowsAuth_;
    BiometricsHelper biometrics_;
    AppLockStateNotifier lockState_;
    SessionManagerNotifier session_;
    MasterPasswordStore passwords_;
    MainLockBackend backend_;
    InactivityWatcher watcher_;
    LockOverlay overlay_;
};

}  // namespace tessary
