#pragma once

#include "core/models/business/SystemSettings.h"
#include "core/services/business/KestrinBusinessLoginHelper.h"
#include "core/services/business/LockedSpaceSignIn.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <optional>

namespace tessary::services {
class AdminKeepAliveFamily;
}

namespace tessary::ui {

// What the screens of a space that cannot open reach outside themselves. The window wires them; tests
// answer them. Unset members do nothing (or refuse, for the checks).
struct SpaceSignInSeams {
    services::KestrinBusinessLoginHelper::Dependencies dependencies;
    services::LockedSpaceSignIn::Hooks hooks;
    // The application's master-key verifier.
    std::function<bool(const QString& masterKey)> verifyMasterKey;
    // The platform's biometric check.
    std::function<bool()> validateBiometric;
    // Opens the enforced lock set-up form with the instance's policy; `done` runs when it closes.
    std::function<void(const std::optional<models::TessarySettings>& policy, std::function<void()> done)>
        openForceBiometric;
    services::AdminKeepAliveFamily* adminKeepAlive = nullptr;
};

// The product mark above the screens' texts, in the theme's strongest text colour.
QWidget* makeKestrinMark(int scale, QWidget* parent);

}  // namespace tessary::ui
