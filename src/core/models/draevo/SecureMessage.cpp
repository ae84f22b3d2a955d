#include "core/models/draevo/SecureMessage.h"

#include "core/models/RecordDefaults.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(SecureAttachmentInfo, TESSARY_SECURE_ATTACHMENT_INFO, RF::ExactKeys)
TESSARY_RECORD_DEFINE(SecureMessage, TESSARY_SECURE_MESSAGE, RF::ExactKeys)
TESSARY_RECORD_DEFINE(SecureMessageAttachmentContent, TESSARY_SECURE_MESSAGE_ATTACHMENT_CONTENT, RF::ExactKeys)
TESSARY_RECORD_DEFINE(SecureMessageAttachment, TESSARY_SECURE_MESSAGE_ATTACHMENT, RF::ExactKeys)
TESSARY_RECORD_DEFINE(NotificationFieldKeyword, TESSARY_NOTIFICATION_FIELD_KEYWORD, RF::ExactKeys)
TESSARY_RECORD_DEFINE(UserNotification, TESSARY_USER_NOTIFICATION, RF::ExactKeys)

namespace {

// An attachment kind outside the known codes reads as none instead of failing the whole message.
void forgetUnknownType(Json& object) {
    if (!object.is_object())
        return;
    auto it = object.find("type");
    if (it == object.end() || it->is_null())
        return;
    if (!it->is_number() ||
        !tessaryEnumTable(SecureAttachmentType{}).accepts(static_cast<std::int64_t>(it->get<double>())))
        *it = nullptr;
}

}  // namespace

SecureMessage::SecureMessage() {
    priority = 0;
}

std::optional<SecureMessage> SecureMessage::fromServer(const Json& message) {
    if (!message.is_object())
        return std::nullopt;
    Json normal = message;
    if (auto it = normal.find("attachments"); it != normal.end() && it->is_array())
        for (Json& attachment : *it)
            forgetUnknownType(attachment);
    return record::tryFromJson<SecureMessage>(normal);
}

std::optional<SecureMessageAttachment> SecureMessageAttachment::fromServer(const Json& data) {
    if (!data.is_object())
        return std::nullopt;
    Json normal = data;
    forgetUnknownType(normal);
    return record::tryFromJson<SecureMessageAttachment>(normal);
}

std::optional<QString> UserNotification::fieldValue(const QString& name) const {
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (const NotificationFieldKeyword* field = fields.at(i); field && field->name == name)
            return field->value;
    return std::nullopt;
}

}  // namespace tessary::models
