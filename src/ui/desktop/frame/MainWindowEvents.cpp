#include "ui/desktop/frame/MainWindowEvents.h"

#include "core/host/AppPaths.h"
#include "core/host/LogHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QTimer>

namespace tessary {

MainWindowEvents::MainWindowEvents(SharedPreferences& preferences, MethodChannel& channel, QObject* parent)
    : QObject(parent), preferences_(preferences), channel_(channel), utils_(preferences) {
    exitProcess = [](int code) { QCoreApplication::exit(code); };
}

bool MainWindowEvents::lockOnPauseApplies(const LockingOptions& options) const {
    return (options.useBiometric || options.usePIN) && !options.appIsLocked && options.lockWhenPause;
}

void MainWindowEvents::lock(LockingOptions options) {
    options.appIsLocked = true;
    utils_.setLockingOptions(options);
    Q_EMIT appLocked();
}

void MainWindowEvents::applyLockOnPause() {
    const LockingOptions options = utils_.getLockingOptions();
    if (!lockOnPauseApplies(options) || preferences_.getBool(QStringLiteral("disableAppLock")).value_or(false))
        return;
    lock(options);
}

void MainWindowEvents::lockAfterMinimizeButton() {
    const LockingOptions options = utils_.getLockingOptions();
    if (lockOnPauseApplies(options))
        lock(options);
}

void MainWindowEvents::lockOnRequest() {
    if (preferences_.getBool(QStringLiteral("disableAppLock")).value_or(false))
        return;
    const LockingOptions options = utils_.getLockingOptions();
    if ((options.usePIN || options.useBiometric) && !options.appIsLocked)
        lock(options);
}

bool MainWindowEvents::onWindowClose() {
    const bool minimizeOnClose = preferences_.getBool(QStringLiteral("minimizeOnClose")).value_or(false);
    if (minimizeOnClose)
        applyLockOnPause();
    QDir(AppPaths::tempDir()).removeRecursively();
    LogHelper::dispose();
    if (minimizeOnClose)
        return true;
    for (const int id : MethodChannel::subWindowIds())
        channel_.invoke(id, QStringLiteral("close"));
    QTimer::singleShot(250, this, [this] { exitProcess(0); });
    return false;
}

void MainWindowEvents::onWindowHidden() {
    applyLockOnPause();
}

void MainWindowEvents::onWindowMinimize() {
    applyLockOnPause();
}

void MainWindowEvents::onWindowEnterFullScreen(bool maximized) {
    preferences_.setBool(QStringLiteral("windowFullScreen"), true);
    (void)maximized;
    syncWindowMaximizedState(true);
}

void MainWindowEvents::onWindowLeaveFullScreen(bool maximized) {
    preferences_.setBool(QStringLiteral("windowFullScreen"), false);
    syncWindowMaximizedState(maximized);
}

void MainWindowEvents::onWindowResized(const QSize& logicalSize, bool maximized) {
    preferences_.setDouble(QStringLiteral("windowWidth"), logicalSize.width());
    preferences_.setDouble(QStringLiteral("windowHeight"), logicalSize.height());
    if (!maximized)
        preferences_.setBool(QStringLiteral("windowMaximized"), false);
}

void MainWindowEvents::syncWindowMaximizedState(bool maximizedOrFullScreen) {
    preferences_.setBool(QStringLiteral("windowMaximized"), maximizedOrFullScreen);
}

}  // namespace tessary
