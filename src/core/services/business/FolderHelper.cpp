#include "core/services/business/FolderHelper.h"

#include "core/schema/ResolvedEntry.h"

#include <QSet>

namespace tessary::services {
namespace {

using models::DecryptedEntry;

const DecryptedEntry* parentOf(const DecryptedEntry& entry, const QList<DecryptedEntry>& entries) {
    if (!entry.metadata || !entry.metadata->parentId)
        return nullptr;
    for (const auto& candidate : entries)
        if (candidate.id == entry.metadata->parentId)
            return &candidate;
    return nullptr;
}

}  // namespace

QString FolderHelper::resolvedName(const DecryptedEntry& entry) {
    schema::EntrySource source;
    source.id = entry.id.value_or(QString());
    source.name = entry.metadata ? entry.metadata->name : std::nullopt;
    source.description = entry.metadata ? entry.metadata->description : std::nullopt;
    source.parentId = entry.metadata ? entry.metadata->parentId : std::nullopt;
    source.connection = entry.connection;
    return schema::ResolvedEntry::light(source, std::nullopt).name().value_or(QString());
}

std::optional<QString> FolderHelper::createFolderString(const std::optional<QString>& path, const DecryptedEntry& entry,
                                                        bool first, const QList<DecryptedEntry>& entries) {
    std::optional<QString> result = path;
    const DecryptedEntry* current = &entry;
    QSet<QString> visited{entry.id.value_or(QString())};
    while (true) {
        const DecryptedEntry* parent = parentOf(*current, entries);
        if (!parent || (parent->metadata && parent->metadata->parentId == current->id))
            break;
        const QString id = parent->id.value_or(QString());
        if (visited.contains(id))
            break;
        visited.insert(id);
        const QString name = resolvedName(*parent);
        result = first ? name : name + QLatin1String(kSeparator) + result.value_or(QString());
        first = false;
        current = parent;
    }
    return result;
}

std::optional<QString> FolderHelper::createParentsString(const DecryptedEntry* entry,
                                                         const QList<DecryptedEntry>* entries, bool isExternalVault,
                                                         const QList<models::Vault>& selectorVaults) {
    if (!entry)
        return std::nullopt;
    std::optional<QString> path;
    if (entries) {
        if (const DecryptedEntry* parent = parentOf(*entry, *entries))
            path = createFolderString(parent->metadata->name, *parent, false, *entries);
    }
    if (isExternalVault && entry->connection && entry->connection->repositoryID) {
        for (const auto& vault : selectorVaults) {
            if (vault.id == entry->connection->repositoryID) {
                const QString name = vault.name.value_or(QString());
                path = path ? name + QLatin1String(kSeparator) + *path : name;
                break;
            }
        }
    }
    const std::optional<QString> own = entry->metadata ? entry->metadata->name : std::nullopt;
    if (!path)
        return own;
    return *path + QLatin1String(kSeparator) + own.value_or(QString());
}

std::optional<DecryptedEntry> FolderHelper::getConnectionParentFolderName(const QList<DecryptedEntry>& entries,
                                                                          const DecryptedEntry& entry) {
    if (!entry.metadata || !entry.metadata->parentId || entry.metadata->parentId->isEmpty())
        return std::nullopt;
    for (const auto& candidate : entries)
        if (candidate.connection && candidate.connection->id == entry.metadata->parentId)
            return candidate;
    return std::nullopt;
}

QList<std::pair<QString, QString>> FolderHelper::getFolderGroupTypeDropdown() {
    static const char* const kLabels[] = {
        "GroupConnectionType_Folder",      "GroupConnectionType_Site",
        "GroupConnectionType_Company",     "GroupConnectionType_Workstation",
        "GroupConnectionType_Server",      "GroupConnectionType_Device",
        "GroupConnectionType_Identity",    "GroupConnectionType_Customer",
        "GroupConnectionType_Database",    "GroupConnectionType_Printer",
        "GroupConnectionType_Domain",      "GroupConnectionType_Software",
        "GroupConnectionType_Credentials", "GroupConnectionType_MacroScriptTools",
        "ContactConnectionType_Team",
    };
    QList<std::pair<QString, QString>> values;
    for (int i = 0; i < 15; ++i)
        values.append({QString::fromLatin1(kLabels[i]), QString::number(i)});
    return values;
}

}  // namespace tessary::services
