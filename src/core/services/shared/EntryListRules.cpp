#include "core/services/shared/EntryListRules.h"

#include "core/record/RecordEngine.h"
#include "core/services/business/EntriesUtils.h"

#include <QSet>

namespace tessary::services {

using models::DecryptedEntry;
using schema::ConnectionType;

namespace {

constexpr qint64 kDefaultExpiryDays = 7;
constexpr qint64 kUnlimitedExpiryDays = 365;
constexpr qint64 kSecondsPerDay = 86400;
constexpr std::int64_t kShortcutType = 2;
const QString kRootName = QStringLiteral("[Root]");

QString groupOf(const DecryptedEntry& entry) {
    return entry.connection ? entry.connection->group.value_or(QString()) : QString();
}

bool isFolder(const DecryptedEntry& entry) {
    if (entry.metadata && entry.metadata->connectionType)
        return *entry.metadata->connectionType == static_cast<std::int64_t>(ConnectionType::Group);
    return entry.connection && entry.connection->connectionType == ConnectionType::Group;
}

}  // namespace

qint64 EntryListRules::expiryDays(std::optional<std::int64_t> configured) {
    if (!configured)
        return kDefaultExpiryDays;
    return *configured == 0 ? kUnlimitedExpiryDays : *configured;
}

bool EntryListRules::isExpired(const models::Entry& entry, const QDateTime& now, qint64 days) {
    return now > entry.offlineCreationDate.toQDateTime().addSecs(days * kSecondsPerDay);
}

int EntryListRules::removeExpired(QList<models::Entry>& entries, const QDateTime& now, qint64 days) {
    return int(entries.removeIf([&](const models::Entry& entry) { return isExpired(entry, now, days); }));
}

void EntryListRules::expandDraevoShortcuts(QList<DecryptedEntry>& entries) {
    QList<DecryptedEntry> copies;
    for (const DecryptedEntry& entry : entries) {
        const QString group = groupOf(entry);
        if (!group.contains(QLatin1Char(';')))
            continue;
        for (const QString& piece : group.split(QLatin1Char(';'))) {
            DecryptedEntry copy;
            // Copied through their written forms, so no copy shares anything with the entry it came from.
            schema::Connection connection = record::fromJson<schema::Connection>(entry.connection->toJson());
            connection.group = piece;
            copy.connection = std::move(connection);
            if (entry.metadata)
                copy.metadata = record::fromJson<models::EntryMetaData>(entry.metadata->toJson());
            copy.id = entry.id;
            copy.audit = entry.audit;
            copy.data = entry.data;
            copy.version = entry.version;
            copy.isShortcutDraevo = true;
            copies.append(std::move(copy));
        }
    }
    entries.removeIf([](const DecryptedEntry& entry) { return groupOf(entry).contains(QLatin1Char(';')); });
    entries.append(std::move(copies));
}

void EntryListRules::linkFoldersByPath(QList<DecryptedEntry>& entries) {
    for (DecryptedEntry& entry : entries) {
        if (!entry.metadata)
            continue;
        std::optional<QString> parent;
        if (!groupOf(entry).isEmpty()) {
            for (const DecryptedEntry& candidate : entries) {
                if (EntriesUtils::isChildFromGroup(&candidate, &entry)) {
                    parent = candidate.id;
                    break;
                }
            }
        }
        entry.metadata->parentId = parent;
    }
}

void EntryListRules::linkFoldersByName(QList<DecryptedEntry>& entries) {
    for (DecryptedEntry& entry : entries) {
        const QString group = groupOf(entry);
        if (group.isEmpty())
            continue;
        QStringList pieces = group.split(QLatin1Char('\\'));
        if (isFolder(entry)) {
            const QString ownName = entry.connection ? entry.connection->name.value_or(QString()) : QString();
            pieces.removeOne(ownName);
        }
        if (pieces.isEmpty())
            continue;
        const QString last = pieces.last();
        bool anyNamed = false;
        std::optional<QString> parent;
        for (const DecryptedEntry& folder : entries) {
            if (!isFolder(folder) || !folder.connection || folder.connection->name.value_or(QString()) != last)
                continue;
            anyNamed = true;
            if (group.contains(groupOf(folder))) {
                parent = folder.id;
                break;
            }
        }
        if (anyNamed)
            entry.metadata.ensure().parentId = parent;
    }
    for (DecryptedEntry& entry : entries) {
        if (entry.connection && entry.connection->parentID)
            entry.metadata.ensure().parentId = entry.connection->parentID;
    }
}

void EntryListRules::removeBrokenShortcuts(QList<DecryptedEntry>& entries) {
    QSet<QString> ids;
    for (const DecryptedEntry& entry : entries)
        if (entry.id)
            ids.insert(*entry.id);
    entries.removeIf([&](const DecryptedEntry& entry) {
        if (!entry.metadata || entry.metadata->type != kShortcutType)
            return false;
        const auto& target = entry.metadata->targetEntryId;
        return !target || !ids.contains(*target);
    });
}

bool EntryListRules::isSystemVaultItem(const DecryptedEntry& entry) {
    if (!entry.connection)
        return false;
    return entry.connection->sharedTemplate == true || entry.connection->connectionType == ConnectionType::CustomImage;
}

void EntryListRules::removeSystemVaultItems(QList<DecryptedEntry>& entries) {
    entries.removeIf(isSystemVaultItem);
}

bool EntryListRules::isRootEntry(const DecryptedEntry& entry) {
    if (entry.metadata && entry.metadata->name == kRootName)
        return true;
    if (!entry.connection)
        return false;
    return entry.connection->connectionType == ConnectionType::Root ||
           entry.connection->connectionSubType == QStringLiteral("Root");
}

}  // namespace tessary::services
