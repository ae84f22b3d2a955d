#include "ui/kit/Debouncer.h"

namespace tessary::kit {

Debouncer::Debouncer(int delayMs, Scheduler* scheduler)
    : delayMs_(delayMs), scheduler_(scheduler ? scheduler : &QtScheduler::shared()) {}

Debouncer::~Debouncer() {
    cancel();
}

void Debouncer::run(std::function<void()> action) {
    cancel();
    pending_ = scheduler_->schedule(delayMs_, [this, action = std::move(action)] {
        pending_ = 0;
        action();
    });
}

void Debouncer::cancel() {
    if (pending_ != 0) {
        scheduler_->cancel(pending_);
        pending_ = 0;
    }
}

}  // namespace tessary::kit
