#include "ui/desktop/lock/MasterPasswordDialog.h"

#include "core/host/AppUtils.h"
#include "core/host/LogHelper.h"
#include "core/i18n/Translate.h"
#include "core/platform/OsLogon.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Icons.h"
#include "ui/kit/Notices.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/Theme.h"

#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

namespace tessary {

using models::MasterPasswordAction;

namespace {

const QString kTag = QStringLiteral("masterPasswordDialog");

}  // namespace

MasterPasswordDialog::MasterPasswordDialog(MasterPasswordServices services, MasterPasswordAction action,
                                           bool isWindowsCredentials, QWidget* parent)
    : QWidget(parent), services_(services), action_(action), isWindowsCredentials_(isWindowsCredentials) {
    setObjectName(QStringLiteral("masterPasswordDialog"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 8, 0, 0);
    column->setSpacing(4);
    first_ =
        addField(isWindowsCredentials ? QStringLiteral("lblWindowsCredentials") : QStringLiteral("lblMasterPassword"),
                 [this](const QString& value) { return validateCurrentPassword(value); });
    first_->setObjectName(QStringLiteral("firstPasswordField"));
    if (action == MasterPasswordAction::Change) {
        new_ = addField(QStringLiteral("lblNewMasterPassword"),
                        [this](const QString& value) { return validatePassword(value); });
        new_->setObjectName(QStringLiteral("newPasswordField"));
    }
    if (!isWindowsCredentials && action != MasterPasswordAction::Delete) {
        confirmation_ = addField(QStringLiteral("lblConfirmation"),
                                 [this](const QString& value) { return validateConfirmation(value); });
        confirmation_->setObjectName(QStringLiteral("confirmationField"));
    }
    // Tab moves through the fields in their order.
    QWidget* previous = nullptr;
    for (kit::TextFieldTile* field : {first_, new_, confirmation_}) {
        if (!field)
            continue;
        column->addWidget(field);
        if (previous)
            setTabOrder(previous, field->lineEdit());
        previous = field->lineEdit();
    }
    setFocusProxy(first_->lineEdit());
}

kit::TextFieldTile* MasterPasswordDialog::addField(const QString& labelKey,
                                                   std::function<QString(const QString&)> validator) {
    kit::TextFieldTile::Options options;
    options.label = labelKey;
    options.obscure = true;
    options.validator = std::move(validator);
    options.contentPadding = QMargins(20, 0, 20, 4);
    return new kit::TextFieldTile(options, this);
}

QString MasterPasswordDialog::titleKey(MasterPasswordAction action, bool isWindowsCredentials) {
    if (isWindowsCredentials)
        return QStringLiteral("lblEnterWindowsCredentials");
    switch (action) {
        case MasterPasswordAction::Change:
            return QStringLiteral("lblChangePassword");
        case MasterPasswordAction::Delete:
            return QStringLiteral("lblDisablePassword");
        case MasterPasswordAction::Creation:
            break;
    }
    return QStringLiteral("lblSetPassword");
}

QString MasterPasswordDialog::buttonKey(MasterPasswordAction action, bool isWindowsCredentials) {
    if (action == MasterPasswordAction::Change && !isWindowsCredentials)
        return QStringLiteral("lblChangeMasterPassword");
    if (action == MasterPasswordAction::Delete || isWindowsCredentials)
        return QStringLiteral("lblConfirm");
    return QStringLiteral("lblUseMasterPassword");
}

QString MasterPasswordDialog::validatePassword(const QString& value) const {
    if (value.isEmpty())
        return translate(QStringLiteral("PleaseEnterAPassword"));
    if (!isWindowsCredentials_ && value.size() < kMinimumLength)
        return translate(QStringLiteral("PasswordMustBeAtLeatEightCharLong"));
    return {};
}

QString MasterPasswordDialog::validateCurrentPassword(const QString& value) const {
    if (const QString error = validatePassword(value); !error.isEmpty())
        return error;
    if (!rejected_.isNull() && value == rejected_)
        return translate(QStringLiteral("InvalidPasswordEntered"));
    return {};
}

QString MasterPasswordDialog::validateConfirmation(const QString& value) const {
    if (value.isEmpty())
        return translate(QStringLiteral("PleaseEnterAPassword"));
    const QString reference = action_ == MasterPasswordAction::Change ? new_->text() : first_->text();
    return value == reference ? QString() : translate(QStringLiteral("PasswordsDoesNotMatch"));
}

QFuture<bool> MasterPasswordDialog::trySubmit() {
    if (busy_)
        return QtFuture::makeReadyFuture(false);
    bool valid = true;
    for (kit::TextFieldTile* field : {first_, new_, confirmation_}) {
        if (field)
            valid = field->validate() && valid;
    }
    if (!valid)
        return QtFuture::makeReadyFuture(false);
    const QString chosen = action_ == MasterPasswordAction::Change ? new_->text() : first_->text();
    if (isWindowsCredentials_)
        return checkAccountPassword(chosen);
    if (action_ == MasterPasswordAction::Creation)
        return store(chosen);
    // Change and removal need the current password: checked against its verifier off the GUI thread.
    busy_ = true;
    const QString current = first_->text();
    return services_.passwords.verify(current)
        .then(this,
              [this, current, chosen](bool right) -> QFuture<bool> {
                  busy_ = false;
                  if (!right) {
                      rejected_ = current;
                      first_->validate();
                      return QtFuture::makeReadyFuture(false);
                  }
                  return store(chosen);
              })
        .unwrap();
}

QFuture<bool> MasterPasswordDialog::checkAccountPassword(const QString& text) {
    busy_ = true;
    return services_.windowsAuth.authenticateWindowsCredentials(text).then(this, [this](QFuture<bool> answer) {
        busy_ = false;
        QString error;
        try {
            if (answer.result())
                return true;
            error = QStringLiteral("lblInvalidWindowsCredentials");
        } catch (const OsLogonError& failure) {
            LogHelper::writeInLog(QStringLiteral("Error validating windows credentials: ") + failure.message());
            error = QStringLiteral("lblErrorValidatingWindowsCredentials");
        }
        kit::NoticeOptions options;
        options.durationMs = 3000;
        kit::Notices::show(kit::DialogHost::baseWindow(this), error,
                           kit::Theme::of(this).color(kit::Pair::getErrorColor), options);
        return false;
    });
}

QFuture<bool> MasterPasswordDialog::store(const QString& chosen) {
    if (action_ == MasterPasswordAction::Delete) {
        AppUtils utils(services_.preferences);
        services_.passwords.remove();
        LockingOptions options = utils.getLockingOptions();
        options.usePIN = options.useWindowsCredentials = false;
        options.lockWhenInactive = options.lockWhenPause = false;
        options.promptForBiometricOnSensitive = options.skipLocked = false;
        options.selectedInactiveTime = options.lockWhenInactiveTimestamp = 0;
        options.selectedPauseTime = options.lockWhenPauseTimestamp = 0;
        utils.setLockingOptions(options);
        return QtFuture::makeReadyFuture(true);
    }
    busy_ = true;
    return services_.passwords.store(chosen).then(this, [this](bool stored) {
        busy_ = false;
        if (!stored)
            return false;
        AppUtils utils(services_.preferences);
        LockingOptions options = utils.getLockingOptions();
        options.usePIN = true;
        if (action_ == MasterPasswordAction::Creation)
            options.useWindowsCredentials = false;
        utils.setLockingOptions(options);
        return true;
    });
}

QFuture<bool> showMasterPasswordDialog(QWidget* window, MasterPasswordServices services, MasterPasswordAction action,
                                       bool isWindowsCredentials) {
    auto* body = new MasterPasswordDialog(services, action, isWindowsCredentials);
    QPointer<MasterPasswordDialog> guard(body);
    QWidget* host = kit::DialogHost::baseWindow(window);
    kit::EditDynamicOptions options;
    options.width = MasterPasswordDialog::kWidth;
    options.tag = kTag;
    options.buttonLabel = MasterPasswordDialog::buttonKey(action, isWindowsCredentials);
    options.closeLabel = QStringLiteral("lblCancel");
    options.autoCloseOnPrimary = false;
    options.primary = [guard, host]() -> QFuture<void> {
        if (!guard)
            return QtFuture::makeReadyFuture();
        return guard->trySubmit().then(guard.data(), [host](bool done) {
            if (done)
                kit::DialogHost::of(host).close(kTag, true);
        });
    };
    QFuture<QVariant> result =
        kit::showEditDynamic(host, MasterPasswordDialog::titleKey(action, isWindowsCredentials), body, options);
    body->setFocus(Qt::OtherFocusReason);
    return result.then([](const QVariant& value) { return value.isValid() && value.toBool(); });
}

}  // namespace tessary
