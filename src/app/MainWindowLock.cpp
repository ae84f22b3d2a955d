#include "app/MainWindowLock.h"

#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/MasterPasswordStore.h"
#include "core/state/lock/SessionManagerNotifier.h"
#include "core/state/lock/WindowsAuthHelper.h"
#include "ui/kit/Loader.h"

namespace tessary {

MainWindowLock::MainWindowLock(QMainWindow* window, SharedPreferences& preferences, state::WindowContext& context,
                               MainLockBackend::Hooks hooks)
    : context_(context),
      backend_(preferences, context.lockState(), context.passwords(), context.windowsAuth(), std::move(hooks)),
      watcher_(window, context.sessionManager(), kit::IdleLockTimer::shared()),
      overlay_(window, context.lockState(), backend_) {
    // Built before the first frame: a lock in force now is a locked start.
    backend_.setStartup(context.lockState().isLocked());
}

}  // namespace tessary
