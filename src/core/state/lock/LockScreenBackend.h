#pragma once

#include "core/host/LockingOptions.h"

#include <QFuture>
#include <QString>

namespace tessary {

// What the lock screen shows: the unlock methods of the stored options, whether the policy forces the
// platform prompt where there is none (the screen then falls back to the account password), and whether
// the application password is on but missing from the secure storage.
struct LockScreenSetup {
    LockingOptions options;
    bool platformPromptAvailable = false;
    bool forcedPromptWithoutPlatformPrompt = false;
    bool applicationPasswordMissing = false;

    bool showUnlockButton() const {
        return options.useBiometric && platformPromptAvailable && !forcedPromptWithoutPlatformPrompt;
    }
    // The password field checks the account password rather than the application password: when the
    // options say so, when the policy forces a prompt the platform lacks, when the application password is
    // lost, and when no other method could open the lock at all.
    bool useAccountPassword() const {
        return forcedPromptWithoutPlatformPrompt || options.useWindowsCredentials ||
               (options.usePIN && applicationPasswordMissing) || (!options.usePIN && !showUnlockButton());
    }
    bool showPasswordField() const { return useAccountPassword() || options.usePIN; }
};

// The checks and the unlock of one window's lock screen. The main window answers from its own storage;
// the quick-access window asks the main window over the inter-window channel.
class LockScreenBackend {
public:
    virtual ~LockScreenBackend() = default;
    virtual QFuture<LockScreenSetup> setup() = 0;
    virtual QFuture<bool> verifyApplicationPassword(const QString& typed) = 0;
    // Fails with OsLogonError when the check cannot run.
    virtual QFuture<bool> verifyAccountPassword(const QString& typed) = 0;
    virtual QFuture<bool> platformPrompt() = 0;
    // After a successful check. `applicationPasswordMissing`: the account password stood in for a lost
    // application password, so the application-password method is switched off.
    virtual QFuture<void> unlock(bool applicationPasswordMissing) = 0;
};

}  // namespace tessary
