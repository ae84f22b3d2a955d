#include "ui/desktop/menubar/MenuBarWiring.h"

#include "core/host/AppDatabase.h"
#include "core/host/HostServices.h"
#include "core/i18n/Translate.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/draevo/DraevoService.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/state/space/OfflineNotifier.h"
#include "ui/desktop/frame/DesktopBaseView.h"
#include "ui/desktop/menubar/SpaceForms.h"
#include "ui/desktop/pending/DesktopKestrinDeployingView.h"
#include "ui/desktop/pending/DesktopPendingView.h"
#include "ui/desktop/setup/DesktopAddBusinessUrlView.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Notices.h"
#include "ui/kit/Theme.h"

#include <QDesktopServices>
#include <QPointer>
#include <QVBoxLayout>

namespace tessary {

namespace {

DesktopMenuBar::Hooks barHooks(SpaceForms& forms) {
    DesktopMenuBar::Hooks hooks;
    hooks.openAddSpace = [&forms](AddSpacePreset preset) {
        // Until the set-up wizard comes, the Kestrin form is the first step of every add but a server's.
        if (preset == AddSpacePreset::Draevo) {
            if (forms.openDraevoForm)
                forms.openDraevoForm(QStringLiteral("lblAddDataSource"), DraevoApplication(), false);
            return;
        }
        forms.openKestrinForm(QStringLiteral("lblAddDataSource"), QString(), std::nullopt, false);
    };
    hooks.reconnect = [&forms](const DesktopMenuBar::Space& space) {
        const QString title = QStringLiteral("DoubleClickOnTabAction_Reconnect");
        if (const auto* kestrin = std::get_if<BusinessApplication>(&space)) {
            // A Personal space signs in again by itself; a Business one through its filled-in form.
            if (!forms.reconnectPersonal(*kestrin))
                forms.openKestrinForm(title, DesktopAddBusinessUrlView::instanceName(kestrin->url), *kestrin, false);
        } else if (const auto* draevo = std::get_if<DraevoApplication>(&space); draevo && forms.openDraevoForm)
            forms.openDraevoForm(title, *draevo, false);
    };
    return hooks;
}

}  // namespace

void installSpaceStatusViews(state::WindowContext& context, DesktopBaseView& frame, SpaceForms& forms) {
    frame.setView(MainContent::Pending, [&forms](const ContentRequest& request, QWidget* parent) -> QWidget* {
        DesktopPendingView::Record record;
        if (const auto* kestrin = std::get_if<BusinessApplication>(&request.space))
            record = *kestrin;
        else if (const auto* draevo = std::get_if<DraevoApplication>(&request.space))
            record = *draevo;
        return new DesktopPendingView(
            record,
            [&forms](const DesktopPendingView::Record& pending) {
                if (const auto* kestrin = std::get_if<BusinessApplication>(&pending))
                    forms.openKestrinForm(QStringLiteral("lblAddAnApp"),
                                          DesktopAddBusinessUrlView::instanceName(kestrin->url), *kestrin, true);
                else if (const auto* draevo = std::get_if<DraevoApplication>(&pending); draevo && forms.openDraevoForm)
                    forms.openDraevoForm(QStringLiteral("lblAdd"), *draevo, true);
            },
            parent);
    });
    net::HttpTransport& transport = context.services().business().env.transport;
    frame.setView(MainContent::Deploying,
                  [&forms, &transport](const ContentRequest& request, QWidget* parent) -> QWidget* {
                      const auto* kestrin = std::get_if<BusinessApplication>(&request.space);
                      DesktopKestrinDeployingView::Hooks hooks;
                      hooks.signIn = [&forms](const QString& email, const QString& address, const QString& id) {
                          return forms.signInKestrin(email, address, id);
                      };
                      hooks.connectionSucceeded = [&forms] { forms.connectionSucceeded(); };
                      hooks.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
                      return new DesktopKestrinDeployingView(kestrin ? *kestrin : BusinessApplication(), transport,
                                                             std::move(hooks), parent);
                  });
}

DesktopMenuBar* installDesktopMenuBar(state::WindowContext& context, QWidget* slot, QWidget* window,
                                      SpaceForms& forms) {
    DesktopMenuBar::Hooks hooks = barHooks(forms);
    QPointer<QWidget> owner(window);
    state::DesktopMenuBarController::SignOutHooks& signOut = context.menuBar().signOutHooks();
    signOut.confirm = [owner](const QString& key, const QStringList& values, std::function<void(bool)> answer) {
        if (!owner)
            return answer(false);
        kit::MessageDialogOptions options;
        options.title = QStringLiteral("lblWarning");
        options.content = translate(key, values);
        options.dismissible = false;
        options.cancelLabel = QStringLiteral("lblNo");
        options.okLabel = QStringLiteral("lblYes");
        // Closed without an answer counts as no.
        kit::showMessageDialog(owner, options).then(owner, [answer](QFuture<bool> done) {
            answer(done.resultCount() > 0 && done.result());
        });
    };
    signOut.notify = [owner](bool success, const QString& text, int seconds) {
        if (!owner)
            return;
        const kit::Theme& theme = kit::Theme::of(owner);
        kit::NoticeOptions options;
        options.durationMs = seconds * 1000;
        kit::Notices::show(owner, text,
                           theme.color(success ? kit::Token::accentSuccess400 : kit::Token::accentDanger400), options);
    };
    net::TokenHelper& tokens = context.services().tokens();
    signOut.deleteTokens = [&tokens](const QString& spaceId, ApplicationType type) {
        tokens.deleteTokens(spaceId, type);
    };
    signOut.accessToken = [&tokens](const QString& spaceId) -> std::optional<QString> {
        const std::optional<Json> record = tokens.readTokens(spaceId);
        if (!record || !record->is_object() || !record->contains("accessToken") ||
            !(*record)["accessToken"].is_string())
            return std::nullopt;
        return QString::fromStdString((*record)["accessToken"].get<std::string>());
    };
    signOut.disconnectDraevo = [](const QString&, const QString&, const QString&) {
        draevo::DraevoService::disconnect();
    };
    signOut.discardAdministration = [&context](const QString& spaceId) {
        context.adminKeepAlive().invalidate(spaceId);
    };
    signOut.syncBusinessPolling = [&context] { context.services().pollingIds().syncPollingWithDatabase(); };
    AppDatabase& registry = *context.host().registry;
    signOut.syncDraevoPolling = [&context, &registry] {
        QSet<QString> ids;
        for (const DraevoApplication& space : registry.getAllDraevoApplications())
            if (space.id)
                ids.insert(*space.id);
        context.globalDraevoPollingIds().setState(ids);
    };
    signOut.isOffline = [&context] { return context.offlineNotifier().isOffline(); };
    signOut.signInPersonal = [&forms](const BusinessApplication& space) {
        forms.signInKestrin(space.email, space.url.value_or(QString()), space.id)
            .then(&forms, [&forms](QFuture<bool> done) {
                if (done.resultCount() > 0 && done.result())
                    forms.connectionSucceeded();
            });
    };

    slot->setFixedWidth(DesktopMenuBar::kWidth);
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new DesktopMenuBar(context.menuBar(), context.offlineNotifier(), context.preferences(),
                                   context.lockState(), std::move(hooks), slot);
    layout->addWidget(bar);
    return bar;
}

}  // namespace tessary
