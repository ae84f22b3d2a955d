#include "core/state/lock/SessionManagerNotifier.h"

#include "core/host/AppUtils.h"
#include "core/models/enums/EnumTables.h"

#include <QMetaObject>

namespace tessary {

SessionManagerNotifier::SessionManagerNotifier(SharedPreferences& preferences, AppLockStateNotifier& lockState,
                                               Clock now, QObject* parent)
    : QObject(parent), preferences_(preferences), lockState_(lockState), now_(std::move(now)) {
    QMetaObject::invokeMethod(this, &SessionManagerNotifier::updateTimeoutDurations, Qt::QueuedConnection);
}

std::optional<int> SessionManagerNotifier::lockingOptionsDurationMs() const {
    const LockingOptions options = AppUtils(preferences_).getLockingOptions();
    if (!options.lockWhenInactive)
        return std::nullopt;
    return static_cast<int>(models::durationOf(models::autoLockTimeAt(options.selectedInactiveTime)).count());
}

void SessionManagerNotifier::updateTimeoutDurations() {
    if (const auto duration = lockingOptionsDurationMs())
        durationMs_ = *duration;
    Q_EMIT configChanged(durationMs_);
}

void SessionManagerNotifier::handleSessionTimeoutEvent(InactivityEvent event) {
    if (event != InactivityEvent::UserInactivityTimeout)
        return;
    AppUtils(preferences_).timerCallback([this] { lockState_.setLockApp(); }, now_);
    Q_EMIT timeoutHandled();
}

}  // namespace tessary
