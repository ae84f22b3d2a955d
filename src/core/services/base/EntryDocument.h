#pragma once

#include "core/common/Json.h"
#include "core/models/DecryptedEntry.h"
#include "core/models/business/Entry.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessary::services {

// An entry's data as its connection document, the same for both editions: a plain JSON object is used as it
// is, anything else is a ciphertext under a key; the document read into the working form of the entry. Every
// function is pure and thread-safe.
class EntryDocument {
public:
    // Data that is already a plain JSON object ("{" after leading blanks) is used without decryption.
    static std::optional<Json> plainJsonObject(const std::optional<QString>& data);

    // The connection document: plain JSON as it is; decrypted with the key otherwise. Nothing (null) when
    // the decrypted text is not a JSON object; an empty object without key or when decryption gives nothing.
    static std::optional<Json> decryptEntry(const models::Entry& entry, const std::optional<QByteArray>& key);

    // The working form of an entry whose document reads, for the callers where a missing connection means no
    // entry at all; nothing when the document cannot be read.
    static std::optional<models::DecryptedEntry> buildEntryWithData(const models::Entry& entry,
                                                                    const std::optional<QByteArray>& key);

    // The entry's name for log lines ("Unknown" without one).
    static QString nameOf(const models::Entry& entry);
    // The entry's own members; attachments and the service's version are not part of the working form.
    static void fillFrom(models::DecryptedEntry& out, const models::Entry& entry);
    // The connection read from the document, with its meta information and events made when missing; an
    // empty connection (and a log line under the entry's name) when the document does not read.
    static void setConnection(models::DecryptedEntry& out, const Json& document, const QString& name);
    // The same read without the empty fallback: false (and the log line) when the document does not read, and
    // `out` is then unchanged.
    static bool readConnectionInto(models::DecryptedEntry& out, const Json& document, const QString& name);
};

}  // namespace tessary::services
