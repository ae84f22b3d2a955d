// The entries facade's list shaping for screens: the in-memory caches of the open vault, entries made without
// decoding, ancestors, the depth order and the name sort.
#include "core/host/LogHelper.h"
#include "core/services/business/EntryOrdering.h"
#include "core/services/draevo/DraevoEntriesService.h"
#include "core/services/shared/EntriesService.h"
#include "core/store/EntryCacheNotifier.h"

#include <algorithm>

namespace tessary::services {

using models::DecryptedEntry;

std::optional<DecryptedEntry> EntriesService::buildDecryptedentryFromEntry(
    const std::optional<models::Entry>& entry, const std::optional<QString>& parentVaultId,
    const std::optional<QString>& parentVaultName) {
    if (!entry)
        return std::nullopt;
    try {
        DecryptedEntry out;
        out.data = entry->data;
        out.metadata = entry->metadata;
        out.audit = entry->audit;
        out.id = entry->id;
        out.sensitiveKey = entry->sensitiveKey;
        out.passwordKey = entry->passwordKey;
        out.aggregatedUserPermissions = entry->aggregatedUserPermissions;
        out.aggregatedUserTemporaryPermissions = entry->aggregatedUserTemporaryPermissions;
        out.vaultId = entry->vaultId;
        out.offlineCreationDate = entry->offlineCreationDate;
        out.parentVaultId = parentVaultId;
        out.parentVaultName = parentVaultName;
        return out;
    } catch (const std::exception& error) {
        LogHelper::writeInLog(QStringLiteral("Unexpected error processing entry '") + entry->id.value_or(QString()) +
                              QStringLiteral("': ") + QString::fromUtf8(error.what()) + QLatin1Char('\n'));
        return std::nullopt;
    }
}

namespace {

// One publish for the whole list, the root first: listeners see the new list once, not a list per entry.
void refill(store::EntryCacheNotifier* cache, const QList<DecryptedEntry>& entries,
            const std::optional<DecryptedEntry>& root) {
    if (!cache)
        return;
    std::vector<DecryptedEntry> next;
    next.reserve(static_cast<std::size_t>(entries.size()) + 1);
    if (root)
        next.push_back(*root);
    next.insert(next.end(), entries.cbegin(), entries.cend());
    cache->replaceAll(std::move(next));
}

}  // namespace

void EntriesService::setEntryCache(const QList<DecryptedEntry>& entries, const std::optional<DecryptedEntry>& root) {
    refill(hooks_.entryCache, entries, root);
}

void EntriesService::setGlobalEntriesCache(const QList<DecryptedEntry>& entries) {
    refill(hooks_.globalEntriesCache, entries, std::nullopt);
}

QList<DecryptedEntry> EntriesService::getAncestors(const DecryptedEntry* entry,
                                                   const QList<DecryptedEntry>& entries) const {
    if (!draevoSpace())
        return EntryOrdering::getAncestors(entry, entries);
    // Draevo entries name their folder by path, not by id.
    QList<DecryptedEntry> result;
    for (const DecryptedEntry& candidate : entries) {
        if (candidate.isRoot()) {
            result.append(candidate);
            break;
        }
    }
    QList<const DecryptedEntry*> visited;
    const DecryptedEntry* current = entry;
    while (current && current->connection && !current->connection->group.value_or(QString()).isEmpty()) {
        visited.append(current);
        const DecryptedEntry* parent = nullptr;
        for (const DecryptedEntry& candidate : entries) {
            if (draevo::DraevoEntriesService::isChild(candidate, *current)) {
                parent = &candidate;
                break;
            }
        }
        // Server data with a loop in its paths ends the walk instead of running forever.
        if (!parent || visited.contains(parent) || parent->isRoot())
            break;
        result.append(*parent);
        current = parent;
    }
    return result;
}

void EntriesService::orderEntries(QList<DecryptedEntry>& entries) {
    EntryOrdering::orderEntries(entries);
}

void EntriesService::sortEntries(QList<DecryptedEntry>& entries) {
    EntryOrdering::sortEntries(entries);
}

void EntriesService::sortResolvedEntries(QList<ResolvedDecryptedEntry>& entries) {
    EntryOrdering::sortByName(
        entries, [](const ResolvedDecryptedEntry& e) { return e.resolvedName(); },
        [](const ResolvedDecryptedEntry& e) -> std::int64_t {
            return e.entry.connection && e.entry.connection->sortPriority ? *e.entry.connection->sortPriority : 0;
        });
}

}  // namespace tessary::services
