#include "ui/desktop/menubar/SpaceForms.h"

#include "core/host/AppDatabase.h"
#include "core/host/HostServices.h"
#include "core/services/business/KestrinBusinessLoginHelper.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "ui/desktop/setup/DesktopAddBusinessUrlView.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Notices.h"
#include "ui/kit/Theme.h"

#include <QDesktopServices>
#include <QPointer>
#include <QPromise>

#include <memory>

namespace tessary {

SpaceForms::SpaceForms(state::WindowContext& context, QWidget* window, QObject* parent)
    : QObject(parent), context_(context), window_(window) {}

QFuture<bool> SpaceForms::signInKestrin(const std::optional<QString>& loginHint, const QString& domain,
                                        const std::optional<QString>& existingId) {
    QPointer<QWidget> owner(window_);
    services::KestrinBusinessLoginHelper::Hooks hooks;
    hooks.defaultOpener = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    hooks.notifyError = [owner](const QString& textKey) {
        if (owner)
            kit::Notices::show(owner, textKey, kit::Theme::of(owner).color(kit::Token::accentDanger400));
    };
    auto* helper = new services::KestrinBusinessLoginHelper(
        {context_.services().business(), context_.host().configuration, context_.preferences()}, std::move(hooks),
        window_);
    return helper->login(loginHint, domain, existingId)
        .then(window_, [helper](QFuture<services::KestrinBusinessLoginResult> done) {
            helper->deleteLater();
            // A sign-in ended without an answer did not make the space.
            try {
                return done.resultCount() > 0 && done.result().success;
            } catch (...) {
                return false;
            }
        });
}

void SpaceForms::openKestrinForm(const QString& titleKey, const QString& text,
                                 std::optional<BusinessApplication> existing, bool updateFromPending) {
    QPointer<QWidget> owner(window_);
    auto* view = new DesktopAddBusinessUrlView(
        text, std::move(existing), updateFromPending,
        [this](const std::optional<QString>& hint, const QString& domain, const std::optional<QString>& id) {
            return signInKestrin(hint, domain, id);
        },
        [this, owner] {
            if (owner)
                kit::DialogHost::of(owner).close();
            connectionSucceeded();
        });
    kit::FormOptions options;
    options.width = 600;
    options.height = 550;
    kit::showForm(window_, titleKey, view, options);
}

bool SpaceForms::reconnectPersonal(const BusinessApplication& space) {
    return context_.menuBar().reconnectPersonal(space);
}

void SpaceForms::connectionSucceeded() {
    if (window_) {
        kit::NoticeOptions notice;
        notice.durationMs = 2000;
        kit::Notices::show(window_, QStringLiteral("SuccessfullyConnectedRedirecting"),
                           kit::Theme::of(window_).color(kit::Token::accentSuccess400), notice);
    }
    const std::optional<BusinessApplication> space = context_.host().registry->getBusinessApplication();
    state::DesktopMenuBarController& menuBar = context_.menuBar();
    menuBar.onSpaceConnected();
    if (space)
        menuBar.onSelectItem(*space);
    else
        menuBar.onSelectItem(std::monostate());
}

}  // namespace tessary
