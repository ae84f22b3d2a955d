#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/Entry.h"

#include <QDateTime>
#include <QList>

#include <optional>

namespace tessary::services {

// The rules the entries facade applies to a loaded list, kept apart from the loading so each can be checked
// on its own: offline ageing, the Draevo shortcut copies and folder links, broken Kestrin shortcuts, and what
// the system vault hides. Nothing here reads a server or a store.
class EntryListRules {
public:
    // Days a cached entry stays usable: 7 without a setting, 365 for 0, else the setting.
    static qint64 expiryDays(std::optional<std::int64_t> configured);
    // Expired once `now` is after the entry's cache date plus `days` whole days.
    static bool isExpired(const models::Entry& entry, const QDateTime& now, qint64 days);
    // Removes the expired entries; the number removed.
    static int removeExpired(QList<models::Entry>& entries, const QDateTime& now, qint64 days);

    // A Draevo entry whose folder path names several folders (";") is listed once per folder: each copy has
    // one of the paths (empty ones included) and is marked as such; the copies follow every other entry and
    // the entry they came from is no longer listed.
    static void expandDraevoShortcuts(QList<models::DecryptedEntry>& entries);
    // Each entry's parent is the first listed folder (or root) that holds it by path; none at the top.
    static void linkFoldersByPath(QList<models::DecryptedEntry>& entries);
    // The parent by the last folder name of the path among folders whose own path the entry's path contains;
    // a "ParentID" in the document has the last word.
    static void linkFoldersByName(QList<models::DecryptedEntry>& entries);

    // Kestrin shortcuts whose target is not in the list are dropped.
    static void removeBrokenShortcuts(QList<models::DecryptedEntry>& entries);
    // Shared templates and custom images, which the system vault holds for other screens.
    static bool isSystemVaultItem(const models::DecryptedEntry& entry);
    static void removeSystemVaultItems(QList<models::DecryptedEntry>& entries);

    // Whether an entry is a vault root by its metadata name, its type or its "Root" sub-type.
    static bool isRootEntry(const models::DecryptedEntry& entry);
};

}  // namespace tessary::services
