#pragma once

#include "core/state/lock/LockScreenBackend.h"

#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;

namespace tessary {

namespace kit {
class TextFieldTile;
}

// The screen that covers a window while the application is locked: the logo, then the unlock methods the
// options switch on. The password field checks the application password or the account password; the
// unlock button asks the platform prompt. Nothing opens by itself: each attempt starts with the user.
class DesktopLockedView : public QWidget {
    Q_OBJECT
public:
    explicit DesktopLockedView(LockScreenBackend& backend, QWidget* parent = nullptr);

    bool isReady() const { return ready_; }
    bool isBusy() const { return busy_; }
    kit::TextFieldTile* passwordField() const { return field_; }
    QPushButton* unlockButton() const { return unlockButton_; }
    QLabel* errorText() const { return error_; }
    QLabel* missingPasswordText() const { return missing_; }

Q_SIGNALS:
    void ready();
    // A check passed and the unlock is stored.
    void unlocked();
    // A check failed (wrong password, refused prompt).
    void attemptFailed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void apply(const LockScreenSetup& setup);
    void submitPassword();
    void unlockWithPrompt();
    void finishAttempt(bool passed);
    void focusField();
    void updateLogo();

    LockScreenBackend& backend_;
    LockScreenSetup setup_;
    QLabel* logo_ = nullptr;
    QWidget* controls_ = nullptr;
    kit::TextFieldTile* field_ = nullptr;
    QLabel* error_ = nullptr;
    QLabel* missing_ = nullptr;
    QPushButton* unlockButton_ = nullptr;
    bool ready_ = false;
    bool busy_ = false;
    bool fieldSubmitted_ = false;
};

}  // namespace tessary
