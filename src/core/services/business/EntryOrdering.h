#pragma once

#include "core/models/DecryptedEntry.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace tessary::services {

// The orders the entries facade gives lists for views and for credential inheritance: the name sort of
// vault views and trees, the ancestors of an entry, and ancestors ordered nearest first.
class EntryOrdering {
public:
    // Names starting with "_" or a blank first; then the higher "SortPriority"; then the folded names
    // (lower case, accents removed) by code units.
    static void sortEntries(QList<models::DecryptedEntry>& entries);
    static QString sortKey(const std::optional<QString>& name);
    // The same order over any list, given each item's name and sort priority. Each key is folded once, not once
    // per comparison, and the items are moved, not copied.
    template <class T, class Name, class Priority>
    static void sortByName(QList<T>& items, Name name, Priority priority);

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

template <class T, class Name, class Priority>
void EntryOrdering::sortByName(QList<T>& items, Name name, Priority priority) {
    struct Key {
        QString folded;
        bool leading;
        std::int64_t priority;
        qsizetype index;
    };
    std::vector<Key> keys;
    keys.reserve(static_cast<std::size_t>(items.size()));
    for (qsizetype i = 0; i < items.size(); ++i) {
        QString folded = sortKey(name(items.at(i)));
        const bool leading = folded.startsWith(QLatin1Char('_')) || folded.startsWith(QLatin1Char(' '));
        keys.push_back({std::move(folded), leading, priority(items.at(i)), i});
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) {
        if (a.leading != b.leading)
            return a.leading;
        if (a.priority != b.priority)
            return a.priority > b.priority;
        return a.folded < b.folded;
    });
    QList<T> sorted;
    sorted.reserve(items.size());
    for (const Key& key : keys)
        sorted.append(std::move(items[key.index]));
    items = std::move(sorted);
}

}  // namespace tessary::services
