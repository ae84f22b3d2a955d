#pragma once

#include "core/host/BusinessApplication.h"
#include "core/host/LockingOptions.h"
#include "core/models/enums/SetupEnums.h"
#include "ui/desktop/business/SpaceSignInSeams.h"

#include <QWidget>

#include <memory>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tessary::ui {

// Shown in place of a Kestrin space whose load ended with a lock reason: the unlock panel for a general
// lock (master key, biometrics, or a plain unlock button, then a new sign-in), the policy panel when the
// instance's lock policy is not met by this device (its set-up form opens by itself once).
class DesktopSpaceLockedView : public QWidget {
    Q_OBJECT
public:
    DesktopSpaceLockedView(SpaceSignInSeams seams, models::LockedSpaceReason reason,
                           std::optional<BusinessApplication> application,
                           std::optional<models::SystemSettings> systemSettings, QWidget* parent = nullptr);
    ~DesktopSpaceLockedView() override;

    models::LockedSpaceReason reason() const { return reason_; }
    bool isPasswordInvalid() const { return passwordInvalid_; }
    services::LockedSpaceSignIn& signIn() { return *signIn_; }

    // Checks the typed master key against the application password; masterKeyChecked tells the answer.
    void validateMasterPassword();
    void triggerBiometricUnlock();
    void refresh();
    void showForceBioForm();

Q_SIGNALS:
    void masterKeyChecked(bool valid);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QWidget* buildUnlockPanel();
    QWidget* buildPolicyPanel();
    void setPasswordInvalid(bool invalid);
    void navigateToApp();

    SpaceSignInSeams seams_;
    models::LockedSpaceReason reason_;
    std::optional<models::SystemSettings> systemSettings_;
    std::optional<LockingOptions> lockingOptions_;
    std::unique_ptr<services::LockedSpaceSignIn> signIn_;
    QLineEdit* masterKey_ = nullptr;
    QLabel* error_ = nullptr;
    bool passwordInvalid_ = false;
    bool firstShown_ = false;
    bool checking_ = false;
};

}  // namespace tessary::ui
