#include "LockTestFixture.h"

#include "core/models/enums/EnumTables.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/MainLockBackend.h"
#include "core/state/lock/SessionManagerNotifier.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <chrono>

namespace tessary {
namespace {

using namespace std::chrono_literals;
using models::BackgroundLockTime;
using models::durationOf;
using test::LockTestFixture;

TEST(LockingOptionsReader, StoredFormsReadAsTheirDefaultsOrTruncated) {
    struct Case {
        const char* text;
        LockingOptions expected;
    };
    LockingOptions truncated;
    truncated.selectedInactiveTime = 2;
    truncated.usePIN = true;
    const Case cases[] = {
        {"{}", LockingOptions{}},
        {R"({"appIsLocked":null,"usePIN":null,"selectedPauseTime":null,"lockWhenInactiveTimestamp":null})",
         LockingOptions{}},
        {R"({"selectedInactiveTime":2.9,"usePIN":true,"unknown":5})", truncated},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(LockingOptions::fromJson(Json::parse(c.text)), c.expected);
    }
}

TEST(BackgroundLockTimes, EachChoiceHasItsDuration) {
    const std::pair<BackgroundLockTime, std::chrono::milliseconds> table[] = {
        {BackgroundLockTime::Immediately, 0ms},     {BackgroundLockTime::OneMinute, 1min},
        {BackgroundLockTime::FiveMinutes, 5min},    {BackgroundLockTime::FifteenMinutes, 15min},
        {BackgroundLockTime::ThirtyMinutes, 30min}, {BackgroundLockTime::OneHour, 60min},
    };
    for (const auto& [choice, duration] : table)
        EXPECT_EQ(durationOf(choice), duration) << static_cast<int>(choice);
}

class TimerCallbackTest : public LockTestFixture {};

TEST_F(TimerCallbackTest, LocksOnlyAnUnlockedAppWhoseTimestampHasPassed) {
    enum class Timestamp { Past, Equal, Future };
    struct Case {
        const char* name;
        bool disableAppLock;
        bool lockWhenInactive;
        bool alreadyLocked;
        bool lockedByOtherWindow;  // written to the file after this window read it
        Timestamp timestamp;
        bool locks;
        bool movesTimestamp;
    };
    const Case cases[] = {
        {"developer switch", true, true, false, false, Timestamp::Past, false, false},
        {"inactivity lock off", false, false, false, false, Timestamp::Past, false, false},
        {"timestamp past", false, true, false, false, Timestamp::Past, true, false},
        {"timestamp equal", false, true, false, false, Timestamp::Equal, false, true},
        {"timestamp future", false, true, false, false, Timestamp::Future, false, true},
        {"already locked", false, true, true, false, Timestamp::Past, false, true},
        {"locked by the other window", false, true, false, true, Timestamp::Past, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preferences->clear();
        preferences->setBool(QStringLiteral("disableAppLock"), c.disableAppLock);
        LockingOptions options;
        options.usePIN = true;
        options.lockWhenInactive = c.lockWhenInactive;
        options.appIsLocked = c.alreadyLocked;
        const std::int64_t offset = c.timestamp == Timestamp::Past    ? -1000
                                    : c.timestamp == Timestamp::Equal ? 0
                                                                      : 60000;
        options.lockWhenInactiveTimestamp = now + offset;
        store(options);
        if (c.lockedByOtherWindow) {
            SharedPreferences other(path());
            LockingOptions locked = options;
            locked.appIsLocked = true;
            AppUtils(other).setLockingOptions(locked);
        }

        int lockCalls = 0;
        const bool locked = AppUtils(*preferences).timerCallback([&lockCalls] { ++lockCalls; }, clock());
        EXPECT_EQ(locked, c.locks);
        EXPECT_EQ(lockCalls, c.locks ? 1 : 0);
        const LockingOptions after = stored();
        EXPECT_EQ(after.appIsLocked, c.locks || c.alreadyLocked || c.lockedByOtherWindow);
        EXPECT_EQ(after.lockWhenInactiveTimestamp, c.movesTimestamp ? now : now + offset);
        EXPECT_TRUE(after.usePIN);
    }
}

class LockStateTest : public LockTestFixture {};

TEST_F(LockStateTest, FollowsTheStoredFlagBothWays) {
    LockingOptions options;
    options.appIsLocked = true;
    store(options);
    AppLockStateNotifier state(*preferences);
    EXPECT_TRUE(state.isLocked());
    QSignalSpy changes(&state, &AppLockStateNotifier::lockedChanged);
    options.appIsLocked = false;
    store(options);
    state.setLockApp();
    EXPECT_FALSE(state.isLocked());
    state.setLockApp();  // unchanged: no second notification
    options.appIsLocked = true;
    store(options);
    state.setLockApp();
    EXPECT_TRUE(state.isLocked());
    ASSERT_EQ(changes.size(), 2);
    EXPECT_FALSE(changes.at(0).at(0).toBool());
    EXPECT_TRUE(changes.at(1).at(0).toBool());
}

TEST_F(LockStateTest, InactivityDurationFollowsTheOptions) {
    struct Case {
        const char* name;
        bool lockWhenInactive;
        int index;
        int expectedMs;
    };
    // Each case starts from the previous one's duration, so "off" shows that the last duration stays.
    const Case cases[] = {
        {"nothing chosen yet", false, 0, 30000},
        {"three minutes", true, 3, 180000},
        {"turned off keeps the last", false, 0, 180000},
        {"five minutes", true, 5, 300000},
        {"stored index past the table", true, 9, 30000},
        {"negative index", true, -1, 30000},
        {"one minute", true, 1, 60000},
    };
    AppLockStateNotifier state(*preferences);
    SessionManagerNotifier session(*preferences, state, clock());
    EXPECT_EQ(session.inactivityDurationMs(), 30000);
    QSignalSpy configs(&session, &SessionManagerNotifier::configChanged);
    QCoreApplication::processEvents();  // the reconfiguration queued at construction
    EXPECT_EQ(configs.size(), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockingOptions options;
        options.lockWhenInactive = c.lockWhenInactive;
        options.selectedInactiveTime = c.index;
        store(options);
        session.updateTimeoutDurations();
        EXPECT_EQ(session.inactivityDurationMs(), c.expectedMs);
        EXPECT_EQ(configs.last().at(0).toInt(), c.expectedMs);
    }
}

TEST_F(LockStateTest, TimeoutLocksTheWindowOnlyWhenTheInactivityLockIsOn) {
    AppLockStateNotifier state(*preferences);
    SessionManagerNotifier session(*preferences, state, clock());
    LockingOptions options;
    options.usePIN = true;
    options.lockWhenInactive = false;
    options.lockWhenInactiveTimestamp = now - 1;
    store(options);
    session.handleSessionTimeoutEvent(InactivityEvent::UserInactivityTimeout);
    EXPECT_FALSE(state.isLocked());

    options.lockWhenInactive = true;
    store(options);
    session.handleSessionTimeoutEvent(InactivityEvent::Other);
    EXPECT_FALSE(state.isLocked());
    session.handleSessionTimeoutEvent(InactivityEvent::UserInactivityTimeout);
    EXPECT_TRUE(state.isLocked());
    EXPECT_TRUE(stored().appIsLocked);

    // A second timeout while locked keeps the lock and only moves the timestamp.
    now += 5000;
    session.handleSessionTimeoutEvent(InactivityEvent::UserInactivityTimeout);
    EXPECT_TRUE(state.isLocked());
    EXPECT_EQ(stored().lockWhenInactiveTimestamp, now);
}

}  // namespace
}  // namespace tessary

namespace tessary {
namespace {

TEST(ForcedSignInCheck, AsksTheServerOnlyForAnOnlineKestrinSpace) {
    struct Case {
        const char* name;
        bool kestrinOnline;
        std::optional<bool> force;  // the server's answer; nothing when the request failed
        int requests;
        int prompts;
    };
    const Case cases[] = {
        {"another kind of space or offline", false, true, 0, 0},
        {"the server forces a sign-in", true, true, 1, 1},
        {"the server does not", true, false, 1, 0},
        {"the request failed", true, std::nullopt, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int requests = 0;
        int prompts = 0;
        auto check = MainLockBackend::forcedSignInCheck([&c] { return c.kestrinOnline; },
                                                        [&]() {
                                                            ++requests;
                                                            std::optional<models::SystemSettings> answer;
                                                            if (c.force) {
                                                                answer.emplace();
                                                                answer->forcePromptLogin = *c.force;
                                                            }
                                                            return QtFuture::makeReadyFuture(answer);
                                                        },
                                                        [&prompts] { ++prompts; });
        check().waitForFinished();
        EXPECT_EQ(requests, c.requests);
        EXPECT_EQ(prompts, c.prompts);
    }
}

}  // namespace
}  // namespace tessary
