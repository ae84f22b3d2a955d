#include "core/state/lock/AppLockStateNotifier.h"

#include "core/host/AppUtils.h"

namespace tessary {

AppLockStateNotifier::AppLockStateNotifier(SharedPreferences& preferences, QObject* parent)
    : QObject(parent), preferences_(preferences), locked_(AppUtils(preferences).getLockingOptions().appIsLocked) {}

void AppLockStateNotifier::setLockApp() {
    const bool locked = AppUtils(preferences_).getLockingOptions().appIsLocked;
    if (locked == locked_)
        return;
    locked_ = locked;
    Q_EMIT lockedChanged(locked_);
}

}  // namespace tessary
