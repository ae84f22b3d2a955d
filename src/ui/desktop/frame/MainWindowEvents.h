#pragma once

#include "core/host/AppUtils.h"
#include "core/host/MethodChannel.h"
#include "core/host/SharedPreferences.h"

#include <QObject>
#include <QSize>

#include <functional>

namespace tessary {

// What the main window does on its window events: keeps the geometry preferences, applies the
// lock-on-pause rule, and shuts the application down in order on close.
class MainWindowEvents : public QObject {
    Q_OBJECT
public:
    MainWindowEvents(SharedPreferences& preferences, MethodChannel& channel, QObject* parent = nullptr);

    // Ends the process; replaced in tests.
    std::function<void(int exitCode)> exitProcess;

    // Close request. Returns true when the application goes on running (hidden to the tray).
    bool onWindowClose();
    void onWindowHidden();
    void onWindowMinimize();
    void onWindowEnterFullScreen(bool maximized);
    void onWindowLeaveFullScreen(bool maximized);
    void onWindowResized(const QSize& logicalSize, bool maximized);
    // Maximized or full screen becomes "windowMaximized".
    void syncWindowMaximizedState(bool maximizedOrFullScreen);

    // Locks the application when a PIN or biometrics are on, it is not locked yet and it locks on pause.
    // Windows credentials alone do not lock on pause.
    void applyLockOnPause();
    // The title bar's minimise button: the same rule, but the developer switch "disableAppLock" does not
    // stop it (the user asked for the minimise by our own control).
    void lockAfterMinimizeButton();
    // The menu's lock command: locks with a PIN or biometrics unless "disableAppLock" is on.
    void lockOnRequest();

Q_SIGNALS:
    // The stored options now say locked: lay the lock screen over everything.
    void appLocked();

private:
    bool lockOnPauseApplies(const LockingOptions& options) const;
    void lock(LockingOptions options);

    SharedPreferences& preferences_;
    MethodChannel& channel_;
    AppUtils utils_;
};

}  // namespace tessary
