#include "support/FakeScheduler.h"

#include "core/host/AppUtils.h"
#include "core/host/MethodChannel.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/SessionManagerNotifier.h"
#include "ui/desktop/frame/DesktopMainWindow.h"
#include "ui/desktop/lock/InactivityWatcher.h"
#include "ui/kit/Loader.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace tessary {
namespace {

// A headless main window with a text field, its lock state and session manager, and the watcher on the
// kit's shared idle timer driven by a fake clock.
class InactivityWatcherTest : public testing::Test {
protected:
    void SetUp() override {
        preferences = std::make_unique<SharedPreferences>(folder.filePath(QStringLiteral("preferences.json")));
        channel = std::make_unique<MethodChannel>(0);
        window = std::make_unique<DesktopMainWindow>(*preferences, *channel);
        field = new QLineEdit;
        window->setCentralWidget(field);
        window->resize(800, 600);
        window->show();
        field->setFocus();
        kit::IdleLockTimer::shared().stop();
        kit::IdleLockTimer::shared().setScheduler(&clock);
    }
    void TearDown() override {
        watcher.reset();
        session.reset();
        kit::IdleLockTimer::shared().stop();
        kit::IdleLockTimer::shared().setScheduler(nullptr);
        kit::IdleLockTimer::shared().resume();  // back to the state a fresh overlay expects
        kit::IdleLockTimer::shared().stop();
    }
    void start(bool lockWhenInactive, int index = 0) {
        LockingOptions options;
        options.usePIN = true;
        options.lockWhenInactive = lockWhenInactive;
        options.selectedInactiveTime = index;
        options.lockWhenInactiveTimestamp = clock.epochMs();
        AppUtils(*preferences).setLockingOptions(options);
        lockState = std::make_unique<AppLockStateNotifier>(*preferences);
        session = std::make_unique<SessionManagerNotifier>(*preferences, *lockState, clock.wallClock());
        watcher = std::make_unique<InactivityWatcher>(window.get(), *session, kit::IdleLockTimer::shared(), &clock);
        QCoreApplication::processEvents();  // the configuration read at construction
    }
    void advanceSeconds(int seconds) { clock.advance(seconds * 1000LL); }
    bool storedLocked() const { return AppUtils(*preferences).getLockingOptions().appIsLocked; }

    QTemporaryDir folder;
    test::FakeScheduler clock;
    std::unique_ptr<SharedPreferences> preferences;
    std::unique_ptr<MethodChannel> channel;
    std::unique_ptr<DesktopMainWindow> window;
    QLineEdit* field = nullptr;
    std::unique_ptr<AppLockStateNotifier> lockState;
    std::unique_ptr<SessionManagerNotifier> session;
    std::unique_ptr<InactivityWatcher> watcher;
};

TEST_F(InactivityWatcherTest, LocksAfterThirtySecondsWithoutInput) {
    start(true);
    advanceSeconds(29);
    EXPECT_FALSE(lockState->isLocked());
    advanceSeconds(2);
    EXPECT_TRUE(lockState->isLocked());
    EXPECT_TRUE(storedLocked());
}

TEST_F(InactivityWatcherTest, TypingKeepsTheAppUnlocked) {
    start(true);
    for (int second = 0; second < 120; second += 5) {
        QTest::keyClick(field, Qt::Key_A);
        advanceSeconds(5);
    }
    EXPECT_FALSE(lockState->isLocked());
    EXPECT_EQ(field->text().size(), 24);
    // The count starts again one second after the last key.
    advanceSeconds(25);
    EXPECT_FALSE(lockState->isLocked());
    advanceSeconds(2);
    EXPECT_TRUE(lockState->isLocked());
}

TEST_F(InactivityWatcherTest, APressRestartsTheCount) {
    start(true);
    advanceSeconds(25);
    QTest::mouseClick(field, Qt::LeftButton);
    advanceSeconds(25);
    EXPECT_FALSE(lockState->isLocked());
    advanceSeconds(6);
    EXPECT_TRUE(lockState->isLocked());
}

TEST_F(InactivityWatcherTest, IndexThreeGivesThreeMinutes) {
    start(true, 3);
    EXPECT_EQ(kit::IdleLockTimer::shared().intervalMs(), 180000);
    advanceSeconds(179);
    EXPECT_FALSE(lockState->isLocked());
    advanceSeconds(2);
    EXPECT_TRUE(lockState->isLocked());
}

TEST_F(InactivityWatcherTest, TurningTheLockOffKeepsTheDurationAndATimeoutDoesNothing) {
    start(true, 1);
    LockingOptions options = AppUtils(*preferences).getLockingOptions();
    options.lockWhenInactive = false;
    AppUtils(*preferences).setLockingOptions(options);
    session->updateTimeoutDurations();
    EXPECT_EQ(kit::IdleLockTimer::shared().intervalMs(), 60000);
    advanceSeconds(300);
    EXPECT_FALSE(lockState->isLocked());
    EXPECT_FALSE(storedLocked());
    EXPECT_TRUE(watcher->isCounting());
}

TEST_F(InactivityWatcherTest, TheBusyOverlayPausesTheCount) {
    start(true);
    advanceSeconds(20);
    kit::Loader::show(window.get());
    advanceSeconds(120);
    EXPECT_FALSE(lockState->isLocked());
    kit::Loader::hide(window.get());
    advanceSeconds(9);
    EXPECT_FALSE(lockState->isLocked());
    advanceSeconds(2);
    EXPECT_TRUE(lockState->isLocked());
}

TEST_F(InactivityWatcherTest, AStopRequestEndsTheCount) {
    start(true);
    session->requestWatch(WatchRequest::Stop);
    advanceSeconds(120);
    EXPECT_FALSE(lockState->isLocked());
    session->requestWatch(WatchRequest::Start);
    advanceSeconds(31);
    EXPECT_TRUE(lockState->isLocked());
}

}  // namespace
}  // namespace tessary
