#include "ui/desktop/setup/DesktopAddBusinessUrlView.h"

#include "core/i18n/Translate.h"
#include "core/services/business/KestrinBusinessLoginHelper.h"
#include "ui/kit/Buttons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace tessary {

DesktopAddBusinessUrlView::DesktopAddBusinessUrlView(QString text, std::optional<BusinessApplication> existing,
                                                     bool updateFromPending, SignIn signIn,
                                                     std::function<void()> connectionSucceeded, QWidget* parent)
    : QWidget(parent),
      existing_(std::move(existing)),
      updateFromPending_(updateFromPending),
      signIn_(std::move(signIn)),
      connectionSucceeded_(std::move(connectionSucceeded)) {
    setObjectName(QStringLiteral("desktopAddBusinessUrlView"));
    auto* column = new QVBoxLayout(this);
    column->setSpacing(12);
    auto* label = new QLabel(translate(QStringLiteral("lblKestrinInstanceName")), this);
    column->addWidget(label);
    address_ = new QLineEdit(text, this);
    address_->setObjectName(QStringLiteral("kestrinAddress"));
    address_->setPlaceholderText(QStringLiteral("company"));
    column->addWidget(address_);
    connect_ = kit::makeButton(QStringLiteral("lblLogin"), kit::ButtonVariant::Filled, kit::ButtonSize::Medium, this);
    connect_->setObjectName(QStringLiteral("connect"));
    column->addWidget(connect_, 0, Qt::AlignRight);
    status_ = new QLabel(this);
    status_->setObjectName(QStringLiteral("signInStatus"));
    status_->setWordWrap(true);
    column->addWidget(status_);
    column->addStretch(1);
    connect(connect_, &QPushButton::clicked, this, &DesktopAddBusinessUrlView::startSignIn);
    connect(address_, &QLineEdit::returnPressed, this, &DesktopAddBusinessUrlView::startSignIn);
    // A filled-in form signs in at once, once it is on screen.
    if (!text.isEmpty())
        QTimer::singleShot(0, this, &DesktopAddBusinessUrlView::startSignIn);
}

QString DesktopAddBusinessUrlView::instanceName(const std::optional<QString>& url) {
    const QString address = url.value_or(QString());
    // An IP address, "localhost" or a host with a port names no instance of the service: it stays whole.
    if (services::KestrinBusinessLoginHelper::isFullHost(address, {}, {}))
        return address;
    return address.section(QLatin1Char('.'), 0, 0);
}

void DesktopAddBusinessUrlView::startSignIn() {
    const QString domain = address_->text().trimmed();
    if (busy_ || domain.isEmpty() || !signIn_)
        return;
    busy_ = true;
    connect_->setEnabled(false);
    status_->setText(translate(QStringLiteral("lblWaitingForSignIn")));
    std::optional<QString> hint;
    std::optional<QString> existingId;
    if (existing_) {
        hint = existing_->email;
        existingId = existing_->id;
    }
    signIn_(hint, domain, existingId)
        .then(this, [self = QPointer<DesktopAddBusinessUrlView>(this)](QFuture<bool> done) {
            if (!self)
                return;
            bool success = false;
            try {
                success = done.resultCount() > 0 && done.result();
            } catch (...) {
            }
            self->busy_ = false;
            self->connect_->setEnabled(true);
            self->status_->setText(success ? QString() : translate(QStringLiteral("lblSignInDidNotComplete")));
            if (success && self->connectionSucceeded_)
                self->connectionSucceeded_();
        });
}

}  // namespace tessary
