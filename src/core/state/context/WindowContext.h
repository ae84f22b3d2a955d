#pragma once

#include "core/common/Family.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/enums/AppEnums.h"
#include "core/platform/LocalAuth.h"
#include "core/platform/OsLogon.h"
#include "core/services/business/AdminKeepAliveNotifier.h"
#include "core/services/business/BusinessTempAccessNotifier.h"
#include "core/services/business/GatewaySectionState.h"
#include "core/services/business/GlobalBusinessPollingIds.h"
#include "core/services/shared/DesktopBusinessEntriesRepository.h"
#include "core/state/context/DraevoNotificationState.h"
#include "core/state/context/FamilyNotifiers.h"
#include "core/state/context/TabsNotifier.h"
#include "core/state/lock/GlobalSettingsController.h"

#include <QObject>

#include <functional>
#include <memory>
#include <optional>

namespace tessary {
class AppLockStateNotifier;
class BiometricsHelper;
class MasterPasswordStore;
class SessionManagerNotifier;
class WindowsAuthHelper;
class HostServices;
class Scheduler;
class SharedPreferences;
class WindowServices;
}  // namespace tessary
namespace tessary::store {
class ObjectBoxService;
class StoreProviders;
class GroupModel;
}  // namespace tessary::store
namespace tessary::draevo {
class DraevoLoginAccessModel;
class DraevoLookups;
class DraevoVaultService;
class DraevoPrivateWebInstanceInfoModel;
class DraevoUsageProfileModel;
class DraevoUserService;
}  // namespace tessary::draevo
namespace tessary::quickaccess {
class TrayQuickAccessModel;
}
namespace tessary::services {
class BusinessNotifier;
class MenuIndexes;
class TessaryServices;
class UserServiceV3;
}  // namespace tessary::services

namespace tessary::state {

class ApplicationNotifier;
class ClipboardService;
class DraevoNotifier;
class DraevoUserModel;
class DraevoVaultModel;
class UsageProfileModel;
class VaultLoginPrompt;
class VaultPasswordPrompt;
class UserModel;
class VaultModel;
class DesktopMainNavigationController;
class DesktopMenuBarController;
class NetworkMonitor;
class OfflineNotifier;
class PlatformClipboard;

// The state of one window, for as long as the window lives: its services and their registry, the clipboard
// service, the application-wide notifiers and the families of per-entry, per-space and per-screen state.
// Every screen of the window is handed the same context; the main window and the quick-access window each
// build their own, so nothing is shared between them. There is no global: a test builds two side by side.
//
// The application-wide notifiers are made when the context is built, in one fixed order (below), and go in
// the reverse order when it goes. A notifier joins by a member of its own, made in `createNotifiers` at its
// place in that order and read through an accessor; it receives what it needs through its constructor.
class WindowContext : public QObject {
    Q_OBJECT

public:
    // The preference naming the PAM service of the account-password check.
    static QString accountPasswordServiceKey() { return QStringLiteral("accountPasswordService"); }

    // `clipboard`: the platform clipboard the window copies secrets to; `scheduler`: where the clipboard's
    // clearing timer runs (the event loop's by default); `network`: what the system says of the network (the
    // system's own reports when none is given).
    WindowContext(HostServices& host, store::ObjectBoxService& stores, PlatformClipboard& clipboard, QObject* window,
                  Scheduler* scheduler = nullptr, NetworkMonitor* network = nullptr);
    ~WindowContext() override;

    HostServices& host() { return host_; }
    SharedPreferences& preferences();
    WindowServices& services() { return *services_; }
    services::TessaryServices& registry();
    ClipboardService& clipboard() { return *clipboard_; }
    store::StoreProviders& storeProviders() { return *storeProviders_; }

    // ---- the app lock's state and the device's checks, made before any notifier ----
    WindowsAuthHelper& windowsAuth() { return *windowsAuth_; }
    BiometricsHelper& biometrics() { return *biometrics_; }
    AppLockStateNotifier& lockState() { return *lockState_; }
    MasterPasswordStore& passwords() { return *passwords_; }

    // ---- application-wide notifiers, in the order they are made ----
    UsageProfileModel& usageProfileModel() { return *usageProfile_; }
    VaultModel& vaultModel() { return *vaultModel_; }
    UserModel& userModel() { return *userModel_; }
    DraevoVaultModel& draevoVaultModel() { return *draevoVaultModel_; }
    DraevoUserModel& draevoUserModel() { return *draevoUserModel_; }
    draevo::DraevoPrivateWebInstanceInfoModel& draevoPrivateWebInstanceInfoModel() { return *draevoWebInstance_; }
    draevo::DraevoUsageProfileModel& draevoUsageProfileModel() { return *draevoUsageProfile_; }
    draevo::DraevoLoginAccessModel& draevoLoginAccessModel() { return *draevoLoginAccess_; }
    store::GroupModel& groupModel();
    services::BusinessNotifier& businessNotifier() { return *businessNotifier_; }
    DraevoNotifier& draevoNotifier() { return *draevoNotifier_; }
    OfflineNotifier& offlineNotifier() { return *offline_; }
    DesktopMenuBarController& menuBar() { return *menuBar_; }
    DesktopMainNavigationController& mainNavigation() { return *mainNavigation_; }
    ApplicationNotifier& applicationNotifier() { return *application_; }
    SessionManagerNotifier& sessionManager() { return *session_; }
    quickaccess::TrayQuickAccessModel& trayQuickAccessModel();
    GlobalSettingsController& globalSettingsController() { return *globalSettings_; }

    // The form asking a Draevo vault's own password: set by the window once its dialogs exist; unset, the
    // vault stays closed.
    std::function<QFuture<std::optional<QString>>(const models::DraevoVault&)> askVaultPassword;
    // The application-password dialog the lock settings open: set by the window once its dialogs exist;
    // unset, it answers false.
    decltype(GlobalSettingsController::Hooks::showMasterPasswordDialog) showMasterPasswordDialog;
    // The window's replacement for the vault-password prompt above (its own form over the navigation); the
    // context does not own it, and unset goes back to the prompt above.
    void setVaultPasswordPrompt(VaultPasswordPrompt* prompt);
    // The vault navigation's short notices and its confirmation question: set by the window once it shows
    // them; unset, notices are dropped and the question answers no.
    std::function<void(const QString& textKey, bool success)> showNavigationNotice;
    std::function<QFuture<bool>(const QString& title, const QString& text)> confirmNavigation;

    // ---- families ----
    services::AdminKeepAliveFamily& adminKeepAlive() { return adminKeepAlive_; }
    services::BusinessEntriesPollingNotifierFamily& businessEntriesPolling();
    services::GatewaySectionFamily& gatewaySections() { return *gatewaySections_; }
    using TempAccessFamily = Family<std::optional<QString>, services::BusinessTempAccessNotifier>;
    TempAccessFamily& businessTempAccess() { return *businessTempAccess_; }
    using RepositoryFamily = Family<models::kestrin::TreeType, services::DesktopBusinessEntriesRepository>;
    // The repository of a tree type, made with the vault view that watches it first.
    RepositoryFamily::Watcher watchDesktopBusinessEntriesRepository(models::kestrin::TreeType type,
                                                                    const services::DesktopVaultView& view);
    RepositoryFamily& desktopBusinessEntriesRepository() { return desktopRepositories_; }
    Family<std::optional<QString>, CachedEntry>& cachedEntry() { return *cachedEntry_; }
    Family<QString, DraevoPasswordConfigurationNotifier>& draevoPasswordConfiguration() {
        return draevoPasswordConfiguration_;
    }
    Family<QString, DesktopWebBasedSessionKeepAliveNotifier>& desktopWebBasedSessionKeepAlive() {
        return webSessionKeepAlive_;
    }
    GlobalDraevoPollingIds& globalDraevoPollingIds() { return draevoPollingIds_; }
    // The tabs of each space by its id, kept while the window lives so a space's tabs survive visits elsewhere.
    Family<QString, TabsNotifier>& tabs() { return tabs_; }
    Family<std::optional<QString>, DraevoAppNotifications>& notificationsByDraevoApp() {
        return notificationsByDraevoApp_;
    }

private:
    void createNotifiers();
    void createMainNavigation();

    HostServices& host_;
    store::ObjectBoxService& stores_;
    std::unique_ptr<ClipboardService> clipboard_;
    std::unique_ptr<store::StoreProviders> storeProviders_;
    std::unique_ptr<WindowServices> services_;

    // Families before the notifiers that use them.
    services::AdminKeepAliveFamily adminKeepAlive_;
    std::unique_ptr<services::GatewaySectionFamily> gatewaySections_;
    std::unique_ptr<TempAccessFamily> businessTempAccess_;
    RepositoryFamily desktopRepositories_{Lifetime::AutoDispose};
    std::unique_ptr<Family<std::optional<QString>, CachedEntry>> cachedEntry_;
    Family<QString, DraevoPasswordConfigurationNotifier> draevoPasswordConfiguration_;
    Family<QString, DesktopWebBasedSessionKeepAliveNotifier> webSessionKeepAlive_;
    Family<QString, TabsNotifier> tabs_;
    GlobalDraevoPollingIds draevoPollingIds_;
    Family<std::optional<QString>, DraevoAppNotifications> notificationsByDraevoApp_;

    // The platform layers of the app lock and the lock state, before every notifier that reads them.
    LinuxLocalAuth localAuth_;
    std::unique_ptr<PamOsLogon> osLogon_;
    std::unique_ptr<WindowsAuthHelper> windowsAuth_;
    std::unique_ptr<BiometricsHelper> biometrics_;
    std::unique_ptr<AppLockStateNotifier> lockState_;
    std::unique_ptr<MasterPasswordStore> passwords_;
    std::unique_ptr<NetworkMonitor> ownNetwork_;
    NetworkMonitor* network_ = nullptr;

    // The application-wide notifiers, declared in the order they are made, and what only they use. The
    // per-space memory comes before the space models, which keep a pointer to it from their start.
    std::unique_ptr<UsageProfileModel> usageProfile_;
    std::unique_ptr<ApplicationNotifier> application_;
    std::unique_ptr<UserModel> userModel_;
    std::unique_ptr<VaultModel> vaultModel_;
    std::unique_ptr<draevo::DraevoPrivateWebInstanceInfoModel> draevoWebInstance_;
    std::unique_ptr<draevo::DraevoUsageProfileModel> draevoUsageProfile_;
    std::unique_ptr<draevo::DraevoUserService> draevoLoginUsers_;
    std::unique_ptr<draevo::DraevoLoginAccessModel> draevoLoginAccess_;
    // The Draevo space models, once the Draevo users and usage profile they read exist.
    std::unique_ptr<draevo::DraevoVaultService> draevoVaults_;
    std::unique_ptr<VaultLoginPrompt> vaultPasswordPrompt_;
    std::unique_ptr<DraevoUserModel> draevoUserModel_;
    std::unique_ptr<DraevoVaultModel> draevoVaultModel_;
    std::unique_ptr<services::MenuIndexes> menuIndexes_;
    std::unique_ptr<services::BusinessNotifier> businessNotifier_;
    std::unique_ptr<DraevoNotifier> draevoNotifier_;
    std::unique_ptr<OfflineNotifier> offline_;
    std::unique_ptr<DesktopMenuBarController> menuBar_;
    // What the vault navigation uses of the Kestrin and Draevo services, for it alone.
    std::unique_ptr<services::UserServiceV3> navigationUsers_;
    std::unique_ptr<draevo::DraevoLookups> navigationLookups_;
    std::unique_ptr<DesktopMainNavigationController> mainNavigation_;
    std::unique_ptr<SessionManagerNotifier> session_;
    std::unique_ptr<GlobalSettingsController> globalSettings_;
};

}  // namespace tessary::state
