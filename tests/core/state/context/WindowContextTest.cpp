#include "core/host/AppUtils.h"
#include "core/host/HostServices.h"
#include "core/host/SharedPreferences.h"
#include "core/quickaccess/TrayQuickAccessModel.h"
#include "core/services/business/BusinessNotifier.h"
#include "core/services/shared/EntriesService.h"
#include "core/services/shared/TessaryServices.h"
#include "core/state/clipboard/ClipboardService.h"
#include "core/state/clipboard/PlatformClipboard.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/SessionManagerNotifier.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/DraevoNotifier.h"
#include "core/state/space/DraevoUserModel.h"
#include "core/state/space/DraevoVaultModel.h"
#include "core/state/space/OfflineNotifier.h"
#include "core/state/space/UsageProfileModel.h"
#include "core/state/space/UserModel.h"
#include "core/state/space/VaultModel.h"
#include "core/store/ObjectBoxService.h"
#include "core/store/state/StoreProviders.h"
#include "support/Await.h"
#include "support/FakeNetworkMonitor.h"
#include "support/FakeScheduler.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace tessary;
using state::WindowContext;

namespace {

class TestClipboard : public state::PlatformClipboard {
public:
    void setText(const QString& text, bool) override { held = text; }
    QString text() const override { return held; }
    void clear() override { held.clear(); }
    QString held;
};

// Host services and stores in a temporary folder, and a window context over them built on demand.
struct Host {
    Host() : preferences(folder.filePath(QStringLiteral("preferences.json"))) {
        HostSettings settings;
        settings.supportFolder = folder.path();
        settings.telemetryFolder = folder.filePath(QStringLiteral("telemetry"));
        settings.policyFolder = folder.filePath(QStringLiteral("policies"));
        host = std::make_unique<HostServices>(preferences, settings);
        host->registry->open();
        stores = std::make_unique<store::ObjectBoxService>(folder.path());
    }
    std::unique_ptr<WindowContext> window() {
        return std::make_unique<WindowContext>(*host, *stores, clipboard, nullptr, &clock, &network);
    }
    void setLocked(bool locked) {
        AppUtils utils(preferences);
        LockingOptions options = utils.getLockingOptions();
        options.usePIN = true;
        options.appIsLocked = locked;
        utils.setLockingOptions(options);
    }

    QTemporaryDir folder;
    SharedPreferences preferences;
    std::unique_ptr<HostServices> host;
    std::unique_ptr<store::ObjectBoxService> stores;
    TestClipboard clipboard;
    test::FakeScheduler clock;
    test::FakeNetworkMonitor network;
};

models::DecryptedEntry entryNamed(const QString& id, const QString& name) {
    models::DecryptedEntry entry;
    entry.id = id;
    entry.parentVaultName = name;
    return entry;
}

}  // namespace

TEST(WindowContext, TwoWindowsShareNoRegistryFlagNotifierOrFamilyElement) {
    Host host;
    auto main = host.window();
    auto quickAccess = host.window();

    EXPECT_NE(&main->registry(), &quickAccess->registry());
    main->registry().setIsDraevo(true);
    EXPECT_TRUE(main->registry().isDraevo());
    EXPECT_FALSE(quickAccess->registry().isDraevo()) << "a flag set in one window does not show in the other";
    quickAccess->registry().setIsPersonal(true);
    EXPECT_TRUE(main->registry().isDraevo());

    EXPECT_NE(&main->clipboard(), &quickAccess->clipboard());
    EXPECT_NE(&main->businessNotifier(), &quickAccess->businessNotifier());
    EXPECT_NE(&main->groupModel(), &quickAccess->groupModel());
    EXPECT_NE(&main->trayQuickAccessModel(), &quickAccess->trayQuickAccessModel());
    EXPECT_NE(&main->draevoUsageProfileModel(), &quickAccess->draevoUsageProfileModel());
    EXPECT_NE(&main->storeProviders().entryCacheNotifier(), &quickAccess->storeProviders().entryCacheNotifier());
    EXPECT_NE(&main->offlineNotifier(), &quickAccess->offlineNotifier());
    EXPECT_NE(&main->menuBar(), &quickAccess->menuBar());
    EXPECT_NE(&main->usageProfileModel(), &quickAccess->usageProfileModel());
    EXPECT_NE(&main->userModel(), &quickAccess->userModel());
    EXPECT_NE(&main->vaultModel(), &quickAccess->vaultModel());
    EXPECT_NE(&main->draevoVaultModel(), &quickAccess->draevoVaultModel());
    EXPECT_NE(&main->draevoUserModel(), &quickAccess->draevoUserModel());
    EXPECT_NE(&main->draevoNotifier(), &quickAccess->draevoNotifier());
    EXPECT_NE(&main->applicationNotifier(), &quickAccess->applicationNotifier());
    EXPECT_NE(&main->lockState(), &quickAccess->lockState());
    EXPECT_NE(&main->sessionManager(), &quickAccess->sessionManager());
    EXPECT_NE(&main->windowsAuth(), &quickAccess->windowsAuth());
    EXPECT_NE(&main->biometrics(), &quickAccess->biometrics());
    EXPECT_NE(&main->passwords(), &quickAccess->passwords());
    EXPECT_NE(&main->globalSettingsController(), &quickAccess->globalSettingsController());

    const QString space = QStringLiteral("space-1");
    EXPECT_NE(&main->adminKeepAlive().notifier(space), &quickAccess->adminKeepAlive().notifier(space));
    EXPECT_NE(&main->draevoPasswordConfiguration().get(space), &quickAccess->draevoPasswordConfiguration().get(space));
    EXPECT_NE(&main->businessEntriesPolling().notifier(space), &quickAccess->businessEntriesPolling().notifier(space));
}

TEST(WindowContext, EveryReaderOfOneWindowFindsTheSameInstances) {
    Host host;
    auto window = host.window();

    // The registry's groups hold the window's own services.
    services::TessaryServices& registry = window->registry();
    EXPECT_EQ(registry.sharedServices.clipboardService, &window->clipboard());
    EXPECT_EQ(registry.sharedServices.entriesService, &window->services().entries());
    EXPECT_NE(registry.draevoServices.entriesService, nullptr);
    EXPECT_NE(registry.draevoServices.serverInformationService, nullptr);
    EXPECT_NE(registry.draevoServices.handbookPageService, nullptr);
    EXPECT_NE(registry.businessServices.entriesService, nullptr);
    EXPECT_NE(registry.businessServices.attachmentsService, nullptr);
    EXPECT_EQ(&window->services().entryCache(), &window->storeProviders().entryCacheNotifier());
    EXPECT_EQ(&window->groupModel(), &window->storeProviders().groupModel());
    EXPECT_EQ(&window->trayQuickAccessModel(), &window->services().quickAccess());
    // Made at window start, not on first use.
    EXPECT_TRUE(window->storeProviders().createdProviders().contains(QStringLiteral("groupModelProvider")));

    // Families hand out one element per key for as long as it is watched.
    const QString entryId = QStringLiteral("entry-1");
    auto firstWatch = window->businessTempAccess().watch(entryId);
    auto secondWatch = window->businessTempAccess().watch(entryId);
    EXPECT_EQ(firstWatch.get(), secondWatch.get());
    EXPECT_EQ(firstWatch->entryId(), entryId);
    EXPECT_EQ(&window->gatewaySections().state(std::nullopt), &window->gatewaySections().state(std::nullopt));
}

TEST(WindowContext, CachedEntryFollowsTheWindowsEntryCache) {
    Host host;
    auto window = host.window();
    store::EntryCacheNotifier& cache = window->storeProviders().entryCacheNotifier();
    const QString id = QStringLiteral("entry-1");

    auto watched = window->cachedEntry().watch(id);
    auto absent = window->cachedEntry().watch(std::nullopt);
    EXPECT_FALSE(watched->value());
    int changes = 0;
    QObject::connect(watched.get(), &state::CachedEntry::changed, [&changes] { ++changes; });

    cache.setEntry(id, entryNamed(id, QStringLiteral("Router")));
    ASSERT_TRUE(watched->value());
    EXPECT_EQ(watched->value()->parentVaultName, QStringLiteral("Router"));
    cache.setEntry(QStringLiteral("entry-2"), entryNamed(QStringLiteral("entry-2"), QStringLiteral("Other")));
    EXPECT_EQ(changes, 1) << "another entry's change is no change of this one";
    cache.removeEntry(id);
    EXPECT_FALSE(watched->value());
    EXPECT_EQ(changes, 2);
    EXPECT_FALSE(absent->value());

    // Auto-dispose: once nobody watches, the next read starts again from the cache.
    watched.reset();
    EXPECT_FALSE(window->cachedEntry().contains(id));
}

TEST(WindowContext, KeepAliveHandlesOfEmbeddedSessionsAreKeptPerView) {
    Host host;
    auto window = host.window();
    auto& family = window->desktopWebBasedSessionKeepAlive();
    auto& view = family.get(QStringLiteral("view-1"));
    const QString handle = view.state().keepAliveId;
    EXPECT_FALSE(handle.isEmpty());
    EXPECT_EQ(family.get(QStringLiteral("view-1")).state().keepAliveId, handle);
    EXPECT_NE(family.get(QStringLiteral("view-2")).state().keepAliveId, handle);
    view.renew();
    EXPECT_NE(view.state().keepAliveId, handle);
}

TEST(WindowContext, EachSpaceKeepsItsTabsWhileNobodyWatches) {
    Host host;
    auto window = host.window();
    auto& tabs = window->tabs();
    EXPECT_EQ(tabs.lifetime(), state::Lifetime::Kept);
    tabs.get(QStringLiteral("space-1"))
        .buildSpaceTab(nullptr, QStringLiteral("session"), QStringLiteral("Session"), state::TabType::Session);
    { auto watcher = tabs.watch(QStringLiteral("space-1")); }
    EXPECT_EQ(tabs.get(QStringLiteral("space-1")).state().spaceTabs.size(), 2);
    EXPECT_EQ(tabs.get(QStringLiteral("space-2")).state().spaceTabs.size(), 1);
    EXPECT_EQ(tabs.get(QStringLiteral("space-2")).spaceId(), QStringLiteral("space-2"));
}

TEST(WindowContext, CopiesOfTheWindowGoThroughItsClipboardService) {
    Host host;
    host.preferences.setBool(QStringLiteral("removeSensitiveFromKeyboard"), true);
    host.preferences.setInt(QStringLiteral("clipboardTimer"), 0);
    auto window = host.window();
    window->registry().sharedServices.clipboardService->copySecret(QStringLiteral("secret"));
    EXPECT_EQ(host.clipboard.held, QStringLiteral("secret"));
    host.clock.advance(30000);
    EXPECT_TRUE(host.clipboard.held.isEmpty());
}

TEST(WindowContext, NotificationsOfADraevoSpaceFollowItsControllerOnlyWhenPolled) {
    Host host;
    auto window = host.window();
    const QString polled = QStringLiteral("draevo-1");
    window->globalDraevoPollingIds().setState({polled});

    models::UserNotification note;
    note.id = QStringLiteral("n-1");
    const QList<models::UserNotification> list{note};

    // Not polled: an empty list at once, whatever a controller would say.
    auto quiet = window->notificationsByDraevoApp().watch(QStringLiteral("draevo-2"));
    ASSERT_TRUE(quiet->notifications());
    EXPECT_TRUE(quiet->notifications()->isEmpty());
    quiet->takeControllerState(list);
    EXPECT_TRUE(quiet->notifications()->isEmpty());
    auto absent = window->notificationsByDraevoApp().watch(std::nullopt);
    EXPECT_FALSE(absent->isPolled());

    // Polled: loading, then the controller's list (kept while it refreshes), then its error.
    auto followed = window->notificationsByDraevoApp().watch(polled);
    EXPECT_TRUE(followed->isLoading());
    int changes = 0;
    QObject::connect(followed.get(), &state::DraevoAppNotifications::changed, [&changes] { ++changes; });
    followed->takeControllerState(list);
    followed->takeControllerState(list, QStringLiteral("refresh failed"));
    ASSERT_TRUE(followed->notifications());
    EXPECT_EQ(followed->notifications()->size(), 1);
    EXPECT_EQ(changes, 1) << "a refresh that still holds the list changes nothing";
    followed->takeControllerState(std::nullopt, QStringLiteral("unreachable"));
    EXPECT_EQ(followed->error(), QStringLiteral("unreachable"));
    EXPECT_FALSE(followed->notifications());

    // The polled set is read when the element is made: a space that joins it shows with the next element.
    window->globalDraevoPollingIds().setState({polled, QStringLiteral("draevo-2")});
    EXPECT_FALSE(quiet->isPolled());
    quiet.reset();
    EXPECT_TRUE(window->notificationsByDraevoApp().watch(QStringLiteral("draevo-2"))->isPolled());
}

TEST(WindowContext, TheOfflineNotifierIsTheWindowsOneAnswerToOffline) {
    Host host;
    auto window = host.window();
    int reloads = 0;
    window->menuBar().hooks().loadView = [&reloads](ApplicationType type) {
        EXPECT_EQ(type, ApplicationType::Startup) << "the same screen loads again";
        ++reloads;
    };

    // The window's services stop reading their own flag: the notifier answers.
    window->services().offline = true;
    EXPECT_FALSE(window->services().isOffline());
    host.network.report(true);
    EXPECT_TRUE(window->offlineNotifier().isOffline());
    EXPECT_TRUE(window->services().isOffline());
    EXPECT_EQ(reloads, 0) << "nothing is rebuilt while there is no network";

    host.network.report(false);
    EXPECT_FALSE(window->services().isOffline());
    EXPECT_EQ(reloads, 1) << "an unlocked window rebuilds its content when the network is back";
}

TEST(WindowContext, ALockStoredMeanwhileReachesTheWindowOnTheNextNetworkChange) {
    Host host;
    auto window = host.window();
    int reloads = 0;
    window->menuBar().hooks().loadView = [&reloads](ApplicationType type) {
        EXPECT_EQ(type, ApplicationType::Startup) << "the same screen loads again";
        ++reloads;
    };
    bool heard = false;
    QObject::connect(&window->lockState(), &AppLockStateNotifier::lockedChanged,
                     [&heard](bool locked) { heard = locked; });
    ASSERT_FALSE(window->lockState().isLocked());

    host.setLocked(true);
    host.network.report(true);
    host.network.report(false);
    EXPECT_TRUE(window->lockState().isLocked());
    EXPECT_TRUE(heard);
    EXPECT_EQ(reloads, 0) << "a locked window keeps its lock screen in front";
}

TEST(WindowContext, TheMenuIndexIsRememberedInTheCurrentSpacesStateByEitherEdition) {
    Host host;
    auto window = host.window();
    BusinessApplication kestrin;
    kestrin.id = QStringLiteral("space-1");
    DraevoApplication draevo;
    draevo.id = QStringLiteral("space-2");
    window->applicationNotifier().addAppState({kestrin}, {draevo});

    window->menuBar().setCurrentApplication(kestrin);
    window->businessNotifier().navigateToMenuIndex(models::MenuIndex::vaults);
    window->menuBar().setCurrentApplication(draevo);
    window->draevoNotifier().navigateToMenuIndex(models::MenuIndex::userVault);
    const state::AppState* first = window->applicationNotifier().getAppStateBySpaceId(kestrin.id);
    const state::AppState* second = window->applicationNotifier().getAppStateBySpaceId(draevo.id);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->menuIndex, models::MenuIndex::vaults);
    EXPECT_EQ(second->menuIndex, models::MenuIndex::userVault);
}

TEST(WindowContext, AUsageProfileASpaceBringsReachesTheWindowsModelOnly) {
    Host host;
    auto main = host.window();
    auto quickAccess = host.window();
    ASSERT_TRUE(main->services().business().usageProfileChanged);
    main->services().business().usageProfileChanged(QStringLiteral("space-1"), 2);
    EXPECT_EQ(main->usageProfileModel().systemProfile(), state::UsageProfileModel::fromCode(2));
    EXPECT_EQ(quickAccess->usageProfileModel().systemProfile(), std::nullopt);
}

TEST(WindowContext, EachWindowHasItsOwnVaultNavigationThatItsEntriesFacadeKeepsInformed) {
    Host host;
    auto first = host.window();
    auto second = host.window();
    EXPECT_NE(&first->mainNavigation(), &second->mainNavigation());

    // The facade reports offline copies written or dropped to the navigation of its own window.
    services::EntriesServiceHooks& hooks = first->services().entries().hooks();
    ASSERT_TRUE(hooks.syncBusinessVault);
    ASSERT_TRUE(hooks.syncDraevoVault);
    int changes = 0;
    QObject::connect(&first->mainNavigation(), &state::DesktopMainNavigationController::changed, [&] { ++changes; });
    int otherChanges = 0;
    QObject::connect(&second->mainNavigation(), &state::DesktopMainNavigationController::changed,
                     [&] { ++otherChanges; });
    first->mainNavigation().setSearchText(QStringLiteral("a"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(otherChanges, 0);

    // The developer switch asks through the window's question and tells through its notices; unset, the
    // question answers no and nothing changes.
    const auto tapUntilAsked = [&] {
        for (int tap = 0; tap < state::DesktopMainNavigationController::kDevModeTaps; ++tap)
            EXPECT_TRUE(test::await(first->mainNavigation().toggledevMode()));
    };
    const auto developerOn = [&] { return host.preferences.getBool(QStringLiteral("devActivated")).value_or(false); };
    tapUntilAsked();
    EXPECT_FALSE(developerOn());
    QStringList notices;
    first->confirmNavigation = [](const QString&, const QString&) { return QtFuture::makeReadyFuture(true); };
    first->showNavigationNotice = [&](const QString& key, bool success) {
        notices << (success ? "ok:" : "fail:") + key;
    };
    tapUntilAsked();
    EXPECT_TRUE(developerOn());
    EXPECT_EQ(notices, QStringList{QStringLiteral("ok:Developer options are now enabled!")});
}
