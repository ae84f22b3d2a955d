#include "core/state/context/WindowContext.h"

#include "core/common/Scheduler.h"
#include "core/host/HostServices.h"
#include "core/services/business/BusinessNotifier.h"
#include "core/services/business/MenuIndexes.h"
#include "core/services/business/UserServiceV3.h"
#include "core/services/draevo/DraevoLookups.h"
#include "core/services/draevo/DraevoSpaceModels.h"
#include "core/services/draevo/DraevoUserService.h"
#include "core/services/draevo/DraevoVaultService.h"
#include "core/services/shared/EntriesService.h"
#include "core/state/clipboard/ClipboardService.h"
#include "core/state/context/WindowServices.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/lock/BiometricsHelper.h"
#include "core/state/lock/MasterPasswordStore.h"
#include "core/state/lock/SessionManagerNotifier.h"
#include "core/state/lock/WindowsAuthHelper.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "core/state/navigation/VaultDownload.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/DraevoNotifier.h"
#include "core/state/space/DraevoUserModel.h"
#include "core/state/space/DraevoVaultModel.h"
#include "core/state/space/NetworkMonitor.h"
#include "core/state/space/OfflineNotifier.h"
#include "core/state/space/UsageProfileModel.h"
#include "core/state/space/UserModel.h"
#include "core/state/space/VaultModel.h"
#include "core/state/space/VaultPasswordPrompt.h"
#include "core/store/LocalDatabaseService.h"
#include "core/store/state/GroupModel.h"
#include "core/store/state/StoreProviders.h"

namespace tessary::state {

WindowContext::WindowContext(HostServices& host, store::ObjectBoxService& stores, PlatformClipboard& clipboard,
                             QObject* window, Scheduler* scheduler, NetworkMonitor* network)
    : host_(host),
      stores_(stores),
      clipboard_(std::make_unique<ClipboardService>(host.sharedPreferences, &host.policies, clipboard,
                                                    scheduler ? *scheduler : QtScheduler::shared())),
      // The groups are read through a group service of the group model's own, made when it first fetches.
      storeProviders_(std::make_unique<store::StoreProviders>(
          [this] { return services::GroupServiceV3(services_->business()).getAll(); })),
      services_(std::make_unique<WindowServices>(host, stores, window, storeProviders_->entryCacheNotifier(),
                                                 clipboard_.get())),
      gatewaySections_(std::make_unique<services::GatewaySectionFamily>(services_->business())),
      draevoPasswordConfiguration_(
          Lifetime::Kept,
          [](const QString& spaceId) { return std::make_unique<DraevoPasswordConfigurationNotifier>(spaceId); }),
      webSessionKeepAlive_(
          Lifetime::Kept,
          [](const QString& viewKey) { return std::make_unique<DesktopWebBasedSessionKeepAliveNotifier>(viewKey); }),
      tabs_(Lifetime::Kept, [](const QString& spaceId) { return std::make_unique<TabsNotifier>(spaceId); }),
      notificationsByDraevoApp_(Lifetime::AutoDispose, [this](const std::optional<QString>& spaceId) {
          return std::make_unique<DraevoAppNotifications>(draevoPollingIds_, spaceId);
      }) {
    services::BusinessContext& business = services_->business();
    businessTempAccess_ =
        std::make_unique<TempAccessFamily>(Lifetime::AutoDispose, [&business](const std::optional<QString>& entryId) {
            return std::make_unique<services::BusinessTempAccessNotifier>(business, entryId.value_or(QString()));
        });
    store::EntryCacheNotifier& cache = storeProviders_->entryCacheNotifier();
    cachedEntry_ = std::make_unique<Family<std::optional<QString>, CachedEntry>>(
        Lifetime::AutoDispose,
        [&cache](const std::optional<QString>& id) { return std::make_unique<CachedEntry>(cache, id); });
    if (!network) {
        ownNetwork_ = std::make_unique<SystemNetworkMonitor>();
        network = ownNetwork_.get();
    }
    network_ = network;
    createNotifiers();
}

// The app lock's platform layers and lock state are made first, as every later notifier may read the lock;
// then the usage profile and the per-space memory (ApplicationNotifier), which the space models point to
// from their start, then the user model the vault model reads. The Draevo user and vault models come after
// the Draevo users and usage profile they are given.
// The application-wide notifiers in their fixed order. The whole order, with the ones made here today:
//   VaultModel (made), AppModel, DraevoVaultModel (made), ReportsModel, UserModel (made), DraevoUserModel (made),
//   DraevoPrivateWebInstanceInfoModel (made), DraevoUsageProfileModel (made), DraevoLoginAccessModel (made),
//   GroupModel (made), BusinessNotifier (made), DraevoNotifier (made), OfflineNotifier (made),
//   BusinessDashboardController, DesktopTreeViewController, the shared sections of the entry forms (MoreSettings,
//   GeneralAdvanced, VPNTunnelGateway, SessionRecording, Assets, Reference, Hardware, Location, Contact, Purchase, the
//   RDP sections, SecurityQuestions), DesktopMenuBarController (made), the message list and send controllers,
//   MobileSettingsAutofillController, DesktopMainNavigationController (made), ApplicationNotifier,
//   SessionManagerNotifier (made), TrayQuickAccessModel (made, with the services), TrayNotifier,
//   GlobalSettingsController (made), DraevoActionsNotifier, AssignedLicenseNotifier, DesktopSearchController,
//   DraevoDashboardController, OtpSelectorItemNotifier, FormItemsNotifier, DesktopDraevoSendMessageController,
//   VaultPasswordFormController, MobileMenuController.
// A notifier added later is made at its own place in this function, as a member declared at the same place
// in the header (so it goes in the reverse order), with an accessor; what it needs it gets through its
// constructor, from the services or from notifiers made before it. Services a notifier makes for itself
// belong to it alone, not to the registry.
void WindowContext::createNotifiers() {
    // The app lock's platform layers and state come first: notifiers made below read the lock.
    SharedPreferences& preferences = host_.sharedPreferences;
    osLogon_ = std::make_unique<PamOsLogon>(
        preferences.getString(accountPasswordServiceKey()).value_or(PamOsLogon::defaultServiceName()));
    PolicyManager* policies = &host_.policies;
    windowsAuth_ = std::make_unique<WindowsAuthHelper>(
        localAuth_, *osLogon_, [policies] { return policies->cachedFlag(Policies::forceWindowsHello); });
    biometrics_ = std::make_unique<BiometricsHelper>(preferences, localAuth_);
    lockState_ = std::make_unique<AppLockStateNotifier>(preferences);
    passwords_ = std::make_unique<MasterPasswordStore>(host_.secureStorage);

    // The space models keep where the user was in each space and the usage profile from their start, so
    // those two come first. The space shown is the menu bar's (none until it exists).
    usageProfile_ = std::make_unique<UsageProfileModel>();
    UsageProfileModel* usageProfile = usageProfile_.get();
    services_->business().usageProfileChanged = [usageProfile](const QString&, int code) {
        usageProfile->updateSystemProfile(UsageProfileModel::fromCode(code));
    };
    application_ = std::make_unique<ApplicationNotifier>(
        [this]() -> std::optional<QString> { return menuBar_ ? menuBar_->currentSpaceId() : std::nullopt; });
    HostServices* host = &host_;
    const auto selectedSpace = [host]() -> std::optional<QString> {
        const auto selected = host->registry->getSelectedApplicationContext();
        return selected ? selected->id : std::nullopt;
    };
    WindowServices* services = services_.get();
    const auto isOffline = [services] { return services->isOffline(); };
    userModel_ = std::make_unique<UserModel>(
        UserModel::Dependencies{services_->business(), &stores_, isOffline,
                                [services] { return services->registry().isPersonal(); }, selectedSpace, usageProfile});
    vaultModel_ = std::make_unique<VaultModel>(VaultModel::Dependencies{
        services_->business(),
        &stores_,
        *userModel_,
        isOffline,
        [services] { return services->registry().isDraevo(); },
        selectedSpace,
        [this] { return businessNotifier_ ? businessNotifier_->systemSettings() : std::nullopt; },
        application_.get(),
        {}});

    // Draevo private instance information, over the window's Draevo server information.
    draevoWebInstance_ = std::make_unique<draevo::DraevoPrivateWebInstanceInfoModel>(services_->draevoServer());
    draevoUsageProfile_ = std::make_unique<draevo::DraevoUsageProfileModel>();
    draevoLoginUsers_ =
        std::make_unique<draevo::DraevoUserService>(services_->draevoEnvironment(), services_->draevoRequests());
    draevoLoginAccess_ = std::make_unique<draevo::DraevoLoginAccessModel>(
        services_->draevoEnvironment(), *draevoLoginUsers_, services_->draevoTokens());
    // The Draevo space models. The vault model reads the notifier made further on through the context.
    draevoVaults_ = std::make_unique<draevo::DraevoVaultService>(
        services_->draevoEnvironment(), services_->draevoRequests(), services_->draevoTokens());
    vaultPasswordPrompt_ = std::make_unique<VaultLoginPrompt>(
        *draevoVaults_,
        [this](const models::DraevoVault& vault) {
            return askVaultPassword ? askVaultPassword(vault) : QtFuture::makeReadyFuture(std::optional<QString>());
        },
        this);
    draevoUserModel_ = std::make_unique<DraevoUserModel>(DraevoUserModel::Dependencies{
        services_->draevoServer(), *draevoLoginUsers_, draevoUsageProfile_.get(), &stores_, isOffline});
    DraevoVaultModel::Dependencies draevoVaults{services_->draevoEnvironment(), services_->draevoRequests(),
                                                services_->draevoTokens(), services_->draevoServer()};
    draevoVaults.stores = &stores_;
    draevoVaults.isOffline = isOffline;
    draevoVaults.currentSpaceId = selectedSpace;
    draevoVaults.dataSourceSettings = [this]() -> std::optional<models::DataSourceSettings> {
        return draevoNotifier_ ? draevoNotifier_->dataSourceSettings() : std::nullopt;
    };
    draevoVaults.userEntity = [this] { return draevoUserModel_->userEntity(); };
    draevoVaults.navigateToMenuIndex = [this](models::MenuIndex index) {
        if (draevoNotifier_)
            draevoNotifier_->navigateToMenuIndex(index);
    };
    draevoVaults.applicationState = application_.get();
    draevoVaults.passwordPrompt = vaultPasswordPrompt_.get();
    draevoVaultModel_ = std::make_unique<DraevoVaultModel>(std::move(draevoVaults));
    storeProviders_->groupModel();
    // The menu index follows the space the window shows (none while the menu bar is being made).
    menuIndexes_ = std::make_unique<services::MenuIndexes>(adminKeepAlive_, [this]() -> std::optional<QString> {
        return menuBar_ ? menuBar_->currentSpaceId() : std::nullopt;
    });
    // The menu index is remembered in the current space's state, once that state holder exists.
    businessNotifier_ = std::make_unique<services::BusinessNotifier>(*menuIndexes_, [this](models::MenuIndex index) {
        if (application_)
            application_->setCurrentAppStateMenuIndex(index);
    });
    // The Draevo state holder loads vault entries through the window's entries facade.
    services::EntriesService* entries = &services_->entries();
    draevoNotifier_ = std::make_unique<DraevoNotifier>(DraevoNotifier::Dependencies{
        services_->draevoServer(), *services_->registry().draevoServices.entriesService,
        [entries](const QString& vaultId, const services::GetAllOptions& options) {
            return entries->getAll(vaultId, options);
        },
        nullptr, menuIndexes_.get(), application_.get(), [this] { return draevoVaultModel_->currentVault(); }});
    // Offline: polling and tokens follow it; a locked app re-reads its lock, an unlocked one rebuilds its
    // content. From here on it is the window's one answer to "offline now?".
    OfflineNotifier::Hooks offlineHooks =
        OfflineNotifier::pollingAndTokens(services_->pollingIds(), services_->tokens(), *host_.registry);
    offlineHooks.reloadLockState = [this] { lockState_->setLockApp(); };
    // The same screen is loaded again for the new state.
    offlineHooks.reloadMainContent = [this] {
        if (menuBar_)
            menuBar_->setCurrentApplicationType(menuBar_->currentApplicationType());
    };
    offline_ = std::make_unique<OfflineNotifier>(preferences, *network_, std::move(offlineHooks));
    OfflineNotifier* offline = offline_.get();
    services_->offlineSource = [offline] { return offline->isOffline(); };
    offline_->applyStoredChoice();
    offline_->followNetwork();
    DesktopMenuBarController::Hooks menuHooks;
    menuHooks.addAppState = [this](const QList<BusinessApplication>& kestrin, const QList<DraevoApplication>& draevo) {
        application_->addAppState(kestrin, draevo);
    };
    // Leaving a Kestrin space while its administration page shows ends that page's keep-alive.
    menuHooks.leaveAdministration = [this](const QString& spaceId) {
        if (businessNotifier_->menuIndex() == models::MenuIndex::administration)
            adminKeepAlive_.notifier(spaceId).onDesktopAdminDisposed();
    };
    menuBar_ = std::make_unique<DesktopMenuBarController>(*host_.registry, preferences, std::move(menuHooks));
    DesktopMenuBarController* menuBar = menuBar_.get();
    createMainNavigation();
    session_ = std::make_unique<SessionManagerNotifier>(preferences, *lockState_);
    // The quick-access model is made with the window's services, which feed it.
    trayQuickAccessModel();
    GlobalSettingsController::Hooks settingsHooks;
    settingsHooks.showMasterPasswordDialog = [this](models::MasterPasswordAction action, bool windowsCredentials) {
        if (showMasterPasswordDialog)
            return showMasterPasswordDialog(action, windowsCredentials);
        return QtFuture::makeReadyFuture(false);
    };
    settingsHooks.checkBiometrics = [menuBar] { menuBar->checkBiometrics(); };
    globalSettings_ = std::make_unique<GlobalSettingsController>(preferences, *windowsAuth_, session_.get(),
                                                                 std::move(settingsHooks));
}

// The vault navigation over the space models made above; the entries facade tells it when a vault's
// offline copy changed.
void WindowContext::createMainNavigation() {
    WindowServices* services = services_.get();
    store::ObjectBoxService* stores = &stores_;
    navigationUsers_ = std::make_unique<services::UserServiceV3>(services_->business());
    navigationLookups_ =
        std::make_unique<draevo::DraevoLookups>(services_->draevoEnvironment(), services_->draevoRequests());
    DesktopMainNavigationController::Dependencies deps;
    deps.vaults = vaultModel_.get();
    deps.users = userModel_.get();
    deps.draevoVaults = draevoVaultModel_.get();
    deps.isOffline = [services] { return services->isOffline(); };
    deps.groups = [this] { return groupModel().getAll(false, services_->isOffline()); };
    deps.saveUserSettings = [this](const QString& userId, const models::UserSettings& settings) {
        return navigationUsers_->updateSettings(userId, settings);
    };
    draevo::DraevoVaultService* draevoVaults = draevoVaults_.get();
    deps.draevoFavorites = [draevoVaults] { return draevoVaults->getFavorites(); };
    deps.setDraevoFavorite = [draevoVaults](const QString& vaultId, bool favorite) {
        return favorite ? draevoVaults->addFavoriteVault(vaultId) : draevoVaults->removeFavoriteVault(vaultId);
    };
    deps.vaultLogin = [draevoVaults](const QString& vaultId, const QString& password) {
        return draevoVaults->login(vaultId, password);
    };
    deps.draevoUser = [this] { return QtFuture::makeReadyFuture(draevoUserModel_->userEntity()); };
    deps.dataSourceSettings = [this] { return QtFuture::makeReadyFuture(draevoNotifier_->dataSourceSettings()); };
    deps.draevoWebSettings = [this] { return draevoLoginUsers_->getUserWebSettings(); };
    deps.saveDraevoWebSettings = [this](const Json& settings) {
        return navigationLookups_->updateUserWebSettings(settings);
    };
    deps.downloadEntries = makeVaultDownload(
        services_->entries(), stores_, [services] { return services->isOffline(); },
        [services] { return services->registry().isDraevo(); });
    deps.putVault = [stores](const models::Vault& vault) { store::LocalDatabaseService(*stores).putVault(vault); };
    deps.putDraevoVault = [stores](const models::DraevoVault& vault) {
        store::LocalDatabaseService(*stores).putDraevoVault(vault);
    };
    deps.notice = [this](const QString& textKey, bool success) {
        if (showNavigationNotice)
            showNavigationNotice(textKey, success);
    };
    deps.confirm = [this](const QString& title, const QString& text) {
        return confirmNavigation ? confirmNavigation(title, text) : QtFuture::makeReadyFuture(false);
    };
    deps.preferences = &host_.sharedPreferences;
    mainNavigation_ = std::make_unique<DesktopMainNavigationController>(std::move(deps));
    DesktopMainNavigationController* navigation = mainNavigation_.get();
    services::EntriesServiceHooks& hooks = services_->entries().hooks();
    hooks.syncBusinessVault = [navigation](const models::Vault& vault) { navigation->syncBusinessVaults(vault); };
    hooks.syncDraevoVault = [navigation](const models::DraevoVault& vault) { navigation->syncDraevoVaults(vault); };
}

void WindowContext::setVaultPasswordPrompt(VaultPasswordPrompt* prompt) {
    draevoVaultModel_->setPasswordPrompt(prompt ? prompt : vaultPasswordPrompt_.get());
}

// Members go in the reverse order of their declaration: the notifiers first, newest first, then the families,
// then the services they were made over.
WindowContext::~WindowContext() = default;

SharedPreferences& WindowContext::preferences() {
    return host_.sharedPreferences;
}

services::TessaryServices& WindowContext::registry() {
    return services_->registry();
}

store::GroupModel& WindowContext::groupModel() {
    return storeProviders_->groupModel();
}

quickaccess::TrayQuickAccessModel& WindowContext::trayQuickAccessModel() {
    return services_->quickAccess();
}

services::BusinessEntriesPollingNotifierFamily& WindowContext::businessEntriesPolling() {
    return services_->pollingFamily();
}

WindowContext::RepositoryFamily::Watcher WindowContext::watchDesktopBusinessEntriesRepository(
    models::kestrin::TreeType type, const services::DesktopVaultView& view) {
    return desktopRepositories_.watch(type, [this, type, &view] {
        return std::make_unique<services::DesktopBusinessEntriesRepository>(services_->registry(), services_->entries(),
                                                                            view, &host_.telemetry, type);
    });
}

}  // namespace tessary::state
