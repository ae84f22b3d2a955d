#pragma once

#include "ui/kit/Debouncer.h"

#include <QObject>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace tessary::kit {

// The one idle-lock timer of the busy overlay: showing the overlay pauses it, hiding it resumes it (or
// starts it when it never ran). One timer for the process, never a new one per hide. The inactivity
// watcher restarts it on user input; a restart while the overlay holds it only resets what is left.
class IdleLockTimer : public QObject {
    Q_OBJECT
public:
    explicit IdleLockTimer(int intervalMs = 300000, QObject* parent = nullptr, Scheduler* scheduler = nullptr);
    ~IdleLockTimer() override;
    static IdleLockTimer& shared();

    void setOnExpired(std::function<void()> action) { onExpired_ = std::move(action); }
    // Where the count runs; only while it is not running (tests use a fake clock).
    void setScheduler(Scheduler* scheduler);
    // The next count runs this long; a count already running keeps its end.
    void setInterval(int intervalMs) { interval_ = intervalMs; }
    void pause();
    void resume();
    // A full interval from now, unless the overlay holds the count.
    void restart();
    // No count until the next restart or resume.
    void stop();
    bool isRunning() const { return task_ != 0; }
    bool isPaused() const { return paused_; }
    int intervalMs() const { return interval_; }

private:
    void start(int delayMs);

    Scheduler* scheduler_;
    int task_ = 0;
    std::int64_t deadline_ = 0;
    int interval_;
    int remaining_ = -1;
    bool paused_ = true;
    bool held_ = false;
    std::function<void()> onExpired_;
};

// The busy overlay of a window: a dark mask with a spinner and "please wait". Not counted: one hide
// removes it whatever the number of shows before it.
class Loader {
public:
    static void show(QWidget* window, bool dismissible = true);
    static void hide(QWidget* window);
    static bool isShown(QWidget* window);
};

}  // namespace tessary::kit
