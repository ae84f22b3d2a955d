#include "ui/desktop/frame/MainContentViews.h"

#include "core/host/HostServices.h"
#include "core/services/business/UserServiceV3.h"
#include "core/services/shared/TessaryServices.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/navigation/DesktopMainNavigationController.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/DraevoUserModel.h"
#include "core/state/space/DraevoVaultModel.h"
#include "core/state/space/OfflineNotifier.h"
#include "core/state/space/UserModel.h"
#include "ui/desktop/business/DesktopForcePromptLogin.h"
#include "ui/desktop/business/DesktopSpaceLockedView.h"
#include "ui/desktop/draevo/DesktopDraevoAccountView.h"
#include "ui/desktop/frame/DesktopBaseView.h"
#include "ui/desktop/lock/DesktopForceBiometric.h"
#include "ui/desktop/navigation/DesktopVaultPasswordDialog.h"
#include "ui/desktop/space/DesktopBusinessView.h"
#include "ui/desktop/space/DesktopDraevoView.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Notices.h"
#include "ui/kit/Theme.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QPointer>

namespace tessary {

ui::SpaceSignInSeams MainContentViews::spaceSignInSeams(state::WindowContext& context, DesktopBaseView& frame,
                                                        QWidget* window) {
    ui::SpaceSignInSeams seams{
        {context.services().business(), context.host().configuration, context.preferences()}, {}, {}, {}, {}, {}};
    QPointer<DesktopBaseView> view(&frame);
    QPointer<QWidget> target(window);
    seams.hooks.loadView = [view](ApplicationType type, bool forcePromptLoginUnlocked) {
        if (!view)
            return;
        state::LoadOptions options;
        options.forcePromptLoginUnlocked = forcePromptLoginUnlocked;
        view->viewNotifier().loadView(type, options);
    };
    state::DesktopMenuBarController* menuBar = &context.menuBar();
    seams.hooks.setCurrentApplication = [menuBar](const BusinessApplication& space) {
        menuBar->setCurrentApplication(space);
    };
    state::UserModel* users = &context.userModel();
    seams.hooks.clearCurrentUser = [users] { users->reset(); };
    seams.hooks.loadCurrentUser = [users](const QString& userId, const std::optional<BusinessApplication>& space) {
        users->setCurrentUserId(userId);
        users->getCurrentUser(space, true, userId);
    };
    seams.hooks.defaultOpener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    seams.hooks.notifyError = [target](const QString& text) {
        if (!target)
            return;
        kit::NoticeOptions options;
        options.durationMs = 10000;
        kit::Notices::show(target, text, kit::Theme::of(target).color(kit::Token::accentDanger400), options);
    };
    seams.hooks.showDialog = [target](const QString& titleKey) {
        if (!target)
            return;
        kit::MessageDialogOptions options;
        options.title = titleKey;
        options.showCancel = false;
        kit::showMessageDialog(target, options);
    };
    seams.masterPassword = &context.passwords();
    const BusinessApplication* space = context.menuBar().currentKestrin();
    EnforcedLockSetup::Hooks lockSetup;
    lockSetup.chooseLockMethod = [target](bool canUseBiometric) {
        if (!target)
            return QtFuture::makeReadyFuture(models::SettingLockingOptions::None);
        return askLockMethod(target, canUseBiometric);
    };
    ui::ForceBiometricOpener opener = ui::forceBiometricOpener(window, context.globalSettingsController(),
                                                               std::move(lockSetup), space ? space->url : std::nullopt);
    // The row is made before the instance's settings are read: without a policy the form asks for it first.
    services::TessaryServices* registry = &context.registry();
    seams.openForceBiometric = [opener, registry, target](const std::optional<models::TessarySettings>& policy,
                                                          std::function<void()> done) {
        services::SystemSettingsServiceV3* settings = registry->businessServices.systemSettingsService;
        if (policy || !settings || !target) {
            opener(policy, std::move(done));
            return;
        }
        settings->getSystemSettings(std::nullopt, true)
            .then(target.data(), [opener, done](const std::optional<models::SystemSettings>& answer) {
                std::optional<models::TessarySettings> read;
                if (answer && answer->tessarySettings)
                    read = *answer->tessarySettings;
                opener(read, done);
            });
    };
    seams.adminKeepAlive = &context.adminKeepAlive();
    return seams;
}

void MainContentViews::installSpaceSignIn(DesktopBaseView& frame, std::function<ui::SpaceSignInSeams()> seams) {
    frame.setView(MainContent::SpaceLocked, [seams](const ContentRequest& request, QWidget* parent) -> QWidget* {
        const auto* reason = request.error && request.error->shownReason
                                 ? std::get_if<models::LockedSpaceReason>(&*request.error->shownReason)
                                 : nullptr;
        const auto* space = std::get_if<BusinessApplication>(&request.space);
        return new ui::DesktopSpaceLockedView(seams(), reason ? *reason : models::LockedSpaceReason::Default,
                                              space ? std::optional<BusinessApplication>(*space) : std::nullopt,
                                              std::nullopt, parent);
    });
    frame.setView(MainContent::ForcePromptLogin, [seams](const ContentRequest& request, QWidget* parent) -> QWidget* {
        const auto* space = std::get_if<BusinessApplication>(&request.space);
        return new ui::DesktopForcePromptLogin(seams(), space ? *space : BusinessApplication(), parent);
    });
}

services::KestrinBusinessLoginHelper::Hooks MainContentViews::kestrinLoginHooks(state::WindowContext& context) {
    services::KestrinBusinessLoginHelper::Hooks hooks;
    state::ApplicationNotifier* application = &context.applicationNotifier();
    hooks.setSkipForcePrompt = [application](bool skip) { application->setSkipForcePrompt(skip); };
    state::UserModel* users = &context.userModel();
    hooks.clearCurrentUser = [users] { users->reset(); };
    hooks.defaultOpener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return hooks;
}

state::DraevoAccounts::Hooks MainContentViews::draevoAccountHooks(state::WindowContext& context) {
    state::DesktopMenuBarController* menuBar = &context.menuBar();
    state::DraevoAccounts::Hooks hooks;
    const auto select = [menuBar](const DraevoApplication& account) {
        menuBar->setCurrentApplication(account);
        menuBar->setCurrentApplicationType(ApplicationType::Draevo);
    };
    const auto showStartPage = [menuBar] {
        menuBar->setCurrentApplication(std::monostate());
        menuBar->setCurrentApplicationType(ApplicationType::Startup);
    };
    hooks.setCurrentApplication = select;
    hooks.selectItem = select;
    hooks.connectionSucceeded = [menuBar, select](const DraevoApplication& account) {
        menuBar->onSpaceConnected();
        select(account);
    };
    hooks.refreshSpaces = [menuBar] { menuBar->refreshSpaces(); };
    hooks.showStartPage = showStartPage;
    // Until the reconnect form exists, the account is opened: its load shows the screen with its own retry.
    hooks.openReconnect = select;
    hooks.openUserSettings = [menuBar] { menuBar->setCurrentApplicationType(ApplicationType::Settings); };
    // The menu bar's sign-out: asks, signs out at the server, removes the record and tokens, selects the next space.
    hooks.logoutDraevo = [menuBar](const DraevoApplication& account) { menuBar->logoutDraevo(account); };
    return hooks;
}

DesktopDraevoAccountView* MainContentViews::openDraevoAccounts(state::WindowContext& context, QWidget* window) {
    WindowServices& services = context.services();
    state::DraevoAccounts::Dependencies dependencies{state::DraevoAccounts::Mode::Pane,
                                                     services.draevoEnvironment(),
                                                     services.draevoServer(),
                                                     services.draevoTokens(),
                                                     &context.draevoUserModel(),
                                                     &context.draevoVaultModel(),
                                                     &context.applicationNotifier(),
                                                     QCoreApplication::applicationVersion(),
                                                     std::nullopt};
    state::OfflineNotifier* offline = &context.offlineNotifier();
    DesktopDraevoAccountList::Options options;
    options.isOffline = [offline] { return offline->isOffline(); };
    DesktopDraevoAccountView* pane =
        DesktopDraevoAccountView::open(window, std::move(dependencies), draevoAccountHooks(context), options);
    QObject::connect(offline, &state::OfflineNotifier::changed, &pane->list(), &DesktopDraevoAccountList::rebuild);
    return pane;
}

void MainContentViews::reconnectKestrin(DesktopBaseView& frame, std::function<ui::SpaceSignInSeams()> seams) {
    frame.openRetry = [view = QPointer<DesktopBaseView>(&frame), seams](ContentRetry retry,
                                                                        const ContentRequest& request) {
        const auto* space = std::get_if<BusinessApplication>(&request.space);
        QWidget* screen = view ? view->currentContent() : nullptr;
        if (retry != ContentRetry::ReconnectKestrin || !space || !screen)
            return;
        // One sign-in per screen: a second retry replaces the first.
        delete screen->findChild<services::LockedSpaceSignIn*>(QString(), Qt::FindDirectChildrenOnly);
        ui::SpaceSignInSeams made = seams();
        // The space's record stays; only its tokens are renewed.
        auto* signIn = new services::LockedSpaceSignIn(made.dependencies, made.hooks, *space, true, screen);
        signIn->login();
    };
}

void MainContentViews::installNavigation(state::WindowContext& context, QWidget* window) {
    auto* prompt = new DesktopVaultPasswordPrompt(window, context.mainNavigation());
    context.setVaultPasswordPrompt(prompt);
    QPointer<QWidget> target(window);
    context.showNavigationNotice = [target](const QString& textKey, bool success) {
        if (!target)
            return;
        const kit::Token colour = success ? kit::Token::accentSuccess400 : kit::Token::accentDanger400;
        kit::Notices::show(target, textKey, kit::Theme::of(target).color(colour));
    };
    // The context may outlive the window: it goes back to its own prompt and drops the notices first.
    QObject::connect(window, &QObject::destroyed, [owner = QPointer<state::WindowContext>(&context), prompt] {
        if (owner) {
            owner->setVaultPasswordPrompt(nullptr);
            owner->showNavigationNotice = {};
        }
        delete prompt;
    });
}

void MainContentViews::install(state::WindowContext& context, DesktopBaseView& frame, QWidget* window) {
    const auto seams = [&context, &frame, window] { return spaceSignInSeams(context, frame, window); };
    installSpaceSignIn(frame, seams);
    reconnectKestrin(frame, seams);
    installNavigation(context, window);
    frame.setView(MainContent::KestrinSpace, [&context](const ContentRequest&, QWidget* parent) -> QWidget* {
        return new DesktopBusinessView(context, parent);
    });
    frame.setView(MainContent::DraevoSpace, [&context](const ContentRequest&, QWidget* parent) -> QWidget* {
        return new DesktopDraevoView(context, parent);
    });
}

}  // namespace tessary
