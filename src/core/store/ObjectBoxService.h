#pragma once

#include "core/models/business/Entry.h"
#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"
#include "core/models/draevo/DataSourceSettings.h"
#include "core/models/draevo/DraevoAccountInfoEntity.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/PartialConnectionModel.h"
#include "core/models/draevo/UserEntity.h"
#include "core/store/ObjectStore.h"

#include <QDateTime>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tessary::store {

// What the store service reads from the rest of the application, injected so that tests and the two editions
// give their own answers.
struct StoreEnvironment {
    std::function<bool()> isOffline = [] { return false; };
    std::function<bool()> isDraevo = [] { return false; };
    std::function<std::optional<QString>()> selectedSpaceId = [] { return std::optional<QString>(); };
    // The local Draevo cache key (raw bytes), or nothing when none is kept.
    std::function<std::optional<QByteArray>()> cacheKey = [] { return std::optional<QByteArray>(); };
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    // Told when a vault's cached flag changed (the navigation shows it), and when expired entries were
    // removed while offline (the warning).
    std::function<void(const QString& vaultId, bool cached)> vaultCachedChanged;
    std::function<void()> expiredWhileOffline;
    // A short success notice for the user (shown for three seconds): the text key of the localized message.
    // Told after every store was cleaned ("TheOfflineCacheWasSuccessfullyCleared") and after every offline
    // cache was expired ("Offline cache successfully expired!").
    std::function<void(const QString& textKey)> notice;
    // The signed-in user id of the selected space context, the default user of the user reads.
    std::function<std::optional<QString>()> selectedUserId = [] { return std::optional<QString>(); };
    // Whether the signed-in Draevo user may keep an offline cache (the custom security's offline mode is not
    // 0, or nothing is known of it). Gates the cached login access and data-source settings.
    std::function<bool()> draevoMayCacheOffline = [] { return true; };
};

// The text keys of the notices above.
inline constexpr const char* kCacheClearedNotice = "TheOfflineCacheWasSuccessfullyCleared";
inline constexpr const char* kCacheExpiredNotice = "Offline cache successfully expired!";

// The stores of the spaces, one per space id, kept open in a map until the space goes or the process ends, and
// what the services cache in them: entries with their offline expiry, vaults and settings. Every call runs on
// the owning thread; the store of the selected space is used unless a space is named. Without a store, reads
// answer nothing and writes do nothing.
class ObjectBoxService {
public:
    explicit ObjectBoxService(QString baseDirectory, StoreEnvironment environment = {},
                              std::shared_ptr<const StoreModel> model = StoreModel::standard(),
                              qint64 maxSizeKiB = ObjectStore::kMaxSizeKiB);
    ~ObjectBoxService();

    static QString storeFolder(const QString& baseDirectory, const QString& spaceId);
    StoreEnvironment& environment() { return env_; }

    // ---- stores ----
    // Opens the space's store unless it is open. A folder written under another model, or whose file is
    // damaged, is deleted and an empty store opened in its place; other errors propagate.
    void openObjectBoxStore(const QString& spaceId);
    // Start-up: opens the stores of the given spaces one after the other (Kestrin Business spaces first, then
    // Draevo spaces). A space that fails is logged by the open and skipped; the others still open. Returns
    // whether every store opened.
    bool openObjectBoxStores(const std::vector<QString>& spaceIds);
    ObjectStore* getObjectBoxInstance(const std::optional<QString>& appId = std::nullopt);
    std::vector<QString> openSpaceIds() const;
    void recreateStore(const QString& spaceId);
    // Empties every cached entity on the background connection, then replaces each store by a fresh one; the
    // cleared notice follows when `showNotice` (also with no store open).
    void cleanObjectBoxDatabase(bool showNotice = true);
    // Marks every cached entry and cached tree as written at the epoch: the next read expires them. The
    // expired notice follows.
    void expireAllEntries();
    // A removed space's store is closed and its folder deleted.
    void removeSpace(const QString& spaceId);

    // ---- entries ----
    // Replaces a vault's cached entries and marks the vault as cached, in one transaction. The entries are
    // changed in place (vault id, cache date, and the Draevo data encrypted under the cache key). Nothing
    // happens offline. Whether the entries were stored: false offline, without a store, or when the store
    // refused the write (full, or locked past the busy timeout); then the failure is logged and the vault's
    // cache and flag stay as they were.
    bool putEntries(const std::optional<QString>& vaultId, std::vector<models::Entry>& entries);
    // `mayCacheOffline`: the signed-in user's offline right; without it nothing is written. Whether the entry
    // was stored (a refused write is logged).
    bool putEntry(const std::optional<QString>& vaultId, models::Entry& entry, bool mayCacheOffline);
    bool deleteEntryById(const std::optional<QString>& entryId, const std::optional<QString>& vaultId);
    std::vector<models::Entry> getEntriesFromVaultId(const QString& vaultId);
    std::optional<std::vector<models::Entry>> getAllEntries();
    std::optional<models::Entry> getEntryFromId(const std::optional<QString>& entryId,
                                                const std::optional<QString>& appId = std::nullopt);
    // Removes the given stored entries with everything they own; the number removed.
    int removeEntries(ObjectStore& store, const std::vector<qint64>& ids);

    // Keyword search over one space's cache (used offline by quick access and by the phone's search): names
    // lower-cased and stripped of diacritics contain the keyword (trimmed in Kestrin Business spaces, as given
    // in Draevo spaces). Expired entries are skipped, not removed; entries without a cached vault, and Draevo
    // entries of the system vault, are left out. Draevo data comes back decrypted.
    struct KeywordMatch {
        models::Entry entry;
        std::optional<models::Vault> vault;
        std::optional<models::DraevoVault> draevoVault;
    };
    std::vector<KeywordMatch> findEntriesByKeyword(const QString& spaceId, bool draevo, const QString& keyword);
    static QString foldForSearch(const QString& text);

    // ---- vaults and settings ----
    void putVault(const models::Vault& vault, const std::optional<QString>& appId = std::nullopt);
    std::optional<models::Vault> getVault(const QString& vaultId, const std::optional<QString>& appId = std::nullopt);
    void putDraevoVault(const models::DraevoVault& vault, const std::optional<QString>& appId = std::nullopt);
    std::optional<models::DraevoVault> getDraevoVault(const QString& vaultId,
                                                      const std::optional<QString>& appId = std::nullopt);
    void putSystemSettings(const models::SystemSettings& settings, const std::optional<QString>& appId = std::nullopt);
    std::optional<models::SystemSettings> getSystemSettings(const std::optional<QString>& appId = std::nullopt);
    // A space keeps one set of data-source settings: a write replaces whatever was cached. Skipped when the
    // signed-in Draevo user may not work offline.
    void putDataSourceSettings(const models::DataSourceSettings& settings,
                               const std::optional<QString>& appId = std::nullopt);
    std::optional<models::DataSourceSettings> getDataSourceSettings(const std::optional<QString>& appId = std::nullopt);

    // ---- users ----
    // The signed-in Kestrin Business user with its audit, groups and own system rights (not its settings), by
    // user id; a null id asks for the user of the selected space context ("" when there is none).
    void putUser(const models::AuthenticatedUser& user, const std::optional<QString>& appId = std::nullopt);
    std::optional<models::AuthenticatedUser> getUserById(const std::optional<QString>& userId,
                                                         const std::optional<QString>& appId = std::nullopt);
    // A Draevo user with its account, profile (and the profile's shared settings) and security, by user id
    // (a null id is looked up as "").
    void putUserEntity(const models::UserEntity& user, const std::optional<QString>& appId = std::nullopt);
    std::optional<models::UserEntity> getUserEntity(const std::optional<QString>& userId,
                                                    const std::optional<QString>& appId = std::nullopt);
    // The signed-in Draevo user's account information, by user id (a null id is looked up as "").
    void putDraevoUser(const models::DraevoAccountInfoEntity& account);
    std::optional<models::DraevoAccountInfoEntity> getDraevoUserById(
        const std::optional<QString>& userId, const std::optional<QString>& appId = std::nullopt);
    // The login access rights of the signed-in Draevo user, in their written form: at most one is kept, and a
    // write removes the earlier one (a null write leaves none). Skipped when the user may not work offline.
    void putLoginAccessEntity(const std::optional<Json>& loginAccess);
    std::optional<Json> getLoginAccessEntity();

    // The Kestrin Business vault list: privileged-access vaults are taken out of the list given; for a user with
    // the offline right the rest is written in one transaction on the background connection (not waited for;
    // the future tells when it is done).
    QFuture<void> putBusinessVaults(std::vector<models::Vault>& vaults, bool canAccessOffline);
    void putDraevoVaults(const std::vector<models::DraevoVault>& vaults);
    std::vector<models::Vault> getAllBusinessVaults();
    std::vector<models::DraevoVault> getAllDraevoVaults();

    // ---- Draevo tree ----
    // Caches a vault's tree (the collection replaces the stored one with the same root id, and with it every
    // node the old one held). `mayCacheOffline`: the user's custom security allows offline use.
    void putPartialConnection(const models::PartialConnectionModelCollection& tree, bool mayCacheOffline);
    // The cached tree of a vault, or nothing when there is none, no data-source settings are cached, or it
    // expired (an expired tree is removed, by its vault).
    std::optional<models::PartialConnectionModel> getPartialConnectionTree(
        const QString& repositoryId, const std::optional<QString>& appId = std::nullopt);
    bool deletePartialConnectionById(const QString& id);

    // Any cached record by its written form: the record graph replaces the stored one with the same natural
    // key (with everything the old one owned); reads give the written form of the first match, or nothing.
    void putDocument(const QString& entity, const Json& document, const std::optional<QString>& appId = std::nullopt);
    std::optional<Json> getDocument(const QString& entity, const QString& keyProperty,
                                    const std::optional<QString>& key,
                                    const std::optional<QString>& appId = std::nullopt);

    // Days a cached entry stays usable in the space, or nothing without cached settings.
    std::optional<qint64> validityDays(ObjectStore& store, bool draevo);

private:
    std::unique_ptr<ObjectStore> openAt(const QString& folder);
    // The key that seals the secret members of cached records: the Draevo cache key in a Draevo space; without
    // one, secret members are not stored at all.
    std::optional<QByteArray> sealKey();
    models::Entry entryFromObject(StoreConnection& box, StoreObject object);
    void markVaultCached(ObjectStore& store, const QString& vaultId, bool cached);
    // Sets the cached flag of the stored vault of the space's edition; false when no such vault is stored.
    bool setVaultCachedFlag(StoreConnection& box, const QString& vaultId, bool cached);
    std::vector<models::Entry> decrypted(std::vector<models::Entry> entries);
    void putRecord(const QString& entity, const QString& keyProperty, const Json& document,
                   const std::optional<QString>& appId, const std::function<void(StoreObject&)>& adjust = {});
    std::optional<StoreObject> getRecord(const QString& entity, const QString& keyProperty,
                                         const std::optional<QString>& key, const std::optional<QString>& appId);

    QString base_;
    StoreEnvironment env_;
    std::shared_ptr<const StoreModel> model_;
    qint64 maxSizeKiB_;
    std::vector<std::pair<QString, std::unique_ptr<ObjectStore>>> stores_;  // insertion order
};

}  // namespace tessary::store
