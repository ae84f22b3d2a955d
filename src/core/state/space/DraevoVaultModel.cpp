#include "core/state/space/DraevoVaultModel.h"

#include "core/common/NameOrder.h"
#include "core/i18n/Translate.h"
#include "core/services/draevo/DraevoService.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/VaultPasswordPrompt.h"
#include "core/store/LocalDatabaseService.h"

#include <algorithm>

namespace tessary::state {

using models::DraevoVault;

namespace {

bool isPam(const DraevoVault& vault) {
    return vault.repositorySettings.has_value() && vault.repositorySettings->isPamVault();
}

bool hasOwnPassword(const DraevoVault& vault) {
    return vault.repositorySettings.has_value() && vault.repositorySettings->hasMasterPassword();
}

// Downloaded vaults first when asked, then folded names.
void sortVaults(QList<DraevoVault>& vaults, bool downloadedFirst) {
    std::stable_sort(vaults.begin(), vaults.end(), [downloadedFirst](const DraevoVault& a, const DraevoVault& b) {
        if (downloadedFirst && a.offlineEntriesLoaded != b.offlineEntriesLoaded)
            return a.offlineEntriesLoaded;
        return NameOrder::foldedLess(a.name.value_or(QString()), b.name.value_or(QString()));
    });
}

}  // namespace

DraevoVaultModel::DraevoVaultModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)), vaultService_(deps_.environment, deps_.requests, deps_.tokens) {}

bool DraevoVaultModel::offline() const {
    return deps_.isOffline && deps_.isOffline();
}

std::vector<DraevoVault> DraevoVaultModel::cachedVaults() const {
    if (!deps_.stores)
        return {};
    return store::LocalDatabaseService(*deps_.stores).getAllDraevoVaults();
}

std::optional<DraevoVault> DraevoVaultModel::currentVault() {
    if (!current_ && !vaults_.isEmpty())
        current_ = vaults_.first();
    return current_;
}

std::optional<DraevoVault> DraevoVaultModel::userVault() const {
    const auto found =
        std::find_if(vaults_.cbegin(), vaults_.cend(), [](const DraevoVault& v) { return v.isPrivate == true; });
    return found == vaults_.cend() ? std::nullopt : std::optional<DraevoVault>(*found);
}

std::optional<DraevoVault> DraevoVaultModel::systemVault() const {
    const auto found =
        std::find_if(vaults_.cbegin(), vaults_.cend(), [](const DraevoVault& v) { return v.isSystemVault(); });
    return found == vaults_.cend() ? std::nullopt : std::optional<DraevoVault>(*found);
}

std::optional<DraevoVault> DraevoVaultModel::getOne(const QString& vaultId) const {
    const auto found =
        std::find_if(vaults_.cbegin(), vaults_.cend(), [&](const DraevoVault& v) { return v.id == vaultId; });
    return found == vaults_.cend() ? std::nullopt : std::optional<DraevoVault>(*found);
}

void DraevoVaultModel::setIsCurrentVaultLocked(bool locked) {
    if (locked == currentLocked_)
        return;
    currentLocked_ = locked;
    Q_EMIT changed();
}

bool DraevoVaultModel::hasUserVaultAccess(std::optional<models::DataSourceSettings> settings,
                                          std::optional<models::UserEntity> entity) const {
    if (!entity && deps_.userEntity)
        entity = deps_.userEntity();
    if (!settings && deps_.dataSourceSettings)
        settings = deps_.dataSourceSettings();
    const bool disabled = settings && settings->disablePrivateVault == true;
    if (entity && entity->userSecurity.has_value() && entity->userSecurity->customSecurityEntity.has_value())
        return entity->userSecurity->customSecurityEntity->hasUserVault(disabled);
    return !disabled;
}

QList<DraevoVault> DraevoVaultModel::filterVaults(QList<DraevoVault> vaults, const DraevoApplication& space,
                                                  bool isOffline) const {
    const auto privateVault =
        std::find_if(vaults.begin(), vaults.end(), [](const DraevoVault& v) { return v.isPrivate == true; });
    if (privateVault != vaults.end()) {
        if (hasUserVaultAccess())
            privateVault->name = translate(QStringLiteral("lblPrivateVault"));
        else
            vaults.erase(privateVault);
    }
    const auto system =
        std::find_if(vaults.begin(), vaults.end(), [](const DraevoVault& v) { return v.isSystemVault(); });
    if (system != vaults.end()) {
        if (space.isAdmin == 1 && deps_.server.isApplicationAfterVersion(space))
            system->name = translate(QStringLiteral("lblSystemVault"));
        else
            vaults.erase(system);
    }
    if (!isOffline) {
        const std::vector<DraevoVault> cached = cachedVaults();
        for (DraevoVault& vault : vaults) {
            const auto found =
                std::find_if(cached.cbegin(), cached.cend(), [&](const DraevoVault& c) { return c.id == vault.id; });
            vault.offlineEntriesLoaded = found != cached.cend() && found->offlineEntriesLoaded;
        }
    }
    for (DraevoVault& vault : vaults) {
        if (hasOwnPassword(vault))
            vault.isLocked = true;
    }
    return vaults;
}

QFuture<void> DraevoVaultModel::getAllVaults(const DraevoApplication& space, LoadOptions options) {
    const quint64 generation = ++generation_;
    const bool isOffline = offline();
    QFuture<QList<DraevoVault>> source;
    if (isOffline) {
        const std::vector<DraevoVault> cached = cachedVaults();
        source = QtFuture::makeReadyFuture(QList<DraevoVault>(cached.begin(), cached.end()));
    } else {
        source = vaultService_.getVaultsByApplication(space, options.includeGlobalVault, options.includePamVaults);
    }
    return source.then(this, [this, space, options, isOffline, generation](QList<DraevoVault> all) {
        // An answer for a space the user left, or overtaken by a newer load, is dropped.
        const bool current = !deps_.currentSpaceId || deps_.currentSpaceId() == space.id;
        if (generation != generation_ || !current)
            return;
        if (all.isEmpty()) {
            vaults_.clear();
            pamVaults_.clear();
            Q_EMIT changed();
        }
        QList<DraevoVault> ordinary;
        QList<DraevoVault> pam;
        for (const DraevoVault& vault : all)
            (isPam(vault) ? pam : ordinary).append(vault);
        ordinary = filterVaults(std::move(ordinary), space, isOffline);
        sortVaults(all, isOffline);
        sortVaults(ordinary, isOffline);
        sortVaults(pam, isOffline);
        if (!isOffline && !options.skipPutInDatabase && deps_.stores) {
            store::LocalDatabaseService(*deps_.stores)
                .putVaults(std::vector<DraevoVault>(ordinary.cbegin(), ordinary.cend()));
        }
        allVaults_ = std::move(all);
        vaults_ = std::move(ordinary);
        pamVaults_ = std::move(pam);
        Q_EMIT changed();
    });
}

void DraevoVaultModel::setCurrentVault(const std::optional<DraevoVault>& vault, bool setAppState) {
    current_ = vault;
    if (deps_.clearFolderCache)
        deps_.clearFolderCache();
    if (setAppState && deps_.applicationState) {
        if (vault)
            deps_.applicationState->setCurrentAppStateVault(*vault);
        deps_.applicationState->setCurrentAppStateEntry(std::nullopt);
    }
    Q_EMIT changed();
}

void DraevoVaultModel::navigateToVault(const std::optional<DraevoVault>& vault) {
    if (!vault)
        return;
    models::MenuIndex index = models::MenuIndex::vaults;
    if (vault->isPrivate == true)
        index = models::MenuIndex::userVault;
    else if (vault->isSystemVault())
        index = models::MenuIndex::systemVault;
    else if (isPam(*vault))
        index = models::MenuIndex::pamVaults;
    if (deps_.navigateToMenuIndex)
        deps_.navigateToMenuIndex(index);
    setCurrentVault(vault, true);
    refreshVaultPermissions();
}

QFuture<bool> DraevoVaultModel::isVaultLocked(std::optional<DraevoVault> vault, bool showPasswordForm,
                                              std::function<void(const DraevoVault&)> onUnlock) {
    if (!vault)
        vault = current_;
    if (!vault || !hasOwnPassword(*vault) || (vault->id && unlocked_.contains(*vault->id)))
        return QtFuture::makeReadyFuture(false);
    if (!showPasswordForm || !deps_.passwordPrompt)
        return QtFuture::makeReadyFuture(true);
    const DraevoVault asked = *vault;
    QFuture<bool> accepted = deps_.passwordPrompt->unlock(asked).then(this, [this, asked, onUnlock](bool ok) {
        if (ok && asked.id)
            markUnlocked(*asked.id);
        if (ok && onUnlock)
            onUnlock(asked);
        return ok;
    });
    if (onUnlock)
        return QtFuture::makeReadyFuture(true);
    return accepted.then([](bool ok) { return !ok; });
}

void DraevoVaultModel::markUnlocked(const QString& vaultId) {
    if (!unlocked_.contains(vaultId))
        unlocked_.append(vaultId);
}

void DraevoVaultModel::lockVault() {
    currentLocked_ = true;
    if (current_ && current_->id)
        unlocked_.removeAll(*current_->id);
    Q_EMIT changed();
}

QFuture<QStringList> DraevoVaultModel::getFavoriteVaultsStrings() {
    return vaultService_.getFavorites();
}

QFuture<QList<DraevoVault>> DraevoVaultModel::getVaultsByApplication(const DraevoApplication& space) {
    return vaultService_.getVaultsByApplication(space);
}

void DraevoVaultModel::resetVaultModel() {
    ++generation_;
    vaults_.clear();
    pamVaults_.clear();
    unlocked_.clear();
    current_.reset();
    currentLocked_ = false;
}

}  // namespace tessary::state
