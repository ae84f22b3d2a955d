#include "ui/desktop/frame/MainContentViews.h"

#include "core/host/HostServices.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/UserModel.h"
#include "ui/desktop/business/DesktopForcePromptLogin.h"
#include "ui/desktop/business/DesktopSpaceLockedView.h"
#include "ui/desktop/frame/DesktopBaseView.h"
#include "ui/desktop/lock/DesktopForceBiometric.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Notices.h"
#include "ui/kit/Theme.h"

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
    seams.openForceBiometric = ui::forceBiometricOpener(window, context.globalSettingsController(),
                                                        std::move(lockSetup), space ? space->url : std::nullopt);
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

void MainContentViews::install(state::WindowContext& context, DesktopBaseView& frame, QWidget* window) {
    installSpaceSignIn(frame, [&context, &frame, window] { return spaceSignInSeams(context, frame, window); });
}

}  // namespace tessary
