#pragma once

#include "core/services/business/BusinessCache.h"

#include <QDateTime>

#include <functional>

namespace tessary::store {
class ObjectBoxService;
class ObjectStore;
}  // namespace tessary::store

namespace tessary::services {

// The Kestrin Business cache kept in the object store: each call opens nothing and reads or writes the store
// of the space it names (a space without an open store reads empty and writes nothing). Entries are returned
// as stored, expired or not: ageing them is the caller's decision. A vault is marked as holding its entries
// for offline use only after the transaction that wrote them committed.
class StoreBusinessCache : public BusinessCache {
public:
    explicit StoreBusinessCache(store::ObjectBoxService& stores);

    QList<models::Vault> getAllVaults(const QString& spaceId) override;
    std::optional<models::Vault> getVault(const QString& spaceId, const QString& vaultId) override;
    void putVault(const QString& spaceId, const models::Vault& vault) override;
    QList<models::Entry> getEntries(const QString& spaceId, const QString& vaultId) override;
    bool putEntries(const QString& spaceId, const QString& vaultId, const QList<models::Entry>& entries) override;
    void putEntry(const QString& spaceId, const QString& vaultId, const models::Entry& entry) override;
    void deleteEntry(const QString& spaceId, const QString& vaultId, const QString& entryId) override;

    // The pieces both editions' caches share. `vaultEntity` names the stored vault record ("OBVault" or
    // "OBDraevoVault") whose offline flag is set once the entries are in. Entries are stamped with `cachedAt`.
    static QList<models::Entry> readEntries(store::ObjectStore& store, const std::optional<QString>& vaultId);
    static bool replaceEntries(store::ObjectStore& store, const QString& vaultEntity, const QString& vaultId,
                               const QList<models::Entry>& entries, const QDateTime& cachedAt);
    static void writeEntry(store::ObjectStore& store, const QString& vaultId, const models::Entry& entry,
                           const QDateTime& cachedAt);

private:
    store::ObjectStore* storeOf(const QString& spaceId);

    store::ObjectBoxService& stores_;
};

}  // namespace tessary::services
