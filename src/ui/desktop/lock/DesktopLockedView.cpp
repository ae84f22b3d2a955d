#include "ui/desktop/lock/DesktopLockedView.h"

#include "core/i18n/Translate.h"
#include "core/platform/OsLogon.h"
#include "ui/kit/AssetManager.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/TextStyles.h"
#include "ui/kit/Theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tessary {

namespace {

const kit::Icon kSubmitIcon = kit::materialIcon(0xe5c8);  // arrow_forward
const kit::Icon kUnlockIcon = kit::materialIcon(0xe898);  // lock_open
constexpr int kLogoWidth = 400;

}  // namespace

DesktopLockedView::DesktopLockedView(LockScreenBackend& backend, QWidget* parent) : QWidget(parent), backend_(backend) {
    setObjectName(QStringLiteral("desktopLockedView"));
    setAttribute(Qt::WA_StyledBackground);
    setAutoFillBackground(true);
    kit::Theme::follow(this, [this](const kit::Theme& theme) {
        QPalette palette = this->palette();
        palette.setColor(QPalette::Window, theme.color(kit::Token::fillApp));
        setPalette(palette);
        if (error_) {
            error_->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;")
                                      .arg(theme.color(kit::Pair::getErrorColor).name(QColor::HexArgb)));
        }
        updateLogo();
    });

    auto* page = new QVBoxLayout(this);
    page->addStretch(1);
    logo_ = new QLabel(this);
    logo_->setObjectName(QStringLiteral("lockLogo"));
    logo_->setAlignment(Qt::AlignCenter);
    updateLogo();
    page->addWidget(logo_, 0, Qt::AlignHCenter);
    page->addSpacing(24);

    // Until the setup is read only the logo shows.
    controls_ = new QWidget(this);
    controls_->setObjectName(QStringLiteral("lockControls"));
    controls_->hide();
    auto* column = new QVBoxLayout(controls_);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(8);

    auto* submit = new kit::IconButton(kSubmitIcon, translate(QStringLiteral("lblUnlock")), nullptr, 26);
    submit->setObjectName(QStringLiteral("submitPassword"));
    kit::TextFieldTile::Options options;
    options.obscure = true;
    options.hint = QStringLiteral("lblMasterKey");
    options.suffix = submit;
    options.contentPadding = QMargins(0, 0, 0, 0);
    field_ = new kit::TextFieldTile(options, controls_);
    field_->setObjectName(QStringLiteral("lockPasswordField"));
    connect(submit, &QPushButton::clicked, this, &DesktopLockedView::submitPassword);
    connect(field_, &kit::TextFieldTile::submitted, this, [this] {
        // The field leaves its Enter to its parents too: remember, until this event is over, that the key
        // was already handled, so a check that answers at once cannot be followed by a second one.
        fieldSubmitted_ = true;
        QTimer::singleShot(0, this, [this] { fieldSubmitted_ = false; });
        submitPassword();
    });
    column->addWidget(field_, 0, Qt::AlignHCenter);

    missing_ = kit::makeTextLabel(translate(QStringLiteral("ApplicationPasswordIsMissing")), 14, 400,
                                  kit::TextTone::Muted, controls_);
    missing_->setObjectName(QStringLiteral("missingPasswordText"));
    missing_->setWordWrap(true);
    missing_->setAlignment(Qt::AlignCenter);
    missing_->hide();
    column->addWidget(missing_, 0, Qt::AlignHCenter);

    error_ = new QLabel(translate(QStringLiteral("ThePasswordIsInvalid")), controls_);
    error_->setObjectName(QStringLiteral("lockErrorText"));
    error_->setStyleSheet(QStringLiteral("color: %1; font-size: 14px;")
                              .arg(kit::Theme::of(this).color(kit::Pair::getErrorColor).name(QColor::HexArgb)));
    // Its line stays reserved, so a failed attempt does not move the field under the pointer.
    QSizePolicy keepSpace = error_->sizePolicy();
    keepSpace.setRetainSizeWhenHidden(true);
    error_->setSizePolicy(keepSpace);
    error_->hide();
    column->addWidget(error_, 0, Qt::AlignHCenter);

    unlockButton_ = kit::makeButton(QStringLiteral("lblUnlock"), kit::ButtonVariant::Outlined, kit::ButtonSize::Medium,
                                    controls_, kUnlockIcon);
    unlockButton_->setObjectName(QStringLiteral("unlockButton"));
    connect(unlockButton_, &QPushButton::clicked, this, &DesktopLockedView::unlockWithPrompt);
    column->addWidget(unlockButton_, 0, Qt::AlignHCenter);

    page->addWidget(controls_, 0, Qt::AlignHCenter);
    page->addStretch(1);

    backend_.setup().then(this, [this](const LockScreenSetup& setup) { apply(setup); });
}

void DesktopLockedView::updateLogo() {
    if (!logo_)
        return;
    const bool dark = kit::Theme::of(this).isDark();
    const QString name = QStringLiteral("svg/logo_tessary_2025_") +
                         (dark ? QStringLiteral("dark") : QStringLiteral("light")) + QStringLiteral(".svg");
    logo_->setPixmap(kit::AssetManager::svg(name, 0, kLogoWidth, devicePixelRatioF()));
}

void DesktopLockedView::apply(const LockScreenSetup& setup) {
    setup_ = setup;
    const bool account = setup.useAccountPassword();
    field_->setVisible(setup.showPasswordField());
    field_->lineEdit()->setPlaceholderText(
        translate(account ? QStringLiteral("lblWindowsCredentials") : QStringLiteral("lblMasterKey")));
    missing_->setVisible(setup.options.usePIN && setup.applicationPasswordMissing);
    unlockButton_->setVisible(setup.showUnlockButton());
    controls_->show();
    ready_ = true;
    resizeEvent(nullptr);
    focusField();
    Q_EMIT ready();
}

void DesktopLockedView::resizeEvent(QResizeEvent* event) {
    if (event)
        QWidget::resizeEvent(event);
    // A quarter of the window's width, within reason for small windows.
    const int width = std::max(260, window()->width() / 4);
    field_->setFixedWidth(width);
    missing_->setFixedWidth(width);
}

void DesktopLockedView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    focusField();
}

void DesktopLockedView::focusField() {
    if (!ready_)
        return;
    // After the current event, so a rebuild or a dialog closing does not take it back.
    QTimer::singleShot(0, this, [this] {
        if (field_->isVisible())
            field_->lineEdit()->setFocus(Qt::OtherFocusReason);
        else if (unlockButton_->isVisible())
            unlockButton_->setFocus(Qt::OtherFocusReason);
    });
}

void DesktopLockedView::keyPressEvent(QKeyEvent* event) {
    if (ready_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        // The field submits its own Enter; this covers the keys pressed elsewhere on the screen.
        if (fieldSubmitted_)
            fieldSubmitted_ = false;
        else if (!field_->isVisible())
            unlockWithPrompt();
        else if (focusWidget() != field_->lineEdit())
            submitPassword();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DesktopLockedView::submitPassword() {
    if (!ready_ || busy_ || !field_->isVisible())
        return;
    busy_ = true;
    const QString typed = field_->text();
    QFuture<bool> check =
        setup_.useAccountPassword() ? backend_.verifyAccountPassword(typed) : backend_.verifyApplicationPassword(typed);
    check.then(this, [this](QFuture<bool> answer) {
        bool passed = false;
        try {
            passed = answer.result();
        } catch (const std::exception&) {
            // The check could not run: the screen stays as it is, without a message.
            busy_ = false;
            return;
        }
        error_->setVisible(!passed);
        finishAttempt(passed);
    });
}

void DesktopLockedView::unlockWithPrompt() {
    if (!ready_ || busy_ || !unlockButton_->isVisible())
        return;
    busy_ = true;
    // A refused or cancelled prompt changes nothing on the screen.
    backend_.platformPrompt().then(this, [this](bool passed) { finishAttempt(passed); });
}

void DesktopLockedView::finishAttempt(bool passed) {
    if (!passed) {
        busy_ = false;
        focusField();
        Q_EMIT attemptFailed();
        return;
    }
    const bool missing = setup_.options.usePIN && setup_.applicationPasswordMissing;
    backend_.unlock(missing).then(this, [this] {
        busy_ = false;
        Q_EMIT unlocked();
    });
}

}  // namespace tessary
