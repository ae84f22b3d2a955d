#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/schema/ResolvedEntry.h"

#include <QList>

#include <optional>

namespace tessary::services {

// An entry of a list together with its variables resolved: the full form (which can look up parents among
// the whole list) for names that use a parent variable, the light form (name and description from the entry
// alone) for the rest. Built once.
struct ResolvedDecryptedEntry {
    models::DecryptedEntry entry;
    std::optional<schema::ResolvedEntry> resolved;
    bool full = false;

    // The name with its variables resolved; the metadata name when nothing was resolved.
    std::optional<QString> resolvedName() const;

    static schema::EntrySource sourceOf(const models::DecryptedEntry& entry);
    // What the light form reads: the metadata texts, with the document only when they hold a variable.
    static schema::EntrySource lightSourceOf(const models::DecryptedEntry& entry);
    static schema::EntryList listOf(const QList<models::DecryptedEntry>& entries);
    static ResolvedDecryptedEntry light(const models::DecryptedEntry& entry, const std::optional<QString>& vaultName);
    static ResolvedDecryptedEntry fullForm(const models::DecryptedEntry& entry, const std::optional<QString>& vaultName,
                                           const schema::EntryList& entries, bool resolve);
    // Whether a name needs the full form: it names a parent variable.
    static bool needsFullForm(const std::optional<QString>& name);
};

}  // namespace tessary::services
