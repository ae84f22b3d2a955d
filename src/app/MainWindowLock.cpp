#include "app/MainWindowLock.h"

#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/MasterPasswordStore.h"
#include "core/state/lock/SessionManagerNotifier.h"
#include "core/state/lock/WindowsAuthHelper.h"
#include "ui/kit/Loader.h"

namespace tessary {

MainWindowLock::MainWindowLock(QMainWindow* window, SharedPreferences& preferences, state::WindowContext& context,
                               MainLockBackend::Hooks hooks, QWidget* lockArea,
                               std::function<QList<QWidget*>()> covered)
    : context_(context),
      backend_(preferences, context.lockState(), context.passwords(), context.windowsAuth(), std::move(hooks)),
      watcher_(window, context.sessionManager(), kit::IdleLockTimer::shared()),
      overlay_(lockArea ? std::make_unique<LockOverlay>(lockArea, std::move(covered), context.lockState(), backend_)
                        : std::make_unique<LockOverlay>(window, context.lockState(), backend_)) {
    // Built before the first frame: a lock in force now is a locked start.
    backend_.setStartup(context.lockState().isLocked());
}

}  // namespace tessary
