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
