#pragma once

#include "core/models/business/Entry.h"
#include "core/models/business/Vault.h"

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tessary::services {

// What the Kestrin services keep in a space's local store: the cached vaults (with their change ticks and the
// offline flag) and each vault's entries, still encrypted. The object store implements it; the in-memory one
// serves tests and the time before a store is open. Every call names its space, so a change of the selected
// space in between never sends data to the wrong store.
class BusinessCache {
public:
    virtual ~BusinessCache() = default;
    virtual QList<models::Vault> getAllVaults(const QString& spaceId) = 0;
    virtual std::optional<models::Vault> getVault(const QString& spaceId, const QString& vaultId) = 0;
    virtual void putVault(const QString& spaceId, const models::Vault& vault) = 0;
    virtual QList<models::Entry> getEntries(const QString& spaceId, const QString& vaultId) = 0;
    // Replaces the vault's cached entries and marks it loaded; false when nothing was written (no store, or a
    // write that rolled back), and then the old entries and mark stay.
    virtual bool putEntries(const QString& spaceId, const QString& vaultId, const QList<models::Entry>& entries) = 0;
    virtual void putEntry(const QString& spaceId, const QString& vaultId, const models::Entry& entry) = 0;
    virtual void deleteEntry(const QString& spaceId, const QString& vaultId, const QString& entryId) = 0;
};

class InMemoryBusinessCache : public BusinessCache {
public:
    QList<models::Vault> getAllVaults(const QString& spaceId) override;
    std::optional<models::Vault> getVault(const QString& spaceId, const QString& vaultId) override;
    void putVault(const QString& spaceId, const models::Vault& vault) override;
    QList<models::Entry> getEntries(const QString& spaceId, const QString& vaultId) override;
    bool putEntries(const QString& spaceId, const QString& vaultId, const QList<models::Entry>& entries) override;
    void putEntry(const QString& spaceId, const QString& vaultId, const models::Entry& entry) override;
    void deleteEntry(const QString& spaceId, const QString& vaultId, const QString& entryId) override;

private:
    struct Space {
        QList<models::Vault> vaults;
        QMap<QString, QList<models::Entry>> entries;
    };
    QMap<QString, Space> spaces_;
};

}  // namespace tessary::services
