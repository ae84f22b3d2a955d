#pragma once

#include "core/common/Json.h"
#include "core/models/DecryptedEntry.h"
#include "core/models/business/Audit.h"
#include "core/models/business/Entry.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace tessary::services {

// The key chain of a Kestrin Business entry, without any request: the entry's data is its connection document
// encrypted with the space's company key; the protected values inside it are encrypted with the entry's own
// password or sensitive key. Every function is pure and thread-safe, so bulk work can run on the thread pool.
class EntryCrypto {
public:
    // Never fails: an entry that cannot be read gets an empty connection (`unhealthyFlags` 1 when its text
    // was not a JSON object).
    static models::DecryptedEntry buildEntryWithDecryptedData(const models::Entry& entry,
                                                              const std::optional<QByteArray>& key,
                                                              const std::optional<QString>& parentVaultId = {},
                                                              const std::optional<QString>& parentVaultName = {},
                                                              const QList<models::EntryState>* states = nullptr);

    struct BulkResult {
        QList<models::DecryptedEntry> entries;
        int failed = 0;
    };
    // Decrypts a whole list; an entry that has no id, does not decrypt or does not read is left out and
    // counted, the others are built in input order. Large lists are spread over the thread pool.
    static BulkResult buildDecryptedEntries(const QList<models::Entry>& entries, const QByteArray& key,
                                            const QList<models::EntryState>& states = {});
    // One entry record read from its JSON, starting from a copy of `fresh`: records of one answer share one
    // reading of the clock for their creation date (reading it per record is slow and serialises threads).
    static std::optional<models::Entry> readEntry(const Json& item, const models::Entry& fresh);
    // The same over a list answer as it arrived (a JSON array of entries), read and built in one pass per
    // entry. Elements that are not entries, and roots unless asked for, are left out without counting.
    static BulkResult loadDecryptedEntries(const QByteArray& body, const QByteArray& key,
                                           const QList<models::EntryState>& states = {}, bool getRoot = false);

    // The connection document written clean and encrypted with the company key, as base64. Nothing without
    // connection; the empty text when encryption fails.
    static std::optional<QString> encryptEntry(const models::DecryptedEntry& entry, const QByteArray& key);
    // The entry as the instance stores it: the connection's "ID" set to the entry's id, data encrypted.
    static models::Entry getEntryFromDecryptedEntry(const models::DecryptedEntry& entry, const QByteArray& key);

    // A protected value {"Type", "Data"}: its type, its ciphertext bytes; nothing for a plain value.
    struct Protected {
        int type = 0;
        QByteArray data;
    };
    static std::optional<Protected> readProtected(const QString& value);
    // Whether the value may be a protected document (holds "Data": or "Type":1).
    static bool looksProtected(const QString& value);
    static std::optional<QString> decryptProtected(const Protected& value, const QByteArray& key);
    // A protected value's JSON text for a plain text under a key.
    static QString protect(const QString& plain, int type, const QByteArray& key);
};

}  // namespace tessary::services
