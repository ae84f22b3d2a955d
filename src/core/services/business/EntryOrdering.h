#pragma once

#include "core/models/DecryptedEntry.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessary::services {

// The orders the entries facade gives lists for views and for credential inheritance: the name sort of
// vault views and trees, the ancestors of an entry, and ancestors ordered nearest first.
class EntryOrdering {
public:
    // Names starting with "_" or a blank first; then the higher "SortPriority"; then the folded names
    // (lower case, accents removed) by code units.
    static void sortEntries(QList<models::DecryptedEntry>& entries);
    static QString sortKey(const std::optional<QString>& name);

    // The vault root first (when the list holds one), then the parent, the grandparent and so on, by the
    // metadata parent ids. Walks stop at an entry already visited.
    static QList<models::DecryptedEntry> getAncestors(const models::DecryptedEntry* entry,
                                                      const QList<models::DecryptedEntry>& entries);
    // The first ancestor, in the order of `getAncestors`, whose document has a VPN part with a mode other
    // than inherited: the entry that decides an inherited VPN. Nothing when none does.
    static std::optional<models::DecryptedEntry> getInheritedVPNModeEntry(const models::DecryptedEntry& entry,
                                                                          const QList<models::DecryptedEntry>& entries);
    // Deepest entry first, the vault root last.
    static void orderEntries(QList<models::DecryptedEntry>& entries);
};

}  // namespace tessary::services
