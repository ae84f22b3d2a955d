#pragma once

#include "core/common/Json.h"
#include "core/models/business/Vault.h"
#include "core/models/draevo/DraevoVault.h"

#include <QFuture>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

class QCheckBox;
class QMenu;

namespace tessary::state {
class DesktopMainNavigationController;
}

namespace tessary {

// The header card of an open vault: its avatar, name (or "Unknown vault") and description, the offline mark
// when its entries are on the device, and its menu: the default-vault switch, favourites and, in Kestrin
// Business, the vault's permissions page. The tile shows the vault on screen (the selector's vault in
// Kestrin), and that vault is the one the switch makes the default; the switch goes back when the server
// does not keep the change.
class DesktopVaultTitleTile : public QWidget {
    Q_OBJECT
public:
    struct Inputs {
        bool draevo = false;
        std::function<std::optional<models::Vault>()> kestrinVault;  // the selector's vault
        std::function<std::optional<models::DraevoVault>()> draevoVault;
        std::function<bool()> isOffline;
        // Kestrin: the signed-in user's id and whether the user may manage the vault (administrators may).
        std::function<std::optional<QString>()> userId;
        std::function<bool(const models::Vault&)> mayManage;
        QString instanceUrl;  // host of the Kestrin instance, for the permissions page
        std::function<void(const QUrl&)> openUrl;
    };

    DesktopVaultTitleTile(state::DesktopMainNavigationController& controller, Inputs inputs, QWidget* parent = nullptr);

    void rebuild();
    QString title() const;
    QString subtitle() const;
    bool showsOfflineMark() const;
    bool hasMenu() const;
    // The menu as its button opens it; the caller owns it.
    QMenu* buildMenu();
    // Turns the default switch as the user would; answers whether the change was kept.
    QFuture<bool> setDefault(bool on);
    bool defaultSwitch() const { return switchValue_; }

    // A vault permission equal to the restricted preset: it may see the vault and nothing more.
    static bool isRestricted(const Json& permission);

private:
    bool offline() const;
    bool isSystemVault() const;
    std::optional<QString> vaultId() const;

    state::DesktopMainNavigationController& controller_;
    Inputs inputs_;
    bool switchValue_ = false;
    QWidget* body_ = nullptr;
};

}  // namespace tessary
