#include "core/services/business/StoreBusinessCache.h"

#include "core/host/LogHelper.h"
#include "core/record/RecordEngine.h"
#include "core/store/ObjectBoxService.h"
#include "core/store/bindings/ModelMapper.h"

namespace tessary::services {

namespace {

const QString kEntry = QStringLiteral("OBEntry");
const QString kVault = QStringLiteral("OBVault");
const QString kVaultId = QStringLiteral("vaultId");
const QString kEntryId = QStringLiteral("entryId");
const QString kCachedAt = QStringLiteral("offlineCreationDate");
const QString kOfflineLoaded = QStringLiteral("offlineEntriesLoaded");

store::StoreObject entryObject(store::StoreConnection& box, const QString& vaultId, const models::Entry& entry,
                               const QDateTime& cachedAt) {
    store::StoreObject object = store::objectFromJson(box.model(), kEntry, entry.toJson());
    object.set(kVaultId, vaultId);
    object.set(kCachedAt, cachedAt.toMSecsSinceEpoch());
    return object;
}

}  // namespace

StoreBusinessCache::StoreBusinessCache(store::ObjectBoxService& stores) : stores_(stores) {}

store::ObjectStore* StoreBusinessCache::storeOf(const QString& spaceId) {
    if (spaceId.isEmpty())
        return nullptr;
    return stores_.getObjectBoxInstance(spaceId);
}

QList<models::Vault> StoreBusinessCache::getAllVaults(const QString& spaceId) {
    QList<models::Vault> vaults;
    if (store::ObjectStore* store = storeOf(spaceId)) {
        // Read through the store service so every vault comes back with the members only the cache keeps.
        for (const store::StoreObject& object : store->box().getAll(kVault)) {
            if (auto vault = stores_.getVault(object.text(kVaultId), spaceId))
                vaults.append(std::move(*vault));
        }
    }
    return vaults;
}

std::optional<models::Vault> StoreBusinessCache::getVault(const QString& spaceId, const QString& vaultId) {
    return storeOf(spaceId) ? stores_.getVault(vaultId, spaceId) : std::nullopt;
}

void StoreBusinessCache::putVault(const QString& spaceId, const models::Vault& vault) {
    if (storeOf(spaceId))
        stores_.putVault(vault, spaceId);
}

QList<models::Entry> StoreBusinessCache::readEntries(store::ObjectStore& store, const std::optional<QString>& vaultId) {
    store::StoreConnection& box = store.box();
    std::vector<store::StoreObject> objects =
        vaultId ? box.find(store::StoreQuery(kEntry).equal(kVaultId, *vaultId)) : box.getAll(kEntry);
    QList<models::Entry> entries;
    entries.reserve(qsizetype(objects.size()));
    for (store::StoreObject& object : objects) {
        box.loadGraph(object);
        auto entry = record::tryFromJson<models::Entry>(store::jsonFromObject(object));
        if (!entry) {
            // A record the current model cannot read is kept out rather than handed on half-filled.
            LogHelper::writeInLog(QStringLiteral("A cached entry could not be read and was skipped."));
            continue;
        }
        entry->vaultId = object.text(kVaultId);
        entry->offlineCreationDate =
            DateTime::fromQDateTime(QDateTime::fromMSecsSinceEpoch(object.date(kCachedAt).value_or(0)).toLocalTime());
        entries.append(std::move(*entry));
    }
    return entries;
}

QList<models::Entry> StoreBusinessCache::getEntries(const QString& spaceId, const QString& vaultId) {
    store::ObjectStore* store = storeOf(spaceId);
    return store ? readEntries(*store, vaultId) : QList<models::Entry>();
}

bool StoreBusinessCache::replaceEntries(store::ObjectStore& store, const QString& vaultEntity, const QString& vaultId,
                                        const QList<models::Entry>& entries, const QDateTime& cachedAt) {
    store::StoreConnection& box = store.box();
    std::vector<store::StoreObject> objects;
    objects.reserve(size_t(entries.size()));
    for (const models::Entry& entry : entries)
        objects.push_back(entryObject(box, vaultId, entry, cachedAt));
    try {
        box.write([&] {
            box.removeMany(kEntry, box.findIds(store::StoreQuery(kEntry).equal(kVaultId, vaultId)));
            box.putMany(objects);
        });
    } catch (const std::exception& error) {
        // The transaction rolled back: the previous entries stay and the vault keeps its old flag.
        LogHelper::writeInLog(QStringLiteral("Caching the entries of vault ") + vaultId + QStringLiteral(" failed: ") +
                              QString::fromUtf8(error.what()));
        return false;
    }
    if (auto vault = box.findFirst(store::StoreQuery(vaultEntity).equal(kVaultId, vaultId))) {
        vault->set(kOfflineLoaded, true);
        box.put(*vault);
    }
    return true;
}

bool StoreBusinessCache::putEntries(const QString& spaceId, const QString& vaultId,
                                    const QList<models::Entry>& entries) {
    store::ObjectStore* store = storeOf(spaceId);
    return store && replaceEntries(*store, kVault, vaultId, entries, stores_.environment().now());
}

void StoreBusinessCache::writeEntry(store::ObjectStore& store, const QString& vaultId, const models::Entry& entry,
                                    const QDateTime& cachedAt) {
    store::StoreConnection& box = store.box();
    store::StoreObject object = entryObject(box, vaultId, entry, cachedAt);
    const QString entryId = entry.id.value_or(QString());
    try {
        box.write([&] {
            if (!entryId.isEmpty())
                box.removeMany(
                    kEntry, box.findIds(store::StoreQuery(kEntry).equal(kEntryId, entryId).equal(kVaultId, vaultId)));
            box.put(object);
        });
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("Caching an entry of vault ") + vaultId + QStringLiteral(" failed: ") +
                              QString::fromUtf8(error.what()));
    }
}

void StoreBusinessCache::putEntry(const QString& spaceId, const QString& vaultId, const models::Entry& entry) {
    if (store::ObjectStore* store = storeOf(spaceId))
        writeEntry(*store, vaultId, entry, stores_.environment().now());
}

void StoreBusinessCache::deleteEntry(const QString& spaceId, const QString& vaultId, const QString& entryId) {
    store::ObjectStore* store = storeOf(spaceId);
    if (!store || entryId.isEmpty())
        return;
    store::StoreConnection& box = store->box();
    box.removeMany(kEntry, box.findIds(store::StoreQuery(kEntry).equal(kEntryId, entryId).equal(kVaultId, vaultId)));
}

}  // namespace tessary::services
