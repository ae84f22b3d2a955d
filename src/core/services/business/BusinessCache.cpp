#include "core/services/business/BusinessCache.h"

namespace tessary::services {

QList<models::Vault> InMemoryBusinessCache::getAllVaults(const QString& spaceId) {
    return spaces_.value(spaceId).vaults;
}

std::optional<models::Vault> InMemoryBusinessCache::getVault(const QString& spaceId, const QString& vaultId) {
    for (const auto& vault : spaces_.value(spaceId).vaults)
        if (vault.id == vaultId)
            return vault;
    return std::nullopt;
}

void InMemoryBusinessCache::putVault(const QString& spaceId, const models::Vault& vault) {
    auto& vaults = spaces_[spaceId].vaults;
    for (auto& existing : vaults) {
        if (existing.id == vault.id) {
            existing = vault;
            return;
        }
    }
    vaults.append(vault);
}

QList<models::Entry> InMemoryBusinessCache::getEntries(const QString& spaceId, const QString& vaultId) {
    return spaces_.value(spaceId).entries.value(vaultId);
}

bool InMemoryBusinessCache::putEntries(const QString& spaceId, const QString& vaultId,
                                       const QList<models::Entry>& entries) {
    spaces_[spaceId].entries[vaultId] = entries;
    return true;
}

void InMemoryBusinessCache::putEntry(const QString& spaceId, const QString& vaultId, const models::Entry& entry) {
    auto& list = spaces_[spaceId].entries[vaultId];
    for (auto& existing : list) {
        if (existing.id == entry.id) {
            existing = entry;
            return;
        }
    }
    list.append(entry);
}

void InMemoryBusinessCache::deleteEntry(const QString& spaceId, const QString& vaultId, const QString& entryId) {
    auto& list = spaces_[spaceId].entries[vaultId];
    list.removeIf([&](const models::Entry& entry) { return entry.id == entryId; });
}

}  // namespace tessary::services
