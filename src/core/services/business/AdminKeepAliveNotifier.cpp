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

AdminKeepAliveFamily::AdminKeepAliveFamily(TimerFactory timers)
    : Family(state::Lifetime::Kept, [timers = std::move(timers)](const QString& spaceId) {
          return std::make_unique<AdminKeepAliveNotifier>(spaceId, timers ? timers() : nullptr);
      }) {}

}  // namespace tessary::services
