#include "core/common/Scheduler.h"

#include <QTimer>

#include <chrono>

namespace tessary {

std::int64_t Scheduler::nowMs() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

QtScheduler::QtScheduler() : owner_(std::make_unique<QObject>()) {}

QtScheduler::~QtScheduler() = default;

QtScheduler& QtScheduler::shared() {
    static QtScheduler scheduler;
    return scheduler;
}

int QtScheduler::schedule(int delayMs, std::function<void()> action) {
    const int id = next_++;
    auto* timer = new QTimer(owner_.get());
    timer->setSingleShot(true);
    timer->setInterval(delayMs);
    QObject::connect(timer, &QTimer::timeout, owner_.get(), [this, id, action = std::move(action)] {
        cancel(id);
        action();
    });
    timers_.emplace(id, timer);
    timer->start();
    return id;
}

void QtScheduler::cancel(int id) {
    const auto it = timers_.find(id);
    if (it == timers_.end())
        return;
    it->second->stop();
    it->second->deleteLater();
    timers_.erase(it);
}

}  // namespace tessary
