#pragma once

#include "core/common/Json.h"
#include "core/host/SharedPreferences.h"
#include "core/models/business/SystemSettings.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/LockScreenBackend.h"
#include "core/state/lock/MasterPasswordStore.h"
#include "core/state/lock/WindowsAuthHelper.h"

#include <QObject>

#include <functional>
#include <optional>

namespace tessary {

// The main window's lock: the checks of its lock screen, the unlock, and its answers to the quick-access
// window, which holds no password and writes no options itself.
class MainLockBackend : public QObject, public LockScreenBackend {
    Q_OBJECT
public:
    struct Hooks {
        // After an unlock at a locked start: load the main view (the frame's view loader).
        std::function<void()> loadMainView;
        // After any later unlock: ask the server whether a fresh sign-in is required.
        std::function<QFuture<void>()> forcedSignInCheck;
    };

    // The forced sign-in check after an unlock: only for a Kestrin Business space that is online, the server
    // (never a cache) is asked whether a fresh sign-in is required; when it is, the locked space with the
    // sign-in prompt is shown. A failed request forces nothing.
    static std::function<QFuture<void>()> forcedSignInCheck(
        std::function<bool()> kestrinBusinessOnline,
        std::function<QFuture<std::optional<models::SystemSettings>>()> fetchFromServer,
        std::function<void()> showForcedSignIn);

    MainLockBackend(SharedPreferences& preferences, AppLockStateNotifier& lockState, MasterPasswordStore& passwords,
                    WindowsAuthHelper& windowsAuth, Hooks hooks = {}, QObject* parent = nullptr);

    // The screen was built at a locked start; cleared by the first unlock.
    void setStartup(bool startup) { startup_ = startup; }
    bool isStartup() const { return startup_; }

    QFuture<LockScreenSetup> setup() override;
    QFuture<bool> verifyApplicationPassword(const QString& typed) override { return passwords_.verify(typed); }
    QFuture<bool> verifyAccountPassword(const QString& typed) override {
        return windowsAuth_.authenticateWindowsCredentials(typed);
    }
    QFuture<bool> platformPrompt() override { return windowsAuth_.validateBiometricLock(true); }
    QFuture<void> unlock(bool applicationPasswordMissing) override;

    // The quick-access window's requests: "getLockingOptions", "unlockApp",
    // "isForceWindowsHelloEnabledAndNotAvailable", "isApplicationPasswordMissing" and
    // "verifyApplicationPassword" (the typed text in, a bool out: neither the password nor its verifier
    // ever goes back). Nothing for any other method.
    std::optional<Json> answerChannel(const QString& method, const Json& arguments);

private:
    bool forcedPromptWithoutPlatformPrompt() const;
    // Clears the lock in freshly read options, so a change the other window made meanwhile is kept.
    void storeUnlocked(bool applicationPasswordMissing);

    SharedPreferences& preferences_;
    AppLockStateNotifier& lockState_;
    MasterPasswordStore& passwords_;
    WindowsAuthHelper& windowsAuth_;
    Hooks hooks_;
    bool startup_ = false;
    bool platformPromptAvailable_ = false;
};

}  // namespace tessary
