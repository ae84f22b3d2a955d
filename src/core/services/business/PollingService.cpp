#include "core/services/business/PollingService.h"

namespace tessary::services {

PollingSubscription::PollingSubscription(Poll poll, std::chrono::milliseconds interval, QObject* parent)
    : QObject(parent), poll_(std::move(poll)), interval_(interval) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &PollingSubscription::pollNow);
    // The first poll runs at once, but after the caller has kept the subscription.
    QTimer::singleShot(0, this, &PollingSubscription::pollNow);
}

void PollingSubscription::cancel() {
    cancelled_ = true;
    timer_.stop();
}

void PollingSubscription::pollNow() {
    if (!cancelled_)
        poll_(this);
}

void PollingSubscription::pollDone() {
    ++count_;
    Q_EMIT polled();
    // The interval counts from the end of a poll.
    if (!cancelled_)
        timer_.start(interval_);
}

}  // namespace tessary::services
