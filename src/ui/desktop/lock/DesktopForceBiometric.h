#pragma once

#include "core/state/lock/EnforcedLockSetup.h"
#include "ui/kit/Debouncer.h"

#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

namespace tessary {

class EnforcedLockSettingsBox;
class LockMethodControl;

// The form that brings the local lock settings in line with a server's policy before its space opens:
// the requirements with their status, the automatic set-up or, in manual mode, the lock controls, and
// the main button that runs the set-up and finally hands back to whoever opened the form.
class DesktopForceBiometric : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        std::optional<models::TessarySettings> kestrinPolicy;
        std::optional<models::TessaryBiometricSettings> draevoPolicy;
        std::optional<QString> dataSourceUrl;
        std::function<void()> onSetupCompleted;
        // Without a callback, finishing opens the add form of the space's edition with this address.
        std::function<void(const QString& address, bool draevo)> openAddForm;
    };

    DesktopForceBiometric(Inputs inputs, GlobalSettingsController& settings, EnforcedLockSetup::Hooks hooks,
                          QWidget* parent = nullptr);

    ~DesktopForceBiometric() override;

    EnforcedLockSetup& setup() { return setup_; }
    // The divider and the two buttons, kept under the scrolling content by the dialog frame.
    QWidget* footer() const { return footer_; }
    QSize sizeHint() const override { return QWidget::sizeHint().expandedTo(minimumSize()); }
    QPushButton* mainButton() const { return main_; }
    QPushButton* modeButton() const { return mode_; }
    QLabel* statusIcon(int row) const;
    LockMethodControl* lockMethodControl() const { return methodControl_; }
    EnforcedLockSettingsBox* settingsBox() const { return box_; }

    // The address the Kestrin add form starts from: the instance name, the address up to its first dot.
    static QString instanceNameOf(const QString& address);
    // A pause on the kit's scheduler, for the set-up's one-second steps.
    static QFuture<void> delayOn(kit::Scheduler& scheduler, int ms);

private:
    void refresh();
    void pressMain();
    void finish();

    Inputs inputs_;
    GlobalSettingsController& settings_;
    EnforcedLockSetup setup_;
    QList<std::pair<QLabel*, QLabel*>> rows_;  // icon, label
    QWidget* manual_ = nullptr;
    LockMethodControl* methodControl_ = nullptr;
    EnforcedLockSettingsBox* box_ = nullptr;
    QWidget* footer_ = nullptr;
    QPushButton* mode_ = nullptr;
    QPushButton* main_ = nullptr;
};

// Asks which lock method to set up (the password always, biometrics only where the device has them);
// None when the question is dismissed.
QFuture<models::SettingLockingOptions> askLockMethod(QWidget* window, bool canUseBiometric);

// Opens the form over the window: 700 wide, at least 500 high.
QFuture<QVariant> showDesktopForceBiometric(QWidget* window, DesktopForceBiometric* form);

}  // namespace tessary
