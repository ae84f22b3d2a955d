#include "FrameFixture.h"
#include "core/host/AppUtils.h"
#include "core/state/frame/DesktopLoadingNotifier.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "support/Await.h"

#include <utility>

using namespace tessary;
using state::DesktopLoadingNotifier;
using state::LoadFailure;
using state::LoadOutcome;
using Step = DesktopLoadingNotifier::Step;

namespace {

// The loading step over steps that record their order and answer as the test says.
struct LoadingTest : test::FrameFixture {
    LoadingTest() {
        hooks.currentKestrinSpaceId = [this] { return space; };
        hooks.setEditionFlags = [this](bool draevo, bool) { editions.append(draevo); };
        hooks.setCurrentSpaceUnreachable = [this](bool value) { unreachable = value; };
        hooks.kestrin.forcesPromptLogin = [this] {
            ran.append(QStringLiteral("forcesPromptLogin"));
            return QtFuture::makeReadyFuture(forcePrompt);
        };
        hooks.draevo.reachable = [this] { return QtFuture::makeReadyFuture(reachable); };
    }
    Step step(const QString& name) {
        return [this, name] {
            ran.append(name);
            return QtFuture::makeReadyFuture(failures.value(name));
        };
    }
    void allSteps() {
        hooks.kestrin.status = step(QStringLiteral("status"));
        hooks.kestrin.tokens = step(QStringLiteral("tokens"));
        hooks.kestrin.preLogin = step(QStringLiteral("preLogin"));
        hooks.kestrin.versionBounds = step(QStringLiteral("versionBounds"));
        hooks.kestrin.lockPolicy = step(QStringLiteral("lockPolicy"));
        hooks.kestrin.loadModels = step(QStringLiteral("loadModels"));
        hooks.kestrin.loadVaults = step(QStringLiteral("loadVaults"));
        hooks.draevo.tokens = step(QStringLiteral("draevoTokens"));
        hooks.draevo.lockPolicy = step(QStringLiteral("draevoLockPolicy"));
        hooks.draevo.refreshVaults = step(QStringLiteral("refreshVaults"));
    }
    LoadOutcome load(DesktopLoadingNotifier& notifier, ApplicationType type, state::LoadOptions options = {}) {
        ran.clear();
        auto outcome = test::await(notifier.showLoadingView(type, options));
        EXPECT_TRUE(outcome);
        return outcome.value_or(LoadOutcome{});
    }

    AppLockStateNotifier lockState{preferences};
    DesktopLoadingNotifier::Hooks hooks;
    QMap<QString, std::optional<LoadFailure>> failures;
    QStringList ran;
    QList<bool> editions;
    std::optional<QString> space = QStringLiteral("k");
    bool forcePrompt = false;
    bool reachable = true;
    bool unreachable = false;
};

}  // namespace

TEST_F(LoadingTest, KestrinChecksRunInOrderAndTheFirstReasonEndsTheLoad) {
    const QStringList order{"status",     "tokens",    "preLogin", "versionBounds", "lockPolicy", "forcesPromptLogin",
                            "loadModels", "loadVaults"};
    struct Case {
        QString failing;
        LoadFailure reason;
    };
    const Case cases[] = {
        {"status", models::ApplicationStatus::Pending},
        {"tokens", state::kReconnecting},
        {"preLogin", models::ForbidResultReason::UserDisabled},
        {"versionBounds", models::ForbidResultReason::TessaryVersionTooLow},
        {"lockPolicy", models::LockedSpaceReason::ForceBiometricLock},
        {"loadVaults", state::kAnErrorOccured},
    };
    allSteps();
    for (const Case& c : cases) {
        failures.clear();
        failures[c.failing] = c.reason;
        DesktopLoadingNotifier notifier(lockState, hooks);
        const LoadOutcome outcome = load(notifier, ApplicationType::PasswordKestrin);
        EXPECT_FALSE(outcome.success) << c.failing.toStdString();
        EXPECT_EQ(outcome.reason, std::optional<LoadFailure>(c.reason)) << c.failing.toStdString();
        EXPECT_EQ(ran, order.mid(0, order.indexOf(c.failing) + 1)) << c.failing.toStdString();
        EXPECT_FALSE(notifier.state().loading);
    }
    failures.clear();
    DesktopLoadingNotifier notifier(lockState, hooks);
    EXPECT_TRUE(load(notifier, ApplicationType::PasswordKestrin).success);
    EXPECT_EQ(ran, order);
    EXPECT_EQ(editions.last(), false);
}

TEST_F(LoadingTest, TheForcedSignInIsAskedUntilPassedForThatSpace) {
    forcePrompt = true;
    DesktopLoadingNotifier notifier(lockState, hooks);
    EXPECT_EQ(load(notifier, ApplicationType::PasswordKestrin).reason,
              std::optional<LoadFailure>(models::LockedSpaceReason::ForcePromptLogin));

    // After the sign-in the reload passes, and so do later loads of the same space.
    state::LoadOptions signedIn;
    signedIn.forcePromptLoginUnlocked = true;
    EXPECT_TRUE(load(notifier, ApplicationType::PasswordKestrin, signedIn).success);
    EXPECT_EQ(notifier.skipForcePromptLogin(), QStringLiteral("k"));
    EXPECT_TRUE(load(notifier, ApplicationType::PasswordKestrin).success);
    EXPECT_FALSE(ran.contains(QStringLiteral("forcesPromptLogin")));

    // Another Kestrin space asks, and its load forgets the mark: the first space asks again.
    space = QStringLiteral("other");
    EXPECT_FALSE(load(notifier, ApplicationType::PasswordKestrin).success);
    EXPECT_EQ(notifier.skipForcePromptLogin(), std::nullopt);
    space = QStringLiteral("k");
    EXPECT_FALSE(load(notifier, ApplicationType::PasswordKestrin).success);

    // A Draevo load forgets the mark too.
    EXPECT_TRUE(load(notifier, ApplicationType::PasswordKestrin, signedIn).success);
    EXPECT_TRUE(load(notifier, ApplicationType::Draevo).success);
    EXPECT_EQ(notifier.skipForcePromptLogin(), std::nullopt);
    EXPECT_FALSE(load(notifier, ApplicationType::PasswordKestrin).success);
}

TEST_F(LoadingTest, TheSkipFlagOfANewSignInIsTheSameMarkAndIsReadOnce) {
    forcePrompt = true;
    bool skipFlag = true;
    hooks.takeSkipFlag = [&skipFlag] { return std::exchange(skipFlag, false); };
    DesktopLoadingNotifier notifier(lockState, hooks);
    EXPECT_TRUE(load(notifier, ApplicationType::PasswordKestrin).success);
    EXPECT_FALSE(skipFlag);
    EXPECT_EQ(notifier.skipForcePromptLogin(), QStringLiteral("k"));
    EXPECT_TRUE(load(notifier, ApplicationType::PasswordKestrin).success);

    // Offline nothing is asked and the mark is kept.
    bool offline = true;
    hooks.isOffline = [&offline] { return offline; };
    DesktopLoadingNotifier offlineNotifier(lockState, hooks);
    space = QStringLiteral("other");
    EXPECT_TRUE(load(offlineNotifier, ApplicationType::PasswordKestrin).success);
    EXPECT_FALSE(ran.contains(QStringLiteral("forcesPromptLogin")));
}

TEST_F(LoadingTest, DraevoUnreachableWorksOfflineAndOtherScreensLoadAtOnce) {
    allSteps();
    reachable = false;
    DesktopLoadingNotifier notifier(lockState, hooks);
    EXPECT_TRUE(load(notifier, ApplicationType::Draevo).success);
    EXPECT_TRUE(unreachable);
    EXPECT_EQ(ran, (QStringList{"draevoTokens", "draevoLockPolicy", "refreshVaults"}));
    EXPECT_EQ(editions.last(), true);

    failures[QStringLiteral("draevoLockPolicy")] = LoadFailure(models::DraevoLockedSpaceReason::ForceBiometricLock);
    EXPECT_EQ(load(notifier, ApplicationType::Draevo).reason,
              std::optional<LoadFailure>(models::DraevoLockedSpaceReason::ForceBiometricLock));

    for (const ApplicationType type : {ApplicationType::Startup, ApplicationType::Settings, ApplicationType::Tools,
                                       ApplicationType::Authenticator}) {
        EXPECT_TRUE(load(notifier, type).success);
        EXPECT_TRUE(ran.isEmpty());
    }
}

TEST_F(LoadingTest, ALoadWaitsUntilTheAppIsUnlocked) {
    AppUtils utils(preferences);
    LockingOptions options;
    options.usePIN = true;
    options.appIsLocked = true;
    utils.setLockingOptions(options);
    lockState.setLockApp();
    allSteps();
    DesktopLoadingNotifier notifier(lockState, hooks);
    auto running = notifier.showLoadingView(ApplicationType::PasswordKestrin, {});
    QCoreApplication::processEvents();
    EXPECT_FALSE(running.isFinished());
    EXPECT_TRUE(ran.isEmpty());
    options.appIsLocked = false;
    utils.setLockingOptions(options);
    lockState.setLockApp();
    auto outcome = test::await(running);
    ASSERT_TRUE(outcome);
    EXPECT_TRUE(outcome->success);
    EXPECT_EQ(ran.first(), QStringLiteral("status"));
}

TEST(DesktopLoadingRecord, TextAndEquality) {
    EXPECT_EQ((state::DesktopLoading{true, false}).toString(),
              QStringLiteral("DesktopLoading(loading: true, isOffline: false)"));
    EXPECT_EQ((state::DesktopLoading{true, false}), (state::DesktopLoading{true, false}));
    EXPECT_NE((state::DesktopLoading{true, false}), (state::DesktopLoading{true, true}));
}
