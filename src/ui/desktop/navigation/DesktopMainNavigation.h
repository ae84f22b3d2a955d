#pragma once

#include "core/models/business/Vault.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/enums/AppEnums.h"
#include "core/state/navigation/DesktopMainNavigationController.h"

#include <QFuture>
#include <QLineEdit>
#include <QPointer>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tessary::draevo {
class AppLaunchIntentController;
}

namespace tessary {
class Scheduler;
namespace kit {
class Debouncer;
}

class NavigationTile;

// What the column reads from and tells the window. The space views fill it from the window's state holders;
// each function may be left empty.
struct NavigationInputs {
    std::function<std::optional<state::NavigationSpace>()> currentApplication;
    std::function<bool()> isOffline;
    std::function<models::MenuIndex()> menuIndex;  // of the current space
    std::function<void(models::MenuIndex)> navigateToMenuIndex;
    // The vault on screen: Kestrin's selector vault, or the current Draevo vault.
    std::function<std::optional<QString>()> currentVaultId;
    // Kestrin: the user's own vault is available; the user holds at least one administration permission.
    std::function<bool()> userVaultAvailable;
    std::function<bool()> hasAdminPermission;
    // Draevo: the private vault and the system vault of the vault model.
    std::function<std::optional<models::DraevoVault>()> draevoPrivateVault;
    std::function<std::optional<models::DraevoVault>()> draevoSystemVault;
    // Opening: a Kestrin vault (selector, current vault, entries), a Draevo vault once unlocked, and the
    // private and system vaults. `unlockDraevoVault` answers false while the vault stays locked.
    std::function<void(const models::Vault&)> openVault;
    std::function<QFuture<bool>(const models::DraevoVault&)> unlockDraevoVault;
    std::function<void(const models::DraevoVault&)> openDraevoVault;
    std::function<void()> openPrivateVault;
    std::function<void()> openSystemVault;
    std::function<void()> openFavorites;
    std::function<void()> refreshAdministration;
    std::function<void(const QUrl&)> openUrl;
    // Closes the top route of the window and any notice or dialog over it (after a launch intent).
    std::function<void()> dismissOverlays;
    // Kestrin: the user may add vaults on the instance.
    std::function<bool()> canAddVaults;
    QString forumUrl;  // Help is hidden without it
    Scheduler* scheduler = nullptr;
};

// The column at the left of a space's view: the edition's logo and title, the vault section (header, search,
// favourites first), the Favorites and Private vault entries and the System and Utilities groups, 240 px
// wide open and 95 px slim. It is rebuilt from the navigation controller whenever that changes; open or
// slim, folded or not, hovered entries and the toggle button's visibility live in the controller.
class DesktopMainNavigation : public QWidget {
    Q_OBJECT
public:
    static constexpr int kOpenWidth = 240;
    static constexpr int kSlimWidth = 95;
    static constexpr int kEnterDelayMs = 150;
    static constexpr int kLeaveDelayMs = 350;

    // Glyphs of the column's entries.
    static constexpr char32_t kFavoritesGlyph = 59869;
    static constexpr char32_t kPrivateVaultGlyph = 60748;
    static constexpr char32_t kSystemGlyph = 60325;
    static constexpr char32_t kSystemVaultGlyph = 60927;
    static constexpr char32_t kAdministrationGlyph = 59659;
    static constexpr char32_t kUtilitiesGlyph = 59657;
    static constexpr char32_t kReportsGlyph = 60062;
    static constexpr char32_t kHelpGlyph = 60272;

    DesktopMainNavigation(state::DesktopMainNavigationController& controller, NavigationInputs inputs,
                          QWidget* parent = nullptr);
    ~DesktopMainNavigation() override;

    // Rebuilds the column now (the controller's changes arrive through the event loop).
    void rebuild();
    // The entry with the label (translated), or nothing.
    NavigationTile* entry(const QString& label) const;
    QList<NavigationTile*> vaultRows() const;
    // The headings of the vault list, top to bottom ("lblFavorites", "lblAllVaults" as shown).
    QStringList headings() const;
    QLineEdit* searchField() const { return search_; }
    // Opens a vault as a click on its row does.
    void openKestrinVault(const models::Vault& vault);
    QFuture<void> openDraevoVault(const models::DraevoVault& vault);
    // A notification opened the app: its vault opens unless it is already current (the private vault when
    // it is that one), then what covers the window is closed. The window calls it when the intent changes.
    void followLaunchIntent(draevo::AppLaunchIntentController& intents);

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool offline() const;
    models::MenuIndex menuIndex() const;
    NavigationTile* addItem(QVBoxLayout* into, const QString& key, char32_t glyph, std::function<void()> tap,
                            bool enabled, bool selected, int fontSize = 12, int weight = 400);
    QWidget* logo(const state::NavigationSpace& space);
    QWidget* vaultSection(const state::NavigationSpace& space);
    QWidget* vaultList(const state::NavigationSpace& space);
    QWidget* searchBox(const state::NavigationSpace& space);
    NavigationTile* kestrinRow(const models::Vault& vault);
    NavigationTile* draevoRow(const models::DraevoVault& vault);
    void addGroup(QVBoxLayout* into, const QString& titleKey, char32_t glyph,
                  const std::function<void(QVBoxLayout*)>& fill);
    void addPrivateVault(QVBoxLayout* into, const state::NavigationSpace& space);
    void scheduleRebuild();

    state::DesktopMainNavigationController& controller_;
    NavigationInputs inputs_;
    std::unique_ptr<kit::Debouncer> entering_;
    std::unique_ptr<kit::Debouncer> leaving_;
    QVBoxLayout* column_ = nullptr;
    QPointer<QWidget> body_;
    QPointer<QLineEdit> search_;
    bool rebuildQueued_ = false;
};

}  // namespace tessary
