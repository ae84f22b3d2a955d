#include "core/store/ObjectBoxService.h"

#include "core/common/NameOrder.h"
#include "core/crypto/CryptoUtils.h"
#include "core/host/LogHelper.h"
#include "core/store/bindings/ModelMapper.h"

#include <QDebug>
#include <QDir>

namespace tessary::store {

namespace {

const QString kEntry = QStringLiteral("OBEntry");
const QString kVaultIdProperty = QStringLiteral("vaultId");
const QString kEntryIdProperty = QStringLiteral("entryId");
const QString kCreationDate = QStringLiteral("offlineCreationDate");

// The entities a clean empties before the folder goes, in this order.
const char* const kCleanedEntities[] = {
    "OBVaultPermissionRole",
    "OBVaultPermissionAssignment",
    "OBVaultPermissions",
    "OBVault",
    "OBDraevoVault",
    "OBAudit",
    "OBVaultPermission",
    "OBPAMVaultConfigurations",
    "OBVaultTransactionState",
    "OBEntry",
    "OBEntryMetaData",
    "OBEntryPermission",
    "OBEntryPermissionAssignment",
    "OBEntryPermissions",
    "OBEntryTemporaryPermission",
    "OBEntryPermissionRole",
    "OBExpireBool",
    "OBAuthenticatedUser",
    "OBSystemSettings",
    "OBKestrinNotification",
    "OBSystemPermission",
    "OBSystemPermissions",
    "OBSystemPermissionAssignment",
    "OBTessarySettings",
    "OBOfflineSettings",
    "OBPartialConnectionMetaInformationData",
    "OBPartialConnectionModelCollection",
    "OBPartialConnectionModel",
};

qint64 millisOf(const DateTime& value) {
    return value.toQDateTime().toMSecsSinceEpoch();
}

// The written form of a vault with the members only the cache keeps (not part of the service's document).
Json dateJson(const std::optional<DateTime>& value) {
    return value ? Json(value->toIsoUtf8()) : Json();
}
Json vaultDocument(const models::Vault& vault) {
    Json doc = vault.toJson();
    doc["offlineEntriesLoaded"] = vault.offlineEntriesLoaded;
    doc["recentlyViewedDate"] = dateJson(vault.recentlyViewedDate);
    return doc;
}
Json vaultDocument(const models::DraevoVault& vault) {
    Json doc = vault.toJson();
    doc["offlineEntriesLoaded"] = vault.offlineEntriesLoaded;
    doc["recentlyViewedDate"] = dateJson(vault.recentlyViewedDate);
    doc["masterPassword"] = vault.masterPassword ? Json(vault.masterPassword->toStdString()) : Json();
    return doc;
}
std::optional<DateTime> storedDate(const StoreObject& object, const QString& property) {
    const auto millis = object.date(property);
    if (!millis) {
        return std::nullopt;
    }
    return DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(*millis).toLocalTime());
}
// A cached vault read back, with the members only the cache keeps.
template <typename VaultRecord>
std::optional<VaultRecord> vaultFromObject(const StoreObject& object, const std::optional<QByteArray>& sealKey) {
    const Json document = jsonFromObject(object, sealKey);
    auto vault = record::tryFromJson<VaultRecord>(document);
    if (!vault) {
        return vault;
    }
    vault->offlineEntriesLoaded = object.flag(QStringLiteral("offlineEntriesLoaded"));
    vault->recentlyViewedDate = storedDate(object, QStringLiteral("recentlyViewedDate"));
    if constexpr (std::is_same_v<VaultRecord, models::DraevoVault>) {
        // Sealed like every secret member: only the unsealed document holds it in clear.
        const auto it = document.find("masterPassword");
        const QString password = it != document.end() && it->is_string()
                                     ? QString::fromStdString(it->template get<std::string>())
                                     : QString();
        vault->masterPassword = password.isEmpty() ? std::nullopt : std::optional<QString>(password);
    }
    return vault;
}

}  // namespace

ObjectBoxService::ObjectBoxService(QString baseDirectory, StoreEnvironment environment,
                                   std::shared_ptr<const StoreModel> model, qint64 maxSizeKiB)
    : base_(std::move(baseDirectory)),
      env_(std::move(environment)),
      model_(std::move(model)),
      maxSizeKiB_(maxSizeKiB) {}

ObjectBoxService::~ObjectBoxService() = default;

std::optional<QByteArray> ObjectBoxService::sealKey() {
    return env_.isDraevo() ? env_.cacheKey() : std::nullopt;
}

QString ObjectBoxService::storeFolder(const QString& baseDirectory, const QString& spaceId) {
    return baseDirectory + QStringLiteral("/objectbox_") + spaceId;
}

std::unique_ptr<ObjectStore> ObjectBoxService::openAt(const QString& folder) {
    return std::make_unique<ObjectStore>(folder, model_, maxSizeKiB_);
}

void ObjectBoxService::openObjectBoxStore(const QString& spaceId) {
    for (const auto& entry : stores_) {
        if (entry.first == spaceId) {
            return;
        }
    }
    const QString folder = storeFolder(base_, spaceId);
    std::unique_ptr<ObjectStore> store;
    try {
        store = openAt(folder);
    } catch (const StoreError& error) {
        LogHelper::writeInLog(QStringLiteral("ObjectBoxError: ") + error.message());
        qCritical().noquote() << QStringLiteral("Cannot open ObjectBox store: ") + error.message();
        if (!error.isRecoverable()) {
            throw;
        }
        QDir dir(folder);
        if (dir.exists()) {
            dir.removeRecursively();
            qCritical().noquote() << QStringLiteral("Deleted ObjectBox database for application ID: ") + spaceId +
                                         (error.isSchemaMismatch() ? QStringLiteral(" store due to schema mismatch")
                                                                   : QStringLiteral(" store due to a damaged file"));
        }
        store = openAt(folder);
    }
    stores_.emplace_back(spaceId, std::move(store));
}

bool ObjectBoxService::openObjectBoxStores(const std::vector<QString>& spaceIds) {
    // One space whose store cannot open (its failure is logged by the open) costs only that space its cache.
    bool all = true;
    for (const QString& id : spaceIds) {
        try {
            openObjectBoxStore(id);
        } catch (const std::exception&) {
            all = false;
        }
    }
    return all;
}

ObjectStore* ObjectBoxService::getObjectBoxInstance(const std::optional<QString>& appId) {
    std::optional<QString> id = appId;
    if (!id) {
        id = env_.selectedSpaceId();
        if (!id) {
            return nullptr;
        }
    }
    for (auto& [spaceId, store] : stores_) {
        if (spaceId == *id) {
            return store.get();
        }
    }
    LogHelper::writeInLog(QStringLiteral("ObjectBox store instance not found for application ") + *id +
                          QStringLiteral("."));
    return nullptr;
}

std::vector<QString> ObjectBoxService::openSpaceIds() const {
    std::vector<QString> ids;
    for (const auto& entry : stores_) {
        ids.push_back(entry.first);
    }
    return ids;
}

void ObjectBoxService::recreateStore(const QString& spaceId) {
    for (auto& [id, store] : stores_) {
        if (id != spaceId) {
            continue;
        }
        const QString folder = store->directory();
        store->close();
        store.reset();
        QDir dir(folder);
        if (dir.exists() && !dir.removeRecursively()) {
            const QString line = QStringLiteral("Failed to delete ObjectBox directory ") + folder +
                                 QStringLiteral(": the folder could not be removed");
            LogHelper::writeInLog(line);
            qCritical().noquote() << line;
        }
        store = openAt(folder);
        return;
    }
}

void ObjectBoxService::cleanObjectBoxDatabase(bool showNotice) {
    const std::vector<QString> ids = openSpaceIds();
    for (const QString& id : ids) {
        ObjectStore* store = getObjectBoxInstance(id);
        QFuture<void> clean = store->runInBackground([](StoreConnection& box) {
            for (const char* entity : kCleanedEntities) {
                box.removeAll(QString::fromLatin1(entity));
            }
        });
        clean.waitForFinished();
        recreateStore(id);
    }
    if (showNotice && env_.notice) {
        env_.notice(QString::fromLatin1(kCacheClearedNotice));
    }
}

void ObjectBoxService::expireAllEntries() {
    for (auto& [id, store] : stores_) {
        StoreConnection& box = store->box();
        box.write([&] {
            for (const QString& entity : {kEntry, QStringLiteral("OBPartialConnectionModelCollection")}) {
                auto all = box.getAll(entity);
                for (StoreObject& object : all) {
                    object.set(kCreationDate, qint64(0));
                }
                box.putMany(all);
            }
        });
    }
    if (env_.notice) {
        env_.notice(QString::fromLatin1(kCacheExpiredNotice));
    }
}

void ObjectBoxService::removeSpace(const QString& spaceId) {
    for (auto it = stores_.begin(); it != stores_.end(); ++it) {
        if (it->first == spaceId) {
            const QString folder = it->second->directory();
            it->second->close();
            stores_.erase(it);
            QDir(folder).removeRecursively();
            return;
        }
    }
    QDir(storeFolder(base_, spaceId)).removeRecursively();
}

// ---- entries ---------------------------------------------------------------------------------------------

int ObjectBoxService::removeEntries(ObjectStore& store, const std::vector<qint64>& ids) {
    if (ids.empty()) {
        return 0;
    }
    return store.box().removeMany(kEntry, ids);
}

bool ObjectBoxService::putEntries(const std::optional<QString>& vaultId, std::vector<models::Entry>& entries) {
    if (env_.isOffline()) {
        return false;
    }
    ObjectStore* store = getObjectBoxInstance();
    if (!store) {
        return false;
    }
    const bool draevo = env_.isDraevo();
    const std::optional<QByteArray> key = draevo ? env_.cacheKey() : std::nullopt;
    StoreConnection& box = store->box();
    std::vector<StoreObject> objects;
    objects.reserve(entries.size());
    for (models::Entry& entry : entries) {
        entry.vaultId = vaultId;
        entry.offlineCreationDate = DateTime::fromQDateTime(env_.now());
        if (key) {
            const QByteArray plain = entry.data.value_or(QString()).toUtf8();
            const auto cipher = CryptoUtils::encryptToBase64(plain, *key);
            entry.data = cipher ? std::optional<QString>(*cipher) : std::nullopt;
        }
        StoreObject object = objectFromJson(box.model(), kEntry, entry.toJson(), key);
        object.set(kVaultIdProperty, vaultId.value_or(QString(QLatin1String(""))));
        object.set(kCreationDate, millisOf(entry.offlineCreationDate));
        objects.push_back(std::move(object));
    }
    // One transaction: the vault's old entries go, the new ones come in and the vault is marked cached together,
    // so a failure leaves the previous cache and flag as they were.
    bool marked = false;
    try {
        box.write([&] {
            if (vaultId && !vaultId->isEmpty()) {
                box.removeMany(kEntry, box.findIds(StoreQuery(kEntry).equal(kVaultIdProperty, *vaultId)));
            }
            box.putMany(objects);
            if (vaultId) {
                marked = setVaultCachedFlag(box, *vaultId, true);
            }
        });
    } catch (const StoreError& error) {
        // A full store, or a lock held past the busy timeout: the caller learns that the vault is not cached.
        LogHelper::writeInLog(QStringLiteral("Error in putEntries: ") + error.message());
        return false;
    }
    if (marked && env_.vaultCachedChanged) {
        env_.vaultCachedChanged(*vaultId, true);
    }
    return true;
}

bool ObjectBoxService::putEntry(const std::optional<QString>& vaultId, models::Entry& entry, bool mayCacheOffline) {
    ObjectStore* store = getObjectBoxInstance();
    if (!store || !mayCacheOffline) {
        return false;
    }
    entry.vaultId = vaultId;
    entry.offlineCreationDate = DateTime::fromQDateTime(env_.now());
    if (env_.isDraevo()) {
        if (const auto key = env_.cacheKey()) {
            const auto cipher = CryptoUtils::encryptToBase64(entry.data.value_or(QString()).toUtf8(), *key);
            entry.data = cipher ? std::optional<QString>(*cipher) : std::nullopt;
        }
    }
    StoreConnection& box = store->box();
    StoreObject object = objectFromJson(box.model(), kEntry, entry.toJson(), sealKey());
    object.set(kVaultIdProperty, vaultId.value_or(QString(QLatin1String(""))));
    object.set(kCreationDate, millisOf(entry.offlineCreationDate));
    try {
        box.write([&] {
            const QString entryId = entry.id.value_or(QString());
            if (!entryId.isEmpty()) {
                StoreQuery query(kEntry);
                query.equal(kEntryIdProperty, entryId);
                if (vaultId && !vaultId->isEmpty()) {
                    query.equal(kVaultIdProperty, *vaultId);
                }
                box.removeMany(kEntry, box.findIds(query));
            }
            box.put(object);
        });
    } catch (const StoreError& error) {
        LogHelper::writeInLog(QStringLiteral("Error in putEntry: ") + error.message());
        return false;
    }
    return true;
}

bool ObjectBoxService::deleteEntryById(const std::optional<QString>& entryId, const std::optional<QString>& vaultId) {
    ObjectStore* store = getObjectBoxInstance();
    if (!store || !entryId || entryId->isEmpty()) {
        return false;
    }
    StoreQuery query(kEntry);
    query.equal(kEntryIdProperty, *entryId);
    if (vaultId && !vaultId->isEmpty()) {
        query.equal(kVaultIdProperty, *vaultId);
    }
    return removeEntries(*store, store->box().findIds(query)) > 0;
}

std::optional<qint64> ObjectBoxService::validityDays(ObjectStore& store, bool draevo) {
    StoreConnection& box = store.box();
    if (draevo) {
        const auto all = box.getAll(QStringLiteral("OBDataSourceSettings"));
        if (all.empty()) {
            return std::nullopt;
        }
        const qint64 days = all.front().integer(QStringLiteral("offlineModeExpiration"));
        return days == 0 ? 365 : days;
    }
    const auto all = box.getAll(QStringLiteral("OBSystemSettings"));
    if (all.empty()) {
        return std::nullopt;
    }
    const qint64 offlineId = all.front().integer(QStringLiteral("offlineSettingsId"));
    const auto offline = offlineId ? box.get(QStringLiteral("OBOfflineSettings"), offlineId) : std::nullopt;
    if (!offline) {
        return 7;
    }
    const qint64 days = offline->integer(QStringLiteral("expirationDays"));
    return days == 0 ? 365 : days;
}

models::Entry ObjectBoxService::entryFromObject(StoreConnection& box, StoreObject object) {
    box.loadGraph(object);
    auto entry = record::tryFromJson<models::Entry>(jsonFromObject(object, sealKey()));
    models::Entry result = entry ? std::move(*entry) : models::Entry();
    if (!entry) {
        result.id = object.text(kEntryIdProperty);
        result.data = object.text(QStringLiteral("data"));
    }
    result.vaultId = object.text(kVaultIdProperty);
    result.offlineCreationDate =
        DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(object.date(kCreationDate).value_or(0)).toLocalTime());
    return result;
}

std::vector<models::Entry> ObjectBoxService::decrypted(std::vector<models::Entry> entries) {
    if (!env_.isDraevo()) {
        return entries;
    }
    const auto key = env_.cacheKey();
    for (models::Entry& entry : entries) {
        std::optional<QString> plain;
        if (key && entry.data) {
            plain = CryptoUtils::decryptText(*entry.data, *key);
            if (!plain) {
                LogHelper::writeInLog(QStringLiteral("Failed to decrypt entry data for ") +
                                      (entry.metadata ? entry.metadata->name.value_or(QString()) : QString()));
            }
        }
        entry.data = plain;
    }
    return entries;
}

std::vector<models::Entry> ObjectBoxService::getEntriesFromVaultId(const QString& vaultId) {
    ObjectStore* store = getObjectBoxInstance();
    if (!store) {
        return {};
    }
    const bool draevo = env_.isDraevo();
    const bool offline = env_.isOffline();
    const auto days = validityDays(*store, draevo);
    if (!days) {
        return {};
    }
    const qint64 cutoff = env_.now().addDays(-*days).toMSecsSinceEpoch();
    StoreConnection& box = store->box();
    std::vector<StoreObject> kept;
    std::vector<qint64> expired;
    for (StoreObject& object : box.find(StoreQuery(kEntry).equal(kVaultIdProperty, vaultId))) {
        if (object.date(kCreationDate).value_or(0) < cutoff) {
            expired.push_back(object.id());
        } else {
            kept.push_back(std::move(object));
        }
    }
    if (!expired.empty()) {
        removeEntries(*store, expired);
        markVaultCached(*store, vaultId, false);
        if (offline && env_.expiredWhileOffline) {
            env_.expiredWhileOffline();
        }
    }
    std::vector<models::Entry> result;
    for (StoreObject& object : kept) {
        result.push_back(entryFromObject(box, std::move(object)));
    }
    return decrypted(std::move(result));
}

std::optional<std::vector<models::Entry>> ObjectBoxService::getAllEntries() {
    ObjectStore* store = getObjectBoxInstance();
    if (!store) {
        return std::nullopt;
    }
    const bool draevo = env_.isDraevo();
    const bool offline = env_.isOffline();
    StoreConnection& box = store->box();
    const auto days = validityDays(*store, draevo);
    std::vector<StoreObject> kept;
    std::vector<qint64> expired;
    const qint64 cutoff = days ? env_.now().addDays(-*days).toMSecsSinceEpoch() : 0;
    for (StoreObject& object : box.getAll(kEntry)) {
        if (days && object.date(kCreationDate).value_or(0) < cutoff) {
            expired.push_back(object.id());
        } else {
            kept.push_back(std::move(object));
        }
    }
    if (!expired.empty()) {
        removeEntries(*store, expired);
        if (offline && env_.expiredWhileOffline) {
            env_.expiredWhileOffline();
        }
    }
    std::vector<models::Entry> result;
    for (StoreObject& object : kept) {
        result.push_back(entryFromObject(box, std::move(object)));
    }
    return decrypted(std::move(result));
}

std::optional<models::Entry> ObjectBoxService::getEntryFromId(const std::optional<QString>& entryId,
                                                              const std::optional<QString>& appId) {
    ObjectStore* store = getObjectBoxInstance(appId);
    if (!store) {
        return std::nullopt;
    }
    auto object = store->box().findFirst(StoreQuery(kEntry).equal(kEntryIdProperty, entryId.value_or(QString())));
    if (!object) {
        return std::nullopt;
    }
    models::Entry entry = entryFromObject(store->box(), std::move(*object));
    if (env_.isDraevo()) {
        entry = decrypted({entry}).front();
        if (!entry.data) {
            entry.data = QString(QLatin1String(""));
        }
    }
    return entry;
}

QString ObjectBoxService::foldForSearch(const QString& text) {
    return NameOrder::fold(text);
}

std::vector<ObjectBoxService::KeywordMatch> ObjectBoxService::findEntriesByKeyword(const QString& spaceId, bool draevo,
                                                                                   const QString& keyword) {
    static const QString kSystemVaultId = QStringLiteral("00000000-0000-0000-0000-000000910ba1");
    std::vector<KeywordMatch> matches;
    ObjectStore* store = getObjectBoxInstance(spaceId);
    if (!store) {
        return matches;
    }
    StoreConnection& box = store->box();
    const auto days = validityDays(*store, draevo);
    const qint64 cutoff = days ? env_.now().addDays(-*days).toMSecsSinceEpoch() : 0;
    const QString needle = draevo ? keyword : keyword.trimmed();
    const auto key = draevo ? env_.cacheKey() : std::nullopt;
    for (StoreObject& object : box.getAll(kEntry)) {
        if (days && object.date(kCreationDate).value_or(0) < cutoff) {
            continue;
        }
        models::Entry entry = entryFromObject(box, std::move(object));
        const QString name = entry.metadata ? entry.metadata->name.value_or(QString()) : QString();
        if (!foldForSearch(name).contains(needle)) {
            continue;
        }
        KeywordMatch match{std::move(entry), std::nullopt, std::nullopt};
        const QString vaultId = match.entry.vaultId.value_or(QString());
        if (draevo) {
            match.entry.data =
                key && match.entry.data ? CryptoUtils::decryptText(*match.entry.data, *key) : std::nullopt;
            match.draevoVault = getDraevoVault(vaultId, spaceId);
            if (!match.draevoVault || match.draevoVault->idString == kSystemVaultId) {
                continue;
            }
        } else {
            match.vault = getVault(vaultId, spaceId);
            if (!match.vault) {
                continue;
            }
        }
        matches.push_back(std::move(match));
    }
    return matches;
}

// ---- vaults and settings ---------------------------------------------------------------------------------

bool ObjectBoxService::setVaultCachedFlag(StoreConnection& box, const QString& vaultId, bool cached) {
    const QString entity = env_.isDraevo() ? QStringLiteral("OBDraevoVault") : QStringLiteral("OBVault");
    auto vault = box.findFirst(StoreQuery(entity).equal(kVaultIdProperty, vaultId));
    if (!vault) {
        return false;
    }
    vault->set(QStringLiteral("offlineEntriesLoaded"), cached);
    box.put(*vault);
    return true;
}

void ObjectBoxService::markVaultCached(ObjectStore& store, const QString& vaultId, bool cached) {
    if (setVaultCachedFlag(store.box(), vaultId, cached) && env_.vaultCachedChanged) {
        env_.vaultCachedChanged(vaultId, cached);
    }
}

void ObjectBoxService::putRecord(const QString& entity, const QString& keyProperty, const Json& document,
                                 const std::optional<QString>& appId, const std::function<void(StoreObject&)>& adjust) {
    ObjectStore* store = getObjectBoxInstance(appId);
    if (!store) {
        return;
    }
    StoreObject object = objectFromJson(store->box().model(), entity, document, sealKey());
    if (adjust) {
        adjust(object);
    }
    // The unique key replaces the stored record together with everything it owned.
    (void)keyProperty;
    store->box().put(object);
}

std::optional<StoreObject> ObjectBoxService::getRecord(const QString& entity, const QString& keyProperty,
                                                       const std::optional<QString>& key,
                                                       const std::optional<QString>& appId) {
    ObjectStore* store = getObjectBoxInstance(appId);
    if (!store) {
        return std::nullopt;
    }
    StoreQuery query(entity);
    if (key) {
        query.equal(keyProperty, *key);
    }
    auto object = store->box().findFirst(query);
    if (object) {
        store->box().loadGraph(*object);
    }
    return object;
}

void ObjectBoxService::putUser(const models::AuthenticatedUser& user, const std::optional<QString>& appId) {
    Json doc = user.toJson();
    doc["deleted"] = user.deleted;
    doc.erase("settings");
    putDocument(QStringLiteral("OBAuthenticatedUser"), doc, appId);
}

std::optional<models::AuthenticatedUser> ObjectBoxService::getUserById(const std::optional<QString>& userId,
                                                                       const std::optional<QString>& appId) {
    const std::optional<QString> id = userId ? userId : env_.selectedUserId();
    auto doc = getDocument(QStringLiteral("OBAuthenticatedUser"), QStringLiteral("userId"),
                           id.value_or(QString(QLatin1String(""))), appId);
    if (!doc) {
        return std::nullopt;
    }
    auto user = record::tryFromJson<models::AuthenticatedUser>(*doc);
    if (user) {
        user->deleted = doc->value("deleted", false);
    }
    return user;
}

void ObjectBoxService::putUserEntity(const models::UserEntity& user, const std::optional<QString>& appId) {
    Json doc = user.toJson();
    if (user.userProfile) {
        // The profile's shared settings are held beside its document, never in it.
        Json settings = Json::array();
        for (const models::SharedSetting& setting : user.userProfile->sharedSettingEntities) {
            settings.push_back(setting.toJson());
        }
        doc["userProfile"]["sharedSettingEntities"] = std::move(settings);
    }
    putDocument(QStringLiteral("OBUserEntity"), doc, appId);
}

std::optional<models::UserEntity> ObjectBoxService::getUserEntity(const std::optional<QString>& userId,
                                                                  const std::optional<QString>& appId) {
    auto doc = getDocument(QStringLiteral("OBUserEntity"), QStringLiteral("userId"),
                           userId.value_or(QString(QLatin1String(""))), appId);
    if (!doc) {
        return std::nullopt;
    }
    auto user = record::tryFromJson<models::UserEntity>(*doc);
    if (user && user->userProfile) {
        for (const Json& item : (*doc)["userProfile"].value("sharedSettingEntities", Json::array())) {
            if (auto setting = record::tryFromJson<models::SharedSetting>(item)) {
                user->userProfile->sharedSettingEntities.push_back(std::move(*setting));
            }
        }
    }
    return user;
}

void ObjectBoxService::putDraevoUser(const models::DraevoAccountInfoEntity& account) {
    Json doc = account.toJson();
    doc["address"] = account.address ? Json(account.address->toStdString()) : Json();
    putRecord(QStringLiteral("OBDraevoAccountInfoEntity"), QStringLiteral("userId"), doc, std::nullopt);
}

std::optional<models::DraevoAccountInfoEntity> ObjectBoxService::getDraevoUserById(
    const std::optional<QString>& userId, const std::optional<QString>& appId) {
    auto object = getRecord(QStringLiteral("OBDraevoAccountInfoEntity"), QStringLiteral("userId"),
                            userId.value_or(QString(QLatin1String(""))), appId);
    if (!object) {
        return std::nullopt;
    }
    auto account = record::tryFromJson<models::DraevoAccountInfoEntity>(jsonFromObject(*object, sealKey()));
    if (account) {
        account->address = object->text(QStringLiteral("address"));
    }
    return account;
}

void ObjectBoxService::putLoginAccessEntity(const std::optional<Json>& loginAccess) {
    if (!env_.draevoMayCacheOffline()) {
        return;
    }
    ObjectStore* store = getObjectBoxInstance();
    if (!store) {
        return;
    }
    const QString entity = QStringLiteral("OBDraevoLoginAccessEntity");
    StoreConnection& box = store->box();
    std::optional<StoreObject> object;
    if (loginAccess) {
        object = objectFromJson(box.model(), entity, *loginAccess, sealKey());
    }
    box.write([&] {
        box.removeAll(entity);
        if (object) {
            box.put(*object);
        }
    });
}

std::optional<Json> ObjectBoxService::getLoginAccessEntity() {
    return getDocument(QStringLiteral("OBDraevoLoginAccessEntity"), QString(), std::nullopt);
}

QFuture<void> ObjectBoxService::putBusinessVaults(std::vector<models::Vault>& vaults, bool canAccessOffline) {
    std::erase_if(vaults, [](const models::Vault& vault) {
        return vault.vaultContentType && vault.vaultContentType.code == std::int64_t(schema::VaultContentType::PAM);
    });
    ObjectStore* store = getObjectBoxInstance();
    if (!store || !canAccessOffline) {
        return QtFuture::makeReadyFuture();
    }
    std::vector<Json> documents;
    for (const models::Vault& vault : vaults) {
        documents.push_back(vaultDocument(vault));
    }
    return store->runInBackground([documents = std::move(documents)](StoreConnection& box) {
        std::vector<StoreObject> objects;
        for (const Json& doc : documents) {
            StoreObject vault = objectFromJson(box.model(), QStringLiteral("OBVault"), doc);
            // Unlike a single write, the list write keeps no rights for a vault the server sent without them.
            const auto rights = doc.find("aggregatedUserPermissions");
            if (rights == doc.end() || !rights->is_object()) {
                vault.clearTarget(QStringLiteral("aggregatedUserPermissionsId"));
            }
            objects.push_back(std::move(vault));
        }
        box.putMany(objects);
    });
}

void ObjectBoxService::putDraevoVaults(const std::vector<models::DraevoVault>& vaults) {
    ObjectStore* store = getObjectBoxInstance();
    if (!store) {
        return;
    }
    std::vector<StoreObject> objects;
    for (const models::DraevoVault& vault : vaults) {
        objects.push_back(
            objectFromJson(store->box().model(), QStringLiteral("OBDraevoVault"), vaultDocument(vault), sealKey()));
    }
    store->box().putMany(objects);
}

std::vector<models::Vault> ObjectBoxService::getAllBusinessVaults() {
    std::vector<models::Vault> result;
    if (ObjectStore* store = getObjectBoxInstance()) {
        for (StoreObject& object : store->box().getAll(QStringLiteral("OBVault"))) {
            store->box().loadGraph(object);
            if (auto vault = vaultFromObject<models::Vault>(object, sealKey())) {
                result.push_back(std::move(*vault));
            }
        }
    }
    return result;
}

std::vector<models::DraevoVault> ObjectBoxService::getAllDraevoVaults() {
    std::vector<models::DraevoVault> result;
    if (ObjectStore* store = getObjectBoxInstance()) {
        for (StoreObject& object : store->box().getAll(QStringLiteral("OBDraevoVault"))) {
            store->box().loadGraph(object);
            if (auto vault = vaultFromObject<models::DraevoVault>(object, sealKey())) {
                result.push_back(std::move(*vault));
            }
        }
    }
    return result;
}

void ObjectBoxService::putPartialConnection(const models::PartialConnectionModelCollection& tree,
                                            bool mayCacheOffline) {
    ObjectStore* store = getObjectBoxInstance();
    if (!store || !mayCacheOffline) {
        return;
    }
    StoreObject object = objectFromJson(store->box().model(), QStringLiteral("OBPartialConnectionModelCollection"),
                                        tree.toJson(), sealKey());
    object.set(kCreationDate, millisOf(tree.offlineCreationDate));
    store->box().put(object);
}

std::optional<models::PartialConnectionModel> ObjectBoxService::getPartialConnectionTree(
    const QString& repositoryId, const std::optional<QString>& appId) {
    ObjectStore* store = getObjectBoxInstance(appId);
    if (!store) {
        return std::nullopt;
    }
    const auto days = validityDays(*store, true);
    if (!days) {
        return std::nullopt;
    }
    StoreConnection& box = store->box();
    const QString entity = QStringLiteral("OBPartialConnectionModelCollection");
    auto object = box.findFirst(StoreQuery(entity).equal(QStringLiteral("repositoryId"), repositoryId));
    if (!object) {
        return std::nullopt;
    }
    const qint64 cutoff = env_.now().addDays(-*days).toMSecsSinceEpoch();
    if (object->date(kCreationDate).value_or(0) < cutoff) {
        // Removed by its vault, whatever the root's id is, with the nodes it held.
        box.remove(StoreQuery(entity).equal(QStringLiteral("repositoryId"), repositoryId));
        return std::nullopt;
    }
    box.loadGraph(*object, true);
    std::optional<record::RecordError> error;
    auto tree =
        record::tryFromJson<models::PartialConnectionModelCollection>(jsonFromObject(*object, sealKey()), &error);
    if (!tree) {
        LogHelper::writeInLog(QStringLiteral("Cached tree could not be read: ") +
                              QString::fromUtf8(error ? error->what() : ""));
        return std::nullopt;
    }
    return tree->toTreeNode();
}

bool ObjectBoxService::deletePartialConnectionById(const QString& id) {
    ObjectStore* store = getObjectBoxInstance();
    if (!store) {
        return false;
    }
    return store->box().remove(StoreQuery(QStringLiteral("OBPartialConnectionModelCollection"))
                                   .equal(QStringLiteral("partialConnectionId"), id)) == 1;
}

void ObjectBoxService::putDocument(const QString& entity, const Json& document, const std::optional<QString>& appId) {
    putRecord(entity, QString(), document, appId);
}

std::optional<Json> ObjectBoxService::getDocument(const QString& entity, const QString& keyProperty,
                                                  const std::optional<QString>& key,
                                                  const std::optional<QString>& appId) {
    auto object = getRecord(entity, keyProperty, key, appId);
    if (!object) {
        return std::nullopt;
    }
    return jsonFromObject(*object, sealKey());
}

void ObjectBoxService::putVault(const models::Vault& vault, const std::optional<QString>& appId) {
    putRecord(QStringLiteral("OBVault"), kVaultIdProperty, vaultDocument(vault), appId);
}

std::optional<models::Vault> ObjectBoxService::getVault(const QString& vaultId, const std::optional<QString>& appId) {
    auto object = getRecord(QStringLiteral("OBVault"), kVaultIdProperty, vaultId, appId);
    if (!object) {
        return std::nullopt;
    }
    return vaultFromObject<models::Vault>(*object, sealKey());
}

void ObjectBoxService::putDraevoVault(const models::DraevoVault& vault, const std::optional<QString>& appId) {
    putRecord(QStringLiteral("OBDraevoVault"), kVaultIdProperty, vaultDocument(vault), appId);
}

std::optional<models::DraevoVault> ObjectBoxService::getDraevoVault(const QString& vaultId,
                                                                    const std::optional<QString>& appId) {
    auto object = getRecord(QStringLiteral("OBDraevoVault"), kVaultIdProperty, vaultId, appId);
    if (!object) {
        return std::nullopt;
    }
    return vaultFromObject<models::DraevoVault>(*object, sealKey());
}

void ObjectBoxService::putSystemSettings(const models::SystemSettings& settings, const std::optional<QString>& appId) {
    putRecord(QStringLiteral("OBSystemSettings"), QStringLiteral("systemSettingsId"), settings.toJson(), appId);
}

std::optional<models::SystemSettings> ObjectBoxService::getSystemSettings(const std::optional<QString>& appId) {
    auto object = getRecord(QStringLiteral("OBSystemSettings"), QString(), std::nullopt, appId);
    if (!object) {
        return std::nullopt;
    }
    return record::tryFromJson<models::SystemSettings>(jsonFromObject(*object, sealKey()));
}

void ObjectBoxService::putDataSourceSettings(const models::DataSourceSettings& settings,
                                             const std::optional<QString>& appId) {
    if (!env_.draevoMayCacheOffline()) {
        return;
    }
    ObjectStore* store = getObjectBoxInstance(appId);
    if (!store) {
        return;
    }
    const QString entity = QStringLiteral("OBDataSourceSettings");
    StoreConnection& box = store->box();
    StoreObject object = objectFromJson(box.model(), entity, settings.toJson(), sealKey());
    box.write([&] {
        box.removeAll(entity);
        box.put(object);
    });
}

std::optional<models::DataSourceSettings> ObjectBoxService::getDataSourceSettings(const std::optional<QString>& appId) {
    auto object = getRecord(QStringLiteral("OBDataSourceSettings"), QString(), std::nullopt, appId);
    if (!object) {
        return std::nullopt;
    }
    return record::tryFromJson<models::DataSourceSettings>(jsonFromObject(*object, sealKey()));
}

}  // namespace tessary::store
