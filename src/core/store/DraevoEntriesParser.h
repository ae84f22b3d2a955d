#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/store/ObjectBoxService.h"

#include <QFuture>

#include <optional>
#include <vector>

namespace tessary::store {

// Reading and decrypting Draevo entry lists off the event loop: plain data in, plain data out.
class DraevoEntriesParser {
public:
    // Reads the JSON text of an entry list; fails (the future carries the error) on anything but an array of
    // objects.
    static QFuture<std::vector<models::Entry>> parseInBackground(const QString& text);
    static std::vector<models::Entry> parseEntries(const QString& text);

    // Caches the entries for the vault (which encrypts their data in place under the cache key), then builds
    // the working entries on a worker: one item per entry, in order, null where building failed.
    static QFuture<std::vector<std::optional<models::DecryptedEntry>>> parseDecryptedEntriesInBackground(
        ObjectBoxService& store, const std::optional<QString>& vaultId, std::vector<models::Entry> entries,
        std::optional<QByteArray> key);

    // The worker's pass. Each entry is judged alone: data that already reads as a JSON object is taken as the
    // plain document (entries read back from the cache, or left plain by an offline write), anything else is
    // decrypted with the key. An entry that cannot be decrypted gets an empty connection; it never spoils
    // the rest of the batch.
    static std::vector<std::optional<models::DecryptedEntry>> decryptEntries(const std::vector<models::Entry>& entries,
                                                                             const std::optional<QByteArray>& key);
    static std::optional<models::DecryptedEntry> buildEntry(const models::Entry& entry,
                                                            const std::optional<QString>& plain);
};

}  // namespace tessary::store
