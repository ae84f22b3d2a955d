#include "ui/desktop/space/DesktopDraevoView.h"

#include "core/state/context/WindowContext.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/space/DraevoNotifier.h"
#include "core/state/space/DraevoVaultModel.h"
#include "core/state/space/OfflineNotifier.h"

#include <QDesktopServices>

namespace tessary {

NavigationInputs DesktopDraevoView::inputs(state::WindowContext& context) {
    NavigationInputs in;
    state::DesktopMenuBarController* menuBar = &context.menuBar();
    state::OfflineNotifier* offline = &context.offlineNotifier();
    state::DraevoNotifier* draevo = &context.draevoNotifier();
    state::DraevoVaultModel* vaults = &context.draevoVaultModel();
    in.currentApplication = [menuBar]() -> std::optional<state::NavigationSpace> {
        if (const DraevoApplication* space = menuBar->currentDraevo())
            return state::NavigationSpace(*space);
        return std::nullopt;
    };
    in.isOffline = [offline] { return offline->isOffline(); };
    in.menuIndex = [draevo] { return draevo->menuIndex(); };
    in.navigateToMenuIndex = [draevo](models::MenuIndex index) { draevo->navigateToMenuIndex(index); };
    in.currentVaultId = [vaults]() -> std::optional<QString> {
        const auto vault = vaults->currentVault();
        return vault ? vault->id : std::nullopt;
    };
    in.draevoPrivateVault = [vaults] { return vaults->userVault(); };
    in.draevoSystemVault = [vaults] { return vaults->systemVault(); };
    // The model offers a locked vault to the window's password form; the answer waits for that form.
    in.unlockDraevoVault = [vaults](const models::DraevoVault& vault) {
        return vaults->isVaultLocked(vault).then([](bool locked) { return !locked; });
    };
    in.openDraevoVault = [vaults](const models::DraevoVault& vault) { vaults->navigateToVault(vault); };
    in.openPrivateVault = [vaults] { vaults->navigateToVault(vaults->userVault()); };
    in.openSystemVault = [vaults] { vaults->navigateToVault(vaults->systemVault()); };
    in.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return in;
}

DesktopDraevoView::DesktopDraevoView(state::WindowContext& context, QWidget* parent)
    : DesktopSpaceView(context, spaceId(context), inputs(context), tileInputs(context), parent) {
    setObjectName(QStringLiteral("desktopDraevoView"));
    // The tile follows the vault the user opens.
    connect(&context.draevoVaultModel(), &state::DraevoVaultModel::changed, titleTile(),
            &DesktopVaultTitleTile::rebuild);
}

DesktopVaultTitleTile::Inputs DesktopDraevoView::tileInputs(state::WindowContext& context) {
    DesktopVaultTitleTile::Inputs in;
    in.draevo = true;
    state::DraevoVaultModel* vaults = &context.draevoVaultModel();
    state::OfflineNotifier* offline = &context.offlineNotifier();
    in.draevoVault = [vaults] { return vaults->currentVault(); };
    in.isOffline = [offline] { return offline->isOffline(); };
    in.openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
    return in;
}

QString DesktopDraevoView::spaceId(state::WindowContext& context) {
    const DraevoApplication* space = context.menuBar().currentDraevo();
    return space ? space->id.value_or(QString()) : QString();
}

}  // namespace tessary
