#pragma once

#include "core/common/Scheduler.h"

#include <functional>
#include <map>
#include <utility>

namespace tessary::test {

// A fake clock for debouncers, fields and timers of state holders: actions run only when the test advances
// the time, in the order they fall due.
class FakeScheduler : public Scheduler {
public:
    int schedule(int delayMs, std::function<void()> action) override {
        const int id = next_++;
        tasks_[id] = {now_ + delayMs, std::move(action)};
        return id;
    }
    void cancel(int id) override { tasks_.erase(id); }
    void advance(int ms) {
        now_ += ms;
        for (bool ran = true; ran;) {
            ran = false;
            for (auto it = tasks_.begin(); it != tasks_.end(); ++it) {
                if (it->second.first <= now_) {
                    auto action = std::move(it->second.second);
                    tasks_.erase(it);
                    action();
                    ran = true;
                    break;
                }
            }
        }
    }
    std::size_t pending() const { return tasks_.size(); }
    long now() const { return now_; }

private:
    std::map<int, std::pair<long, std::function<void()>>> tasks_;
    long now_ = 0;
    int next_ = 1;
};

}  // namespace tessary::test
