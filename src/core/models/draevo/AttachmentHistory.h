#pragma once

#include "core/models/enums/ServiceEnums.h"
#include "core/record/Record.h"

namespace tessary::models {

// One line of an entry's deleted-attachments history: "id" names the line, "attachmentID" the attachment.
#define TESSARY_MIRSAL_ATTACHMENT_HISTORY_ENTITY(X)      \
    X(Text, attachmentID, "attachmentID", F::None, void) \
    X(Text, creationDate, "creationDate", F::None, void) \
    X(Text, filename, "filename", F::None, void)         \
    X(Text, historyType, "historyType", F::None, void)   \
    X(Text, id, "id", F::None, void)                     \
    X(Text, modifiedDate, "modifiedDate", F::None, void) \
    X(Text, username, "username", F::None, void)

struct MirsalAttachmentHistoryEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_MIRSAL_ATTACHMENT_HISTORY_ENTITY)
    TESSARY_RECORD(MirsalAttachmentHistoryEntity)
    MirsalAttachmentHistoryEntity();
};

// The outcome of restoring or removing one deleted attachment.
#define TESSARY_ATTACHMENT_HISTORY_ACTION_RESULT(X)      \
    X(Text, attachmentId, "attachmentId", F::None, void) \
    X(Enum, saveResult, "saveResult", F::None, SaveResult)

struct AttachmentHistoryActionResult {
    TESSARY_RECORD_MEMBERS(TESSARY_ATTACHMENT_HISTORY_ACTION_RESULT)
    TESSARY_RECORD(AttachmentHistoryActionResult)
    AttachmentHistoryActionResult();

    // Reads one outcome; a result code the client does not know reads as none.
    static std::optional<AttachmentHistoryActionResult> fromServer(const Json& item);
    bool succeeded() const { return saveResult == SaveResult::success; }
};

}  // namespace tessary::models
