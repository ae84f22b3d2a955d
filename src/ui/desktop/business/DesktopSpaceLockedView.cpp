#include "ui/desktop/business/DesktopSpaceLockedView.h"

#include "core/host/AppUtils.h"
#include "core/i18n/Translate.h"
#include "core/state/lock/MasterPasswordStore.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Icons.h"
#include "ui/kit/TextStyles.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tessary::ui {
namespace {

const kit::Icon kLock = kit::materialIcon(0xe897);         // lock
const kit::Icon kCheck = kit::materialIcon(0xe5ca);        // check
const kit::Icon kFingerprint = kit::materialIcon(0xe90d);  // fingerprint
const kit::Icon kShield = kit::materialIcon(0xe32a);       // security

QLabel* text(const QString& key, int size, int weight, QWidget* parent) {
    QLabel* label = kit::makeTextLabel(translate(key), size, weight, kit::TextTone::Strong, parent);
    label->setAlignment(Qt::AlignCenter);
    return label;
}

}  // namespace

DesktopSpaceLockedView::DesktopSpaceLockedView(SpaceSignInSeams seams, models::LockedSpaceReason reason,
                                               std::optional<BusinessApplication> application,
                                               std::optional<models::SystemSettings> systemSettings, QWidget* parent)
    : QWidget(parent), seams_(std::move(seams)), reason_(reason), systemSettings_(std::move(systemSettings)) {
    setObjectName(QStringLiteral("desktopSpaceLockedView"));
    const bool isDefaultLock = reason == models::LockedSpaceReason::Default;
    signIn_ = std::make_unique<services::LockedSpaceSignIn>(seams_.dependencies, seams_.hooks, std::move(application),
                                                            isDefaultLock);
    lockingOptions_ = AppUtils(seams_.dependencies.preferences).getLockingOptions();

    auto* column = new QVBoxLayout(this);
    column->addStretch();
    if (reason == models::LockedSpaceReason::Default)
        column->addWidget(buildUnlockPanel(), 0, Qt::AlignHCenter);
    else if (reason == models::LockedSpaceReason::ForceBiometricLock)
        column->addWidget(buildPolicyPanel(), 0, Qt::AlignHCenter);
    column->addStretch();
}

DesktopSpaceLockedView::~DesktopSpaceLockedView() = default;

QWidget* DesktopSpaceLockedView::buildUnlockPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("unlockPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(16);
    layout->addWidget(makeKestrinMark(3, panel), 0, Qt::AlignHCenter);

    auto* lockLine = new QHBoxLayout;
    auto* lockIcon = new QLabel(panel);
    lockIcon->setPixmap(kit::Icons::pixmap(kLock, 18, palette().color(QPalette::WindowText), devicePixelRatioF()));
    lockLine->addStretch();
    lockLine->addWidget(lockIcon);
    QLabel* lockText = text(QStringLiteral("ThisDataSourceIsLockedUnlockItToUseIt"), 14, 400, panel);
    lockText->setWordWrap(false);
    lockLine->addWidget(lockText);
    lockLine->addStretch();
    layout->addLayout(lockLine);

    if (lockingOptions_ && lockingOptions_->usePIN) {
        auto* box = new QFrame(panel);
        box->setObjectName(QStringLiteral("masterKeyBox"));
        box->setFrameShape(QFrame::StyledPanel);
        box->setMinimumWidth(280);
        auto* row = new QHBoxLayout(box);
        masterKey_ = new QLineEdit(box);
        masterKey_->setObjectName(QStringLiteral("masterKeyField"));
        masterKey_->setEchoMode(QLineEdit::Password);
        masterKey_->setPlaceholderText(translate(QStringLiteral("lblMasterKey")));
        masterKey_->setAccessibleName(translate(QStringLiteral("lblMasterKey")));
        masterKey_->setFrame(false);
        masterKey_->setStyleSheet(QStringLiteral("QLineEdit { border: none; background: transparent; }"));
        row->addWidget(masterKey_, 1);
        QPushButton* check =
            kit::makeButton(QStringLiteral("lblUnlock"), kit::ButtonVariant::Text, kit::ButtonSize::Small, box, kCheck);
        check->setObjectName(QStringLiteral("masterKeyCheck"));
        check->setText(QString());
        check->setAccessibleName(translate(QStringLiteral("lblUnlock")));
        connect(check, &QPushButton::clicked, this, &DesktopSpaceLockedView::validateMasterPassword);
        row->addWidget(check);
        layout->addWidget(box, 0, Qt::AlignHCenter);
        masterKey_->setFocus();
    }
    error_ = kit::makeTextLabel(QString(), 12, 400, kit::TextTone::Strong, panel);
    error_->setObjectName(QStringLiteral("passwordError"));
    error_->setAlignment(Qt::AlignCenter);
    error_->setStyleSheet(QStringLiteral("color: #F04438;"));
    layout->addWidget(error_);

    if (lockingOptions_ && lockingOptions_->useBiometric) {
        QPushButton* biometric = kit::makeButton(QStringLiteral("lblUnlock"), kit::ButtonVariant::Outlined,
                                                 kit::ButtonSize::Large, panel, kFingerprint);
        biometric->setObjectName(QStringLiteral("biometricButton"));
        biometric->setText(QString());
        biometric->setFixedSize(48, 48);
        biometric->setStyleSheet(
            QStringLiteral("QPushButton { min-width: 48px; max-width: 48px; min-height: 48px; "
                           "max-height: 48px; padding: 0; border-radius: 24px; }"));
        connect(biometric, &QPushButton::clicked, this, &DesktopSpaceLockedView::triggerBiometricUnlock);
        layout->addWidget(biometric, 0, Qt::AlignHCenter);
    }
    if (lockingOptions_ && !lockingOptions_->useBiometric && !lockingOptions_->usePIN) {
        QPushButton* unlock = kit::makeButton(QStringLiteral("lblUnlockDataSource"), kit::ButtonVariant::Filled,
                                              kit::ButtonSize::Medium, panel, kLock);
        unlock->setObjectName(QStringLiteral("unlockDataSource"));
        unlock->setFixedSize(250, 40);
        connect(unlock, &QPushButton::clicked, this, &DesktopSpaceLockedView::navigateToApp);
        layout->addWidget(unlock, 0, Qt::AlignHCenter);
    }
    return panel;
}

QWidget* DesktopSpaceLockedView::buildPolicyPanel() {
    auto* panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("policyPanel"));
    auto* layout = new QVBoxLayout(panel);
    layout->setSpacing(16);
    layout->addWidget(makeKestrinMark(3, panel), 0, Qt::AlignHCenter);

    auto* notice = new QFrame(panel);
    notice->setObjectName(QStringLiteral("policyNotice"));
    notice->setStyleSheet(
        QStringLiteral("#policyNotice { border: 1px solid palette(mid); border-left: 6px solid "
                       "#FAD000; border-radius: 4px; }"));
    auto* row = new QHBoxLayout(notice);
    row->setContentsMargins(16, 16, 16, 16);
    auto* icon = new QLabel(notice);
    icon->setPixmap(kit::Icons::pixmap(kShield, 40, QColor(0xFA, 0xD0, 0x00), devicePixelRatioF()));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* texts = new QVBoxLayout;
    QLabel* title = kit::makeTextLabel(translate(QStringLiteral("TheServerHasForceBiometricLockSettingEnabled")), 16,
                                       600, kit::TextTone::Strong, notice);
    QLabel* detail = kit::makeTextLabel(translate(QStringLiteral("YouMustConfigureTheBiometricLockOrMasterPassword")),
                                        12, 400, kit::TextTone::Muted, notice);
    // One line each: the notice is wide enough, and a wrapped label under a centring layout loses its height.
    title->setWordWrap(false);
    detail->setWordWrap(false);
    texts->addWidget(title);
    texts->addWidget(detail);
    auto* buttons = new QHBoxLayout;
    QPushButton* settings = kit::makeButton(QStringLiteral("lblSecuritySettings"), kit::ButtonVariant::Filled,
                                            kit::ButtonSize::Medium, notice);
    QPushButton* refreshButton =
        kit::makeButton(QStringLiteral("lblRefresh"), kit::ButtonVariant::Filled, kit::ButtonSize::Medium, notice);
    connect(settings, &QPushButton::clicked, this, &DesktopSpaceLockedView::showForceBioForm);
    connect(refreshButton, &QPushButton::clicked, this, &DesktopSpaceLockedView::refresh);
    buttons->addWidget(settings);
    buttons->addWidget(refreshButton);
    buttons->addStretch();
    texts->addLayout(buttons);
    row->addLayout(texts, 1);
    notice->setMinimumWidth(560);
    layout->addWidget(notice);
    return panel;
}

void DesktopSpaceLockedView::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (firstShown_)
        return;
    firstShown_ = true;
    if (reason_ == models::LockedSpaceReason::ForceBiometricLock)
        QTimer::singleShot(0, this, &DesktopSpaceLockedView::showForceBioForm);
}

void DesktopSpaceLockedView::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && masterKey_) {
        validateMasterPassword();
        return;
    }
    QWidget::keyPressEvent(event);
}

void DesktopSpaceLockedView::setPasswordInvalid(bool invalid) {
    passwordInvalid_ = invalid;
    if (error_)
        error_->setText(invalid ? translate(QStringLiteral("ThePasswordIsInvalid")) : QString());
    if (invalid && masterKey_)
        masterKey_->setFocus();
}

void DesktopSpaceLockedView::validateMasterPassword() {
    const QString typed = masterKey_ ? masterKey_->text() : QString();
    if (!seams_.masterPassword) {
        setPasswordInvalid(true);
        return;
    }
    // The check is slow on purpose and runs off the GUI thread; a second press while it runs is ignored.
    if (checking_)
        return;
    checking_ = true;
    seams_.masterPassword->verify(typed).then(this, [this](bool valid) {
        checking_ = false;
        setPasswordInvalid(!valid);
        if (valid)
            navigateToApp();
        Q_EMIT masterKeyChecked(valid);
    });
}

void DesktopSpaceLockedView::triggerBiometricUnlock() {
    const bool valid = seams_.validateBiometric && seams_.validateBiometric();
    if (QWidget* top = window()) {
        top->raise();
        top->activateWindow();
    }
    setPasswordInvalid(!valid);
    if (valid)
        navigateToApp();
}

void DesktopSpaceLockedView::navigateToApp() {
    if (lockingOptions_) {
        lockingOptions_->appIsLocked = false;
        AppUtils(seams_.dependencies.preferences).setLockingOptions(*lockingOptions_);
    }
    signIn_->login();
}

void DesktopSpaceLockedView::refresh() {
    if (seams_.hooks.loadView)
        seams_.hooks.loadView(ApplicationType::PasswordKestrin, true);
}

void DesktopSpaceLockedView::showForceBioForm() {
    if (!seams_.openForceBiometric)
        return;
    std::optional<models::TessarySettings> policy;
    if (systemSettings_ && systemSettings_->tessarySettings)
        policy = *systemSettings_->tessarySettings;
    QPointer<DesktopSpaceLockedView> self(this);
    seams_.openForceBiometric(policy, [self] {
        if (self)
            self->refresh();
    });
}

}  // namespace tessary::ui
