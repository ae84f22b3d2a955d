#include "app/StartupServices.h"

#include "core/host/AppPaths.h"
#include "core/host/LogHelper.h"
#include "core/host/StartupKeys.h"
#include "core/host/WindowGeometry.h"
#include "core/services/business/AuthServiceV3.h"
#include "core/services/business/UserServiceV3.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/OfflineNotifier.h"

#include "ui/kit/Notices.h"
#include "ui/kit/Theme.h"

#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPointer>
#include <QSaveFile>
#include <QScreen>
#include <QStandardPaths>

namespace tessary {

LinuxStartupServices::LinuxStartupServices(SharedPreferences& preferences, HostSettings settings)
    : host_(std::make_unique<HostServices>(preferences, std::move(settings))) {
    store::StoreEnvironment environment;
    HostServices* host = host_.get();
    environment.selectedSpaceId = [host]() -> std::optional<QString> {
        const auto selected = host->registry->getSelectedApplicationContext();
        return selected ? selected->id : std::nullopt;
    };
    environment.cacheKey = [host] { return StartupKeys::draevoKey(host->secureStorage); };
    environment.selectedUserId = [host]() -> std::optional<QString> {
        const auto selected = host->registry->getSelectedApplicationContext();
        return selected ? selected->userID : std::nullopt;
    };
    stores_ = std::make_unique<store::ObjectBoxService>(supportFolder(), std::move(environment));
    // A space the configuration import creates gets its store at once.
    host_->onSpaceCreated = [this](const QString& spaceId) { stores_->openObjectBoxStore(spaceId); };
}

LinuxStartupServices::~LinuxStartupServices() = default;

QString LinuxStartupServices::supportFolder() const {
    return host_->settings.supportFolder.isEmpty() ? AppPaths::appSupportDir() : host_->settings.supportFolder;
}

std::optional<QString> LinuxStartupServices::unwritableSupportFolder() {
    return AppPaths::unwritableSupportFolder(supportFolder());
}

void LinuxStartupServices::showStartupMessage(const QString& text) {
    QMessageBox::critical(nullptr, QStringLiteral("Tessary"), text);
}

std::optional<QString> LinuxStartupServices::takeMovedAsideRegistry() {
    // The registry opens on first use; by the time the main window asks it has, or it opens now.
    host_->registry->open();
    const QString& aside = host_->registry->movedAsideTo();
    if (aside.isEmpty() || movedAsideTold_)
        return std::nullopt;
    movedAsideTold_ = true;
    return aside;
}

void LinuxStartupServices::loadPolicies() {
    host_->loadPolicies();
}

bool LinuxStartupServices::policyDisableAutoUpdater() {
    return host_->policies.cachedFlag(Policies::disableAutoUpdater);
}

bool LinuxStartupServices::policyForceWindowsHello() {
    return host_->policies.cachedFlag(Policies::forceWindowsHello);
}

bool LinuxStartupServices::importConfiguration() {
    return host_->importConfiguration();
}

void LinuxStartupServices::openObjectStores() {
    // Kestrin Business spaces first, then Draevo spaces, each in registry order.
    std::vector<QString> business;
    for (const auto& space : host_->registry->getAllBusinessApplications())
        if (space.id)
            business.push_back(*space.id);
    std::vector<QString> draevo;
    for (const auto& space : host_->registry->getAllDraevoApplications())
        if (space.id)
            draevo.push_back(*space.id);
    stores_->openObjectBoxStores(business);
    stores_->openObjectBoxStores(draevo);
}

void LinuxStartupServices::createWindowServices(QObject* window) {
    windowContext_ = std::make_unique<state::WindowContext>(*host_, *stores_, clipboard_, window);
    // The store reads the edition and the offline state of the window it serves.
    WindowServices* services = &windowContext_->services();
    stores_->environment().isOffline = [services] { return services->isOffline(); };
    stores_->environment().isDraevo = [services] { return services->registry().isDraevo(); };
    // Only the signed-in Draevo user's own "no offline use" stops the store keeping that user's records.
    stores_->environment().draevoMayCacheOffline = [services] { return services->draevoCache().mayCacheOffline(); };
    // A vault's offline copy written or dropped shows in the navigation's rows at once.
    state::DesktopMainNavigationController* navigation = &windowContext_->mainNavigation();
    stores_->environment().vaultCachedChanged = [navigation](const QString& vaultId, bool cached) {
        navigation->syncVaultCached(vaultId, cached);
    };
    // The store's short success notices (cache cleared or expired) show on this window for three seconds.
    QPointer<QWidget> widget = qobject_cast<QWidget*>(window);
    stores_->environment().notice = [widget](const QString& textKey) {
        if (!widget)
            return;
        kit::NoticeOptions options;
        options.durationMs = 3000;
        kit::Notices::show(widget, textKey, kit::Theme::of(widget).color(kit::Token::accentSuccess400), options);
    };
}

void LinuxStartupServices::createQuickAccessContext(QObject* window) {
    // The stores keep following the main window; the quick-access window reads them through its own services.
    quickAccessContext_ = std::make_unique<state::WindowContext>(*host_, *stores_, clipboard_, window);
}

state::BaseViewNotifier::Loader LinuxStartupServices::mainContentLoader() {
    if (!windowContext_)
        return {};
    state::WindowContext* context = windowContext_.get();
    state::DesktopMenuBarController* menuBar = &context->menuBar();
    state::OfflineNotifier* offline = &context->offlineNotifier();
    state::DesktopLoadingNotifier::Hooks hooks;
    hooks.currentKestrinSpaceId = [menuBar]() -> std::optional<QString> {
        const BusinessApplication* space = menuBar->currentKestrin();
        return space ? space->id : std::nullopt;
    };
    hooks.currentIsPersonal = [menuBar] {
        const BusinessApplication* space = menuBar->currentKestrin();
        return space && space->isAppPersonal();
    };
    hooks.setEditionFlags = [context](bool draevo, bool personal) {
        context->registry().setIsDraevo(draevo);
        context->registry().setIsPersonal(personal);
    };
    hooks.isOffline = [offline] { return offline->isOffline(); };
    hooks.setCurrentSpaceUnreachable = [offline](bool value) { offline->setIsCurrentSpaceUnreachable(value); };
    // A space still pending or deploying shows its status, not its vaults.
    hooks.kestrin.status = [menuBar] {
        const BusinessApplication* space = menuBar->currentKestrin();
        std::optional<state::LoadFailure> reason;
        if (space && space->status == 1)
            reason = models::ApplicationStatus::Pending;
        else if (space && space->status == 2)
            reason = models::ApplicationStatus::Deploying;
        return QtFuture::makeReadyFuture(reason);
    };
    // Without tokens the space must be signed in again.
    hooks.kestrin.tokens = [menuBar, context] {
        const BusinessApplication* space = menuBar->currentKestrin();
        std::optional<state::LoadFailure> reason;
        if (!space || !space->id || !context->services().tokens().readTokens(*space->id))
            reason = state::kReconnecting;
        return QtFuture::makeReadyFuture(reason);
    };
    // The instance's own checks run online only: offline the space opens from what the device holds.
    SharedPreferences* preferences = &context->preferences();
    hooks.kestrin.preLogin = [context, offline, preferences]() -> QFuture<std::optional<state::LoadFailure>> {
        if (offline->isOffline())
            return QtFuture::makeReadyFuture(std::optional<state::LoadFailure>());
        auto service = std::make_shared<services::AuthServiceV3>(context->services().business(), *preferences);
        return service->preLogin().then(
            context, [service](const services::AuthenticationResult& result) -> std::optional<state::LoadFailure> {
                if (!result.forbidReason)
                    return std::nullopt;
                return static_cast<models::ForbidResultReason>(*result.forbidReason);
            });
    };
    hooks.kestrin.lockPolicy = [context, menuBar, offline,
                                preferences]() -> QFuture<std::optional<state::LoadFailure>> {
        const BusinessApplication* space = menuBar->currentKestrin();
        if (offline->isOffline() || !space || !space->url)
            return QtFuture::makeReadyFuture(std::optional<state::LoadFailure>());
        auto service = std::make_shared<services::AuthServiceV3>(context->services().business(), *preferences);
        const bool development = preferences->getBool(QStringLiteral("useDev")).value_or(false);
        return service->getServerConfigurations(*space->url, development, false)
            .then(context,
                  [service](const services::ServerConfigurationAnswer& answer) -> std::optional<state::LoadFailure> {
                      if (!answer.violatesLockRules)
                          return std::nullopt;
                      return models::LockedSpaceReason::ForceBiometricLock;
                  });
    };
    hooks.kestrin.forcesPromptLogin = [context, menuBar]() -> QFuture<bool> {
        const BusinessApplication* space = menuBar->currentKestrin();
        services::SystemSettingsServiceV3* settings = context->registry().businessServices.systemSettingsService;
        if (!space || space->isAppPersonal() || !settings)
            return QtFuture::makeReadyFuture(false);
        return settings->getSystemSettings(std::nullopt, true)
            .then(context, [](const std::optional<models::SystemSettings>& answer) {
                return answer && answer->forcePromptLogin.value_or(false);
            });
    };
    // A new sign-in that already made the forced sign-in counts as passed for the space it opens.
    state::ApplicationNotifier* application = &context->applicationNotifier();
    hooks.takeSkipFlag = [application] {
        const bool skip = application->skipForcePrompt();
        application->setSkipForcePrompt(false);
        return skip;
    };
    // Last, the navigation's vault list of the space: awaited for Kestrin, in the background for Draevo.
    state::DesktopMainNavigationController* navigation = &context->mainNavigation();
    hooks.kestrin.loadVaults = [menuBar, navigation, context]() -> QFuture<std::optional<state::LoadFailure>> {
        const BusinessApplication* space = menuBar->currentKestrin();
        if (!space)
            return QtFuture::makeReadyFuture(std::optional<state::LoadFailure>());
        return navigation->loadVaults(*space).then(context, [] { return std::optional<state::LoadFailure>(); });
    };
    hooks.draevo.refreshVaults = [menuBar, navigation]() -> QFuture<std::optional<state::LoadFailure>> {
        if (const DraevoApplication* space = menuBar->currentDraevo())
            navigation->refreshVaults(*space);
        return QtFuture::makeReadyFuture(std::optional<state::LoadFailure>());
    };
    loading_ = std::make_unique<state::DesktopLoadingNotifier>(context->lockState(), std::move(hooks));
    return loading_->loader();
}

Json LinuxStartupServices::answerQuickAccessSearch(const QString& keyword) {
    return windowContext_ ? windowContext_->services().quickAccessSearch(keyword) : Json::array();
}

void LinuxStartupServices::readSelectedSpace() {
    host_->registry->getSelectedApplicationContext();
}

bool LinuxStartupServices::hasAnySpace() {
    return host_->hasAnySpace();
}

void LinuxStartupServices::createImportExportKey() {
    StartupKeys(host_->secureStorage).createImportExportKey(host_->settings.sharedTransferKey);
}

void LinuxStartupServices::createDraevoKey() {
    StartupKeys(host_->secureStorage).createDraevoKey();
}

void LinuxStartupServices::reportStartup(qint64 milliseconds) {
    host_->reportStartup(milliseconds);
    if (windowContext_)
        windowContext_->services().startPolling();
}

bool LinuxStartupServices::registerUrlScheme() {
    // A desktop entry that claims the scheme; the desktop's handler database picks it up from the user's
    // applications folder. The executable path is quoted as desktop entries require.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::ApplicationsLocation);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    QString exec = QCoreApplication::applicationFilePath();
    exec.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('"'), QStringLiteral("\\\""));
    QSaveFile file(folder + QStringLiteral("/tessary-url-handler.desktop"));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write(QStringLiteral("[Desktop Entry]\nType=Application\nName=Tessary\nExec=\"%1\" %u\n"
                              "NoDisplay=true\nMimeType=x-scheme-handler/tessary;\n")
                   .arg(exec)
                   .toUtf8());
    return file.commit();
}

std::optional<QSize> LinuxStartupServices::focusedMonitorSize() {
    QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return std::nullopt;
    // Qt gives logical geometry already; undo its scale to apply the same rule as for raw pixels.
    const double ratio = screen->devicePixelRatio();
    const QRect logical = screen->geometry();
    const QRect pixels(logical.topLeft(), logical.size() * ratio);
    return WindowGeometry::monitorLogicalSize(pixels, 96.0 * ratio);
}

}  // namespace tessary
