#include "ui/desktop/lock/InactivityWatcher.h"

#include <QApplication>
#include <QEvent>

namespace tessary {

InactivityWatcher::InactivityWatcher(QWidget* window, SessionManagerNotifier& session, kit::IdleLockTimer& timer,
                                     kit::Scheduler* scheduler, QObject* parent)
    : QObject(parent), window_(window), session_(session), timer_(timer), settle_(kSettleMs, scheduler) {
    timer_.setInterval(session_.inactivityDurationMs());
    timer_.setOnExpired([this] {
        session_.handleSessionTimeoutEvent(InactivityEvent::UserInactivityTimeout);
        // The count goes on while the lock screen shows: one report per inactive period.
        if (watching_)
            restart();
    });
    connect(&session_, &SessionManagerNotifier::configChanged, this, [this](int durationMs) {
        timer_.setInterval(durationMs);
        if (watching_)
            restart();
    });
    connect(&session_, &SessionManagerNotifier::watchRequested, this, [this](WatchRequest request) {
        watching_ = request == WatchRequest::Start;
        settle_.cancel();
        if (watching_)
            restart();
        else
            timer_.stop();
    });
    // Input goes to the focused child, not the window: one application-wide filter sorts it by window.
    qApp->installEventFilter(this);
    restart();
}

InactivityWatcher::~InactivityWatcher() {
    if (qApp)
        qApp->removeEventFilter(this);
    timer_.setOnExpired({});
    timer_.stop();
}

void InactivityWatcher::restart() {
    timer_.restart();
}

bool InactivityWatcher::belongsToWindow(QObject* watched) const {
    if (!window_ || !watched || !watched->isWidgetType())
        return false;
    return static_cast<QWidget*>(watched)->window() == window_;
}

bool InactivityWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (!watching_)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            if (belongsToWindow(watched)) {
                settle_.cancel();
                restart();
            }
            break;
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
            if (belongsToWindow(watched)) {
                timer_.stop();
                settle_.run([this] { restart(); });
            }
            break;
        default:
            break;
    }
    return false;
}

}  // namespace tessary
