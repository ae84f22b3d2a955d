#pragma once

#include "core/common/Json.h"
#include "core/host/SharedPreferences.h"
#include "core/state/context/WindowContext.h"
#include "core/state/lock/MainLockBackend.h"
#include "ui/desktop/lock/InactivityWatcher.h"
#include "ui/desktop/lock/LockOverlay.h"

#include <QMainWindow>

#include <functional>
#include <memory>
#include <optional>

namespace tessary {

// The app lock's part in the main window: the lock screen's checks and unlock over the window context's
// lock state, the inactivity watcher and the lock screen laid over the window. The lock state, the device's
// checks and the password store belong to the window context and outlive this object.
class MainWindowLock {
public:
    // The lock screen covers `lockArea` (hiding what `covered` gives there), or the whole window without one.
    MainWindowLock(QMainWindow* window, SharedPreferences& preferences, state::WindowContext& context,
                   MainLockBackend::Hooks hooks = {}, QWidget* lockArea = nullptr,
                   std::function<QList<QWidget*>()> covered = {});

    AppLockStateNotifier& lockState() { return context_.lockState(); }
    MainLockBackend& backend() { return backend_; }
    LockOverlay& overlay() { return *overlay_; }
    // The quick-access window's lock requests; nothing for other methods.
    std::optional<Json> answerChannel(const QString& method, const Json& arguments) {
        return backend_.answerChannel(method, arguments);
    }

private:
    state::WindowContext& context_;
    MainLockBackend backend_;
    InactivityWatcher watcher_;
    std::unique_ptr<LockOverlay> overlay_;
};

}  // namespace tessary
