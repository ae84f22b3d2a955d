#include "core/state/navigation/DesktopMainNavigationController.h"

#include "core/common/NameOrder.h"
#include "core/host/SharedPreferences.h"
#include "core/state/space/DraevoVaultModel.h"
#include "core/state/space/UserModel.h"
#include "core/state/space/VaultModel.h"

#include <algorithm>

namespace tessary::state {

using models::DraevoVault;
using models::Vault;

namespace {

const QString kLoadFailed = QStringLiteral("VaultListCouldNotBeLoaded");
const QString kNotSaved = QStringLiteral("TheChangeCouldNotBeSaved");
const QString kDownloadFailed = QStringLiteral("VaultDataForOfflineFailed");
const QString kLanding = QStringLiteral("landingVaultId");

template <class T>
QFuture<T> ready(T value) {
    return QtFuture::makeReadyFuture(std::move(value));
}

template <class V>
QString nameOf(const V& vault) {
    return vault.name.value_or(QString());
}

template <class V>
QString idOf(const V& vault) {
    return vault.id.value_or(QString());
}

template <class V>
void sortFolded(QList<V>& vaults) {
    std::stable_sort(vaults.begin(), vaults.end(),
                     [](const V& a, const V& b) { return NameOrder::foldedLess(nameOf(a), nameOf(b)); });
}

template <class V>
void sortPlain(QList<V>& vaults) {
    std::stable_sort(vaults.begin(), vaults.end(),
                     [](const V& a, const V& b) { return NameOrder::plainLess(nameOf(a), nameOf(b)); });
}

template <class V>
bool holds(const QList<V>& vaults, const QString& id) {
    return std::any_of(vaults.cbegin(), vaults.cend(), [&](const V& vault) { return idOf(vault) == id; });
}

template <class V>
std::optional<V> firstNotIn(const QList<V>& vaults, const QList<V>& favorites) {
    for (const V& vault : vaults)
        if (!holds(favorites, idOf(vault)))
            return vault;
    return std::nullopt;
}

QStringList idsOf(const record::TextList& ids) {
    QStringList result;
    if (ids)
        for (const auto& id : *ids)
            if (id)
                result << *id;
    return result;
}

bool isDraevo(const NavigationSpace& space) {
    return std::holds_alternative<DraevoApplication>(space);
}

std::optional<QString> spaceIdOf(const NavigationSpace& space) {
    return std::visit([](const auto& app) { return app.id; }, space);
}

}  // namespace

DesktopMainNavigationController::DesktopMainNavigationController(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)) {}

void DesktopMainNavigationController::notice(const QString& key, bool success) {
    if (deps_.notice)
        deps_.notice(key, success);
}

void DesktopMainNavigationController::setVaultPasswordText(const QString& text) {
    set(vaultPassword_, text);
    set(masterPasswordEmpty_, text.isEmpty());
}

bool DesktopMainNavigationController::isFavorite(const Vault& vault) const {
    return holds(favoritesVault_, idOf(vault));
}

bool DesktopMainNavigationController::isFavorite(const DraevoVault& vault) const {
    return holds(favoritesDraevoVault_, idOf(vault));
}

// ---- loading ----------------------------------------------------------------------------------------------

QFuture<void> DesktopMainNavigationController::loadVaults(const NavigationSpace& space) {
    const quint64 generation = ++generation_;
    setLoadingVaults(true);
    QFuture<void> load;
    if (const auto* draevo = std::get_if<DraevoApplication>(&space))
        load = loadDraevoVaults(*draevo, generation);
    else if (std::get<BusinessApplication>(space).isPersonal != 1)
        load = loadBusinessVaults(generation);
    else
        load = QtFuture::makeReadyFuture();
    // A failed load still ends the spinner and says so; an overtaken one leaves both to the newer load.
    return load.then(this, [this, generation, space] { finishLoad(generation, space); })
        .onFailed(this, [this, generation] {
            if (!current(generation))
                return;
            setLoadingVaults(false);
            notice(kLoadFailed, false);
        });
}

void DesktopMainNavigationController::finishLoad(quint64 generation, const NavigationSpace& space) {
    if (!current(generation))
        return;
    loadedApplication_ = space;
    loadingVaults_ = false;
    Q_EMIT changed();
}

void DesktopMainNavigationController::refreshVaults(const NavigationSpace& space) {
    const auto loaded = loadedApplication_ ? spaceIdOf(*loadedApplication_) : std::nullopt;
    const auto wanted = spaceIdOf(space);
    if (!loaded || !wanted || *loaded != *wanted || isDraevo(*loadedApplication_) != isDraevo(space)) {
        allDraevoVaults_.clear();
        allVaults_.clear();
        favoritesVault_.clear();
        favoritesDraevoVault_.clear();
        firstOtherVault_.reset();
        firstOtherDraevoVault_.reset();
        Q_EMIT changed();
    }
    resetState();
    loadVaults(space);
}

void DesktopMainNavigationController::resetState() {
    loadingVaults_ = false;
    searchedVaults_.clear();
    searchedDraevoVaults_.clear();
    searchText_.clear();
    isSearching_ = false;
    Q_EMIT changed();
}

QFuture<void> DesktopMainNavigationController::loadBusinessVaults(quint64 generation) {
    VaultModel* vaults = deps_.vaults;
    return deps_.users->getCurrentUser()
        .then(this,
              [this, vaults, generation](const std::optional<models::AuthenticatedUser>& user) -> QFuture<void> {
                  if (!current(generation))
                      return QtFuture::makeReadyFuture();
                  currentUser_ = user;
                  const bool isOffline = offline();
                  const auto ownId = user ? user->vaultId : std::nullopt;
                  const std::optional<QString> landing =
                      user && user->settings ? std::optional<QString>(user->settings->landingVaultId) : std::nullopt;
                  auto own = ownId ? vaults->getOne(*ownId) : ready(std::optional<Vault>());
                  auto system = vaults->getOne(QString::fromLatin1(models::kSystemVaultId));
                  auto groups = !isOffline && deps_.groups ? deps_.groups() : ready(QList<models::Group>());
                  auto landingVault = !isOffline && landing ? vaults->getOne(*landing) : ready(std::optional<Vault>());
                  VaultModel::SelectorOptions options;
                  options.forceHttpCall = true;
                  options.ignoreUserVault = true;
                  auto list = vaults->getSelectorVaults(options);
                  return QtFuture::whenAll(own, system, groups, landingVault, list)
                      .then(this, [this, generation, isOffline, own, system, groups, landingVault, list](auto) {
                          if (!current(generation))
                              return;
                          const auto ownVault = own.result();
                          const auto systemVault = system.result();
                          userVaultOfflineLoaded_ = ownVault && ownVault->offlineEntriesLoaded;
                          systemVaultOfflineLoaded_ = systemVault && systemVault->offlineEntriesLoaded;
                          if (!isOffline) {
                              groups_ = groups.result();
                              defaultVault_ = landingVault.result();
                          }
                          const auto settings = currentUser_ && currentUser_->settings
                                                    ? std::optional<models::UserSettings>(*currentUser_->settings)
                                                    : std::nullopt;
                          publishBusinessLists(list.result(),
                                               settings ? idsOf(settings->favoriteVaultIds) : QStringList(), false);
                      });
              })
        .unwrap();
}

// Favourites first, in the order given (sorted by folded name when `resort`), then the other vaults; the
// system vault shows apart in the column, never in the list.
void DesktopMainNavigationController::publishBusinessLists(const QList<Vault>& vaults, const QStringList& favoriteIds,
                                                           bool resort) {
    QList<Vault> favorites;
    QList<Vault> others;
    for (const Vault& vault : vaults) {
        if (favoriteIds.contains(idOf(vault)))
            favorites << vault;
        else if (!vault.isSystemVault())
            others << vault;
    }
    if (resort) {
        sortFolded(favorites);
        sortFolded(others);
    }
    favoritesVault_ = favorites;
    allVaults_ = favorites + others;
    firstOtherVault_ = firstNotIn(allVaults_, favoritesVault_);
    Q_EMIT changed();
}

QFuture<void> DesktopMainNavigationController::loadDraevoVaults(const DraevoApplication& space, quint64 generation) {
    DraevoVaultModel* model = deps_.draevoVaults;
    const bool isOffline = offline();
    auto user = deps_.draevoUser ? deps_.draevoUser() : ready(std::optional<models::UserEntity>());
    auto settings =
        deps_.dataSourceSettings ? deps_.dataSourceSettings() : ready(std::optional<models::DataSourceSettings>());
    auto favorites = !isOffline && deps_.draevoFavorites ? deps_.draevoFavorites() : ready(QStringList());
    auto webSettings = !isOffline && deps_.draevoWebSettings ? deps_.draevoWebSettings() : ready(std::optional<Json>());
    return model->getAllVaults(space)
        .then(this,
              [this, model, generation, isOffline, user, settings, favorites, webSettings]() -> QFuture<void> {
                  return QtFuture::whenAll(user, settings, favorites, webSettings)
                      .then(this, [this, model, generation, isOffline, user, settings, favorites, webSettings](auto) {
                          if (!current(generation))
                              return;
                          QList<DraevoVault> vaults = model->allVaults();
                          vaults.removeIf([](const DraevoVault& vault) {
                              return vault.isPrivate.value_or(false) || vault.isSystemVault();
                          });
                          currentDraevoUser_ = user.result();
                          dataSourceSettings_ = settings.result();
                          if (isOffline) {
                              publishDraevoLists(vaults, {}, false, true);
                              return;
                          }
                          draevoWebSettings_ = webSettings.result();
                          publishDraevoLists(vaults, favorites.result(), false, true);
                          defaultDraevoVault_.reset();
                          if (draevoWebSettings_ && draevoWebSettings_->is_object() &&
                              draevoWebSettings_->value(kLanding.toStdString(), Json()).is_string())
                              defaultDraevoVault_ = model->getOne(QString::fromStdString(
                                  (*draevoWebSettings_)[kLanding.toStdString()].get<std::string>()));
                      });
              })
        .unwrap();
}

// Favourites first, then the rest. After a load in which every vault is a favourite the first favourite
// stands as the first other vault, so the list still starts with the full-list heading.
void DesktopMainNavigationController::publishDraevoLists(QList<DraevoVault> vaults, const QStringList& favoriteIds,
                                                         bool resort, bool firstOtherWhenAllFavorite) {
    QList<DraevoVault> favorites;
    QList<DraevoVault> others;
    for (const DraevoVault& vault : vaults)
        (favoriteIds.contains(idOf(vault)) ? favorites : others) << vault;
    if (resort) {
        sortPlain(favorites);
        sortPlain(others);
    }
    favoritesDraevoVault_ = favorites;
    allDraevoVaults_ = favorites + others;
    firstOtherDraevoVault_ = firstNotIn(allDraevoVaults_, favoritesDraevoVault_);
    if (!firstOtherDraevoVault_ && firstOtherWhenAllFavorite && !allDraevoVaults_.isEmpty())
        firstOtherDraevoVault_ = allDraevoVaults_.first();
    Q_EMIT changed();
}

// ---- offline flags and search -----------------------------------------------------------------------------

void DesktopMainNavigationController::syncBusinessVaults(const Vault& vault) {
    syncVaultCached(idOf(vault), vault.offlineEntriesLoaded);
}

void DesktopMainNavigationController::syncDraevoVaults(const DraevoVault& vault) {
    syncVaultCached(idOf(vault), vault.offlineEntriesLoaded);
}

void DesktopMainNavigationController::syncVaultCached(const QString& vaultId, bool cached) {
    bool touched = false;
    auto mark = [&](auto& list) {
        for (auto& vault : list)
            if (idOf(vault) == vaultId && vault.offlineEntriesLoaded != cached) {
                vault.offlineEntriesLoaded = cached;
                touched = true;
            }
    };
    mark(allVaults_);
    mark(favoritesVault_);
    mark(allDraevoVaults_);
    mark(favoritesDraevoVault_);
    if (currentUser_ && currentUser_->vaultId == vaultId && userVaultOfflineLoaded_ != cached) {
        userVaultOfflineLoaded_ = cached;
        touched = true;
    }
    if (vaultId == QLatin1String(models::kSystemVaultId) && systemVaultOfflineLoaded_ != cached) {
        systemVaultOfflineLoaded_ = cached;
        touched = true;
    }
    if (touched)
        Q_EMIT changed();
}

void DesktopMainNavigationController::searchVaults(const QString& text, const NavigationSpace& space) {
    const QString wanted = text.toLower();
    auto matches = [&](const auto& vault) { return nameOf(vault).toLower().contains(wanted); };
    searchedVaults_.clear();
    searchedDraevoVaults_.clear();
    if (isDraevo(space))
        std::copy_if(allDraevoVaults_.cbegin(), allDraevoVaults_.cend(), std::back_inserter(searchedDraevoVaults_),
                     matches);
    else
        std::copy_if(allVaults_.cbegin(), allVaults_.cend(), std::back_inserter(searchedVaults_), matches);
    Q_EMIT changed();
}

// ---- favourites and default vaults ------------------------------------------------------------------------

QFuture<bool> DesktopMainNavigationController::toggleVaultFavorite(const std::optional<Vault>& vault) {
    if (!vault || !currentUser_ || !currentUser_->id || !deps_.saveUserSettings)
        return ready(false);
    const auto previousUser = currentUser_;
    const auto previousFavorites = favoritesVault_;
    const auto previousAll = allVaults_;
    const auto previousFirst = firstOtherVault_;

    models::UserSettings settings = currentUser_->settings ? *currentUser_->settings : models::UserSettings();
    QStringList ids = idsOf(settings.favoriteVaultIds);
    const QString id = idOf(*vault);
    if (ids.contains(id))
        ids.removeAll(id);
    else
        ids << id;
    std::vector<std::optional<QString>> stored(ids.cbegin(), ids.cend());
    settings.favoriteVaultIds = stored;
    // The change shows at once and is taken back when the server does not keep it.
    publishBusinessLists(allVaults_, ids, true);
    models::AuthenticatedUser user = *currentUser_;
    user.settings = settings;
    currentUser_ = user;
    deps_.users->setCurrentUser(user);
    return deps_.saveUserSettings(*user.id, settings)
        .onFailed(this, [] { return false; })
        .then(this, [this, previousUser, previousFavorites, previousAll, previousFirst](bool saved) {
            if (saved)
                return true;
            currentUser_ = previousUser;
            deps_.users->setCurrentUser(previousUser);
            favoritesVault_ = previousFavorites;
            allVaults_ = previousAll;
            firstOtherVault_ = previousFirst;
            Q_EMIT changed();
            notice(kNotSaved, false);
            return false;
        });
}

QFuture<bool> DesktopMainNavigationController::toggleDraevoVaultFavorite(const std::optional<DraevoVault>& vault) {
    if (!vault || !deps_.setDraevoFavorite)
        return ready(false);
    const bool add = !isFavorite(*vault);
    return deps_.setDraevoFavorite(idOf(*vault), add)
        .onFailed(this, [] { return false; })
        .then(this,
              [this](bool done) -> QFuture<bool> {
                  if (!done || !deps_.draevoFavorites) {
                      if (!done)
                          notice(kNotSaved, false);
                      return ready(done);
                  }
                  return deps_.draevoFavorites().then(this, [this](const QStringList& ids) {
                      publishDraevoLists(allDraevoVaults_, ids, true, false);
                      return true;
                  });
              })
        .unwrap();
}

QFuture<bool> DesktopMainNavigationController::setDefaultBusinessVault(const std::optional<Vault>& vault) {
    if (!currentUser_ || !currentUser_->id || !deps_.saveUserSettings)
        return ready(false);
    models::AuthenticatedUser user = *currentUser_;
    models::UserSettings& settings = user.settings.ensure();
    settings.landingVaultId = vault ? vault->id : std::nullopt;
    const auto previousUser = currentUser_;
    const auto previousDefault = defaultVault_;
    currentUser_ = user;
    defaultVault_ = vault;
    Q_EMIT changed();
    return deps_.saveUserSettings(*user.id, settings)
        .onFailed(this, [] { return false; })
        .then(this, [this, user, previousUser, previousDefault](bool saved) {
            if (saved) {
                deps_.users->setCurrentUser(user);
                return true;
            }
            currentUser_ = previousUser;
            defaultVault_ = previousDefault;
            Q_EMIT changed();
            notice(kNotSaved, false);
            return false;
        });
}

QFuture<bool> DesktopMainNavigationController::setDefaultDraevoVault(const std::optional<DraevoVault>& vault) {
    if (!deps_.saveDraevoWebSettings)
        return ready(false);
    Json settings = draevoWebSettings_ && draevoWebSettings_->is_object() ? *draevoWebSettings_ : Json::object();
    if (vault && vault->id)
        settings[kLanding.toStdString()] = vault->id->toStdString();
    else
        settings[kLanding.toStdString()] = nullptr;
    const auto previousSettings = draevoWebSettings_;
    const auto previousDefault = defaultDraevoVault_;
    draevoWebSettings_ = settings;
    defaultDraevoVault_ = vault;
    Q_EMIT changed();
    return deps_.saveDraevoWebSettings(settings)
        .onFailed(this, [] { return false; })
        .then(this, [this, previousSettings, previousDefault](bool saved) {
            if (saved)
                return true;
            draevoWebSettings_ = previousSettings;
            defaultDraevoVault_ = previousDefault;
            Q_EMIT changed();
            notice(kNotSaved, false);
            return false;
        });
}

// ---- vault passwords --------------------------------------------------------------------------------------

QFuture<bool> DesktopMainNavigationController::loginInVault(std::optional<DraevoVault> vault) {
    if (!vault && deps_.draevoVaults)
        vault = deps_.draevoVaults->currentVault();
    QString typed = vaultPassword_;
    // The text goes to the server once and is not kept here.
    vaultPassword_.fill(QChar(0));
    vaultPassword_.clear();
    if (!vault || !vault->id || !deps_.vaultLogin) {
        typed.fill(QChar(0));
        return ready(false);
    }
    const QString vaultId = *vault->id;
    QFuture<bool> answer = deps_.vaultLogin(vaultId, typed);
    typed.fill(QChar(0));
    return answer.onFailed(this, [] { return false; }).then(this, [this, vaultId](bool accepted) {
        if (accepted) {
            if (deps_.draevoVaults)
                deps_.draevoVaults->markUnlocked(vaultId);
            vaultPasswordInvalid_ = false;
            masterPasswordEmpty_ = true;
            for (auto& listed : allDraevoVaults_)
                if (idOf(listed) == vaultId) {
                    listed.isLoading = false;
                    if (listed.isAllowedOffline.value_or(false))
                        listed.offlineEntriesLoaded = true;
                }
        } else {
            vaultPasswordInvalid_ = true;
            masterPasswordEmpty_ = true;
        }
        Q_EMIT changed();
        return accepted;
    });
}

// ---- offline copies ---------------------------------------------------------------------------------------

QFuture<bool> DesktopMainNavigationController::fetchVault(const QString& vaultId) {
    if (!deps_.downloadEntries)
        return ready(false);
    return deps_.downloadEntries(vaultId).onFailed(this, [] { return false; });
}

QFuture<bool> DesktopMainNavigationController::downloadVaultDataForOffline(const std::optional<Vault>& vault,
                                                                           bool update) {
    if (!vault || !vault->id)
        return ready(false);
    const QString vaultId = *vault->id;
    return fetchVault(vaultId).then(this, [this, vaultId, update](bool written) {
        if (!written) {
            notice(kDownloadFailed, false);
            return false;
        }
        syncVaultCached(vaultId, true);
        notice(update ? QStringLiteral("VaultDataForOfflineUpdated") : QStringLiteral("VaultDataForOfflineDownloaded"),
               true);
        return true;
    });
}

QFuture<bool> DesktopMainNavigationController::downloadDraevoVaultDataForOffline(
    const std::optional<DraevoVault>& vault, bool update, bool isUserVault) {
    if (!vault || !vault->isAllowedOffline.value_or(false) || !deps_.draevoVaults)
        return ready(false);
    const DraevoVault target = *vault;
    const QString vaultId = target.id ? *target.id : target.idString.value_or(QString());
    return deps_.draevoVaults->isVaultLocked(target)
        .then(this,
              [this, vaultId](bool locked) -> QFuture<bool> {
                  if (locked)
                      return ready(false);
                  auto tree = deps_.readDraevoTree ? deps_.readDraevoTree(vaultId) : QtFuture::makeReadyFuture();
                  return tree.then(this, [this, vaultId] { return fetchVault(vaultId); }).unwrap();
              })
        .unwrap()
        .then(this, [this, target, vaultId, update, isUserVault](bool written) {
            if (!written)
                return false;
            syncVaultCached(vaultId, true);
            if (isUserVault && deps_.putDraevoVault) {
                DraevoVault stored = target;
                stored.offlineEntriesLoaded = true;
                deps_.putDraevoVault(stored);
            }
            notice(
                update ? QStringLiteral("VaultDataForOfflineUpdated") : QStringLiteral("VaultDataForOfflineDownloaded"),
                true);
            return true;
        });
}

bool DesktopMainNavigationController::canDownloadOffline(bool draevo) const {
    if (!draevo)
        return currentUser_ && currentUser_->canAccessOffline.value_or(false);
    if (!currentDraevoUser_ || !currentDraevoUser_->userSecurity ||
        !currentDraevoUser_->userSecurity->customSecurityEntity)
        return true;
    return !currentDraevoUser_->userSecurity->customSecurityEntity->forbidsOfflineUse();
}

void DesktopMainNavigationController::setRowLoading(const QString& vaultId, bool loading) {
    for (auto& vault : allVaults_)
        if (idOf(vault) == vaultId)
            vault.isLoading = loading;
    for (auto& vault : allDraevoVaults_)
        if (idOf(vault) == vaultId)
            vault.isLoading = loading;
    Q_EMIT changed();
}

// One row of a bulk download: its loading mark while it runs, its offline flag only once written.
QFuture<bool> DesktopMainNavigationController::downloadRow(const QString& vaultId, bool draevo, bool showPasswordForm) {
    QFuture<bool> unlocked = ready(true);
    if (draevo) {
        const auto vault = deps_.draevoVaults->getOne(vaultId);
        if (!vault || !vault->isAllowedOffline.value_or(false))
            return ready(true);
        unlocked =
            deps_.draevoVaults->isVaultLocked(*vault, showPasswordForm).then(this, [](bool locked) { return !locked; });
    }
    return unlocked
        .then(this,
              [this, vaultId, draevo](bool open) -> QFuture<bool> {
                  // A vault still waiting for its password is left alone, silently.
                  if (!open)
                      return ready(true);
                  setRowLoading(vaultId, true);
                  QFuture<void> tree =
                      draevo && deps_.readDraevoTree ? deps_.readDraevoTree(vaultId) : QtFuture::makeReadyFuture();
                  return tree.then(this, [this, vaultId] { return fetchVault(vaultId); })
                      .unwrap()
                      .then(this, [this, vaultId](bool written) {
                          setRowLoading(vaultId, false);
                          if (written)
                              syncVaultCached(vaultId, true);
                          return written;
                      });
              })
        .unwrap();
}

QFuture<bool> DesktopMainNavigationController::downloadInTurn(QStringList vaultIds, bool draevo, bool allWritten) {
    if (vaultIds.isEmpty())
        return ready(allWritten);
    const QString next = vaultIds.takeFirst();
    return downloadRow(next, draevo, false)
        .then(this, [this, vaultIds, draevo,
                     allWritten](bool written) { return downloadInTurn(vaultIds, draevo, allWritten && written); })
        .unwrap();
}

QFuture<bool> DesktopMainNavigationController::finishBulk(QFuture<bool> done) {
    return done.then(this, [this](bool allWritten) {
        notice(allWritten ? QStringLiteral("lblDownloadedVaultsDataForOfflineSuccessfully") : kDownloadFailed,
               allWritten);
        return allWritten;
    });
}

QFuture<bool> DesktopMainNavigationController::downloadBusinessVaultsForOffline() {
    if (allVaults_.isEmpty())
        return ready(true);
    notice(QStringLiteral("lblDownloadingVaultsDataForOffline"), true);
    QStringList ids;
    for (const Vault& vault : allVaults_)
        if (vault.id && vault.type.value_or(1) != 3 && !vault.isPam())
            ids << *vault.id;
    return finishBulk(downloadInTurn(ids, false, true)
                          .then(this,
                                [this](bool allWritten) -> QFuture<bool> {
                                    const auto ownId = currentUser_ ? currentUser_->vaultId : std::nullopt;
                                    if (!ownId)
                                        return ready(allWritten);
                                    const QString id = *ownId;
                                    return deps_.vaults->getOne(id)
                                        .then(this,
                                              [this, id](const std::optional<Vault>& own) {
                                                  if (own && deps_.putVault)
                                                      deps_.putVault(*own);
                                                  return fetchVault(id);
                                              })
                                        .unwrap()
                                        .then(this, [this, id, allWritten](bool written) {
                                            if (written)
                                                syncVaultCached(id, true);
                                            return allWritten && written;
                                        });
                                })
                          .unwrap());
}

QFuture<bool> DesktopMainNavigationController::downloadDraevoVaultsForOffline() {
    if (allDraevoVaults_.isEmpty() || !deps_.draevoVaults)
        return ready(true);
    notice(QStringLiteral("lblDownloadingVaultsDataForOffline"), true);
    QStringList ids;
    for (const DraevoVault& vault : allDraevoVaults_)
        if (vault.id)
            ids << *vault.id;
    return finishBulk(
        downloadInTurn(ids, true, true)
            .then(this,
                  [this](bool allWritten) -> QFuture<bool> {
                      const auto privateVault = deps_.draevoVaults->userVault();
                      if (!privateVault || !privateVault->id || !privateVault->isAllowedOffline.value_or(false))
                          return ready(allWritten);
                      const DraevoVault vault = *privateVault;
                      // The private vault asks for its password when it has one.
                      return deps_.draevoVaults->isVaultLocked(vault, true)
                          .then(this,
                                [this, vault, allWritten](bool locked) -> QFuture<bool> {
                                    if (locked)
                                        return ready(allWritten);
                                    return fetchVault(*vault.id).then(this, [this, vault, allWritten](bool written) {
                                        if (written && deps_.putDraevoVault) {
                                            DraevoVault stored = vault;
                                            stored.offlineEntriesLoaded = true;
                                            deps_.putDraevoVault(stored);
                                        }
                                        return allWritten && written;
                                    });
                                })
                          .unwrap();
                  })
            .unwrap());
}

// ---- space titles -----------------------------------------------------------------------------------------

QString DesktopMainNavigationController::getCurrentTitle(const NavigationSpace& space) {
    if (isDraevo(space))
        return QStringLiteral("Server");
    const auto& kestrin = std::get<BusinessApplication>(space);
    if (kestrin.isPersonal == 1)
        return QStringLiteral("Kestrin Personal");
    if (kestrin.isFree.value_or(0) == 1)
        return QStringLiteral("Kestrin Business Free");
    return QStringLiteral("Kestrin Business");
}

int DesktopMainNavigationController::getCurrentLogo(const NavigationSpace& space) {
    if (isDraevo(space))
        return 0xEA2B;
    return std::get<BusinessApplication>(space).isPersonal == 1 ? 0xEBD4 : 0xEA2E;
}

// ---- developer switch -------------------------------------------------------------------------------------

QFuture<void> DesktopMainNavigationController::toggledevMode() {
    ++devModeTapCount_;
    if (devModeTapCount_ % kDevModeTaps != 0 || !deps_.confirm)
        return QtFuture::makeReadyFuture();
    const bool on = deps_.preferences && deps_.preferences->getBool(QStringLiteral("devActivated")).value_or(false);
    const QString word = on ? QStringLiteral("disabled") : QStringLiteral("enabled");
    return deps_
        .confirm(QStringLiteral("Developer options"),
                 QStringLiteral("Developer options will change for %1. Would you like to continue ?").arg(word))
        .then(this, [this, on, word](bool confirmed) {
            if (!confirmed)
                return;
            devModeTapCount_ = 0;
            if (deps_.preferences) {
                deps_.preferences->setBool(QStringLiteral("devActivated"), !on);
                deps_.preferences->setBool(QStringLiteral("useDev"), !on);
            }
            if (deps_.developerOptionsChanged)
                deps_.developerOptionsChanged(!on);
            notice(QStringLiteral("Developer options are now %1!").arg(word), true);
            Q_EMIT changed();
        });
}

void DesktopMainNavigationController::removeDevMode() {
    if (deps_.developerOptionsChanged)
        deps_.developerOptionsChanged(false);
    if (deps_.preferences) {
        deps_.preferences->setBool(QStringLiteral("devActivated"), false);
        deps_.preferences->setBool(QStringLiteral("useDev"), false);
    }
}

}  // namespace tessary::state
