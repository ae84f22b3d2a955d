#include "ui/desktop/business/DesktopForcePromptLogin.h"

#include "core/host/AppUtils.h"
#include "core/i18n/Translate.h"
#include "core/services/business/AdminKeepAliveNotifier.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/TextStyles.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessary::ui {

DesktopForcePromptLogin::DesktopForcePromptLogin(SpaceSignInSeams seams, BusinessApplication application,
                                                 QWidget* parent)
    : QWidget(parent), seams_(std::move(seams)), application_(std::move(application)) {
    setObjectName(QStringLiteral("desktopForcePromptLogin"));
    signIn_ = std::make_unique<services::LockedSpaceSignIn>(seams_.dependencies, seams_.hooks, application_, false);
    lockingOptions_ = AppUtils(seams_.dependencies.preferences).getLockingOptions();
    dropAdminKeepAlive();

    auto* column = new QVBoxLayout(this);
    column->setSpacing(20);
    column->addStretch();
    column->addWidget(makeKestrinMark(5, this), 0, Qt::AlignHCenter);
    QLabel* message =
        kit::makeTextLabel(translate(QStringLiteral("KestrinRequireReAuthenticationBecauseForcePromptLoginIsEnabled")),
                           14, 400, kit::TextTone::Strong, this);
    message->setObjectName(QStringLiteral("forcePromptMessage"));
    message->setAlignment(Qt::AlignCenter);
    // A wrapped label under a centring layout gets its height only from a fixed width.
    message->setFixedWidth(520);
    message->setMinimumHeight(message->heightForWidth(520));
    column->addWidget(message, 0, Qt::AlignHCenter);
    QPushButton* button =
        kit::makeButton(QStringLiteral("lblReconnect"), kit::ButtonVariant::Filled, kit::ButtonSize::Medium, this);
    button->setObjectName(QStringLiteral("reconnectButton"));
    connect(button, &QPushButton::clicked, this, &DesktopForcePromptLogin::reconnect);
    column->addWidget(button, 0, Qt::AlignHCenter);
    column->addStretch();
}

DesktopForcePromptLogin::~DesktopForcePromptLogin() = default;

// No administration page of the space stays alive behind the prompt.
void DesktopForcePromptLogin::dropAdminKeepAlive() {
    if (seams_.adminKeepAlive)
        seams_.adminKeepAlive->invalidate(application_.id.value_or(QString()));
}

void DesktopForcePromptLogin::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    dropAdminKeepAlive();
}

void DesktopForcePromptLogin::reconnect() {
    // The options were read when the prompt was made: the app lock is open again before the sign-in.
    if (lockingOptions_) {
        lockingOptions_->appIsLocked = false;
        AppUtils(seams_.dependencies.preferences).setLockingOptions(*lockingOptions_);
    }
    signIn_->login();
}

}  // namespace tessary::ui
