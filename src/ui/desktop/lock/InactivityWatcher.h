#pragma once

#include "core/state/lock/SessionManagerNotifier.h"
#include "ui/kit/Debouncer.h"
#include "ui/kit/Loader.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

namespace tessary {

// Measures how long the main window has had no input and reports each inactive period to the session
// manager. A pointer press restarts the count at once; typing, moving the mouse, the wheel and touch stop
// it and start it again one second after the last such event, so a stream of keys costs no timer churn.
// The count runs on the kit's idle timer, which the busy overlay pauses.
class InactivityWatcher : public QObject {
    Q_OBJECT
public:
    static constexpr int kSettleMs = 1000;

    InactivityWatcher(QWidget* window, SessionManagerNotifier& session, kit::IdleLockTimer& timer,
                      kit::Scheduler* scheduler = nullptr, QObject* parent = nullptr);
    ~InactivityWatcher() override;

    bool isCounting() const { return timer_.isRunning(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool belongsToWindow(QObject* watched) const;
    void restart();

    QPointer<QWidget> window_;
    SessionManagerNotifier& session_;
    kit::IdleLockTimer& timer_;
    kit::Debouncer settle_;
    bool watching_ = true;
};

}  // namespace tessary
