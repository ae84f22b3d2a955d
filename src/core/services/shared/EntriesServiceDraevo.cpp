// The Draevo road of the entries facade: the space's cache (entries kept under the local cache key) or the
// server; root handed to the window, shortcuts listed once per folder, entries linked to their folders.
#include "core/host/LogHelper.h"
#include "core/services/base/EntryDocument.h"
#include "core/services/draevo/DraevoEntriesService.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/shared/DraevoEntryCache.h"
#include "core/services/shared/EntriesService.h"
#include "core/services/shared/EntryListRules.h"
#include "core/services/shared/TessaryServices.h"

namespace tessary::services {

using models::DecryptedEntry;
using models::Entry;

namespace {

const QString kWarningTitle = QStringLiteral("lblWarning");
const QString kExpiredText = QStringLiteral("NotiticationExpiredOffline");
const QString kRootName = QStringLiteral("[Root]");

}  // namespace

struct EntriesService::DraevoLoad {
    std::optional<DraevoApplication> space;
    std::optional<QByteArray> key;
    std::optional<QList<Entry>> raw;
};

std::optional<DraevoApplication> EntriesService::draevoApplication(
    const std::optional<DraevoApplication>& given) const {
    if (given)
        return given;
    if (services_ && services_->draevo)
        return services_->draevo->currentSpace();
    return std::nullopt;
}

QFuture<std::shared_ptr<EntriesService::DraevoLoad>> EntriesService::loadDraevo(const QString& vaultId,
                                                                                const GetAllOptions& options,
                                                                                bool quiet) {
    auto load = std::make_shared<DraevoLoad>();
    load->space = draevoApplication(options.draevoApplication);
    draevo::DraevoEntriesService* service = services_ ? services_->draevoServices.entriesService : nullptr;
    if (!service)
        return QtFuture::makeReadyFuture(load);
    load->key = service->getEncryptionKey();
    const bool isOffline = offline();
    const QString spaceId = load->space ? load->space->key() : QString();
    store::ObjectBoxService* stores = services_->stores;
    const DraevoEntryCache cache(stores, spaceId, load->key);

    std::optional<QList<Entry>> cached;
    if (!(options.skipCache && !isOffline))
        cached = cache.entries(vaultId);
    std::optional<models::DraevoVault> vault = cache.vault(vaultId);

    auto fetch = [service, load, vaultId]() { return service->fetchEntries(vaultId, load->space); };
    if (!vault) {
        // Without the vault the cache's rules cannot be read: the server while online, what was read offline.
        if (isOffline) {
            load->raw = cached.value_or(QList<Entry>());
            return QtFuture::makeReadyFuture(load);
        }
        return fetch().then(ctx_.env.context, [load](std::optional<QList<Entry>> entries) {
            load->raw = entries.value_or(QList<Entry>());
            return load;
        });
    }

    const bool allowed = vault->isAllowedOffline != false;
    const bool fromCache = isOffline || (cached && allowed && (!cached->isEmpty() || vault->offlineEntriesLoaded));
    if (fromCache) {
        QList<Entry> list = cached.value_or(QList<Entry>());
        if (isOffline) {
            const auto settings = cache.settings();
            const qint64 days =
                EntryListRules::expiryDays(settings ? settings->offlineModeExpiration : std::optional<std::int64_t>());
            if (EntryListRules::removeExpired(list, hooks_.now(), days) > 0 && !options.skipEntriesExpiredFlag) {
                vault->offlineEntriesLoaded = false;
                if (hooks_.syncDraevoVault)
                    hooks_.syncDraevoVault(*vault);
                cache.putVault(*vault);
                if (!quiet && hooks_.showWarning)
                    hooks_.showWarning(kWarningTitle, kExpiredText);
            }
        }
        load->raw = std::move(list);
        return QtFuture::makeReadyFuture(load);
    }

    const bool keep = vault->isAllowedOffline == true;
    return fetch().then(
        ctx_.env.context, [this, load, vaultId, spaceId, stores, keep](std::optional<QList<Entry>> entries) {
            // Only a whole answer replaces the cache: a failed, cut or unreadable one leaves it
            // (and its loaded mark) as it was.
            if (keep && entries)
                DraevoEntryCache(stores, spaceId, load->key).replaceEntries(vaultId, *entries, hooks_.now());
            load->raw = entries.value_or(QList<Entry>());
            return load;
        });
}

QFuture<QList<DecryptedEntry>> EntriesService::getAllDraevo(const QString& vaultId, const GetAllOptions& options) {
    const bool getRoot = options.getRoot;
    return loadDraevo(vaultId, options, false)
        .then(ctx_.env.context, [this, getRoot](std::shared_ptr<DraevoLoad> load) {
            QList<DecryptedEntry> entries;
            for (const Entry& entry : load->raw.value_or(QList<Entry>())) {
                if (auto built = EntryDocument::buildEntryWithData(entry, load->key))
                    entries.append(std::move(*built));
            }
            if (!getRoot) {
                entries.removeIf([this](const DecryptedEntry& entry) {
                    if (!EntryListRules::isRootEntry(entry))
                        return false;
                    if (hooks_.setDraevoVaultRoot)
                        hooks_.setDraevoVaultRoot(entry);
                    return true;
                });
            }
            EntryListRules::expandDraevoShortcuts(entries);
            EntryListRules::linkFoldersByPath(entries);
            return entries;
        });
}

QFuture<QList<DecryptedEntry>> EntriesService::getAllDatabaseEntriesDraevo() {
    const auto space = draevoApplication(std::nullopt);
    draevo::DraevoEntriesService* service = services_ ? services_->draevoServices.entriesService : nullptr;
    const auto key = service ? service->getEncryptionKey() : std::nullopt;
    const DraevoEntryCache cache(services_ ? services_->stores : nullptr, space ? space->key() : QString(), key);
    QList<Entry> raw = cache.entries(std::nullopt).value_or(QList<Entry>());
    const auto settings = cache.settings();
    const qint64 days =
        EntryListRules::expiryDays(settings ? settings->offlineModeExpiration : std::optional<std::int64_t>());
    raw.removeIf([&](const Entry& entry) { return EntryListRules::isExpired(entry, hooks_.now(), days); });

    QList<DecryptedEntry> entries;
    for (const Entry& entry : raw) {
        auto built = EntryDocument::buildEntryWithData(entry, std::nullopt);
        if (!built)
            continue;
        const bool rootType = built->connection && built->connection->connectionType == schema::ConnectionType::Root;
        if (rootType && hooks_.setDraevoVaultRoot)
            hooks_.setDraevoVaultRoot(*built);
        if (rootType || (built->metadata && built->metadata->name == kRootName))
            continue;
        entries.append(std::move(*built));
    }
    EntryListRules::expandDraevoShortcuts(entries);
    EntryListRules::linkFoldersByName(entries);
    return QtFuture::makeReadyFuture(entries);
}

QFuture<void> EntriesService::getDraevoEncryptedEntriesForQuickAccess(const QString& vaultId) {
    return loadDraevo(vaultId, GetAllOptions(), true)
        .then(ctx_.env.context, [this, vaultId](std::shared_ptr<DraevoLoad> load) {
            if (load->raw && !load->raw->isEmpty() && hooks_.setQuickAccessDraevoEntries)
                hooks_.setQuickAccessDraevoEntries(vaultId, *load->raw);
        });
}

}  // namespace tessary::services
