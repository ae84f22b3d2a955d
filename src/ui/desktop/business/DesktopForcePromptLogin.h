#pragma once

#include "core/host/BusinessApplication.h"
#include "core/host/LockingOptions.h"
#include "ui/desktop/business/SpaceSignInSeams.h"

#include <QWidget>

#include <memory>

namespace tessary::ui {

// Shown in place of a Kestrin space whose instance demands a fresh sign-in each time it is opened: one
// action, Reconnect, runs the device sign-in and reloads the space with the sign-in counted as passed.
class DesktopForcePromptLogin : public QWidget {
public:
    DesktopForcePromptLogin(SpaceSignInSeams seams, BusinessApplication application, QWidget* parent = nullptr);
    ~DesktopForcePromptLogin() override;

    services::LockedSpaceSignIn& signIn() { return *signIn_; }
    void reconnect();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void dropAdminKeepAlive();

    SpaceSignInSeams seams_;
    BusinessApplication application_;
    std::optional<LockingOptions> lockingOptions_;
    std::unique_ptr<services::LockedSpaceSignIn> signIn_;
};

}  // namespace tessary::ui
