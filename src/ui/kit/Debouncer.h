#pragma once

#include <QObject>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>

class QTimer;

namespace tessary::kit {

// Where delayed work runs. The Qt scheduler uses one-shot timers of the event loop; tests use a fake clock.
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
