#include "LockFixture.h"
#include "support/Await.h"
#include "support/FakeScheduler.h"

#include "core/host/MethodChannel.h"
#include "core/state/lock/SessionManagerNotifier.h"
#include "support/Screenshots.h"
#include "ui/desktop/frame/MainWindowEvents.h"
#include "ui/desktop/lock/DesktopForceBiometric.h"
#include "ui/desktop/lock/EnforcedLockSettingsBox.h"
#include "ui/desktop/lock/InactivityWatcher.h"
#include "ui/desktop/lock/LockMethodControl.h"
#include "ui/desktop/lock/MasterPasswordDialog.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/Loader.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/ToggleSwitch.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QThread>

namespace tessary {
namespace {

using models::SettingLockingOptions;

models::TessarySettings policy(bool autoLock, std::int64_t seconds, bool background) {
    models::TessarySettings settings;
    settings.enforceBiometricLock = true;
    settings.forceAutoLock = autoLock;
    settings.forceAutoLockDuration = seconds;
    settings.forceBackgroundLock = background;
    return settings;
}

// A window with the settings controller wired to the real application-password dialog, the set-up's
// pauses on a fake clock, and the form opened over the window.
class ForceBiometricTest : public test::LockFixture {
protected:
    void SetUp() override {
        LockFixture::SetUp();
        window = std::make_unique<QWidget>();
        window->resize(1100, 850);
        theme = std::make_unique<kit::Theme>(kit::ThemeMode::Light);
        theme->applyTo(window.get());
        window->show();
        lockState = std::make_unique<AppLockStateNotifier>(*preferences);
        session = std::make_unique<SessionManagerNotifier>(*preferences, *lockState, clock.wallClock());
    }
    void TearDown() override {
        form = nullptr;
        window.reset();
        settings.reset();
        LockFixture::TearDown();
    }
    void open(DesktopForceBiometric::Inputs inputs) {
        GlobalSettingsController::Hooks hooks;
        hooks.showMasterPasswordDialog = [this](models::MasterPasswordAction action, bool account) {
            return showMasterPasswordDialog(window.get(), {*preferences, *passwords, *windowsAuth}, action, account);
        };
        settings = std::make_unique<GlobalSettingsController>(*preferences, *windowsAuth, session.get(), hooks,
                                                              clock.wallClock());
        EnforcedLockSetup::Hooks setupHooks;
        setupHooks.chooseLockMethod = [this](bool canUse) { return askLockMethod(window.get(), canUse); };
        setupHooks.delay = [this](int ms) { return DesktopForceBiometric::delayOn(clock, ms); };
        setupHooks.canUseBiometric = [this] { return windowsAuth->isDesktopLocalAuthEnabled(); };
        form = new DesktopForceBiometric(std::move(inputs), *settings, setupHooks);
        result = showDesktopForceBiometric(window.get(), form);
        ASSERT_TRUE(test::awaitUntil([this] { return !form->setup().steps().isEmpty(); }));
    }
    QString status(int row) const { return form->statusIcon(row)->property("status").toString(); }
    QWidget* top() const { return kit::DialogHost::of(window.get()).top(); }
    void shoot(const QString& name) {
        QCoreApplication::processEvents();
        test::saveScreenshot(kit::DialogHost::of(window.get()).composite(), name);
    }
    void createPasswordInDialog(const QString& password) {
        ASSERT_TRUE(test::awaitUntil([this] { return window->findChild<MasterPasswordDialog*>() != nullptr; }));
        auto* dialog = window->findChild<MasterPasswordDialog*>();
        dialog->firstField()->lineEdit()->insert(password);
        dialog->confirmationField()->lineEdit()->insert(password);
        QTest::keyClick(top(), Qt::Key_Return);
    }

    test::FakeScheduler clock;
    std::unique_ptr<kit::Theme> theme;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<AppLockStateNotifier> lockState;
    std::unique_ptr<SessionManagerNotifier> session;
    std::unique_ptr<GlobalSettingsController> settings;
    DesktopForceBiometric* form = nullptr;
    QFuture<QVariant> result;
};

TEST_F(ForceBiometricTest, RowsAndMainButtonFollowPolicyAndSettings) {
    struct Case {
        const char* name;
        bool pin, autoLock, background;
        int index;
        const char* rows[3];
        bool success;
        const char* text;
    };
    const Case cases[] = {
        {"nothing set", false, false, false, 0, {"unmet", "unmet", "unmet"}, false, "lblStartSetupRequiredSettings"},
        {"delay too long", true, true, true, 3, {"met", "unmet", "met"}, false, "lblStartSetupRequiredSettings"},
        {"all met", true, true, true, 1, {"met", "met", "met"}, true, "lblStartSetupRequiredSettings"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LockingOptions options;
        options.usePIN = c.pin;
        options.lockWhenInactive = c.autoLock;
        options.selectedInactiveTime = c.index;
        options.lockWhenPause = c.background;
        storeOptions(options);
        open({policy(true, 60, true), std::nullopt, std::nullopt, [] {}, {}});
        form->setup().evaluate();
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(status(row), QString::fromUtf8(c.rows[row])) << row;
        EXPECT_EQ(form->mainButton()->property("fill").toString(),
                  theme->color(c.success ? kit::Token::accentSuccess400 : kit::Token::accentPrimary).name());
        EXPECT_EQ(form->mainButton()->text(), translate(QString::fromUtf8(c.text)));
        if (QString::fromUtf8(c.name) == QStringLiteral("nothing set"))
            shoot(QStringLiteral("enforced-lock-auto"));
        kit::DialogHost::of(window.get()).close();
        QCoreApplication::processEvents();
    }
}

TEST_F(ForceBiometricTest, OptionalRowsWithoutForcedLocks) {
    open({policy(false, 0, false), std::nullopt, std::nullopt, [] {}, {}});
    EXPECT_EQ(form->setup().steps(), (QList<SetupState>{SetupState::LoadingBiometric, SetupState::Completed}));
    EXPECT_EQ(status(1), QStringLiteral("optional"));
    EXPECT_EQ(status(2), QStringLiteral("optional"));
    EXPECT_TRUE(form->findChild<QLabel*>(QStringLiteral("statusLabel1"))
                    ->text()
                    .contains(translate(QStringLiteral("lblStarOptional"))));
}

TEST_F(ForceBiometricTest, ManualModeDimsUntilAMethodIsOnAndRowsFollow) {
    open({policy(true, 60, true), std::nullopt, std::nullopt, [] {}, {}});
    EXPECT_FALSE(form->settingsBox()->isVisible());
    form->modeButton()->click();
    ASSERT_TRUE(form->settingsBox()->isVisible());
    EXPECT_EQ(form->mainButton()->text(), translate(QStringLiteral("MissingRequiredSettings")));
    EXPECT_FALSE(form->mainButton()->isEnabled());
    EXPECT_DOUBLE_EQ(form->settingsBox()->opacity(), 0.5);
    EXPECT_FALSE(form->settingsBox()->autoLockSwitch()->isEnabled());
    EXPECT_FALSE(form->settingsBox()->backgroundSwitch()->isEnabled());
    // The biometric segment is dimmed and refuses here.
    form->lockMethodControl()->segment(SettingLockingOptions::UseBiometricLock)->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(settings->lockingOption, SettingLockingOptions::None);

    form->lockMethodControl()->segment(SettingLockingOptions::UseMasterPassword)->click();
    createPasswordInDialog(QStringLiteral("manual-pass-1"));
    ASSERT_TRUE(test::awaitUntil([this] { return settings->lockMethodOn(); }));
    EXPECT_EQ(status(0), QStringLiteral("met"));
    EXPECT_DOUBLE_EQ(form->settingsBox()->opacity(), 1.0);
    EXPECT_TRUE(form->settingsBox()->autoLockSwitch()->isEnabled());
    EXPECT_TRUE(form->lockMethodControl()->segment(SettingLockingOptions::UseMasterPassword)->isChecked());

    form->settingsBox()->backgroundSwitch()->click();
    EXPECT_EQ(status(2), QStringLiteral("met"));
    form->settingsBox()->autoLockSwitch()->click();  // 30 seconds, within the 60 allowed
    EXPECT_EQ(status(1), QStringLiteral("met"));
    EXPECT_TRUE(form->settingsBox()->delayDropdown()->isEnabled());
    // Without platform biometrics no listener follows changes: the mode button re-evaluates.
    form->modeButton()->click();
    form->modeButton()->click();
    EXPECT_TRUE(form->mainButton()->isEnabled());
    EXPECT_EQ(form->mainButton()->text(), translate(QStringLiteral("AllSetTapToContinue")));
    shoot(QStringLiteral("enforced-lock-manual"));
}

TEST_F(ForceBiometricTest, GuidedStepsThenTheAppLocksWhenIdleAndMinimised) {
    MethodChannel channel(0);
    MainWindowEvents events(*preferences, channel);
    QObject::connect(&events, &MainWindowEvents::appLocked, lockState.get(), &AppLockStateNotifier::setLockApp);
    kit::IdleLockTimer idle(300000, nullptr, &clock);
    InactivityWatcher watcher(window.get(), *session, idle, &clock);

    int completions = 0;
    open({policy(true, 60, true), std::nullopt, std::nullopt, [&completions] { ++completions; }, {}});
    form->mainButton()->click();
    // Only the password is offered on this desktop.
    ASSERT_TRUE(test::awaitUntil(
        [this] { return window->findChild<QPushButton*>(QStringLiteral("choice_lblMasterPassword")); }));
    EXPECT_FALSE(window->findChild<QPushButton*>(QStringLiteral("choice_lblUseBiometricLock")));
    window->findChild<QPushButton*>(QStringLiteral("choice_lblMasterPassword"))->click();
    createPasswordInDialog(QStringLiteral("guided-pass-1"));
    ASSERT_TRUE(test::awaitUntil([this] { return form->setup().state() == SetupState::LoadingAutoLock; }));
    EXPECT_EQ(form->mainButton()->text(), translate(QStringLiteral("SettingUpAutoLock")));
    clock.advance(1000);
    ASSERT_TRUE(test::awaitUntil([this] { return form->setup().state() == SetupState::LoadingBackgroundLock; }));
    clock.advance(1000);
    ASSERT_TRUE(test::awaitUntil([this] { return form->setup().state() == SetupState::Completed; }));
    for (int row = 0; row < 3; ++row)
        EXPECT_EQ(status(row), QStringLiteral("met")) << row;
    EXPECT_EQ(form->mainButton()->text(), translate(QStringLiteral("AllSetTapToContinue")));
    shoot(QStringLiteral("enforced-lock-done"));
    form->mainButton()->click();
    ASSERT_TRUE(test::awaitUntil([this] { return result.isFinished(); }));
    EXPECT_EQ(completions, 1);

    // The app now locks after 60 idle seconds...
    QCoreApplication::processEvents();
    EXPECT_EQ(idle.intervalMs(), 60000);
    clock.advance(59000);
    EXPECT_FALSE(lockState->isLocked());
    clock.advance(2000);
    EXPECT_TRUE(lockState->isLocked());
    // ...and when minimised.
    LockingOptions unlocked = storedOptions();
    unlocked.appIsLocked = false;
    storeOptions(unlocked);
    lockState->setLockApp();
    events.onWindowMinimize();
    EXPECT_TRUE(lockState->isLocked());
}

TEST_F(ForceBiometricTest, FinishingWithoutACallbackOpensTheAddForm) {
    LockingOptions options;
    options.usePIN = true;
    storeOptions(options);
    QString opened;
    bool openedDraevo = true;
    open({policy(false, 0, false),
          std::nullopt,
          QStringLiteral("acme.kestrin.example"),
          {},
          [&](const QString& address, bool draevo) {
              opened = address;
              openedDraevo = draevo;
          }});
    form->mainButton()->click();
    ASSERT_TRUE(test::awaitUntil([this] { return form->setup().state() == SetupState::Completed; }));
    EXPECT_EQ(form->mainButton()->text(), translate(QStringLiteral("AllSetTapToAddTheDataSource")));
    form->mainButton()->click();
    ASSERT_TRUE(test::awaitUntil([this] { return result.isFinished(); }));
    EXPECT_EQ(opened, QStringLiteral("acme"));
    EXPECT_FALSE(openedDraevo);
}

}  // namespace
}  // namespace tessary
