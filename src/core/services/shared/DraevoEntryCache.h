#pragma once

#include "core/models/business/Entry.h"
#include "core/models/draevo/DataSourceSettings.h"
#include "core/models/draevo/DraevoVault.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::store {
class ObjectBoxService;
class ObjectStore;
}  // namespace tessary::store

namespace tessary::services {

// The cache of one Draevo space as the entries facade uses it: the space's own store (never the selected
// one), its vaults and data-source settings, and its entries, whose data is kept encrypted under the local
// cache key. Entries are read as stored, expired or not; ageing them is the facade's decision.
class DraevoEntryCache {
public:
    DraevoEntryCache(store::ObjectBoxService* stores, QString spaceId, std::optional<QByteArray> cacheKey);

    bool isOpen() const { return store_ != nullptr; }

    std::optional<models::DraevoVault> vault(const QString& vaultId) const;
    void putVault(const models::DraevoVault& vault) const;
    std::optional<models::DataSourceSettings> settings() const;

    // Nothing when the space has no store. A vault id of none reads every cached entry of the space. An entry
    // whose data does not decrypt keeps no data.
    std::optional<QList<models::Entry>> entries(const std::optional<QString>& vaultId) const;
    // Replaces the vault's entries in one transaction and then marks the vault as cached. Without a cache key
    // nothing is written: entry data never goes to disk in the clear.
    bool replaceEntries(const QString& vaultId, const QList<models::Entry>& entries, const QDateTime& cachedAt) const;

private:
    store::ObjectBoxService* stores_;
    QString spaceId_;
    std::optional<QByteArray> key_;
    store::ObjectStore* store_ = nullptr;
};

}  // namespace tessary::services
