#pragma once

#include "core/host/DraevoApplication.h"
#include "core/models/draevo/DataSourceSettings.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/UserEntity.h"
#include "core/models/enums/AppEnums.h"
#include "core/services/draevo/DraevoVaultService.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>

namespace tessary::store {
class ObjectBoxService;
}

namespace tessary::draevo {
class DraevoService;
}

namespace tessary::state {

class ApplicationNotifier;
class VaultPasswordPrompt;

// The vaults of the current Draevo space: the ordinary vaults of the menu, the privileged-access vaults apart,
// every vault received, the current vault and the vaults whose own password was accepted since the last
// reset. The private vault shows only when the server and the user allow it, the system vault only to an
// administrator of a recent enough server; a vault with a password of its own shows locked until the server
// accepts that password. Offline, everything comes from the space's cache with the downloaded vaults first.
// Only the latest load publishes, and never one for a space that is no longer current.
class DraevoVaultModel : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        draevo::DraevoEnvironment& environment;
        draevo::DraevoHttpRequests& requests;
        draevo::DraevoTokenService& tokens;
        draevo::DraevoService& server;  // the version gate
        store::ObjectBoxService* stores = nullptr;
        std::function<bool()> isOffline;
        std::function<std::optional<QString>()> currentSpaceId;
        // The data-source settings and the user entity the space loaded.
        std::function<std::optional<models::DataSourceSettings>()> dataSourceSettings;
        std::function<std::optional<models::UserEntity>()> userEntity;
        // The Draevo menu navigation.
        std::function<void(models::MenuIndex)> navigateToMenuIndex;
        // Empties the cached folder list of the Draevo entries.
        std::function<void()> clearFolderCache;
        ApplicationNotifier* applicationState = nullptr;
        VaultPasswordPrompt* passwordPrompt = nullptr;
    };

    struct LoadOptions {
        bool includeGlobalVault = true;
        bool includePamVaults = true;
        bool skipPutInDatabase = false;
    };

    explicit DraevoVaultModel(Dependencies dependencies, QObject* parent = nullptr);

    QList<models::DraevoVault> vaults() const { return vaults_; }
    QList<models::DraevoVault> pamVaults() const { return pamVaults_; }
    QList<models::DraevoVault> allVaults() const { return allVaults_; }
    QStringList unlockedVaultIds() const { return unlocked_; }
    // The first vault of the list becomes current when none is and the list has one.
    std::optional<models::DraevoVault> currentVault();
    std::optional<models::DraevoVault> userVault() const;
    std::optional<models::DraevoVault> systemVault() const;
    std::optional<models::DraevoVault> getOne(const QString& vaultId) const;
    bool isCurrentVaultLocked() const { return currentLocked_; }
    // The window puts its own form here once it exists.
    void setPasswordPrompt(VaultPasswordPrompt* prompt) { deps_.passwordPrompt = prompt; }
    void setIsCurrentVaultLocked(bool locked);

    QFuture<void> getAllVaults(const DraevoApplication& space, LoadOptions options);
    QFuture<void> getAllVaults(const DraevoApplication& space) { return getAllVaults(space, LoadOptions()); }
    void setCurrentVault(const std::optional<models::DraevoVault>& vault, bool setAppState = true);
    void navigateToVault(const std::optional<models::DraevoVault>& vault);
    // Whether the vault (the current one when none is given) is locked by its own password. With the form, a
    // locked vault is offered to the password prompt: without `onUnlock` the answer waits for it (false once
    // the server accepted the password); with `onUnlock` the answer is true at once and `onUnlock` follows an
    // accepted password.
    QFuture<bool> isVaultLocked(std::optional<models::DraevoVault> vault = std::nullopt, bool showPasswordForm = true,
                                std::function<void(const models::DraevoVault&)> onUnlock = {});
    // The vault's password was accepted: it stays unlocked until the next reset or `lockVault`.
    void markUnlocked(const QString& vaultId);
    void lockVault();
    bool hasUserVaultAccess(std::optional<models::DataSourceSettings> settings = std::nullopt,
                            std::optional<models::UserEntity> entity = std::nullopt) const;
    void refreshVaultPermissions() { Q_EMIT vaultPermissionsRefreshed(); }
    QFuture<QStringList> getFavoriteVaultsStrings();
    QFuture<QList<models::DraevoVault>> getVaultsByApplication(const DraevoApplication& space);
    // Forgets everything but the all-vaults list; tells no one. Loads still running are dropped.
    void resetVaultModel();

Q_SIGNALS:
    void changed();
    void vaultPermissionsRefreshed();

private:
    bool offline() const;
    std::vector<models::DraevoVault> cachedVaults() const;
    QList<models::DraevoVault> filterVaults(QList<models::DraevoVault> vaults, const DraevoApplication& space,
                                            bool isOffline) const;

    Dependencies deps_;
    draevo::DraevoVaultService vaultService_;
    QList<models::DraevoVault> vaults_;
    QList<models::DraevoVault> pamVaults_;
    QList<models::DraevoVault> allVaults_;
    QStringList unlocked_;
    std::optional<models::DraevoVault> current_;
    bool currentLocked_ = false;
    quint64 generation_ = 0;
};

}  // namespace tessary::state
