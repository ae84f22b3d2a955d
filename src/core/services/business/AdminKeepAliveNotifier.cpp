#include "core/services/business/AdminKeepAliveNotifier.h"

#include <QUuid>

namespace tessary::services {

AdminKeepAliveNotifier::AdminKeepAliveNotifier(QString spaceId, std::unique_ptr<OneShotTimer> timer, QObject* parent)
    : QObject(parent),
      spaceId_(std::move(spaceId)),
      timer_(timer ? std::move(timer) : std::make_unique<QtOneShotTimer>()),
      state_(freshHandle()) {}

AdminKeepAliveNotifier::~AdminKeepAliveNotifier() {
    timer_->cancel();
}

InAppWebViewKeepAlive AdminKeepAliveNotifier::freshHandle() {
    return InAppWebViewKeepAlive{QUuid::createUuid().toString(QUuid::WithoutBraces)};
}

void AdminKeepAliveNotifier::onDesktopAdminDisposed() {
    timer_->cancel();
    timer_->start(kKeepAlive, [this] {
        state_ = freshHandle();
        Q_EMIT changed();
    });
}

void AdminKeepAliveNotifier::onDesktopAdminShown() {
    timer_->cancel();
}

AdminKeepAliveFamily::AdminKeepAliveFamily(QObject* parent)
    : AdminKeepAliveFamily([] { return std::make_unique<QtOneShotTimer>(); }, parent) {}

AdminKeepAliveFamily::AdminKeepAliveFamily(TimerFactory timers, QObject* parent)
    : QObject(parent), timers_(std::move(timers)) {}

AdminKeepAliveNotifier& AdminKeepAliveFamily::notifier(const QString& spaceId) {
    auto found = notifiers_.find(spaceId);
    if (found != notifiers_.end())
        return **found;
    auto* created = new AdminKeepAliveNotifier(spaceId, timers_ ? timers_() : nullptr, this);
    notifiers_.insert(spaceId, created);
    return *created;
}

void AdminKeepAliveFamily::invalidate(const QString& spaceId) {
    if (AdminKeepAliveNotifier* notifier = notifiers_.take(spaceId)) {
        // Its timer stops now; the object goes once the current event is handled, in case it is the sender.
        notifier->onDesktopAdminShown();
        notifier->deleteLater();
    }
}

}  // namespace tessary::services
