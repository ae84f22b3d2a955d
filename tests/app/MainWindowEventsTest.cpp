#include "core/host/AppPaths.h"
#include "core/host/AppUtils.h"
#include "core/host/LogHelper.h"
#include "ui/desktop/frame/MainWindowEvents.h"

#include "support/Await.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace tessary;

namespace {

class MainWindowEventsTest : public testing::Test {
protected:
    MainWindowEventsTest() {
        events.exitProcess = [this](int code) { exitCodes.append(code); };
        QObject::connect(&events, &MainWindowEvents::appLocked, [this] { ++locks; });
    }
    void TearDown() override { LogHelper::dispose(); }

    void store(const LockingOptions& options) { AppUtils(preferences).setLockingOptions(options); }
    LockingOptions stored() { return AppUtils(preferences).getLockingOptions(); }

    SharedPreferences preferences{QDir::homePath() + QStringLiteral("/prefs.json")};
    MethodChannel main{0};
    MainWindowEvents events{preferences, main};
    QList<int> exitCodes;
    int locks = 0;
};

}  // namespace

TEST_F(MainWindowEventsTest, CloseToTrayLocksWithPinAndKeepsRunning) {
    preferences.setBool(QStringLiteral("minimizeOnClose"), true);
    LockingOptions options;
    options.usePIN = options.lockWhenPause = true;
    store(options);
    QFile temp(AppPaths::tempDir() + QStringLiteral("/leftover"));
    ASSERT_TRUE(temp.open(QIODevice::WriteOnly));
    temp.close();

    EXPECT_TRUE(events.onWindowClose());
    EXPECT_TRUE(stored().appIsLocked);
    EXPECT_EQ(locks, 1);
    EXPECT_FALSE(QFile::exists(temp.fileName()));
    test::awaitUntil([] { return false; }, std::chrono::milliseconds(400));
    EXPECT_TRUE(exitCodes.isEmpty());
}

TEST_F(MainWindowEventsTest, LockOnPauseNeedsPinOrBiometrics) {
    preferences.setBool(QStringLiteral("minimizeOnClose"), true);
    LockingOptions options;
    options.useWindowsCredentials = options.lockWhenPause = true;
    store(options);
    events.onWindowClose();
    events.onWindowHidden();
    events.onWindowMinimize();
    EXPECT_FALSE(stored().appIsLocked);
    EXPECT_EQ(locks, 0);

    options.useBiometric = true;
    store(options);
    preferences.setBool(QStringLiteral("disableAppLock"), true);
    events.onWindowHidden();
    EXPECT_FALSE(stored().appIsLocked);
}

TEST_F(MainWindowEventsTest, CloseEndsTheProcessAfterClosingSubWindows) {
    MethodChannel sub(MethodChannel::nextWindowId());
    QStringList received;
    sub.setHandler([&received](const QString& method, const Json&) {
        received << method;
        return Json();
    });
    EXPECT_FALSE(events.onWindowClose());
    EXPECT_TRUE(exitCodes.isEmpty());
    ASSERT_TRUE(test::awaitUntil([this] { return !exitCodes.isEmpty(); }));
    EXPECT_EQ(exitCodes, QList<int>{0});
    EXPECT_EQ(received, QStringList{QStringLiteral("close")});
}

TEST_F(MainWindowEventsTest, GeometryPreferences) {
    preferences.setBool(QStringLiteral("windowMaximized"), true);
    events.onWindowResized(QSize(1300, 900), true);
    EXPECT_EQ(preferences.getDouble(QStringLiteral("windowWidth")), 1300);
    EXPECT_EQ(preferences.getDouble(QStringLiteral("windowHeight")), 900);
    EXPECT_EQ(preferences.getBool(QStringLiteral("windowMaximized")), true);
    events.onWindowResized(QSize(1100, 860), false);
    EXPECT_EQ(preferences.getBool(QStringLiteral("windowMaximized")), false);

    events.onWindowEnterFullScreen(false);
    EXPECT_EQ(preferences.getBool(QStringLiteral("windowFullScreen")), true);
    EXPECT_EQ(preferences.getBool(QStringLiteral("windowMaximized")), true);
    events.onWindowLeaveFullScreen(false);
    EXPECT_EQ(preferences.getBool(QStringLiteral("windowFullScreen")), false);
    EXPECT_EQ(preferences.getBool(QStringLiteral("windowMaximized")), false);
}

// Every way the window locks itself, by the unlock methods, lock on pause and the developer switch.
TEST_F(MainWindowEventsTest, LockTriggers) {
    enum class Trigger { MinimizeButton, Minimized, Hidden, CloseToTray, Request };
    struct Case {
        const char* name;
        Trigger trigger;
        bool pin, biometric, account, lockWhenPause, disableAppLock, minimizeOnClose;
        bool locks;
    };
    const Case cases[] = {
        {"button, pin", Trigger::MinimizeButton, true, false, false, true, false, false, true},
        {"button ignores the switch", Trigger::MinimizeButton, true, false, false, true, true, false, true},
        {"button without lock on pause", Trigger::MinimizeButton, true, false, false, false, false, false, false},
        {"button, account password only", Trigger::MinimizeButton, false, false, true, true, false, false, false},
        {"taskbar minimise", Trigger::Minimized, false, true, false, true, false, false, true},
        {"taskbar minimise, switch", Trigger::Minimized, false, true, false, true, true, false, false},
        {"hidden", Trigger::Hidden, true, false, false, true, false, false, true},
        {"close to tray", Trigger::CloseToTray, true, false, false, true, false, true, true},
        {"close to tray, switch", Trigger::CloseToTray, true, false, false, true, true, true, false},
        {"request, pin", Trigger::Request, true, false, false, false, false, false, true},
        {"request, switch", Trigger::Request, true, false, false, false, true, false, false},
        {"request, account password only", Trigger::Request, false, false, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        LockingOptions options;
        options.usePIN = c.pin;
        options.useBiometric = c.biometric;
        options.useWindowsCredentials = c.account;
        options.lockWhenPause = c.lockWhenPause;
        store(options);
        preferences.setBool(QStringLiteral("disableAppLock"), c.disableAppLock);
        preferences.setBool(QStringLiteral("minimizeOnClose"), c.minimizeOnClose);
        locks = 0;
        switch (c.trigger) {
            case Trigger::MinimizeButton:
                events.lockAfterMinimizeButton();
                break;
            case Trigger::Minimized:
                events.onWindowMinimize();
                break;
            case Trigger::Hidden:
                events.onWindowHidden();
                break;
            case Trigger::CloseToTray:
                EXPECT_TRUE(events.onWindowClose()) << c.name;
                break;
            case Trigger::Request:
                events.lockOnRequest();
                break;
        }
        EXPECT_EQ(stored().appIsLocked, c.locks) << c.name;
        EXPECT_EQ(locks, c.locks ? 1 : 0) << c.name;
        // Locking again while locked changes nothing.
        if (c.locks && c.trigger == Trigger::Request) {
            events.lockOnRequest();
            EXPECT_EQ(locks, 1) << c.name;
        }
    }
}
