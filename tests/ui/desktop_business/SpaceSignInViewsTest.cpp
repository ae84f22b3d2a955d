#include "core/host/AppDatabase.h"
#include "core/host/AppUtils.h"
#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "core/platform/LocalAuth.h"
#include "core/platform/OsLogon.h"
#include "core/services/business/AdminKeepAliveNotifier.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/SkipForcePromptLogin.h"
#include "core/state/lock/GlobalSettingsController.h"
#include "core/state/lock/MasterPasswordStore.h"
#include "core/state/lock/WindowsAuthHelper.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/business/BusinessWorld.h"
#include "ui/desktop/business/DesktopForcePromptLogin.h"
#include "ui/desktop/business/DesktopSpaceLockedView.h"
#include "ui/desktop/lock/DesktopForceBiometric.h"
#include "ui/kit/Theme.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlDatabase>
#include <QSqlQuery>

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using models::LockedSpaceReason;
using ui::DesktopForcePromptLogin;
using ui::DesktopSpaceLockedView;

struct Reload {
    ApplicationType type;
    bool forcePromptLoginUnlocked;
};

struct SpaceSignInViewsTest : ::testing::Test {
    SpaceSignInViewsTest()
        : business(*world.environment),
          masterPassword(world.host->secureStorage, CryptoUtils::PasswordHashCost::cheapest()) {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
        window = std::make_unique<QWidget>();
        window->resize(900, 560);
        theme = std::make_unique<kit::Theme>(kit::ThemeMode::Light);
        theme->applyTo(window.get());
    }
    ~SpaceSignInViewsTest() override {
        window.reset();
        i18n::setActiveLocalizations(nullptr);
    }
    ui::SpaceSignInSeams seams() {
        ui::SpaceSignInSeams s{{business, world.host->configuration, world.preferences}, {}, {}, {}, {}, &keepAlive};
        s.hooks.defaultOpener = [this](const QUrl& url) { opened << url; };
        s.hooks.loadView = [this](ApplicationType type, bool unlocked) { reloads.push_back({type, unlocked}); };
        s.hooks.setCurrentApplication = [this](const BusinessApplication& space) { current = space; };
        s.hooks.notifyError = [this](const QString& text) { errors << text; };
        s.masterPassword = &masterPassword;
        s.validateBiometric = [this] { return biometricAnswer; };
        s.openForceBiometric = [this](const std::optional<models::TessarySettings>&, std::function<void()> done) {
            ++forceBioOpened;
            closeForceBio = std::move(done);
        };
        return s;
    }
    void setOptions(bool usePIN, bool useBiometric, bool useWindowsCredentials = false) {
        LockingOptions options = AppUtils(world.preferences).getLockingOptions();
        options.usePIN = usePIN;
        options.useBiometric = useBiometric;
        options.useWindowsCredentials = useWindowsCredentials;
        options.appIsLocked = true;
        AppUtils(world.preferences).setLockingOptions(options);
    }
    template <class View>
    View* show(std::unique_ptr<View>& view) {
        view->setParent(window.get());
        view->resize(window->size());
        window->show();
        view->show();
        QCoreApplication::processEvents();
        return view.get();
    }
    template <class T>
    bool visible(QWidget* view, const char* name) {
        auto* child = view->findChild<T*>(QString::fromLatin1(name));
        return child && child->isVisibleTo(view);
    }

    BusinessWorld world;
    services::BusinessContext business;
    MasterPasswordStore masterPassword;
    services::AdminKeepAliveFamily keepAlive;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<kit::Theme> theme;
    QList<QUrl> opened;
    std::vector<Reload> reloads;
    std::optional<BusinessApplication> current;
    QStringList errors;
    bool biometricAnswer = false;
    int forceBioOpened = 0;
    std::function<void()> closeForceBio;
};

TEST_F(SpaceSignInViewsTest, PanelsFollowTheReasonAndTheLockingOptions) {
    struct Case {
        const char* name;
        LockedSpaceReason reason;
        bool usePIN, useBiometric, useWindows;
        bool field, biometric, unlock, policy;
    };
    const Case cases[] = {
        {"no method", LockedSpaceReason::Default, false, false, false, false, false, true, false},
        {"windows credentials only", LockedSpaceReason::Default, false, false, true, false, false, true, false},
        {"pin and biometrics", LockedSpaceReason::Default, true, true, false, true, true, false, false},
        {"pin only", LockedSpaceReason::Default, true, false, false, true, false, false, false},
        {"policy", LockedSpaceReason::ForceBiometricLock, true, true, false, false, false, false, true},
        {"other reason", LockedSpaceReason::ForcePromptLogin, true, true, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        setOptions(c.usePIN, c.useBiometric, c.useWindows);
        auto view = std::make_unique<DesktopSpaceLockedView>(seams(), c.reason, world.space, std::nullopt);
        show(view);
        EXPECT_EQ(visible<QLineEdit>(view.get(), "masterKeyField"), c.field) << c.name;
        EXPECT_EQ(visible<QPushButton>(view.get(), "biometricButton"), c.biometric) << c.name;
        EXPECT_EQ(visible<QPushButton>(view.get(), "unlockDataSource"), c.unlock) << c.name;
        EXPECT_EQ(visible<QWidget>(view.get(), "policyPanel"), c.policy) << c.name;
        EXPECT_EQ(visible<QWidget>(view.get(), "unlockPanel"), c.reason == LockedSpaceReason::Default) << c.name;
    }
}

TEST_F(SpaceSignInViewsTest, MasterKeyRightStartsTheSignInWrongShowsTheError) {
    setOptions(true, true);
    world.identity.approval = IdentityStandIn::Approval::Pending;
    auto view =
        std::make_unique<DesktopSpaceLockedView>(seams(), LockedSpaceReason::Default, world.space, std::nullopt);
    show(view);
    saveScreenshot(*window, QStringLiteral("space-locked-unlock"));
    auto* field = view->findChild<QLineEdit*>(QStringLiteral("masterKeyField"));
    ASSERT_TRUE(field);
    std::optional<bool> answer;
    QObject::connect(view.get(), &DesktopSpaceLockedView::masterKeyChecked, [&](bool valid) { answer = valid; });
    const auto check = [&](const QString& typed) {
        answer.reset();
        field->setText(typed);
        view->validateMasterPassword();
        return awaitUntil([&] { return answer.has_value(); });
    };
    // No application password stored: every entry, the empty one too, is refused.
    for (const QString& typed : {QString(), QStringLiteral("right key")}) {
        ASSERT_TRUE(check(typed));
        EXPECT_TRUE(view->isPasswordInvalid());
    }
    ASSERT_TRUE(await(masterPassword.store(QStringLiteral("right key"))).value_or(false));
    for (const QString& wrong : {QString(), QStringLiteral("Right key"), QStringLiteral("right key ")}) {
        ASSERT_TRUE(check(wrong));
        EXPECT_TRUE(view->isPasswordInvalid()) << wrong.toStdString();
        EXPECT_EQ(view->findChild<QLabel*>(QStringLiteral("passwordError"))->text(),
                  translate(QStringLiteral("ThePasswordIsInvalid")));
    }
    // A refused biometric check shows the same error although nothing was typed.
    view->triggerBiometricUnlock();
    EXPECT_TRUE(view->isPasswordInvalid());
    EXPECT_TRUE(opened.isEmpty());
    ASSERT_TRUE(check(QStringLiteral("right key")));
    EXPECT_FALSE(view->isPasswordInvalid());
    ASSERT_TRUE(awaitUntil([&] { return !opened.isEmpty(); }));
    EXPECT_FALSE(AppUtils(world.preferences).getLockingOptions().appIsLocked);
}

TEST_F(SpaceSignInViewsTest, PolicyPanelOpensTheSetUpFormOnceAndRefreshReloads) {
    setOptions(false, false);
    models::SystemSettings settings;
    auto view =
        std::make_unique<DesktopSpaceLockedView>(seams(), LockedSpaceReason::ForceBiometricLock, world.space, settings);
    show(view);
    ASSERT_TRUE(awaitUntil([&] { return forceBioOpened == 1; }));
    view->hide();
    view->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(forceBioOpened, 1);
    saveScreenshot(*window, QStringLiteral("space-locked-policy"));
    ASSERT_TRUE(closeForceBio);
    closeForceBio();
    ASSERT_EQ(reloads.size(), 1u);
    EXPECT_EQ(reloads[0].type, ApplicationType::PasswordKestrin);
    EXPECT_TRUE(reloads[0].forcePromptLoginUnlocked);
}

// The window's opener shows the real set-up form with the instance's policy, once.
TEST_F(SpaceSignInViewsTest, PolicyPanelShowsTheEnforcedLockSetUpForm) {
    setOptions(false, false);
    LinuxLocalAuth platform;
    PamOsLogon logon(QStringLiteral("tessary-lock-screen"));
    WindowsAuthHelper windowsAuth(platform, logon);
    GlobalSettingsController settings(world.preferences, windowsAuth, nullptr, {});
    EnforcedLockSetup::Hooks hooks;
    hooks.chooseLockMethod = [](bool) { return QtFuture::makeReadyFuture(models::SettingLockingOptions::None); };
    hooks.delay = [](int) { return QtFuture::makeReadyFuture(); };
    hooks.canUseBiometric = [] { return QtFuture::makeReadyFuture(false); };
    auto s = seams();
    s.openForceBiometric = ui::forceBiometricOpener(window.get(), settings, hooks, world.space.url);
    models::SystemSettings systemSettings;
    models::TessarySettings policy;
    policy.enforceBiometricLock = true;
    systemSettings.tessarySettings = policy;
    auto view =
        std::make_unique<DesktopSpaceLockedView>(s, LockedSpaceReason::ForceBiometricLock, world.space, systemSettings);
    show(view);
    ASSERT_TRUE(awaitUntil([&] { return window->findChildren<DesktopForceBiometric*>().size() == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(window->findChildren<DesktopForceBiometric*>().size(), 1);
}

TEST_F(SpaceSignInViewsTest, GeneralLockReconnectsTheSpaceWithoutRewritingIt) {
    setOptions(false, false);
    world.identity.approval = IdentityStandIn::Approval::Approved;
    auto view =
        std::make_unique<DesktopSpaceLockedView>(seams(), LockedSpaceReason::Default, world.space, std::nullopt);
    show(view);
    view->findChild<QPushButton*>(QStringLiteral("unlockDataSource"))->click();
    ASSERT_TRUE(awaitUntil([&] { return !reloads.empty(); }));
    EXPECT_TRUE(reloads[0].forcePromptLoginUnlocked);
    EXPECT_FALSE(current);
    ASSERT_TRUE(world.tokens->readTokens(*world.space.id));
    EXPECT_EQ(world.host->registry->getAllBusinessApplications().size(), 1u);
}

TEST_F(SpaceSignInViewsTest, ForcedPromptSignsInRebuildsTheSpaceAndReloadsUnlocked) {
    setOptions(true, false);
    world.kestrin.systemSettings["forcePromptLogin"] = true;
    world.kestrin.serverConfigurations["forcePromptLogin"] = true;
    world.identity.approval = IdentityStandIn::Approval::Approved;
    keepAlive.notifier(*world.space.id);
    auto view = std::make_unique<DesktopForcePromptLogin>(seams(), world.space);
    EXPECT_FALSE(keepAlive.contains(*world.space.id));
    keepAlive.notifier(*world.space.id);
    show(view);
    EXPECT_FALSE(keepAlive.contains(*world.space.id));
    saveScreenshot(*window, QStringLiteral("force-prompt-login"));
    view->findChild<QPushButton*>(QStringLiteral("reconnectButton"))->click();
    ASSERT_TRUE(awaitUntil([&] { return !reloads.empty(); }));
    EXPECT_EQ(reloads[0].type, ApplicationType::PasswordKestrin);
    EXPECT_TRUE(reloads[0].forcePromptLoginUnlocked);
    ASSERT_TRUE(current);
    EXPECT_EQ(current->id, world.space.id);
    bool promptSent = false;
    for (const auto& [key, value] : world.identity.lastAuthorization())
        promptSent = promptSent || (key == QStringLiteral("prompt") && value == QStringLiteral("login"));
    EXPECT_TRUE(promptSent);
    const auto tokens = world.tokens->readTokens(*world.space.id);
    ASSERT_TRUE(tokens);
    EXPECT_EQ((*tokens)["companyKey"].get<std::string>(), world.kestrin.userKeys.privateKey.toBase64().toStdString());
    EXPECT_FALSE(AppUtils(world.preferences).getLockingOptions().appIsLocked);
}

// The prompt, its sign-in and the loads after it: the space opens without the prompt until another Kestrin
// space is loaded online, and the next load of the space asks again.
TEST_F(SpaceSignInViewsTest, PassedPromptHoldsUntilAnotherSpaceLoadsOnline) {
    world.identity.approval = IdentityStandIn::Approval::Approved;
    models::SystemSettings settings;
    settings.forcePromptLogin = true;
    services::SkipForcePromptLogin passed;
    const auto load = [&](const BusinessApplication& space, bool unlocked) {
        return services::SkipForcePromptLogin::asksForPrompt(
            space, settings, passed.onlineLoad(space.id.value_or(QString()), unlocked, false), true);
    };
    ASSERT_TRUE(load(world.space, false));
    auto view = std::make_unique<DesktopForcePromptLogin>(seams(), world.space);
    show(view);
    view->reconnect();
    ASSERT_TRUE(awaitUntil([&] { return !reloads.empty(); }));
    EXPECT_FALSE(load(world.space, reloads[0].forcePromptLoginUnlocked));
    EXPECT_FALSE(load(world.space, false));
    const BusinessApplication other = world.addSpace(QStringLiteral("space-2"), QStringLiteral("other.test"));
    EXPECT_TRUE(load(other, false));
    EXPECT_TRUE(load(world.space, false));

    BusinessApplication personal = world.space;
    personal.isPersonal = 1;
    EXPECT_FALSE(services::SkipForcePromptLogin::asksForPrompt(personal, settings, false, true));
    EXPECT_FALSE(services::SkipForcePromptLogin::asksForPrompt(world.space, settings, false, false));
}

// A record that cannot be written never becomes the selected or current space.
TEST_F(SpaceSignInViewsTest, UnwrittenRecordIsNeitherSelectedNorCurrent) {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("refuse-writes"));
        db.setDatabaseName(world.folder.filePath(QString::fromLatin1(AppDatabase::kFileName)));
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const char* event : {"INSERT", "UPDATE"})
            ASSERT_TRUE(query.exec(QStringLiteral("CREATE TRIGGER refuse_%1 BEFORE %1 ON BusinessApplications "
                                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END")
                                       .arg(QString::fromLatin1(event))));
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("refuse-writes"));
    world.host->registry->setSelectedApplicationContext(world.space.id, world.space.url, world.space.userId, 2);
    world.identity.approval = IdentityStandIn::Approval::Approved;
    QStringList dialogs;
    auto s = seams();
    s.hooks.showDialog = [&](const QString& key) { dialogs << key; };
    // Another user on the same instance: the rebuilt record would be a new row.
    world.identity.idClaims["sub"] = "user-2";
    auto view = std::make_unique<DesktopForcePromptLogin>(s, world.space);
    show(view);
    view->reconnect();
    ASSERT_TRUE(awaitUntil([&] { return !dialogs.isEmpty(); }));
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("ThereWasAnErrorUnlockingYourKestrinDataSource")});
    EXPECT_FALSE(current);
    EXPECT_TRUE(reloads.empty());
    const auto selected = world.host->registry->getSelectedApplicationContext();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->userID, world.space.userId);
    EXPECT_FALSE(world.tokens->readTokens(*world.space.id));
}

TEST_F(SpaceSignInViewsTest, UnreachableInstanceShowsTheErrorAndStays) {
    BusinessApplication unreachable = world.space;
    unreachable.url = QStringLiteral("127.0.0.1:1");
    ASSERT_TRUE(world.host->registry->updateBusinessApplicationById(*unreachable.id, unreachable));
    auto view = std::make_unique<DesktopForcePromptLogin>(seams(), unreachable);
    show(view);
    view->reconnect();
    ASSERT_TRUE(awaitUntil([&] { return !errors.isEmpty(); }));
    EXPECT_TRUE(opened.isEmpty());
    EXPECT_TRUE(reloads.empty());
}

TEST_F(SpaceSignInViewsTest, RefusedSignInLeavesThePromptAndSaysNothing) {
    world.identity.approval = IdentityStandIn::Approval::Denied;
    auto view = std::make_unique<DesktopForcePromptLogin>(seams(), world.space);
    show(view);
    view->reconnect();
    ASSERT_TRUE(awaitUntil([&] { return !opened.isEmpty(); }));
    awaitUntil([] { return false; }, std::chrono::milliseconds(1500));
    EXPECT_TRUE(reloads.empty());
    EXPECT_TRUE(errors.isEmpty());
    EXPECT_TRUE(view->isVisible());
}

}  // namespace
}  // namespace tessary::test
