#include "ui/desktop/menubar/MenuBarWiring.h"

#include "core/host/AppDatabase.h"
#include "core/host/HostServices.h"
#include "core/i18n/Translate.h"
#include "core/services/draevo/DraevoService.h"
#include "core/state/context/WindowContext.h"
#include "core/state/context/WindowServices.h"
#include "core/state/space/OfflineNotifier.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Notices.h"
#include "ui/kit/Theme.h"

#include <QPointer>
#include <QVBoxLayout>

namespace tessary {

DesktopMenuBar* installDesktopMenuBar(state::WindowContext& context, QWidget* slot, QWidget* window,
                                      DesktopMenuBar::Hooks hooks) {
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
        kit::showMessageDialog(owner, options).then(owner, [answer](bool yes) { answer(yes); });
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

    slot->setFixedWidth(DesktopMenuBar::kWidth);
    auto* layout = new QVBoxLayout(slot);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* bar = new DesktopMenuBar(context.menuBar(), context.offlineNotifier(), context.preferences(),
                                   context.lockState(), std::move(hooks), slot);
    layout->addWidget(bar);
    return bar;
}

}  // namespace tessary
