#pragma once

#include "core/common/Json.h"
#include "core/host/BusinessApplication.h"
#include "core/host/DraevoApplication.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"
#include "core/models/draevo/DataSourceSettings.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/UserEntity.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace tessary {
class SharedPreferences;
}

namespace tessary::state {

class DraevoVaultModel;
class UserModel;
class VaultModel;

// The space whose vault lists the navigation shows.
using NavigationSpace = std::variant<BusinessApplication, DraevoApplication>;

// The state behind the navigation column of the main window, one per window and shared by every space: the
// vault lists of the current space (favourites first) with the default vault, the vault search, the panel's
// open, slim and hover flags, the text of the vault password form and the developer switch's tap count.
// Favourites and the default vault live on the server; a change the server refused is taken back. Only the
// latest load publishes its lists, and a vault counts as held offline only once its entries were written.
class DesktopMainNavigationController : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        VaultModel* vaults = nullptr;
        UserModel* users = nullptr;
        DraevoVaultModel* draevoVaults = nullptr;
        std::function<bool()> isOffline;
        std::function<QFuture<QList<models::Group>>()> groups;
        // Saves the Kestrin user's settings; true when the server kept them.
        std::function<QFuture<bool>(const QString& userId, const models::UserSettings& settings)> saveUserSettings;
        // Draevo favourites: the server's ids, and adding or removing one (true when the server did it).
        std::function<QFuture<QStringList>()> draevoFavorites;
        std::function<QFuture<bool>(const QString& vaultId, bool favorite)> setDraevoFavorite;
        // Opens a Draevo vault protected by its own password; true when the server accepted the password.
        std::function<QFuture<bool>(const QString& vaultId, const QString& password)> vaultLogin;
        std::function<QFuture<std::optional<models::UserEntity>>()> draevoUser;
        std::function<QFuture<std::optional<models::DataSourceSettings>>()> dataSourceSettings;
        // The Draevo user's web settings, and saving them (true when the server kept them).
        std::function<QFuture<std::optional<Json>>()> draevoWebSettings;
        std::function<QFuture<bool>(const Json& settings)> saveDraevoWebSettings;
        // Fetches a vault's entries past the cache and writes them to the space's store; true once written.
        std::function<QFuture<bool>(const QString& vaultId)> downloadEntries;
        // Reads a Draevo vault's partial-connection tree (kept in the store for vaults allowed offline).
        std::function<QFuture<void>(const QString& vaultId)> readDraevoTree;
        // Writes a vault to the space's store, so that a download of its entries can mark it.
        std::function<void(const models::Vault& vault)> putVault;
        std::function<void(const models::DraevoVault& vault)> putDraevoVault;
        // A short notice for the user: the text key and whether it reports a success.
        std::function<void(const QString& textKey, bool success)> notice;
        // The developer switch: the confirmation (true when confirmed), the preferences it writes and the
        // settings section it adds or removes.
        std::function<QFuture<bool>(const QString& title, const QString& text)> confirm;
        SharedPreferences* preferences = nullptr;
        std::function<void(bool on)> developerOptionsChanged;
    };

    static constexpr int kDevModeTaps = 10;

    explicit DesktopMainNavigationController(Dependencies dependencies, QObject* parent = nullptr);

    // ---- plain state the widgets bind ----
    bool vaultExpanded() const { return vaultExpanded_; }
    void setVaultExpanded(bool value) { set(vaultExpanded_, value); }
    bool loadingVaults() const { return loadingVaults_; }
    void setLoadingVaults(bool value) { set(loadingVaults_, value); }
    bool isSearching() const { return isSearching_; }
    void setIsSearching(bool value) { set(isSearching_, value); }
    const QString& searchText() const { return searchText_; }
    void setSearchText(const QString& text) { set(searchText_, text); }
    // The vault password form's text; emptied after each attempt.
    const QString& vaultPasswordText() const { return vaultPassword_; }
    void setVaultPasswordText(const QString& text);
    bool isVaultPasswordInvalid() const { return vaultPasswordInvalid_; }
    void setIsVaultPasswordInvalid(bool value) { set(vaultPasswordInvalid_, value); }
    bool isMasterPasswordEmpty() const { return masterPasswordEmpty_; }
    void setIsMasterPasswordEmpty(bool value) { set(masterPasswordEmpty_, value); }
    bool isSlimMenu() const { return slimMenu_; }
    void setIsSlimMenu(bool value) { set(slimMenu_, value); }
    bool showMainNavigationToggle() const { return showToggle_; }
    void setShowMainNavigationToggle(bool value) { set(showToggle_, value); }
    bool isHoverMainNavigationToggle() const { return hoverToggle_; }
    void setIsHoverMainNavigationToggle(bool value) { set(hoverToggle_, value); }
    bool isHoverMainMenu() const { return hoverMenu_; }
    void setIsHoverMainMenu(bool value) { set(hoverMenu_, value); }
    const std::optional<QString>& currentVaultHover() const { return vaultHover_; }
    void setCurrentVaultHover(const std::optional<QString>& vaultId) { set(vaultHover_, vaultId); }
    const std::optional<QString>& currentDraevoVaultHover() const { return draevoVaultHover_; }
    void setCurrentDraevoVaultHover(const std::optional<QString>& vaultId) { set(draevoVaultHover_, vaultId); }
    std::optional<int> currentIconHover() const { return iconHover_; }
    void setCurrentIconHover(std::optional<int> glyph) { set(iconHover_, glyph); }
    int devModeTapCount() const { return devModeTapCount_; }

    // ---- the lists ----
    const QList<models::Vault>& allVaults() const { return allVaults_; }
    const QList<models::Vault>& favoritesVault() const { return favoritesVault_; }
    const std::optional<models::Vault>& firstOtherVault() const { return firstOtherVault_; }
    const std::optional<models::Vault>& defaultVault() const { return defaultVault_; }
    const QList<models::DraevoVault>& allDraevoVaults() const { return allDraevoVaults_; }
    const QList<models::DraevoVault>& favoritesDraevoVault() const { return favoritesDraevoVault_; }
    const std::optional<models::DraevoVault>& firstOtherDraevoVault() const { return firstOtherDraevoVault_; }
    const std::optional<models::DraevoVault>& defaultDraevoVault() const { return defaultDraevoVault_; }
    // The last search's result: Kestrin vaults or Draevo vaults, after the space searched.
    const QList<models::Vault>& searchedVaults() const { return searchedVaults_; }
    const QList<models::DraevoVault>& searchedDraevoVaults() const { return searchedDraevoVaults_; }
    const std::optional<models::AuthenticatedUser>& currentUser() const { return currentUser_; }
    const std::optional<models::UserEntity>& currentDraevoUser() const { return currentDraevoUser_; }
    const QList<models::Group>& groups() const { return groups_; }
    const std::optional<models::DataSourceSettings>& dataSourceSettings() const { return dataSourceSettings_; }
    const std::optional<NavigationSpace>& loadedApplication() const { return loadedApplication_; }
    void clearLoadedApplication() { loadedApplication_.reset(); }
    bool isUserVaultOfflineLoaded() const { return userVaultOfflineLoaded_; }
    bool isSystemVaultOfflineLoaded() const { return systemVaultOfflineLoaded_; }
    bool isFavorite(const models::Vault& vault) const;
    bool isFavorite(const models::DraevoVault& vault) const;

    // ---- operations ----
    // Loads the space's lists; the answer completes when this load ended (published or overtaken).
    QFuture<void> loadVaults(const NavigationSpace& space);
    // Another space than the one loaded empties the lists first; the load runs on in the background.
    void refreshVaults(const NavigationSpace& space);
    void resetState();
    // A vault's offline flag changed in the cache.
    void syncBusinessVaults(const models::Vault& vault);
    void syncDraevoVaults(const models::DraevoVault& vault);
    void syncVaultCached(const QString& vaultId, bool cached);
    void searchVaults(const QString& text, const NavigationSpace& space);
    // Favourites and default vaults; each answers whether the server kept the change, which is otherwise
    // taken back with a notice.
    QFuture<bool> toggleVaultFavorite(const std::optional<models::Vault>& vault);
    QFuture<bool> toggleDraevoVaultFavorite(const std::optional<models::DraevoVault>& vault);
    QFuture<bool> setDefaultBusinessVault(const std::optional<models::Vault>& vault);
    QFuture<bool> setDefaultDraevoVault(const std::optional<models::DraevoVault>& vault);
    // Tries the form's text on the vault (the current Draevo vault when none is given); the text is emptied
    // afterwards and a refusal marks the form invalid.
    QFuture<bool> loginInVault(std::optional<models::DraevoVault> vault = std::nullopt);
    // One vault copied to the device; true when its entries were written. `update` picks the notice's wording.
    QFuture<bool> downloadVaultDataForOffline(const std::optional<models::Vault>& vault, bool update);
    QFuture<bool> downloadDraevoVaultDataForOffline(const std::optional<models::DraevoVault>& vault, bool update,
                                                    bool isUserVault = false);
    // The fetch-and-write step of a download, without list update or notice: true once written.
    QFuture<bool> fetchVault(const QString& vaultId);
    // Every listed vault, one at a time in list order, then the user's own (Kestrin) or private (Draevo)
    // vault. Kestrin skips privileged-access vaults and vaults of type 3; Draevo skips vaults not allowed
    // offline and, without asking, vaults locked by their own password (the private vault asks). Each row
    // shows its `isLoading` meanwhile. The answer is whether every vault tried was written.
    QFuture<bool> downloadBusinessVaultsForOffline();
    QFuture<bool> downloadDraevoVaultsForOffline();
    // The signed-in user may keep vaults on the device: Kestrin `canAccessOffline`; Draevo unless the custom
    // security's offline mode is 0.
    bool canDownloadOffline(bool draevo) const;
    static QString getCurrentTitle(const NavigationSpace& space);
    static int getCurrentLogo(const NavigationSpace& space);
    QFuture<void> toggledevMode();
    void removeDevMode();

Q_SIGNALS:
    void changed();

private:
    template <class T>
    void set(T& field, const T& value) {
        if (field == value)
            return;
        field = value;
        Q_EMIT changed();
    }
    bool offline() const { return deps_.isOffline && deps_.isOffline(); }
    void notice(const QString& key, bool success);
    QFuture<void> loadBusinessVaults(quint64 generation);
    QFuture<void> loadDraevoVaults(const DraevoApplication& space, quint64 generation);
    void publishBusinessLists(const QList<models::Vault>& vaults, const QStringList& favoriteIds, bool resort);
    void publishDraevoLists(QList<models::DraevoVault> vaults, const QStringList& favoriteIds, bool resort,
                            bool firstOtherWhenAllFavorite);
    void finishLoad(quint64 generation, const NavigationSpace& space);
    void setRowLoading(const QString& vaultId, bool loading);
    QFuture<bool> downloadInTurn(QStringList vaultIds, bool draevo, bool allWritten);
    QFuture<bool> downloadRow(const QString& vaultId, bool draevo, bool showPasswordForm);
    QFuture<bool> finishBulk(QFuture<bool> done);
    bool current(quint64 generation) const { return generation == generation_; }

    Dependencies deps_;
    bool vaultExpanded_ = true;
    bool loadingVaults_ = false;
    bool isSearching_ = false;
    QString searchText_;
    QString vaultPassword_;
    bool vaultPasswordInvalid_ = false;
    bool masterPasswordEmpty_ = false;
    bool slimMenu_ = false;
    bool showToggle_ = false;
    bool hoverToggle_ = false;
    bool hoverMenu_ = false;
    std::optional<QString> vaultHover_;
    std::optional<QString> draevoVaultHover_;
    std::optional<int> iconHover_;
    int devModeTapCount_ = 0;

    QList<models::Vault> allVaults_;
    QList<models::Vault> favoritesVault_;
    std::optional<models::Vault> firstOtherVault_;
    std::optional<models::Vault> defaultVault_;
    QList<models::DraevoVault> allDraevoVaults_;
    QList<models::DraevoVault> favoritesDraevoVault_;
    std::optional<models::DraevoVault> firstOtherDraevoVault_;
    std::optional<models::DraevoVault> defaultDraevoVault_;
    QList<models::Vault> searchedVaults_;
    QList<models::DraevoVault> searchedDraevoVaults_;
    std::optional<models::AuthenticatedUser> currentUser_;
    std::optional<models::UserEntity> currentDraevoUser_;
    std::optional<Json> draevoWebSettings_;
    QList<models::Group> groups_;
    std::optional<models::DataSourceSettings> dataSourceSettings_;
    std::optional<NavigationSpace> loadedApplication_;
    bool userVaultOfflineLoaded_ = true;
    bool systemVaultOfflineLoaded_ = true;
    quint64 generation_ = 0;
};

}  // namespace tessary::state
