#include "core/services/business/BusinessEntryTree.h"

#include "core/schema/Connection.h"
#include "core/services/business/EntriesUtils.h"
#include "core/store/EntryCacheNotifier.h"

#include <QPromise>

#include <memory>

namespace tessary::services {
namespace {

using models::DecryptedEntry;

constexpr QLatin1Char kPathSeparator('\\');

// Saves entries[index..] one at a time, then finishes the promise.
void saveFrom(std::shared_ptr<QPromise<void>> promise, std::shared_ptr<QList<DecryptedEntry>> entries, qsizetype index,
              QString vaultId, BusinessEntryTree::EntrySaver save, QObject* context) {
    if (index >= entries->size()) {
        promise->finish();
        return;
    }
    auto next = [=](const QFuture<std::optional<DecryptedEntry>>&) {
        saveFrom(promise, entries, index + 1, vaultId, save, context);
    };
    // A failed or cancelled save still moves on to the next entry.
    save(vaultId, entries->at(index))
        .then(context, [next](const QFuture<std::optional<DecryptedEntry>>& done) { next(done); })
        .onCanceled(context, [next] { next({}); });
}

}  // namespace

bool BusinessEntryTree::isRoot(const DecryptedEntry& entry) {
    if (!entry.metadata)
        return false;
    if (entry.metadata->type == static_cast<std::int64_t>(models::EntryMetaDataType::Root))
        return true;
    return entry.connection && entry.connection->connectionType == schema::ConnectionType::Root &&
           entry.metadata->type == static_cast<std::int64_t>(models::EntryMetaDataType::Entry);
}

bool BusinessEntryTree::isChild(const DecryptedEntry& parent, const DecryptedEntry* child) {
    if (child && child->id && child->id == parent.id)
        return false;
    const std::optional<QString> parentId = child && child->metadata ? child->metadata->parentId : std::nullopt;
    if (isRoot(parent))
        return !parentId || *parentId == QLatin1String(EntriesUtils::kTopOfVault) || parentId == parent.id;
    return parentId && parentId == parent.id;
}

std::optional<DecryptedEntry> BusinessEntryTree::getParent(const DecryptedEntry& entry,
                                                           const QList<DecryptedEntry>& entries) {
    if (!entry.metadata || !entry.metadata->parentId)
        return std::nullopt;
    for (const auto& candidate : entries)
        if (candidate.id == entry.metadata->parentId)
            return candidate;
    return std::nullopt;
}

QList<DecryptedEntry> BusinessEntryTree::getAllDescendantsFromGroup(const QString& folderName,
                                                                    const DecryptedEntry& folder,
                                                                    const std::vector<DecryptedEntry>& cached) {
    QList<DecryptedEntry> result;
    for (const auto& entry : cached) {
        if (!entry.connection || !entry.connection->group || entry.connection->group->isEmpty())
            continue;
        const QStringList segments = entry.connection->group->split(kPathSeparator);
        const bool matches =
            segments.size() == 1 ? *entry.connection->group == folderName : segments.contains(folderName);
        if (matches && !(entry.id && entry.id == folder.id))
            result.append(entry);
    }
    return result;
}

QList<DecryptedEntry> BusinessEntryTree::getAllDescendantsFromGroup(const QString& folderName,
                                                                    const DecryptedEntry& folder,
                                                                    const store::EntryCacheNotifier& cache) {
    return getAllDescendantsFromGroup(folderName, folder, cache.getAllEntries());
}

QString BusinessEntryTree::renamedGroup(const QString& group, const QString& oldName, const QString& newName) {
    QStringList segments = group.split(kPathSeparator);
    const qsizetype at = segments.indexOf(oldName);
    if (at < 0)
        return group;
    segments[at] = newName;
    return segments.join(kPathSeparator);
}

QFuture<void> BusinessEntryTree::updateAllDescendantsGroup(const QString& oldName, const QString& newName,
                                                           const QList<DecryptedEntry>& entries, const QString& vaultId,
                                                           const EntrySaver& save, QObject* context) {
    auto promise = std::make_shared<QPromise<void>>();
    QFuture<void> future = promise->future();
    promise->start();
    auto renamed = std::make_shared<QList<DecryptedEntry>>(entries);
    for (auto& entry : *renamed)
        if (entry.connection && entry.connection->group)
            entry.connection->group = renamedGroup(*entry.connection->group, oldName, newName);
    if (renamed->isEmpty() || !save) {
        promise->finish();
        return future;
    }
    saveFrom(promise, renamed, 0, vaultId, save, context);
    return future;
}

}  // namespace tessary::services
