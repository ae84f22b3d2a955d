#include "core/host/AppUtils.h"
#include "core/host/HostServices.h"
#include "core/host/SharedPreferences.h"
#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/GlobalBusinessPollingIds.h"
#include "core/state/clipboard/PlatformClipboard.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/MainLockBackend.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/OfflineNotifier.h"
#include "core/store/ObjectBoxService.h"
#include "support/Await.h"
#include "support/FakeNetworkMonitor.h"
#include "support/FakeScheduler.h"
#include "support/Screenshots.h"
#include "support/business/BusinessWorld.h"
#include "ui/desktop/business/DesktopForcePromptLogin.h"
#include "ui/desktop/business/DesktopSpaceLockedView.h"
#include "ui/desktop/draevo/DesktopDraevoAccountRow.h"
#include "ui/desktop/draevo/DesktopDraevoAccountView.h"
#include "ui/desktop/frame/DesktopBaseView.h"
#include "ui/desktop/frame/DesktopMainWindow.h"
#include "ui/desktop/frame/DesktopTitleBar.h"
#include "ui/desktop/frame/MainContentViews.h"
#include "ui/desktop/frame/WindowButtons.h"
#include "ui/desktop/lock/LockOverlay.h"
#include "ui/desktop/navigation/DesktopMainNavigation.h"
#include "ui/desktop/space/DesktopBusinessView.h"
#include "ui/desktop/space/DesktopDraevoView.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/Theme.h"

#include <QLabel>
#include <QPromise>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

#include <map>
#include <memory>

using namespace tessary;
using state::LoadFailure;
using state::LoadOutcome;

namespace {

class TestClipboard : public state::PlatformClipboard {
public:
    void setText(const QString& text, bool) override { held = text; }
    QString text() const override { return held; }
    void clear() override { held.clear(); }
    QString held;
};

// A main window with its frame over a window context in a temporary folder; the loads answer when the test
// says so.
class FrameTest : public testing::Test {
protected:
    void SetUp() override {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
        preferences = std::make_unique<SharedPreferences>(folder.filePath(QStringLiteral("preferences.json")));
        HostSettings settings;
        settings.supportFolder = folder.path();
        settings.telemetryFolder = folder.filePath(QStringLiteral("telemetry"));
        settings.policyFolder = folder.filePath(QStringLiteral("policies"));
        host = std::make_unique<HostServices>(*preferences, settings);
        host->registry->open();
        stores = std::make_unique<store::ObjectBoxService>(folder.path());
        channel = std::make_unique<MethodChannel>(0);
        window = std::make_unique<DesktopMainWindow>(*preferences, *channel);
        context = std::make_unique<state::WindowContext>(*host, *stores, clipboard, window.get(), &clock, &network);
        frame = new DesktopBaseView(*context, window->events(),
                                    [this](ApplicationType type, const state::LoadOptions& asked) {
                                        ++loads[type];
                                        options[type] = asked;
                                        auto promise = std::make_shared<QPromise<LoadOutcome>>();
                                        promise->start();
                                        pending[type] = promise;
                                        return promise->future();
                                    });
        frame->showErrorDialog = [this](const QString& key) { dialogs.append(key); };
        window->setFrame(frame);
        window->resize(1000, 640);
        theme = std::make_unique<kit::Theme>(kit::ThemeMode::Light);
        theme->applyTo(window.get());
        QObject::connect(&window->events(), &MainWindowEvents::appLocked, &context->lockState(),
                         &AppLockStateNotifier::setLockApp);
        backend = std::make_unique<MainLockBackend>(*preferences, context->lockState(), context->passwords(),
                                                    context->windowsAuth());
        overlay = std::make_unique<LockOverlay>(
            frame->middle(), [this] { return QList<QWidget*>{frame->middleContent()}; }, context->lockState(),
            *backend);
        window->show();
    }
    void TearDown() override {
        overlay.reset();
        window.reset();
        i18n::setActiveLocalizations(nullptr);
    }

    void open(const state::DesktopMenuBarController::CurrentApplication& space, ApplicationType type) {
        context->menuBar().setCurrentApplication(space);
        context->menuBar().setCurrentApplicationType(type);
    }
    void answer(ApplicationType type, LoadOutcome outcome) {
        pending[type]->addResult(outcome);
        pending[type]->finish();
        test::awaitUntil([this] { return frame->shownContent() != MainContent::Loading; });
    }
    // Lays out what changed before the picture is taken.
    void shoot(const QString& name) {
        for (int round = 0; round < 3; ++round)
            QCoreApplication::processEvents();
        test::saveScreenshot(*window, name);
    }
    QString shownScreen() const {
        QWidget* view = frame->currentContent();
        return view ? view->property("screenKey").toString() : QString();
    }
    void lock(bool locked) {
        AppUtils utils(*preferences);
        LockingOptions options = utils.getLockingOptions();
        options.usePIN = true;
        options.appIsLocked = locked;
        utils.setLockingOptions(options);
        context->lockState().setLockApp();
    }
    static BusinessApplication kestrin() {
        BusinessApplication space;
        space.id = QStringLiteral("k");
        space.version = QStringLiteral("8.1");
        return space;
    }

    QTemporaryDir folder;
    std::unique_ptr<SharedPreferences> preferences;
    std::unique_ptr<HostServices> host;
    std::unique_ptr<store::ObjectBoxService> stores;
    TestClipboard clipboard;
    test::FakeScheduler clock;
    test::FakeNetworkMonitor network;
    std::unique_ptr<MethodChannel> channel;
    std::unique_ptr<DesktopMainWindow> window;
    std::unique_ptr<state::WindowContext> context;
    DesktopBaseView* frame = nullptr;
    std::unique_ptr<kit::Theme> theme;
    std::unique_ptr<MainLockBackend> backend;
    std::unique_ptr<LockOverlay> overlay;
    std::map<ApplicationType, int> loads;
    std::map<ApplicationType, state::LoadOptions> options;
    std::map<ApplicationType, std::shared_ptr<QPromise<LoadOutcome>>> pending;
    QStringList dialogs;
};

// The frame with the window's sign-in screens in rows 3 and 4, whose sign-in goes to the identity and
// Kestrin stand-ins.
class FrameSignInTest : public FrameTest {
protected:
    void SetUp() override {
        FrameTest::SetUp();
        const auto madeSeams = [this] {
            ui::SpaceSignInSeams window = MainContentViews::spaceSignInSeams(*context, *frame, this->window.get());
            ui::SpaceSignInSeams seams{{business, world.host->configuration, world.preferences},
                                       window.hooks,
                                       window.masterPassword,
                                       window.validateBiometric,
                                       window.openForceBiometric,
                                       window.adminKeepAlive};
            seams.hooks.defaultOpener = [](const QUrl&) {};
            return seams;
        };
        MainContentViews::installSpaceSignIn(*frame, madeSeams);
        MainContentViews::reconnectKestrin(*frame, madeSeams);
    }

    test::BusinessWorld world;
    services::BusinessContext business{*world.environment};
};

}  // namespace

TEST_F(FrameSignInTest, RowThreeShowsTheLockedSpaceViewForTheLockPolicy) {
    open(world.space, ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {false, LoadFailure(models::LockedSpaceReason::ForceBiometricLock)});
    EXPECT_EQ(frame->shownContent(), MainContent::SpaceLocked);
    auto* view = qobject_cast<ui::DesktopSpaceLockedView*>(frame->currentContent());
    ASSERT_TRUE(view);
    EXPECT_EQ(view->reason(), models::LockedSpaceReason::ForceBiometricLock);
    EXPECT_TRUE(view->findChild<QWidget*>(QStringLiteral("policyPanel")));
}

TEST_F(FrameSignInTest, RowFourSignsInAndTheSpaceLoadsWithoutThePrompt) {
    world.kestrin.serverConfigurations["forcePromptLogin"] = true;
    world.identity.approval = test::IdentityStandIn::Approval::Approved;
    open(world.space, ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {false, LoadFailure(models::LockedSpaceReason::ForcePromptLogin)});
    ASSERT_EQ(frame->shownContent(), MainContent::ForcePromptLogin);
    auto* button = frame->currentContent()->findChild<QPushButton*>(QStringLiteral("reconnectButton"));
    ASSERT_TRUE(button);
    button->click();

    // The sign-in reloads the space with the prompt counted as passed, and the space opens.
    ASSERT_TRUE(test::awaitUntil([this] { return loads[ApplicationType::PasswordKestrin] == 2; }));
    EXPECT_TRUE(options[ApplicationType::PasswordKestrin].forcePromptLoginUnlocked);
    const auto* current = context->menuBar().currentKestrin();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->id, world.space.id);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    EXPECT_EQ(frame->shownContent(), MainContent::KestrinSpace);
}

TEST_F(FrameSignInTest, TheReconnectRetrySignsTheSpaceInAgainAndReloadsIt) {
    world.identity.approval = test::IdentityStandIn::Approval::Approved;
    world.tokens->deleteTokens(world.space.id, ApplicationType::PasswordKestrin);
    open(world.space, ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {false, LoadFailure(state::kReconnecting)});
    ASSERT_EQ(frame->shownContent(), MainContent::KestrinForbidden);
    ASSERT_TRUE(frame->openRetry);
    ContentRequest request;
    request.space = world.space;
    frame->openRetry(ContentRetry::ReconnectKestrin, request);
    ASSERT_TRUE(test::awaitUntil([this] { return loads[ApplicationType::PasswordKestrin] == 2; }));
    EXPECT_TRUE(world.tokens->readTokens(*world.space.id));
    EXPECT_EQ(world.host->registry->getAllBusinessApplications().size(), 1u) << "the record is kept";
}

TEST_F(FrameTest, TheDraevoAccountPaneSwitchesTheMenuBarsSpaceAndFollowsTheOfflineState) {
    // Two accounts of one server that answers nothing.
    DraevoApplication ada;
    ada.id = QStringLiteral("draevo-1");
    ada.serverUrl = QStringLiteral("https://127.0.0.1:9");
    ada.userID = QStringLiteral("user-ada");
    ada.display = QStringLiteral("Ada Lovelace");
    ada.isCurrent = 1;
    DraevoApplication grace = ada;
    grace.id = QStringLiteral("draevo-2");
    grace.userID = QStringLiteral("user-grace");
    grace.display = QStringLiteral("Grace Hopper");
    grace.isCurrent = 0;
    ASSERT_TRUE(host->registry->createDraevoApplication(ada));
    ASSERT_TRUE(host->registry->createDraevoApplication(grace));
    host->registry->setSelectedApplicationContext(ada.id, ada.serverUrl, ada.userID,
                                                  static_cast<int>(ApplicationType::Draevo));
    context->menuBar().refreshSpaces();
    open(ada, ApplicationType::Draevo);

    DesktopDraevoAccountView* pane = MainContentViews::openDraevoAccounts(*context, window.get());
    DesktopDraevoAccountList& list = pane->list();
    ASSERT_TRUE(test::awaitUntil([&] { return list.rows().size() == 2; }));
    EXPECT_TRUE(list.addAccountRow());
    network.report(true);
    EXPECT_FALSE(list.addAccountRow()) << "offline, no account is added";
    network.report(false);
    EXPECT_TRUE(list.addAccountRow());

    list.rows()[1]->tap();
    const DraevoApplication* current = context->menuBar().currentDraevo();
    ASSERT_TRUE(current);
    EXPECT_EQ(current->id, grace.id);
    EXPECT_EQ(context->menuBar().currentApplicationType(), ApplicationType::Draevo);
}

TEST_F(FrameTest, TheMainContentFollowsTheLoadsThroughOneTableOfScreens) {
    EXPECT_EQ(frame->shownContent(), MainContent::StartPage) << "the landing choice is the start page";
    EXPECT_EQ(shownScreen(), QStringLiteral("lblScreenStartPage"));
    QStringList texts;
    for (const QLabel* label : frame->currentContent()->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains(translate(QStringLiteral("lblScreenStartPage")))) << texts.join(u'|').toStdString();

    open(kestrin(), ApplicationType::PasswordKestrin);
    EXPECT_EQ(frame->shownContent(), MainContent::Loading);
    EXPECT_TRUE(qobject_cast<kit::DesktopLoadingView*>(frame->currentContent()));
    shoot(QStringLiteral("main-frame-loading"));
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    EXPECT_EQ(shownScreen(), QStringLiteral("lblScreenKestrinSpace"));

    // A screen built later takes its row; nothing else changes.
    QList<MainContent> made;
    frame->setView(MainContent::KestrinSpace, [&made](const ContentRequest& request, QWidget* parent) {
        made.append(request.content);
        auto* view = new QLabel(QStringLiteral("space view"), parent);
        view->setObjectName(QStringLiteral("kestrinSpaceView"));
        return view;
    });
    open(kestrin(), ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    EXPECT_EQ(frame->currentContent()->objectName(), QStringLiteral("kestrinSpaceView"));
    EXPECT_EQ(made, (QList<MainContent>{MainContent::KestrinSpace}));

    open(kestrin(), ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {false, LoadFailure(models::LockedSpaceReason::ForcePromptLogin)});
    EXPECT_EQ(shownScreen(), QStringLiteral("lblScreenForcePromptLogin"));
}

TEST_F(FrameTest, TheErrorDialogComesOncePerFailedLoadNotAtEveryRebuild) {
    open(kestrin(), ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {false, LoadFailure(state::kAnErrorOccured)});
    EXPECT_EQ(shownScreen(), QStringLiteral("lblScreenKestrinForbidden"));
    EXPECT_EQ(dialogs, QStringList{QStringLiteral("AnErrorOccured")});

    // Network and lock changes rebuild the frame; the failed load is still the same one.
    network.report(true);
    network.report(false);
    EXPECT_EQ(loads[ApplicationType::PasswordKestrin], 2) << "the network coming back reloads the screen";
    answer(ApplicationType::PasswordKestrin, {false, LoadFailure(state::kAnErrorOccured)});
    EXPECT_EQ(dialogs.size(), 2) << "a new failed load tells again";
    lock(true);
    lock(false);
    EXPECT_EQ(dialogs.size(), 2);
}

TEST_F(FrameTest, ANetworkChangeToNoneTurnsTheWindowOfflineAndItsReturnReloads) {
    open(kestrin(), ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    auto* status = frame->statusBar()->findChild<QLabel*>(QStringLiteral("spaceVersion"));
    ASSERT_TRUE(status);
    EXPECT_EQ(status->text(), QStringLiteral("Quorvane Kestrin Business 8.1"));

    network.report(true);
    EXPECT_TRUE(context->offlineNotifier().isOffline());
    EXPECT_TRUE(status->text().startsWith(translate(QStringLiteral("lblOffline"))));
    EXPECT_EQ(loads[ApplicationType::PasswordKestrin], 1);
    network.report(false);
    EXPECT_FALSE(context->offlineNotifier().isOffline());
    EXPECT_EQ(loads[ApplicationType::PasswordKestrin], 2);
    EXPECT_EQ(frame->shownContent(), MainContent::Loading);
}

TEST_F(FrameTest, ALockedAppCoversOnlyTheMiddleArea) {
    open(kestrin(), ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    shoot(QStringLiteral("main-frame-light"));
    ASSERT_TRUE(test::await(context->passwords().store(QStringLiteral("application password"))).value_or(false));

    lock(true);
    EXPECT_TRUE(overlay->isCovering());
    EXPECT_FALSE(frame->middleContent()->isVisible());
    EXPECT_TRUE(frame->titleBar()->isVisible());
    EXPECT_TRUE(frame->statusBar()->isVisible());
    EXPECT_FALSE(frame->titleBar()->menus()->isVisible()) << "the menus hide while locked";
    EXPECT_EQ(overlay->view()->geometry(), frame->middle()->rect());
    shoot(QStringLiteral("main-frame-locked"));

    // A load running when the app locks never publishes.
    lock(false);
    open(kestrin(), ApplicationType::PasswordKestrin);
    lock(true);
    pending[ApplicationType::PasswordKestrin]->addResult(LoadOutcome{true, std::nullopt});
    pending[ApplicationType::PasswordKestrin]->finish();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->shownContent(), MainContent::Loading);
    lock(false);
    EXPECT_TRUE(frame->middleContent()->isVisible());
    EXPECT_TRUE(frame->titleBar()->menus()->isVisibleTo(frame->titleBar()));
}

TEST_F(FrameTest, DarkFrame) {
    theme->setMode(kit::ThemeMode::Dark);
    open(kestrin(), ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    shoot(QStringLiteral("main-frame-dark"));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::FramelessWindowHint));
}

TEST_F(FrameTest, MaximiseAndRestoreStoreTheStateAndSwapTheButton) {
    WindowButtons* buttons = frame->windowButtons();
    ASSERT_EQ(buttons->maximizeButton()->kind(), WindowButton::Kind::Maximize);
    buttons->maximizeButton()->click();
    EXPECT_EQ(preferences->getBool(QStringLiteral("windowMaximized")), true);
    EXPECT_TRUE(context->applicationNotifier().windowMaximized());
    EXPECT_EQ(buttons->maximizeButton()->kind(), WindowButton::Kind::Restore);
    buttons->maximizeButton()->click();
    EXPECT_EQ(preferences->getBool(QStringLiteral("windowMaximized")), false);
    EXPECT_EQ(buttons->maximizeButton()->kind(), WindowButton::Kind::Maximize);

    // Whoever changes the flag, the button follows.
    context->applicationNotifier().setWindowMaximized(true);
    EXPECT_EQ(buttons->maximizeButton()->kind(), WindowButton::Kind::Restore);
}

TEST(WindowButtonColours, HoverAndPressByKind) {
    using Kind = WindowButton::Kind;
    struct Case {
        Kind kind;
        bool hovered, pressed;
        QColor colour;
    };
    QColor hover(Qt::white), press(Qt::white);
    hover.setAlphaF(0.12);
    press.setAlphaF(0.38);
    for (const Case& c : {Case{Kind::Minimize, false, false, Qt::transparent}, Case{Kind::Maximize, true, false, hover},
                          Case{Kind::Restore, true, true, press}, Case{Kind::Close, false, false, Qt::transparent},
                          Case{Kind::Close, true, false, Qt::red}, Case{Kind::Close, true, true, QColor(0x8b, 0, 0)}})
        EXPECT_EQ(WindowButton::background(c.kind, c.hovered, c.pressed), c.colour)
            << static_cast<int>(c.kind) << c.hovered << c.pressed;
}

TEST_F(FrameTest, TheSpacesPolledFollowTheRegistryAtEveryChangeOfScreenWhileOnline) {
    BusinessApplication space = kestrin();
    space.url = QStringLiteral("k.example");
    space.status = 0;
    ASSERT_TRUE(host->registry->createBusinessApplication(space));
    network.report(true);
    open(space, ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    EXPECT_TRUE(context->services().pollingIds().state().isEmpty()) << "nothing is polled offline";

    network.report(false);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    EXPECT_EQ(context->services().pollingIds().state(), QStringList{QStringLiteral("k")});
}

TEST_F(FrameTest, ErrorViewsAreGivenTheirRetry) {
    QList<ContentRequest> requests;
    frame->setView(MainContent::KestrinForbidden, [&requests](const ContentRequest& request, QWidget* parent) {
        requests.append(request);
        return new QWidget(parent);
    });
    QList<ContentRetry> opened;
    frame->openRetry = [&opened](ContentRetry retry, const ContentRequest&) { opened.append(retry); };

    open(kestrin(), ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {false, LoadFailure(models::ForbidResultReason::UserDisabled)});
    ASSERT_EQ(requests.size(), 1);
    ASSERT_TRUE(requests[0].retry);
    requests[0].retry();
    EXPECT_EQ(loads[ApplicationType::PasswordKestrin], 2) << "the refusal's retry loads the space again";

    answer(ApplicationType::PasswordKestrin, {false, LoadFailure(state::kReconnecting)});
    ASSERT_EQ(requests.size(), 2);
    requests[1].retry();
    EXPECT_EQ(opened, QList<ContentRetry>{ContentRetry::ReconnectKestrin});

    open(kestrin(), ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {false, LoadFailure(state::kAnErrorOccured)});
    ASSERT_EQ(requests.size(), 3);
    EXPECT_FALSE(requests[2].retry) << "a server error has nothing to retry";
}

TEST_F(FrameTest, AnOpenSpaceShowsItsNavigationColumnBesideItsMainArea) {
    MainContentViews::install(*context, *frame, window.get());
    state::DesktopMainNavigationController& navigation = context->mainNavigation();

    open(kestrin(), ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    auto* business = qobject_cast<DesktopBusinessView*>(frame->currentContent());
    ASSERT_TRUE(business);
    EXPECT_EQ(business->navigation()->width(), DesktopMainNavigation::kOpenWidth);
    // The main area starts with the title tile of the vault on screen, none yet.
    ASSERT_TRUE(business->titleTile());
    EXPECT_TRUE(business->titleTile()->isVisible());
    EXPECT_EQ(business->titleTile()->title(), translate(QStringLiteral("Unknown vault")));
    // The labels of the main content keep the theme's colours: the navigation's label rule stays on the bars.
    EXPECT_FALSE(frame->middleContent()->styleSheet().contains(QStringLiteral("QLabel")));
    shoot(QStringLiteral("space-kestrin-column"));

    // The button beside the column switches it between open and slim, and the next space keeps the choice.
    business->navigationToggle()->click();
    EXPECT_TRUE(navigation.isSlimMenu());
    business->navigation()->rebuild();
    EXPECT_EQ(business->navigation()->width(), DesktopMainNavigation::kSlimWidth);

    DraevoApplication draevo;
    draevo.id = QStringLiteral("d");
    open(draevo, ApplicationType::Draevo);
    answer(ApplicationType::Draevo, {true, std::nullopt});
    auto* draevoView = qobject_cast<DesktopDraevoView*>(frame->currentContent());
    ASSERT_TRUE(draevoView);
    draevoView->navigationToggle()->click();
    EXPECT_FALSE(navigation.isSlimMenu());
    shoot(QStringLiteral("space-draevo-column"));
}
