#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace tessary {

// Where delayed work runs. The Qt scheduler uses one-shot timers of the event loop; tests use a fake clock.
// Core state (the clipboard service) and the widgets' debouncers share it, so one fake clock drives both.
class Scheduler {
public:
    virtual ~Scheduler() = default;
    virtual int schedule(int delayMs, std::function<void()> action) = 0;
    virtual void cancel(int id) = 0;
    // A monotonic clock in milliseconds, for callers that must know how much of a delay is left.
    virtual std::int64_t nowMs() const;
};

class QtScheduler : public Scheduler {
public:
    QtScheduler();
    ~QtScheduler() override;
    int schedule(int delayMs, std::function<void()> action) override;
    void cancel(int id) override;

    static QtScheduler& shared();

private:
    std::unique_ptr<QObject> owner_;
    std::map<int, QTimer*> timers_;
    int next_ = 1;
};

}  // namespace tessary
