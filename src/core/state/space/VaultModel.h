#pragma once

#include "core/host/BusinessApplication.h"
#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"
#include "core/services/business/UserServiceV3.h"
#include "core/services/business/VaultServiceV3.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace tessary::store {
class ObjectBoxService;
}

namespace tessary::state {

class ApplicationNotifier;
class UserModel;

// What the vault selector's list is built for.
struct VaultSelectorOptions {
    std::optional<BusinessApplication> application;  // the current space when absent
    bool forceHttpCall = false;
    std::optional<bool> iDraevo;  // the registry's flag when absent
    bool ignoreUserVault = false;
    bool skipRecall = false;
};

// The vaults of the current Kestrin space for every screen: the space's vaults, the vault selector's list
// (the user's own vault first), the current vault, the vault picked in the selector and the user's own vault.
// Vaults come from the space's cache while offline or when the user may work offline, from the instance
// otherwise, and the selector's vaults are written back to the cache. Reset, not recreated, when the space
// changes. Only the latest load of each list publishes: an answer that returns after a newer load started,
// after a reset, or after the user moved to another space is dropped.
class VaultModel : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        services::BusinessContext& business;
        store::ObjectBoxService* stores = nullptr;
        UserModel& users;
        std::function<bool()> isOffline;
        std::function<bool()> isDraevo;                          // the registry's Draevo flag
        std::function<std::optional<QString>()> currentSpaceId;  // the selected space
        // The instance settings the current Kestrin space loaded.
        std::function<std::optional<models::SystemSettings>()> instanceSettings;
        ApplicationNotifier* applicationState = nullptr;  // where the current vault is remembered per space
        // Empties the cached folder list, so the next folder request asks the server.
        std::function<void()> clearFolderCache;
    };

    using SelectorOptions = VaultSelectorOptions;

    explicit VaultModel(Dependencies dependencies, QObject* parent = nullptr);

    QList<models::Vault> vaults() const { return vaults_; }
    const QList<models::Vault>& selectorVaults() const { return selector_; }
    // The first vault of the list becomes current when none is and the list has one.
    std::optional<models::Vault> currentVault();
    std::optional<models::Vault> currentSelectedVaultFromSelector();
    void setCurrentSelectedVaultFromSelector(const std::optional<models::Vault>& vault);
    const std::optional<models::Vault>& userVault() const { return userVault_; }
    bool userVaultAvailable() const { return userVaultAvailable_; }
    bool userVaultUnavailable() const { return userVaultUnavailable_; }
    void setUserVaultUnavailable(bool value);

    QFuture<std::optional<models::Vault>> getOne(const QString& vaultId, bool forceGet = false);
    QFuture<QList<models::Vault>> getAll();
    QFuture<QList<models::Vault>> getSelectorVaults(SelectorOptions options = {});
    QFuture<QList<models::Vault>> getSelectorVaultsWithViewPermissions();
    // The shared vaults (type 1), by name, case kept; the model is not changed.
    QFuture<QList<models::Vault>> getSharedVaults();
    QFuture<std::optional<models::Vault>> getUserVault();
    QFuture<QList<models::Vault>> getPublicVault();
    void setCurrentVault(const std::optional<models::Vault>& vault, bool setAppState = true);
    QFuture<void> updateCurrentVaultFromHttp(const QString& vaultId);
    bool isUserVaultAvailable(std::optional<models::SystemSettings> settings = std::nullopt,
                              std::optional<models::AuthenticatedUser> user = std::nullopt);

    // Downloaded vaults first when asked, then the user's own vaults, the system vault, and folded names.
    static void sortVaultSelector(QList<models::Vault>& vaults, bool downloadedFirst);
    // The list: own vault first, then downloaded vaults, then plain names; the vault list by plain name too
    // when `sortAllVaults`.
    void sortVaultByNameAndDownloaded(QList<models::Vault>& vaults, bool sortAllVaults = true);
    // Forgets both lists and the vaults; tells no one (listeners see it at the next change).
    void resetVaultModel();

Q_SIGNALS:
    void changed();

private:
    bool offline() const;
    std::optional<QString> spaceNow() const;
    std::vector<models::Vault> cachedVaults() const;
    std::optional<models::Vault> cachedVault(const std::optional<QString>& id) const;
    void sortVaultByName();
    QFuture<QList<models::Vault>> finishSelector(const SelectorOptions& options, bool offline, quint64 generation,
                                                 const std::optional<QString>& space, QList<models::Vault> source,
                                                 const std::optional<models::AuthenticatedUser>& user);

    Dependencies deps_;
    services::VaultServiceV3 vaultService_;
    services::UserServiceV3 userService_;
    QList<models::Vault> vaults_;
    QList<models::Vault> selector_;
    std::optional<models::Vault> current_;
    std::optional<models::Vault> selectorVault_;
    std::optional<models::Vault> userVault_;
    bool userVaultAvailable_ = false;
    bool userVaultUnavailable_ = false;
    quint64 listGeneration_ = 0;
    quint64 selectorGeneration_ = 0;
};

}  // namespace tessary::state
