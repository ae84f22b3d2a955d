#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/Entry.h"
#include "core/models/draevo/DataSourceSettings.h"
#include "core/models/draevo/DraevoVault.h"

#include <QDateTime>
#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tessary::store {
class EntryCacheNotifier;
class ObjectBoxService;
}  // namespace tessary::store

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// The entries of a Draevo vault as the phone lists them: from the space's object store when the cache is
// usable (or offline), else from the server; read on a worker from the answer's text, cached again under
// the local cache key and decrypted on a second worker; then published in the in-memory entry cache with
// the vault's root first. Offline, entries older than the server's offline limit are left out and the vault
// is marked as not having its entries loaded.
class DraevoMobileEntries {
public:
    struct Hooks {
        std::function<void(const models::DraevoVault&)> syncVault;  // the navigation shows the vault's state
        std::function<void()> warnExpired;  // "lblWarning": "NotiticationExpiredOffline" (not awaited)
        std::function<std::optional<models::DecryptedEntry>()> vaultRoot;  // the current vault's root entry
        std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };
    };

    DraevoMobileEntries(DraevoEnvironment& environment, DraevoHttpRequests& requests, store::ObjectBoxService& store,
                        store::EntryCacheNotifier& entryCache, Hooks hooks);

    // Items are null where an entry could not be built.
    QFuture<std::vector<std::optional<models::DecryptedEntry>>> getAllMobileEntries(const QString& vaultId,
                                                                                    bool forceServer = false);
    // The vault's entries from the server: only the answer's text goes to the worker; empty on any failure.
    QFuture<std::vector<models::Entry>> getEntriesWithIsolate(const QString& vaultId);

    // Days a cached entry stays usable: the settings' offline limit, 365 when it is 0, 7 without settings.
    static qint64 offlineDays(const std::optional<models::DataSourceSettings>& settings);

private:
    QFuture<std::vector<std::optional<models::DecryptedEntry>>> publish(const QString& vaultId,
                                                                        std::vector<models::Entry> entries);
    // Offline: leaves out the expired entries; tells the vault and the user when there were any.
    void dropExpired(const QString& vaultId, std::vector<models::Entry>& entries);

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    store::ObjectBoxService& store_;
    store::EntryCacheNotifier& entryCache_;
    Hooks hooks_;
};

}  // namespace tessary::draevo
