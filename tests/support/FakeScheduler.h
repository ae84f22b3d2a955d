#pragma once

#include "core/common/Scheduler.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace tessary::test {

// A fake clock for debouncers, fields, timers of state holders and the wall clock the lock rules read:
// actions run only when the test advances the time, each at its own due time.
class FakeScheduler : public Scheduler {
public:
    int schedule(int delayMs, std::function<void()> action) override {
        const int id = next_++;
        tasks_[id] = {now_ + delayMs, std::move(action)};
        return id;
    }
    void cancel(int id) override { tasks_.erase(id); }
    std::int64_t nowMs() const override { return now_; }
    std::int64_t now() const { return now_; }
    std::int64_t epochMs() const { return kEpoch + now_; }
    std::function<std::int64_t()> wallClock() const {
        return [this] { return epochMs(); };
    }

    // Moves the time forward, running each due action at its own time, so that work an action schedules
    // counts from that moment.
    void advance(std::int64_t ms) {
        const std::int64_t end = now_ + ms;
        for (;;) {
            auto next = tasks_.end();
            for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
                if (it->second.first <= end && (next == tasks_.end() || it->second.first < next->second.first))
                    next = it;
            }
            if (next == tasks_.end())
                break;
            now_ = std::max(now_, next->second.first);
            auto action = std::move(next->second.second);
            tasks_.erase(next);
            action();
        }
        now_ = end;
    }
    std::size_t pending() const { return tasks_.size(); }

private:
    static constexpr std::int64_t kEpoch = 1'700'000'000'000;
    std::map<int, std::pair<std::int64_t, std::function<void()>>> tasks_;
    std::int64_t now_ = 0;
    int next_ = 1;
};

}  // namespace tessary::test
