#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/schema/ResolvedEntry.h"

#include <QList>

#include <memory>
#include <optional>

namespace tessary::services {

// An entry of a list together with its variables resolved: the full form (which can look up parents among
// the whole list) for names that use a parent variable, the light form (name and description from the entry
// alone) for the rest, and no resolved form at all when neither text holds a variable. Built once. The resolved form is
// held by pointer: it holds a whole record's room, which each wrapper of a long list would otherwise carry even when
// nothing in it is set.
struct ResolvedDecryptedEntry {
    models::DecryptedEntry entry;
    std::shared_ptr<const schema::ResolvedEntry> resolved;
    bool full = false;

    // The name with its variables resolved; the metadata name when nothing was resolved.
    std::optional<QString> resolvedName() const;

    static schema::EntrySource sourceOf(const models::DecryptedEntry& entry);
    static schema::EntryList listOf(const QList<models::DecryptedEntry>& entries);
    static ResolvedDecryptedEntry light(const models::DecryptedEntry& entry, const std::optional<QString>& vaultName);
    static ResolvedDecryptedEntry fullForm(const models::DecryptedEntry& entry, const std::optional<QString>& vaultName,
                                           const schema::EntryList& entries, bool resolve);
    // Whether a name needs the full form: it names a parent variable.
    static bool needsFullForm(const std::optional<QString>& name);
};

}  // namespace tessary::services
