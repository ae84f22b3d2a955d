#pragma once

#include "core/models/business/Audit.h"
#include "core/record/Record.h"
#include "core/schema/common/GroupAndDocumentConnections.h"

namespace tessary::models {

// What an instance keeps in clear about a file attached to an entry: its name, size and type, the
// attachment's password key, and the data key of its content (encrypted with the company key). Every key
// is written, absent ones as null.
#define TESSARY_ATTACHMENT_METADATA(X)                   \
    X(Text, filename, "filename", F::None, void)         \
    X(Integer, fileSize, "fileSize", F::None, void)      \
    X(Text, mimeType, "mimeType", F::None, void)         \
    X(Text, name, "name", F::None, void)                 \
    X(Text, passwordKey, "passwordKey", F::Secret, void) \
    X(Text, dataKey, "dataKey", F::Safe, void)           \
    X(Integer, version, "version", F::None, void)

struct AttachmentMetaData {
    TESSARY_RECORD_MEMBERS(TESSARY_ATTACHMENT_METADATA)
    TESSARY_RECORD(AttachmentMetaData)
};

// A file attached to an entry as the instance stores it: `data` is the attachment item's JSON encrypted
// with the company key, in base64. The instance alone sets `isTrusted`.
#define TESSARY_ATTACHMENT(X)                      \
    X(Record, audit, "audit", F::None, Audit)      \
    X(Text, data, "data", F::CarriedOnly, void)    \
    X(Text, id, "id", F::None, void)               \
    X(Flag, isTrusted, "isTrusted", F::None, void) \
    X(Record, metadata, "metadata", F::None, AttachmentMetaData)

struct Attachment {
    TESSARY_RECORD_MEMBERS(TESSARY_ATTACHMENT)
    TESSARY_RECORD(Attachment)
};

// An attachment with its item decrypted, and the password key when the client knows it.
struct DecryptedAttachment : Attachment {
    schema::AttachmentItem attachmentData;
    std::optional<QString> passwordKey;

    // The item's file name, the empty text when it has none.
    QString fileName() const { return attachmentData.filename.value_or(QString()); }
    bool operator==(const DecryptedAttachment& other) const;
};

}  // namespace tessary::models
