#include "core/state/space/VaultModel.h"

#include "core/common/NameOrder.h"
#include "core/services/business/PermissionsServiceV3.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/UserModel.h"
#include "core/store/LocalDatabaseService.h"

#include <algorithm>

namespace tessary::state {

using models::Vault;

namespace {

QString nameOf(const Vault& vault) {
    return vault.name.value_or(QString());
}

bool isOwnType(const Vault& vault) {
    return vault.type.value_or(1) == 0;
}

bool isActive(const Vault& vault) {
    return vault.state.value_or(0) == 0;
}

// Takes every vault of type 0 out of the list and answers the first of them.
std::optional<Vault> takeOwnVaults(QList<Vault>& vaults) {
    const auto first = std::find_if(vaults.cbegin(), vaults.cend(), isOwnType);
    if (first == vaults.cend())
        return std::nullopt;
    std::optional<Vault> own = *first;
    vaults.removeIf(isOwnType);
    return own;
}

void sortByFoldedName(QList<Vault>& vaults) {
    std::stable_sort(vaults.begin(), vaults.end(),
                     [](const Vault& a, const Vault& b) { return NameOrder::foldedLess(nameOf(a), nameOf(b)); });
}

void sortByPlainName(QList<Vault>& vaults) {
    std::stable_sort(vaults.begin(), vaults.end(),
                     [](const Vault& a, const Vault& b) { return NameOrder::plainLess(nameOf(a), nameOf(b)); });
}

// Own vault out, the rest sorted, the own vault back in front.
template <typename Sort>
void sortOwnFirst(QList<Vault>& vaults, Sort sort) {
    const auto own = takeOwnVaults(vaults);
    sort(vaults);
    if (own)
        vaults.prepend(*own);
}

QList<Vault> toList(const std::vector<Vault>& vaults) {
    return QList<Vault>(vaults.begin(), vaults.end());
}

}  // namespace

VaultModel::VaultModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)), vaultService_(deps_.business), userService_(deps_.business) {}

bool VaultModel::offline() const {
    return deps_.isOffline && deps_.isOffline();
}

std::optional<QString> VaultModel::spaceNow() const {
    return deps_.currentSpaceId ? deps_.currentSpaceId() : std::nullopt;
}

std::vector<Vault> VaultModel::cachedVaults() const {
    if (!deps_.stores)
        return {};
    return store::LocalDatabaseService(*deps_.stores).getAllVaults();
}

std::optional<Vault> VaultModel::cachedVault(const std::optional<QString>& id) const {
    if (!deps_.stores || !id)
        return std::nullopt;
    return store::LocalDatabaseService(*deps_.stores).getVaultById(id);
}

std::optional<Vault> VaultModel::currentVault() {
    if (!current_ && !vaults_.isEmpty())
        current_ = vaults_.first();
    return current_;
}

std::optional<Vault> VaultModel::currentSelectedVaultFromSelector() {
    if (!selectorVault_ && !selector_.isEmpty())
        selectorVault_ = selector_.first();
    return selectorVault_;
}

void VaultModel::setCurrentSelectedVaultFromSelector(const std::optional<Vault>& vault) {
    if (vault == selectorVault_)
        return;
    selectorVault_ = vault;
    Q_EMIT changed();
}

void VaultModel::setUserVaultUnavailable(bool value) {
    if (value == userVaultUnavailable_)
        return;
    userVaultUnavailable_ = value;
    Q_EMIT changed();
}

void VaultModel::sortVaultByName() {
    sortByFoldedName(vaults_);
    sortOwnFirst(selector_, sortByFoldedName);
}

void VaultModel::sortVaultByNameAndDownloaded(QList<Vault>& vaults, bool sortAllVaults) {
    if (sortAllVaults)
        sortByPlainName(vaults_);
    sortOwnFirst(vaults, [](QList<Vault>& rest) {
        std::stable_sort(rest.begin(), rest.end(), [](const Vault& a, const Vault& b) {
            if (a.offlineEntriesLoaded != b.offlineEntriesLoaded)
                return a.offlineEntriesLoaded;
            return NameOrder::plainLess(nameOf(a), nameOf(b));
        });
    });
}

void VaultModel::sortVaultSelector(QList<Vault>& vaults, bool downloadedFirst) {
    std::stable_sort(vaults.begin(), vaults.end(), [downloadedFirst](const Vault& a, const Vault& b) {
        if (downloadedFirst && a.offlineEntriesLoaded != b.offlineEntriesLoaded)
            return a.offlineEntriesLoaded;
        if (isOwnType(a) != isOwnType(b))
            return isOwnType(a);
        if (a.isSystemVault() != b.isSystemVault())
            return a.isSystemVault();
        return NameOrder::foldedLess(nameOf(a), nameOf(b));
    });
}

void VaultModel::resetVaultModel() {
    ++listGeneration_;
    ++selectorGeneration_;
    vaults_.clear();
    selector_.clear();
    current_.reset();
    selectorVault_.reset();
}

QFuture<std::optional<Vault>> VaultModel::getOne(const QString& vaultId, bool forceGet) {
    if (offline())
        return QtFuture::makeReadyFuture(cachedVault(vaultId));
    if (!forceGet) {
        if (auto cached = cachedVault(vaultId))
            return QtFuture::makeReadyFuture(std::move(cached));
    }
    return vaultService_.getOne(vaultId);
}

QFuture<QList<Vault>> VaultModel::getAll() {
    const quint64 generation = ++listGeneration_;
    const auto space = spaceNow();
    QFuture<QList<Vault>> source =
        offline() ? QtFuture::makeReadyFuture(toList(cachedVaults())) : vaultService_.getAll();
    return source.then(this, [this, generation, space](QList<Vault> vaults) {
        if (generation != listGeneration_ || space != spaceNow())
            return vaults_;
        vaults.removeIf([](const Vault& vault) { return !isActive(vault); });
        vaults_ = std::move(vaults);
        sortVaultByName();
        Q_EMIT changed();
        return vaults_;
    });
}

QFuture<QList<Vault>> VaultModel::getSelectorVaults(SelectorOptions options) {
    const bool draevo = options.iDraevo ? *options.iDraevo : (deps_.isDraevo && deps_.isDraevo());
    if (draevo)
        return QtFuture::makeReadyFuture(QList<Vault>());
    const quint64 generation = ++selectorGeneration_;
    const auto space = spaceNow();
    const bool isOffline = offline();
    selector_.clear();
    return deps_.users.getCurrentUser()
        .then(
            this,
            [this, options, generation, space,
             isOffline](const std::optional<models::AuthenticatedUser>& user) -> QFuture<QList<Vault>> {
                if (generation != selectorGeneration_ || space != spaceNow())
                    return QtFuture::makeReadyFuture(selector_);
                const bool cachePath = isOffline || (!options.forceHttpCall && user && user->canAccessOffline == true);
                if (cachePath) {
                    QList<Vault> source = toList(cachedVaults());
                    // An empty cache falls back to the server once, never more.
                    if (source.isEmpty() && !isOffline && !options.skipRecall) {
                        SelectorOptions again;
                        again.forceHttpCall = true;
                        again.skipRecall = true;
                        again.ignoreUserVault = options.ignoreUserVault;
                        return getSelectorVaults(again);
                    }
                    return finishSelector(options, isOffline, generation, space, std::move(source), user);
                }
                return vaultService_.getAll(options.application)
                    .then(this,
                          [this, options, generation, space, isOffline, user](QList<Vault> source) {
                              if (!source.isEmpty()) {
                                  const QList<Vault> cached = toList(cachedVaults());
                                  for (Vault& vault : source) {
                                      const auto found = std::find_if(cached.cbegin(), cached.cend(),
                                                                      [&](const Vault& c) { return c.id == vault.id; });
                                      vault.offlineEntriesLoaded =
                                          found != cached.cend() && found->offlineEntriesLoaded;
                                  }
                              }
                              return finishSelector(options, isOffline, generation, space, std::move(source), user);
                          })
                    .unwrap();
            })
        .unwrap();
}

QFuture<QList<Vault>> VaultModel::finishSelector(const SelectorOptions& options, bool isOffline, quint64 generation,
                                                 const std::optional<QString>& space, QList<Vault> source,
                                                 const std::optional<models::AuthenticatedUser>& user) {
    QFuture<std::optional<models::AuthenticatedUser>> owner =
        options.ignoreUserVault
            ? QtFuture::makeReadyFuture(std::optional<models::AuthenticatedUser>())
            : userService_.getCurrentUser(options.application, options.forceHttpCall && options.application);
    const bool mayCache = user && user->canAccessOffline == true;
    return owner.then(this, [this, options, isOffline, generation, space, source = std::move(source),
                             mayCache](const std::optional<models::AuthenticatedUser>& ownerUser) {
        if (generation != selectorGeneration_ || space != spaceNow())
            return selector_;
        QList<Vault> selectable;
        for (const Vault& vault : source) {
            if ((vault.type.value_or(1) == 1 && isActive(vault)) || vault.isSystemVault())
                selectable.append(vault);
        }
        std::optional<Vault> own;
        if (!options.ignoreUserVault && ownerUser) {
            const models::User asUser = ownerUser->toUser();
            const auto found = std::find_if(source.cbegin(), source.cend(),
                                            [&](const Vault& vault) { return vault.isOwnUserVault(&asUser); });
            if (found != source.cend())
                own = *found;
        }
        QList<Vault> result = selectable;
        if (own)
            result.prepend(*own);
        selector_ = result;
        if (isOffline) {
            sortVaultByNameAndDownloaded(result, true);
            sortVaultByNameAndDownloaded(selector_, false);
        } else {
            sortOwnFirst(result, sortByFoldedName);
            if (!result.isEmpty() && deps_.stores) {
                std::vector<Vault> toStore(result.cbegin(), result.cend());
                store::LocalDatabaseService(*deps_.stores).putVaults(toStore, mayCache);
            }
        }
        Q_EMIT changed();
        return result;
    });
}

QFuture<QList<Vault>> VaultModel::getSelectorVaultsWithViewPermissions() {
    const quint64 generation = ++selectorGeneration_;
    const auto space = spaceNow();
    QFuture<QList<Vault>> all = vaultService_.getAll();
    QFuture<std::optional<models::AuthenticatedUser>> user = userService_.getCurrentUser();
    return QtFuture::whenAll(all, user).then(this, [this, all, user, generation, space](const auto&) {
        if (generation != selectorGeneration_ || space != spaceNow())
            return QList<Vault>();
        const QList<Vault> vaults = all.result();
        const auto signedIn = user.result();
        const std::optional<models::User> asUser =
            signedIn ? std::optional<models::User>(signedIn->toUser()) : std::nullopt;
        QList<Vault> result;
        for (const Vault& vault : vaults) {
            if (vault.type.value_or(1) == 1 && isActive(vault) &&
                services::PermissionsServiceV3::canOnVault(services::VaultPermissionTypeV3::ViewVault,
                                                           asUser ? &*asUser : nullptr, &vault))
                result.append(vault);
        }
        sortVaultByName();
        const auto own = std::find_if(vaults.cbegin(), vaults.cend(), [&](const Vault& vault) {
            return vault.isOwnUserVault(asUser ? &*asUser : nullptr);
        });
        if (own != vaults.cend())
            result.prepend(*own);
        if (!current_ && !selector_.isEmpty())
            current_ = selector_.first();
        Q_EMIT changed();
        return result;
    });
}

QFuture<QList<Vault>> VaultModel::getSharedVaults() {
    return vaultService_.getAll().then(this, [](QList<Vault> vaults) {
        vaults.removeIf([](const Vault& vault) { return vault.type.value_or(1) != 1; });
        std::stable_sort(vaults.begin(), vaults.end(),
                         [](const Vault& a, const Vault& b) { return nameOf(a) < nameOf(b); });
        return vaults;
    });
}

QFuture<std::optional<Vault>> VaultModel::getUserVault() {
    if (offline()) {
        const auto user = deps_.stores ? store::LocalDatabaseService(*deps_.stores).getUser() : std::nullopt;
        userVault_ = user ? cachedVault(user->vaultId) : std::nullopt;
        return QtFuture::makeReadyFuture(userVault_);
    }
    return deps_.users.getCurrentUser()
        .then(this,
              [this](const std::optional<models::AuthenticatedUser>& user) -> QFuture<std::optional<Vault>> {
                  const auto vaultId = user ? user->vaultId : std::nullopt;
                  if (auto cached = cachedVault(vaultId))
                      return QtFuture::makeReadyFuture(std::move(cached));
                  return vaultService_.getOne(vaultId);
              })
        .unwrap()
        .then(this, [this](const std::optional<Vault>& vault) {
            userVault_ = vault;
            return vault;
        });
}

QFuture<QList<Vault>> VaultModel::getPublicVault() {
    return vaultService_.getPublicVaults();
}

void VaultModel::setCurrentVault(const std::optional<Vault>& vault, bool setAppState) {
    current_ = vault;
    if (deps_.clearFolderCache)
        deps_.clearFolderCache();
    if (setAppState && vault && deps_.applicationState)
        deps_.applicationState->setCurrentAppStateVault(*vault);
    Q_EMIT changed();
}

QFuture<void> VaultModel::updateCurrentVaultFromHttp(const QString& vaultId) {
    return getOne(vaultId, true).then(this, [this](const std::optional<Vault>& vault) {
        setCurrentVault(vault);
        selectorVault_ = vault;
        Q_EMIT changed();
    });
}

bool VaultModel::isUserVaultAvailable(std::optional<models::SystemSettings> settings,
                                      std::optional<models::AuthenticatedUser> user) {
    if (!settings && deps_.instanceSettings)
        settings = deps_.instanceSettings();
    if (!user)
        user = deps_.users.currentUser();
    const bool available = settings && user && services::VaultServiceV3::isUserVaultAvailable(*settings, *user);
    if (available != userVaultAvailable_) {
        userVaultAvailable_ = available;
        Q_EMIT changed();
    }
    return available;
}

}  // namespace tessary::state
