#pragma once

#include "core/models/DecryptedEntry.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace tessary::store {
class EntryCacheNotifier;
}

namespace tessary::services {

// The parent tests of the Kestrin edition (by metadata parent id alone) and the upkeep of folder paths after a
// folder is renamed. The session code walks host inheritance with `isChild`; the entries facade, the entry
// troubleshooter and the password templates find parents with `getParent`.
class BusinessEntryTree {
public:
    // The vault root: a root document of metadata type 0, or metadata type 4. Never without metadata.
    static bool isRoot(const models::DecryptedEntry& entry);
    static bool isChild(const models::DecryptedEntry& parent, const models::DecryptedEntry* child);
    // The first entry whose id is the entry's metadata parent id.
    static std::optional<models::DecryptedEntry> getParent(const models::DecryptedEntry& entry,
                                                           const QList<models::DecryptedEntry>& entries);

    // The entries of `cached` (the in-memory entry cache, in its order) whose folder path names the folder,
    // the folder itself left out. The match is by name: a one-segment path equal to it, or a path with a
    // segment equal to it.
    static QList<models::DecryptedEntry> getAllDescendantsFromGroup(const QString& folderName,
                                                                    const models::DecryptedEntry& folder,
                                                                    const std::vector<models::DecryptedEntry>& cached);
    // The same over the in-memory entry cache of the open vault.
    static QList<models::DecryptedEntry> getAllDescendantsFromGroup(const QString& folderName,
                                                                    const models::DecryptedEntry& folder,
                                                                    const store::EntryCacheNotifier& cache);
    // The folder path with the renamed folder's segment replaced (the first segment equal to the old name);
    // unchanged when no segment is the old name.
    static QString renamedGroup(const QString& group, const QString& oldName, const QString& newName);

    // Saves one entry of a vault (the entries facade's save); its answer is not looked at here.
    using EntrySaver = std::function<QFuture<std::optional<models::DecryptedEntry>>(
        const QString& vaultId, const models::DecryptedEntry& entry)>;
    // Gives each entry its renamed path and saves them one after another, each save waited for before the
    // next. Finishes when the last save has.
    static QFuture<void> updateAllDescendantsGroup(const QString& oldName, const QString& newName,
                                                   const QList<models::DecryptedEntry>& entries, const QString& vaultId,
                                                   const EntrySaver& save, QObject* context);
};

}  // namespace tessary::services
