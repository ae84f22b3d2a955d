#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/Vault.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

namespace tessary::services {

// Display paths of an entry's folders ("A > B"), built from the loaded entries of a vault by following the
// metadata parent ids, and the folder kinds a folder's form offers. Walks stop at an entry already visited,
// so parent links that form a cycle still end.
class FolderHelper {
public:
    static constexpr const char* kSeparator = " > ";

    // The folders above the entry, top-most first, without the entry; `path` when none is found.
    static std::optional<QString> createFolderString(const std::optional<QString>& path,
                                                     const models::DecryptedEntry& entry, bool first,
                                                     const QList<models::DecryptedEntry>& entries);
    // The folders above the entry and its own name; with an external vault, that vault's name first.
    static std::optional<QString> createParentsString(const models::DecryptedEntry* entry,
                                                      const QList<models::DecryptedEntry>* entries,
                                                      bool isExternalVault = false,
                                                      const QList<models::Vault>& selectorVaults = {});
    static std::optional<models::DecryptedEntry> getConnectionParentFolderName(
        const QList<models::DecryptedEntry>& entries, const models::DecryptedEntry& entry);
    // (label key, value) of the fifteen folder kinds.
    static QList<std::pair<QString, QString>> getFolderGroupTypeDropdown();

    // The entry's name with its variables resolved (no vault).
    static QString resolvedName(const models::DecryptedEntry& entry);
};

}  // namespace tessary::services
