#pragma once

#include "core/common/Scheduler.h"

#include <functional>

namespace tessary::kit {

// The scheduler lives in core so core state can take the same fake clock; the kit keeps its names.
using Scheduler = tessary::Scheduler;
using QtScheduler = tessary::QtScheduler;

// Runs only the last action of a burst, one delay after the last call; earlier actions are dropped.
class Debouncer {
public:
    explicit Debouncer(int delayMs, Scheduler* scheduler = nullptr);
    ~Debouncer();
    Debouncer(const Debouncer&) = delete;
    Debouncer& operator=(const Debouncer&) = delete;

    void run(std::function<void()> action);
    void cancel();
    // Cancels the pending action; the owner calls it when it goes away (the destructor does too).
    void dispose() { cancel(); }

    bool isPending() const { return pending_ != 0; }
    int delayMs() const { return delayMs_; }

private:
    int delayMs_;
    Scheduler* scheduler_;
    int pending_ = 0;
};

}  // namespace tessary::kit
