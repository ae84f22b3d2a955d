#include "core/host/DraevoApplication.h"

#include "core/common/DateTime.h"
#include "core/host/RecordFields.h"

#include <QDateTime>

#include <array>

namespace tessary {

namespace {

using R = DraevoApplication;
const std::array<RecordField<R>, 24> kFields{{
    textField("serverUrl", &R::serverUrl),
    textField("serverName", &R::serverName),
    textField("serverVersion", &R::serverVersion),
    textField("sessionKey", &R::sessionKey),
    textField("fullName", &R::fullName),
    textField("culture", &R::culture),
    textField("id", &R::id),
    textField("userID", &R::userID),
    textField("tokenId", &R::tokenId),
    textField("email", &R::email),
    textField("name", &R::name),
    textField("display", &R::display),
    textField("access", &R::access),
    intField("isAdmin", &R::isAdmin),
    textField("systemMessage", &R::systemMessage, ""),
    textField("systemMessageHashToHide", &R::systemMessageHashToHide, ""),
    intField("skipSystemMessage", &R::skipSystemMessage),
    textField("uid", &R::uid),
    textField("dbId", &R::dbId),
    intField("enabledLocalNotifications", &R::enabledLocalNotifications, 1),
    intField("isCurrent", &R::isCurrent),
    textField("autofillTimeStamp", &R::autofillTimeStamp),
    intField("status", &R::status),
    optIntField("autofillSyncedEntriesCount", &R::autofillSyncedEntriesCount),
}};

}  // namespace

std::optional<QString> formatAutofillTimeStamp(const std::optional<QString>& stored) {
    if (!stored)
        return std::nullopt;
    const auto parsed = DateTime::parse(*stored);
    if (!parsed)
        return std::nullopt;
    return parsed->toQDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm"));
}

Json DraevoApplication::toJson() const {
    return recordToJson<R>(*this, kFields);
}

DraevoApplication DraevoApplication::fromJson(const Json& json) {
    return recordFromJson<R>(json, kFields);
}

std::optional<QString> DraevoApplication::getAutofillTimeStamp() const {
    return formatAutofillTimeStamp(autofillTimeStamp);
}

}  // namespace tessary
