#pragma once

#include "core/host/SharedPreferences.h"
#include "core/models/enums/SetupEnums.h"
#include "core/state/lock/MasterPasswordStore.h"
#include "core/state/lock/WindowsAuthHelper.h"

#include <QFuture>
#include <QWidget>

namespace tessary {

namespace kit {
class TextFieldTile;
}

// What the application-password dialog works on.
struct MasterPasswordServices {
    SharedPreferences& preferences;
    MasterPasswordStore& passwords;
    WindowsAuthHelper& windowsAuth;
};

// The body of the small dialog that sets, changes or removes the application password, or proves the
// account password before that unlock method is switched on. It stores the verifier and brings the
// locking options into line; with the account password it changes nothing and only answers.
class MasterPasswordDialog : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMinimumLength = 8;
    static constexpr int kWidth = 400;

    MasterPasswordDialog(MasterPasswordServices services, models::MasterPasswordAction action,
                         bool isWindowsCredentials, QWidget* parent = nullptr);

    // Validates and, when everything holds, stores; true when the dialog may close with success.
    QFuture<bool> trySubmit();

    kit::TextFieldTile* firstField() const { return first_; }
    kit::TextFieldTile* newField() const { return new_; }
    kit::TextFieldTile* confirmationField() const { return confirmation_; }

    static QString titleKey(models::MasterPasswordAction action, bool isWindowsCredentials);
    static QString buttonKey(models::MasterPasswordAction action, bool isWindowsCredentials);

private:
    QString validatePassword(const QString& value) const;
    QString validateCurrentPassword(const QString& value) const;
    QString validateConfirmation(const QString& value) const;
    QFuture<bool> checkAccountPassword(const QString& text);
    QFuture<bool> store(const QString& chosen);
    kit::TextFieldTile* addField(const QString& labelKey, std::function<QString(const QString&)> validator);

    MasterPasswordServices services_;
    models::MasterPasswordAction action_;
    bool isWindowsCredentials_;
    kit::TextFieldTile* first_ = nullptr;
    kit::TextFieldTile* new_ = nullptr;
    kit::TextFieldTile* confirmation_ = nullptr;
    // The current password the store refused, so the first field shows why until it changes.
    QString rejected_;
    bool busy_ = false;
};

// Opens the dialog over the window (400 wide); true when it closed after a successful submit, false when
// cancelled or dismissed.
QFuture<bool> showMasterPasswordDialog(QWidget* window, MasterPasswordServices services,
                                       models::MasterPasswordAction action = models::MasterPasswordAction::Creation,
                                       bool isWindowsCredentials = false);

}  // namespace tessary
