#include "FakeLocalAuth.h"
#include "LockTestFixture.h"

#include "core/state/lock/EnforcedLockSetup.h"
#include "core/state/lock/GlobalSettingsController.h"
#include "support/Await.h"

#include <QCoreApplication>

namespace tessary {
namespace {

using models::AutoLockTime;
using models::MasterPasswordAction;
using models::SettingLockingOptions;
using test::FakeLocalAuth;

class NoLogon : public OsLogon {
public:
    QFuture<bool> verifyPassword(const QString&) override { return QtFuture::makeReadyFuture(false); }
};

LockPolicy policyOf(bool autoLock, std::optional<std::int64_t> seconds, bool background) {
    models::TessarySettings settings;
    settings.enforceBiometricLock = true;
    settings.forceAutoLock = autoLock;
    settings.forceAutoLockDuration = seconds;
    settings.forceBackgroundLock = background;
    return LockPolicy::from(settings, std::nullopt);
}

void settle() {
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents();
}

// The settings controller over real preferences, with a device whose prompt answers as scripted and an
// application-password dialog that answers as scripted and records what it was asked.
class LockSettingsTest : public test::LockTestFixture {
protected:
    void SetUp() override {
        LockTestFixture::SetUp();
        device.enrolled = {BiometricKind::Fingerprint};
        windowsAuth = std::make_unique<WindowsAuthHelper>(device, logon);
        lockState = std::make_unique<AppLockStateNotifier>(*preferences);
        session = std::make_unique<SessionManagerNotifier>(*preferences, *lockState, clock());
    }
    void makeController() {
        GlobalSettingsController::Hooks hooks;
        hooks.showMasterPasswordDialog = [this](MasterPasswordAction action, bool) {
            dialogs.append(action);
            return QtFuture::makeReadyFuture(dialogAnswer);
        };
        settings =
            std::make_unique<GlobalSettingsController>(*preferences, *windowsAuth, session.get(), hooks, clock());
        settle();
    }
    // Answers every platform prompt that opens while the future runs.
    template <typename T>
    void runAnswering(QFuture<T> future, bool promptAnswer) {
        for (int i = 0; i < 200 && !future.isFinished(); ++i) {
            QCoreApplication::processEvents();
            while (!device.prompts.empty())
                device.answer(promptAnswer);
        }
        ASSERT_TRUE(future.isFinished());
    }

    FakeLocalAuth device;
    NoLogon logon;
    std::unique_ptr<WindowsAuthHelper> windowsAuth;
    std::unique_ptr<AppLockStateNotifier> lockState;
    std::unique_ptr<SessionManagerNotifier> session;
    std::unique_ptr<GlobalSettingsController> settings;
    QList<MasterPasswordAction> dialogs;
    bool dialogAnswer = true;
};

TEST(LockPolicyTest, ForcedDurationsMapToExactChoicesOnly) {
    const std::pair<std::int64_t, AutoLockTime> table[] = {
        {300, AutoLockTime::FiveMinutes},   {90, AutoLockTime::ThirtySeconds},  {60, AutoLockTime::OneMinute},
        {120, AutoLockTime::TwoMinutes},    {200, AutoLockTime::ThirtySeconds}, {30, AutoLockTime::ThirtySeconds},
        {600, AutoLockTime::ThirtySeconds},
    };
    for (const auto& [seconds, choice] : table)
        EXPECT_EQ(policyOf(true, seconds, false).forcedChoice(), choice) << seconds;
    EXPECT_EQ(policyOf(true, std::nullopt, false).forcedChoice(), AutoLockTime::ThirtySeconds);
    EXPECT_EQ(policyOf(true, std::nullopt, false).forcedSeconds(), 0);
}

TEST(LockPolicyTest, KestrinPolicyWinsOverDraevo) {
    models::TessaryBiometricSettings draevo;
    draevo.enforceBiometricLock = true;
    draevo.forceBackgroundLock = true;
    EXPECT_TRUE(LockPolicy::from(std::nullopt, draevo).forceBackgroundLock);
    models::TessarySettings kestrin;
    kestrin.enforceBiometricLock = true;
    EXPECT_FALSE(LockPolicy::from(kestrin, draevo).forceBackgroundLock);
    EXPECT_FALSE(LockPolicy::from(std::nullopt, std::nullopt).enforceBiometricLock);
}

TEST_F(LockSettingsTest, RequirementsFollowPolicyAndLocalSettings) {
    using R = RequirementStatus;
    struct Case {
        const char* name;
        LockPolicy policy;
        bool pin;
        bool autoLock;
        int autoLockIndex;
        bool background;
        R method, autoRow, backgroundRow;
        bool met;
    };
    const Case cases[] = {
        {"nothing set", policyOf(true, 60, true), false, false, 0, false, R::Unmet, R::Unmet, R::Unmet, false},
        {"method only, nothing else asked", policyOf(false, std::nullopt, false), true, false, 0, false, R::Met,
         R::NotRequired, R::NotRequired, true},
        {"delay longer than allowed", policyOf(true, 60, false), true, true, 2, false, R::Met, R::Unmet, R::NotRequired,
         false},
        {"delay within the limit", policyOf(true, 60, false), true, true, 1, false, R::Met, R::Met, R::NotRequired,
         true},
        {"background lock missing", policyOf(true, 300, true), true, true, 0, false, R::Met, R::Met, R::Unmet, false},
        {"all met", policyOf(true, 300, true), true, true, 4, true, R::Met, R::Met, R::Met, true},
        {"rows met but no method", policyOf(true, 300, true), false, true, 0, true, R::Unmet, R::Met, R::Met, false},
        {"forced below every choice", policyOf(true, 20, false), true, true, 0, false, R::Met, R::Unmet, R::NotRequired,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockingOptions options;
        options.usePIN = c.pin;
        options.lockWhenInactive = c.autoLock;
        options.selectedInactiveTime = c.autoLockIndex;
        options.lockWhenPause = c.background;
        store(options);
        makeController();
        EnforcedLockSetup setup(c.policy, *settings, {});
        EXPECT_EQ(setup.lockMethodStatus(), c.method);
        EXPECT_EQ(setup.autoLockStatus(), c.autoRow);
        EXPECT_EQ(setup.backgroundLockStatus(), c.backgroundRow);
        EXPECT_EQ(setup.evaluate(), c.met);
        EXPECT_EQ(setup.mainShowsSuccess(), c.met);
        setup.toggleMode();  // manual mode
        EXPECT_EQ(setup.mainTextKey(false),
                  c.met ? QStringLiteral("AllSetTapToContinue") : QStringLiteral("MissingRequiredSettings"));
        EXPECT_EQ(setup.state(), c.met ? SetupState::Completed : SetupState::Idle);
        if (!c.met) {
            EXPECT_EQ(setup.mainAction(), EnforcedLockSetup::MainAction::Disabled);
        }
    }
}

// The automatic sequence with scripted answers.
class AutomaticSetupTest : public LockSettingsTest {
protected:
    std::unique_ptr<EnforcedLockSetup> makeSetup(LockPolicy policy, SettingLockingOptions choice,
                                                 bool biometrics = true) {
        makeController();
        EnforcedLockSetup::Hooks hooks;
        hooks.chooseLockMethod = [this, choice](bool canUseBiometric) {
            offeredBiometric.append(canUseBiometric);
            return QtFuture::makeReadyFuture(choice);
        };
        hooks.delay = [this](int ms) {
            delays.append(ms);
            return QtFuture::makeReadyFuture();
        };
        hooks.canUseBiometric = [biometrics] { return QtFuture::makeReadyFuture(biometrics); };
        auto setup = std::make_unique<EnforcedLockSetup>(policy, *settings, hooks);
        EXPECT_TRUE(test::await(setup->load()));
        return setup;
    }
    QList<bool> offeredBiometric;
    QList<int> delays;
};

TEST_F(AutomaticSetupTest, AlreadyMetReachesTheAllSetTextWithOnePress) {
    LockingOptions options;
    options.usePIN = true;
    options.lockWhenInactive = true;
    options.selectedInactiveTime = 1;
    options.lockWhenPause = true;
    store(options);
    auto setup = makeSetup(policyOf(true, 60, true), SettingLockingOptions::None);
    EXPECT_EQ(setup->steps(), (QList<SetupState>{SetupState::LoadingBiometric, SetupState::LoadingAutoLock,
                                                 SetupState::LoadingBackgroundLock, SetupState::Completed}));
    ASSERT_EQ(setup->mainAction(), EnforcedLockSetup::MainAction::StartSequence);
    EXPECT_TRUE(test::await(setup->goToNextState()));
    EXPECT_EQ(setup->state(), SetupState::Completed);
    EXPECT_EQ(setup->mainTextKey(true), QStringLiteral("AllSetTapToAddTheDataSource"));
    EXPECT_TRUE(offeredBiometric.isEmpty());
    EXPECT_TRUE(delays.isEmpty());
    EXPECT_TRUE(dialogs.isEmpty());
}

TEST_F(AutomaticSetupTest, GuidedStepsCreateThePasswordAndWriteTheForcedSettings) {
    device.enrolled.clear();  // no biometrics: only the password is offered
    auto setup = makeSetup(policyOf(true, 60, true), SettingLockingOptions::UseMasterPassword, false);
    EXPECT_EQ(setup->autoLockStatus(), RequirementStatus::Unmet);
    EXPECT_TRUE(test::await(setup->goToNextState()));
    EXPECT_EQ(offeredBiometric, QList<bool>{false});
    EXPECT_EQ(dialogs, QList<MasterPasswordAction>{MasterPasswordAction::Creation});
    EXPECT_EQ(delays, (QList<int>{1000, 1000}));
    EXPECT_EQ(setup->state(), SetupState::Completed);
    EXPECT_EQ(setup->lockMethodStatus(), RequirementStatus::Met);
    EXPECT_EQ(setup->autoLockStatus(), RequirementStatus::Met);
    EXPECT_EQ(setup->backgroundLockStatus(), RequirementStatus::Met);
    const LockingOptions after = stored();
    EXPECT_TRUE(after.usePIN);
    EXPECT_TRUE(after.lockWhenInactive);
    EXPECT_EQ(after.selectedInactiveTime, static_cast<int>(AutoLockTime::OneMinute));
    EXPECT_TRUE(after.lockWhenPause);
    // The inactivity watcher runs with the forced delay.
    EXPECT_EQ(session->inactivityDurationMs(), 60000);
}

TEST_F(AutomaticSetupTest, ACancelledChoiceOrDialogGoesBackToIdle) {
    for (const auto& [choice, answer] :
         {std::pair{SettingLockingOptions::None, true}, std::pair{SettingLockingOptions::UseMasterPassword, false}}) {
        dialogAnswer = answer;
        auto setup = makeSetup(policyOf(true, 60, true), choice);
        EXPECT_TRUE(test::await(setup->goToNextState()));
        EXPECT_EQ(setup->state(), SetupState::Idle);
        EXPECT_EQ(setup->mainTextKey(false), QStringLiteral("lblStartSetupRequiredSettings"));
        EXPECT_FALSE(stored().usePIN);
        EXPECT_FALSE(stored().lockWhenInactive);
    }
}

TEST_F(AutomaticSetupTest, NoStepsWithoutAnEnforcingPolicy) {
    models::TessarySettings none;
    auto setup = makeSetup(LockPolicy::from(none, std::nullopt), SettingLockingOptions::UseMasterPassword);
    EXPECT_TRUE(setup->steps().isEmpty());
    EXPECT_EQ(setup->mainAction(), EnforcedLockSetup::MainAction::Nothing);
    EXPECT_TRUE(test::await(setup->goToNextState()));
    EXPECT_EQ(setup->state(), SetupState::Idle);
}

TEST_F(LockSettingsTest, LockMethodSegmentTransitions) {
    struct Case {
        const char* name;
        bool pin, biometric;
        SettingLockingOptions choice;
        bool promptAnswer;
        QList<MasterPasswordAction> dialogs;
        bool pinAfter, biometricAfter, keepsLockTimes;
        SettingLockingOptions selected;
    };
    using S = SettingLockingOptions;
    using A = MasterPasswordAction;
    const Case cases[] = {
        {"none from the password resets the locks",
         true,
         false,
         S::None,
         true,
         {A::Delete},
         false,
         false,
         false,
         S::None},
        {"password to biometric keeps the locks",
         true,
         false,
         S::UseBiometricLock,
         true,
         {A::Delete},
         false,
         true,
         true,
         S::UseBiometricLock},
        {"biometric to password keeps the locks",
         false,
         true,
         S::UseMasterPassword,
         true,
         {A::Creation},
         true,
         false,
         true,
         S::UseMasterPassword},
        {"a failing check keeps the password",
         true,
         false,
         S::UseBiometricLock,
         false,
         {},
         true,
         false,
         true,
         S::UseMasterPassword},
        {"a failing check keeps biometrics on",
         false,
         true,
         S::None,
         false,
         {},
         false,
         true,
         true,
         S::UseBiometricLock},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockingOptions options;
        options.usePIN = c.pin;
        options.useBiometric = c.biometric;
        options.lockWhenInactive = true;
        options.selectedInactiveTime = 2;
        options.lockWhenPause = true;
        store(options);
        dialogs.clear();
        makeController();
        ASSERT_TRUE(settings->canUseBiometric);
        runAnswering(settings->chooseLockMethod(c.choice), c.promptAnswer);
        EXPECT_EQ(dialogs, c.dialogs);
        const LockingOptions after = stored();
        EXPECT_EQ(after.usePIN, c.pinAfter);
        EXPECT_EQ(after.useBiometric, c.biometricAfter);
        EXPECT_EQ(after.lockWhenInactive, c.keepsLockTimes);
        EXPECT_EQ(after.lockWhenPause, c.keepsLockTimes);
        EXPECT_EQ(settings->useAutoLock, c.keepsLockTimes);
        EXPECT_EQ(settings->lockingOption, c.selected);
    }
}

TEST_F(LockSettingsTest, BiometricSegmentRefusedWithoutBiometrics) {
    device.enrolled.clear();
    device.supported = false;
    LockingOptions options;
    options.usePIN = true;
    store(options);
    makeController();
    EXPECT_FALSE(settings->canUseBiometric);
    runAnswering(settings->chooseLockMethod(SettingLockingOptions::UseBiometricLock), true);
    EXPECT_TRUE(dialogs.isEmpty());
    EXPECT_TRUE(stored().usePIN);
    EXPECT_EQ(settings->lockingOption, SettingLockingOptions::UseMasterPassword);
}

}  // namespace
}  // namespace tessary
