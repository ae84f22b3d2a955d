#include "core/services/business/EntryOrdering.h"

#include "core/schema/Connection.h"
#include "core/schema/remote/VpnConnections.h"

#include <QHash>
#include <QSet>

#include <algorithm>

namespace tessary::services {
namespace {

using models::DecryptedEntry;

std::int64_t priorityOf(const DecryptedEntry& entry) {
    return entry.connection && entry.connection->sortPriority ? *entry.connection->sortPriority : 0;
}

bool isVaultRoot(const DecryptedEntry& entry) {
    return entry.connection && entry.connection->connectionType == schema::ConnectionType::Root;
}

}  // namespace

QString EntryOrdering::sortKey(const std::optional<QString>& name) {
    if (!name)
        return {};
    const QString decomposed = name->toLower().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed)
        if (c.category() != QChar::Mark_NonSpacing)
            folded.append(c);
    return folded;
}

void EntryOrdering::sortEntries(QList<DecryptedEntry>& entries) {
    sortByName(
        entries, [](const DecryptedEntry& e) { return e.metadata ? e.metadata->name : std::nullopt; }, priorityOf);
}

QList<DecryptedEntry> EntryOrdering::getAncestors(const DecryptedEntry* entry, const QList<DecryptedEntry>& entries) {
    QList<DecryptedEntry> result;
    for (const auto& candidate : entries) {
        if (candidate.isRoot()) {
            result.append(candidate);
            break;
        }
    }
    QSet<QString> visited;
    const DecryptedEntry* current = entry;
    while (current && current->connection && !current->connection->group.value_or(QString()).isEmpty()) {
        visited.insert(current->id.value_or(QString()));
        const DecryptedEntry* parent = nullptr;
        if (current->metadata && current->metadata->parentId)
            for (const auto& candidate : entries)
                if (candidate.id == current->metadata->parentId) {
                    parent = &candidate;
                    break;
                }
        // The root is listed once, first; reaching it ends the walk.
        if (!parent || visited.contains(parent->id.value_or(QString())) || parent->isRoot())
            break;
        result.append(*parent);
        current = parent;
    }
    return result;
}

void EntryOrdering::orderEntries(QList<DecryptedEntry>& entries) {
    QHash<QString, const DecryptedEntry*> index;
    for (const auto& entry : entries)
        if (entry.id)
            index.insert(*entry.id, &entry);
    QHash<QString, int> depth;
    for (const auto& entry : entries) {
        int length = 1;
        QSet<QString> seen{entry.id.value_or(QString())};
        const DecryptedEntry* current = &entry;
        while (current->metadata && current->metadata->parentId && index.contains(*current->metadata->parentId)) {
            const QString next = *current->metadata->parentId;
            if (seen.contains(next))
                break;
            seen.insert(next);
            current = index.value(next);
            ++length;
        }
        depth.insert(entry.id.value_or(QString()), length);
    }
    std::stable_sort(entries.begin(), entries.end(), [&](const DecryptedEntry& a, const DecryptedEntry& b) {
        const bool ra = isVaultRoot(a);
        const bool rb = isVaultRoot(b);
        if (ra != rb)
            return rb;
        return depth.value(a.id.value_or(QString())) > depth.value(b.id.value_or(QString()));
    });
}

std::optional<models::DecryptedEntry> EntryOrdering::getInheritedVPNModeEntry(
    const models::DecryptedEntry& entry, const QList<models::DecryptedEntry>& entries) {
    for (const auto& ancestor : getAncestors(&entry, entries)) {
        if (!ancestor.connection || !ancestor.connection->vpn)
            continue;
        if (ancestor.connection->vpn->mode != schema::VPNMode::Inherited)
            return ancestor;
    }
    return std::nullopt;
}

}  // namespace tessary::services
