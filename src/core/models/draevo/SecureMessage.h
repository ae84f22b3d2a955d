#pragma once

#include "core/models/enums/ServiceEnums.h"
#include "core/record/Record.h"

namespace tessary::models {

// One attachment of a secure message as the message lists it.
#define TESSARY_SECURE_ATTACHMENT_INFO(X)  \
    X(Text, id, "id", F::None, void)       \
    X(Text, title, "title", F::None, void) \
    X(Enum, type, "type", F::None, SecureAttachmentType)

struct SecureAttachmentInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_SECURE_ATTACHMENT_INFO)
    TESSARY_RECORD(SecureAttachmentInfo)
};

// A secure message between users of a Draevo server. Servers before the message version gate send the
// subject and the message data ("jsonData") encrypted with the session key of the access token; once
// handled, both hold plain text.
#define TESSARY_SECURE_MESSAGE(X)                                            \
    X(Text, creationDate, "creationDate", F::None, void)                     \
    X(Text, expiresDate, "expiresDate", F::None, void)                       \
    X(Text, expiresOn, "expiresOn", F::None, void)                           \
    X(Text, readDate, "readDate", F::None, void)                             \
    X(Text, recipientUserId, "recipientUserId", F::None, void)               \
    X(TextList, recipientGroupIds, "recipientGroupIds", F::None, void)       \
    X(TextList, recipientGroupName, "recipientGroupName", F::None, void)     \
    X(TextList, recipientUsernames, "recipientUsernames", F::None, void)     \
    X(Text, senderUserId, "senderUserId", F::None, void)                     \
    X(Text, subject, "subject", F::Secret, void)                             \
    X(Text, jsonData, "jsonData", F::Secret, void)                           \
    X(Text, message, "message", F::Secret, void)                             \
    X(RecordList, attachments, "attachments", F::None, SecureAttachmentInfo) \
    X(Text, id, "id", F::None, void)                                         \
    X(Integer, priority, "priority", F::None, void)                          \
    X(Text, promptedDate, "promptedDate", F::None, void)

struct SecureMessage {
    TESSARY_RECORD_MEMBERS(TESSARY_SECURE_MESSAGE)
    TESSARY_RECORD(SecureMessage)
    SecureMessage();

    // Reads a message of the server's list; attachment kinds the client does not know read as none.
    // Nothing when a member has the wrong type.
    static std::optional<SecureMessage> fromServer(const Json& message);
    bool isHighPriority() const { return priority == 1; }
};

// What a message attachment points at.
#define TESSARY_SECURE_MESSAGE_ATTACHMENT_CONTENT(X) \
    X(Flag, flagged, "flagged", F::None, void)       \
    X(Text, id, "id", F::None, void)                 \
    X(Text, name, "name", F::None, void)             \
    X(Text, vaultId, "vaultId", F::None, void)

struct SecureMessageAttachmentContent {
    TESSARY_RECORD_MEMBERS(TESSARY_SECURE_MESSAGE_ATTACHMENT_CONTENT)
    TESSARY_RECORD(SecureMessageAttachmentContent)
};

// One attachment of a message read on its own.
#define TESSARY_SECURE_MESSAGE_ATTACHMENT(X)                               \
    X(Record, content, "content", F::None, SecureMessageAttachmentContent) \
    X(Text, id, "id", F::None, void)                                       \
    X(Enum, type, "type", F::None, SecureAttachmentType)                   \
    X(Text, recipientUserId, "recipientUserId", F::None, void)             \
    X(Text, senderUserId, "senderUserId", F::None, void)                   \
    X(Text, title, "title", F::None, void)

struct SecureMessageAttachment {
    TESSARY_RECORD_MEMBERS(TESSARY_SECURE_MESSAGE_ATTACHMENT)
    TESSARY_RECORD(SecureMessageAttachment)

    // Reads the server's "data"; a kind the client does not know reads as none.
    static std::optional<SecureMessageAttachment> fromServer(const Json& data);
};

// A named detail of a notification ("lblRepositoryID", "lblVaultName", "lblEntryID" carry navigation data;
// a "Guid" field is an identifier that is not shown).
#define TESSARY_NOTIFICATION_FIELD_KEYWORD(X) \
    X(Text, name, "name", F::None, void)      \
    X(Text, value, "value", F::None, void)    \
    X(Text, type, "type", F::None, void)

struct NotificationFieldKeyword {
    TESSARY_RECORD_MEMBERS(TESSARY_NOTIFICATION_FIELD_KEYWORD)
    TESSARY_RECORD(NotificationFieldKeyword)
};

// A notification of the signed-in Draevo user. The screens change `status` (0 unread, 1 read) before
// sending the record back.
#define TESSARY_USER_NOTIFICATION(X)                                   \
    X(Text, id, "id", F::None, void)                                   \
    X(Text, relationId, "relationId", F::None, void)                   \
    X(Text, title, "title", F::None, void)                             \
    X(Text, type, "type", F::None, void)                               \
    X(Text, subtype, "subtype", F::None, void)                         \
    X(Integer, status, "status", F::None, void)                        \
    X(Integer, level, "level", F::None, void)                          \
    X(RecordList, fields, "fields", F::None, NotificationFieldKeyword) \
    X(Text, date, "date", F::None, void)

struct UserNotification {
    TESSARY_RECORD_MEMBERS(TESSARY_USER_NOTIFICATION)
    TESSARY_RECORD(UserNotification)

    bool isRead() const { return status == static_cast<std::int64_t>(NotificationStatus::Read); }
    // The value of the first field with this name.
    std::optional<QString> fieldValue(const QString& name) const;
};

}  // namespace tessary::models
