#pragma once

#include "core/models/business/SystemSettings.h"
#include "core/services/business/KestrinBusinessLoginHelper.h"
#include "core/services/business/LockedSpaceSignIn.h"
#include "core/state/lock/EnforcedLockSetup.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace tessary {
class GlobalSettingsController;
class MasterPasswordStore;
}  // namespace tessary

namespace tessary::services {
class AdminKeepAliveFamily;
}

namespace tessary::ui {

// What the screens of a space that cannot open reach outside themselves. The window wires them; tests
// answer them. Unset members do nothing (or refuse, for the checks).
struct SpaceSignInSeams {
    services::KestrinBusinessLoginHelper::Dependencies dependencies;
    services::LockedSpaceSignIn::Hooks hooks;
    // The application password; without one every master key is refused.
    MasterPasswordStore* masterPassword = nullptr;
    // The platform's biometric check.
    std::function<bool()> validateBiometric;
    // Opens the enforced lock set-up form with the instance's policy; `done` runs when it closes.
    std::function<void(const std::optional<models::TessarySettings>& policy, std::function<void()> done)>
        openForceBiometric;
    services::AdminKeepAliveFamily* adminKeepAlive = nullptr;
};

using ForceBiometricOpener =
    std::function<void(const std::optional<models::TessarySettings>& policy, std::function<void()> done)>;

// The `openForceBiometric` the window uses: the enforced lock set-up form, modal over `window`, whose
// finished set-up runs `done`.
ForceBiometricOpener forceBiometricOpener(QWidget* window, GlobalSettingsController& settings,
                                          EnforcedLockSetup::Hooks hooks, std::optional<QString> dataSourceUrl);

// The product mark above the screens' texts, in the theme's strongest text colour.
QWidget* makeKestrinMark(int scale, QWidget* parent);

}  // namespace tessary::ui
