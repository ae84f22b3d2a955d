#pragma once

#include <QObject>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace tessary::kit {

// The one idle-lock timer of the busy overlay: showing the overlay pauses it, hiding it resumes it (or
// starts it when it never ran). One timer for the process, never a new one per hide.
class IdleLockTimer : public QObject {
    Q_OBJECT
public:
    explicit IdleLockTimer(int intervalMs = 300000, QObject* parent = nullptr);
    static IdleLockTimer& shared();

    void setOnExpired(std::function<void()> action) { onExpired_ = std::move(action); }
    void pause();
    void resume();
    bool isRunning() const { return timer_.isActive(); }
    bool isPaused() const { return paused_; }
    int intervalMs() const { return interval_; }

private:
    QTimer timer_;
    int interval_;
    int remaining_ = -1;
    bool paused_ = true;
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
