#pragma once

#include "core/host/SharedPreferences.h"
#include "core/state/lock/AppLockStateNotifier.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

namespace tessary {

// What the inactivity watcher reports; only the user-inactivity timeout locks.
enum class InactivityEvent { UserInactivityTimeout, Other };
// Requests to the watcher.
enum class WatchRequest { Start, Stop };

// The configuration of the window's inactivity watcher: how long without input before the lock rule runs.
// The watcher reads `inactivityDurationMs` whenever `configChanged` fires and reports a timeout back
// through `handleSessionTimeoutEvent`.
class SessionManagerNotifier : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds since the epoch

    // The first configuration is 30 seconds; the stored options replace it right after construction.
    SessionManagerNotifier(SharedPreferences& preferences, AppLockStateNotifier& lockState, Clock now = {},
                           QObject* parent = nullptr);

    int inactivityDurationMs() const { return durationMs_; }
    // Re-reads the options; with the inactivity lock off the previous duration stays.
    void updateTimeoutDurations();
    void handleSessionTimeoutEvent(InactivityEvent event);
    void requestWatch(WatchRequest request) { Q_EMIT watchRequested(request); }

    // The chosen inactivity period, or nothing while the inactivity lock is off. A stored index outside
    // the table counts as the shortest period.
    std::optional<int> lockingOptionsDurationMs() const;

Q_SIGNALS:
    void configChanged(int durationMs);
    void watchRequested(WatchRequest request);
    // A timeout was handled (the lock state may have changed).
    void timeoutHandled();

private:
    SharedPreferences& preferences_;
    AppLockStateNotifier& lockState_;
    Clock now_;
    int durationMs_ = 30000;
};

}  // namespace tessary
