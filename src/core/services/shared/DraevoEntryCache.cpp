#include "core/services/shared/DraevoEntryCache.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/LogHelper.h"
#include "core/services/business/StoreBusinessCache.h"
#include "core/store/ObjectBoxService.h"

namespace tessary::services {

DraevoEntryCache::DraevoEntryCache(store::ObjectBoxService* stores, QString spaceId, std::optional<QByteArray> cacheKey)
    : stores_(stores), spaceId_(std::move(spaceId)), key_(std::move(cacheKey)) {
    if (stores_ && !spaceId_.isEmpty())
        store_ = stores_->getObjectBoxInstance(spaceId_);
}

std::optional<models::DraevoVault> DraevoEntryCache::vault(const QString& vaultId) const {
    return store_ ? stores_->getDraevoVault(vaultId, spaceId_) : std::nullopt;
}

void DraevoEntryCache::putVault(const models::DraevoVault& vault) const {
    if (store_)
        stores_->putDraevoVault(vault, spaceId_);
}

std::optional<models::DataSourceSettings> DraevoEntryCache::settings() const {
    return store_ ? stores_->getDataSourceSettings(spaceId_) : std::nullopt;
}

std::optional<QList<models::Entry>> DraevoEntryCache::entries(const std::optional<QString>& vaultId) const {
    if (!store_)
        return std::nullopt;
    QList<models::Entry> entries = StoreBusinessCache::readEntries(*store_, vaultId);
    for (models::Entry& entry : entries) {
        std::optional<QString> plain;
        if (key_ && entry.data)
            plain = CryptoUtils::decryptText(*entry.data, *key_);
        entry.data = plain;
    }
    return entries;
}

bool DraevoEntryCache::replaceEntries(const QString& vaultId, const QList<models::Entry>& entries,
                                      const QDateTime& cachedAt) const {
    if (!store_)
        return false;
    if (!key_) {
        LogHelper::writeInLog(QStringLiteral("No local cache key: the entries of vault ") + vaultId +
                              QStringLiteral(" are not cached."));
        return false;
    }
    QList<models::Entry> sealed = entries;
    for (models::Entry& entry : sealed) {
        const auto cipher = CryptoUtils::encryptToBase64(entry.data.value_or(QString()).toUtf8(), *key_);
        entry.data = cipher ? std::optional<QString>(*cipher) : std::nullopt;
    }
    return StoreBusinessCache::replaceEntries(*store_, QStringLiteral("OBDraevoVault"), vaultId, sealed, cachedAt);
}

}  // namespace tessary::services
