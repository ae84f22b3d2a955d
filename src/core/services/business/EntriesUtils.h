#pragma once

#include "core/models/DecryptedEntry.h"

#include <QList>

#include <optional>

namespace tessary::services {

// Tests on the folder tree of a vault by the entries' folder paths ("Group", folder names joined with "\"),
// and the lookup of the credential entry an entry links to. Nothing here throws: missing members make a test
// false and a lookup empty.
class EntriesUtils {
public:
    static constexpr const char* kInheritedCredential = "1310CF82-6FAB-4B7A-9EEA-3E2E451CA2CF";

    // Whether `parent` is the folder (or the vault root) that holds `child` by path.
    static bool isChildFromGroup(const models::DecryptedEntry* parent, const models::DecryptedEntry* child);
    // The first entry of the list that holds the entry by path; nothing for a top-level entry.
    static std::optional<models::DecryptedEntry> getParentFromGroup(const models::DecryptedEntry& entry,
                                                                    const QList<models::DecryptedEntry>& entries);
    // The credential entry the entry's credential source names (the data-entry source for a data entry).
    static std::optional<models::DecryptedEntry> getLinkedCredential(const models::DecryptedEntry& entry,
                                                                     const QList<models::DecryptedEntry>* entries);
};

}  // namespace tessary::services
