#include "ui/desktop/navigation/DesktopVaultPasswordDialog.h"

#include "core/i18n/Translate.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Debouncer.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessary {

namespace {

const QString kTag = QStringLiteral("vaultPasswordDialog");

}  // namespace

DesktopVaultPasswordDialog::DesktopVaultPasswordDialog(state::DesktopMainNavigationController& controller,
                                                       models::DraevoVault vault, Scheduler* scheduler, QWidget* parent)
    : QWidget(parent),
      controller_(controller),
      vault_(std::move(vault)),
      enter_(std::make_unique<kit::Debouncer>(kEnterDebounceMs, scheduler)) {
    setObjectName(QStringLiteral("vaultPasswordDialog"));
    setFixedWidth(kWidth);
    setAutoFillBackground(true);
    // A fresh form: nothing typed, nothing refused.
    controller_.setVaultPasswordText(QString());
    controller_.setIsVaultPasswordInvalid(false);
    controller_.setIsMasterPasswordEmpty(true);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 20, 0, 16);
    column->setSpacing(8);
    auto* heading = new QLabel(title(vault_), this);
    heading->setObjectName(QStringLiteral("vaultPasswordTitle"));
    QFont font = heading->font();
    font.setPointSize(14);
    font.setWeight(QFont::DemiBold);
    heading->setFont(font);
    heading->setContentsMargins(20, 0, 20, 4);
    heading->setWordWrap(true);
    column->addWidget(heading);

    kit::TextFieldTile::Options options;
    options.label = QStringLiteral("lblVaultPassword");
    options.obscure = true;
    options.validator = [this](const QString& value) {
        if (value.isEmpty())
            return translate(QStringLiteral("ThisVaultIsPasswordProtectedPleaseEnterThePasswordToAccessIt"));
        return controller_.isVaultPasswordInvalid() ? translate(QStringLiteral("ThePasswordIsInvalid")) : QString();
    };
    field_ = new kit::TextFieldTile(options, this);
    field_->setObjectName(QStringLiteral("vaultPasswordField"));
    column->addWidget(field_);

    error_ = new QLabel(translate(QStringLiteral("ThePasswordIsInvalid")), this);
    error_->setObjectName(QStringLiteral("vaultPasswordError"));
    error_->setContentsMargins(20, 0, 20, 0);
    error_->setStyleSheet(
        QStringLiteral("color: %1;").arg(kit::Theme::of(this).color(kit::Pair::getErrorColor).name()));
    column->addWidget(error_);

    auto* row = new QHBoxLayout();
    row->setContentsMargins(20, 8, 20, 0);
    row->addStretch();
    auto* cancel = kit::makeButton(QStringLiteral("lblCancel"), kit::ButtonVariant::Text);
    cancel->setObjectName(QStringLiteral("vaultPasswordCancel"));
    ok_ = kit::makeButton(QStringLiteral("lblOk"), kit::ButtonVariant::Filled);
    ok_->setObjectName(QStringLiteral("vaultPasswordOk"));
    kit::addDesktopButtons(row, {cancel, ok_});
    column->addLayout(row);

    // Every keystroke, not the field's debounced change: OK follows the field at once.
    connect(field_->lineEdit(), &QLineEdit::textChanged, this, [this](const QString& text) {
        controller_.setVaultPasswordText(text);
        // Typing again clears the refusal shown under the field.
        controller_.setIsVaultPasswordInvalid(false);
        refresh();
    });
    connect(field_->lineEdit(), &QLineEdit::returnPressed, this, [this] { enter_->run([this] { submit(); }); });
    connect(ok_, &QPushButton::clicked, this, &DesktopVaultPasswordDialog::submit);
    connect(cancel, &QPushButton::clicked, this, [this] {
        // What was typed is not kept once the user gave up.
        controller_.setVaultPasswordText(QString());
        Q_EMIT cancelled();
    });
    setFocusProxy(field_->lineEdit());
    refresh();
    // A small card: as tall as its content, whatever the window.
    column->setSizeConstraint(QLayout::SetMinAndMaxSize);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);
    ensurePolished();
    resize(kWidth, qMax(sizeHint().height(), minimumSizeHint().height()));
}

DesktopVaultPasswordDialog::~DesktopVaultPasswordDialog() {
    enter_->dispose();
    controller_.setVaultPasswordText(QString());
}

QString DesktopVaultPasswordDialog::title(const models::DraevoVault& vault) {
    return translate(QStringLiteral("lblVaultLogin")) + QStringLiteral(" (") + vault.name.value_or(QString()) +
           QLatin1Char(')');
}

void DesktopVaultPasswordDialog::refresh() {
    ok_->setEnabled(!controller_.isMasterPasswordEmpty() && !busy_);
    error_->setVisible(controller_.isVaultPasswordInvalid());
}

void DesktopVaultPasswordDialog::submit() {
    if (busy_ || controller_.isMasterPasswordEmpty())
        return;
    busy_ = true;
    refresh();
    QPointer<DesktopVaultPasswordDialog> self(this);
    controller_.loginInVault(vault_).then(this, [self](bool accepted) {
        if (!self)
            return;
        self->busy_ = false;
        // The controller emptied the text: the field follows, so a refused password is typed anew.
        QSignalBlocker quiet(self->field_->lineEdit());
        self->field_->setText(QString());
        self->refresh();
        if (accepted)
            Q_EMIT self->opened();
    });
}

QFuture<bool> showVaultPasswordDialog(QWidget* window, state::DesktopMainNavigationController& controller,
                                      const models::DraevoVault& vault, Scheduler* scheduler) {
    auto* body = new DesktopVaultPasswordDialog(controller, vault, scheduler);
    QWidget* host = kit::DialogHost::baseWindow(window);
    kit::ModalLayer* layer = kit::DialogHost::of(host).show(body, kTag, false);
    QObject::connect(body, &DesktopVaultPasswordDialog::opened, layer, [layer] { layer->finish(true); });
    QObject::connect(body, &DesktopVaultPasswordDialog::cancelled, layer, [layer] { layer->finish(false); });
    body->setFocus(Qt::OtherFocusReason);
    return layer->future().then([](const QVariant& value) { return value.isValid() && value.toBool(); });
}

QFuture<bool> DesktopVaultPasswordPrompt::unlock(const models::DraevoVault& vault) {
    if (!window_)
        return QtFuture::makeReadyFuture(false);
    return showVaultPasswordDialog(window_, controller_, vault);
}

}  // namespace tessary
