#include "app/MainWindowLock.h"

#include "ui/kit/Loader.h"

namespace tessary {

MainWindowLock::MainWindowLock(QMainWindow* window, SharedPreferences& preferences, TessarySecureStorage& secureStorage,
                               std::function<bool()> forcePromptPolicy)
    : osLogon_(preferences.getString(serviceNameKey()).value_or(PamOsLogon::defaultServiceName())),
      windowsAuth_(localAuth_, osLogon_, std::move(forcePromptPolicy)),
      biometrics_(preferences, localAuth_),
      lockState_(preferences),
      session_(preferences, lockState_),
      passwords_(secureStorage),
      backend_(preferences, lockState_, passwords_, windowsAuth_),
      watcher_(window, session_, kit::IdleLockTimer::shared()),
      overlay_(window, lockState_, backend_) {
    // Built before the first frame: a lock in force now is a locked start.
    backend_.setStartup(lockState_.isLocked());
}

}  // namespace tessary
