#pragma once

#include <QObject>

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
