#include "ui/desktop/space/DesktopBusinessView.h"

#include "core/services/business/BusinessNotifier.h"
#include "core/state/context/WindowContext.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/space/OfflineNotifier.h"
#include "core/state/space/UserModel.h"
#include "core/state/space/VaultModel.h"

#include <QDesktopServices>

namespace tessary {

NavigationInputs DesktopBusinessView::inputs(state::WindowContext& context) {
    NavigationInputs in;
    state::DesktopMenuBarController* menuBar = &context.menuBar();
    state::OfflineNotifier* offline = &context.offlineNotifier();
    services::BusinessNotifier* business = &context.businessNotifier();
    state::VaultModel* vaults = &context.vaultModel();
    in.currentApplication = [menuBar]() -> std::optional<state::NavigationSpace> {
        if (const BusinessApplication* space = menuBar->currentKestrin())
            return state::NavigationSpace(*space);
        return std::nullopt;
    };
    in.isOffline = [offline] { return offline->isOffline(); };
    in.menuIndex = [business] { return business->menuIndex(); };
    in.navigateToMenuIndex = [business](models::MenuIndex index) { business->navigateToMenuIndex(index); };
    in.currentVaultId = [vaults]() -> std::optional<QString> {
        const auto vault = vaults->currentVault();
        return vault ? vault->id : std::nullopt;
    };
    in.userVaultAvailable = [vaults] { return vaults->userVaultAvailable(); };
    in.openVault = [vaults](const models::Vault& vault) {
        vaults->setCurrentSelectedVaultFromSelector(vault);
        vaults->setCurrentVault(vault);
    };
    in.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return in;
}

DesktopBusinessView::DesktopBusinessView(state::WindowContext& context, QWidget* parent)
    : DesktopSpaceView(context, spaceId(context), inputs(context), tileInputs(context), parent) {
    setObjectName(QStringLiteral("desktopBusinessView"));
    // The tile follows the vault the user opens.
    connect(&context.vaultModel(), &state::VaultModel::changed, titleTile(), &DesktopVaultTitleTile::rebuild);
}

DesktopVaultTitleTile::Inputs DesktopBusinessView::tileInputs(state::WindowContext& context) {
    DesktopVaultTitleTile::Inputs in;
    state::VaultModel* vaults = &context.vaultModel();
    state::OfflineNotifier* offline = &context.offlineNotifier();
    state::UserModel* users = &context.userModel();
    in.kestrinVault = [vaults] { return vaults->currentSelectedVaultFromSelector(); };
    in.isOffline = [offline] { return offline->isOffline(); };
    in.userId = [users] { return users->currentUserId(); };
    if (const BusinessApplication* space = context.menuBar().currentKestrin())
        in.instanceUrl = space->url.value_or(QString());
    in.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return in;
}

QString DesktopBusinessView::spaceId(state::WindowContext& context) {
    const BusinessApplication* space = context.menuBar().currentKestrin();
    return space ? space->id.value_or(QString()) : QString();
}

}  // namespace tessary
