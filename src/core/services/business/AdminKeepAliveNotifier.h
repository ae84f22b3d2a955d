#pragma once

#include "core/services/business/OneShotTimer.h"
#include "core/common/Family.h"

#include <QMap>
#include <QObject>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

namespace tessary::services {

// The keep-alive handle of the embedded administration web view: a view built with a handle keeps its page
// while that handle is the state; a new handle makes the next view load the page again.
struct InAppWebViewKeepAlive {
    QString keepAliveId;
    bool operator==(const InAppWebViewKeepAlive&) const = default;
};

// Keeps one space's administration web view alive for four minutes after the user leaves it. At most one
// timer is pending; starting one cancels the pending one, so a burst of changes leaves one timer measured
// from the last change. Destroying the notifier cancels its timer.
class AdminKeepAliveNotifier : public QObject {
    Q_OBJECT

public:
    static constexpr std::chrono::seconds kKeepAlive{240};

    AdminKeepAliveNotifier(QString spaceId, std::unique_ptr<OneShotTimer> timer, QObject* parent = nullptr);
    ~AdminKeepAliveNotifier() override;

    const QString& spaceId() const { return spaceId_; }
    const InAppWebViewKeepAlive& state() const { return state_; }
    bool hasPendingTimer() const { return timer_->isActive(); }

    // The view was left: a new handle replaces the state when the user has not come back in time.
    void onDesktopAdminDisposed();
    // The view is shown again: the handle is kept.
    void onDesktopAdminShown();
    // Dropped from its family: the timer stops at once, not when the object goes.
    void dispose() { onDesktopAdminShown(); }

Q_SIGNALS:
    void changed();

private:
    static InAppWebViewKeepAlive freshHandle();

    QString spaceId_;
    std::unique_ptr<OneShotTimer> timer_;
    InAppWebViewKeepAlive state_;
};

// One keep-alive notifier per space id (the empty id when no space is current), made on first use and
// dropped when invalidated (signing out, reconnecting, reloading the view), so the next use starts fresh.
class AdminKeepAliveFamily : public state::Family<QString, AdminKeepAliveNotifier> {
public:
    using TimerFactory = std::function<std::unique_ptr<OneShotTimer>()>;

    // Tests hand in timers they drive themselves; by default the event loop's.
    explicit AdminKeepAliveFamily(TimerFactory timers = {});

    AdminKeepAliveNotifier& notifier(const QString& spaceId) { return get(spaceId); }
};

}  // namespace tessary::services
