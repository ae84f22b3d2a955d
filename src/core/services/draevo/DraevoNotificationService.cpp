#include "core/services/draevo/DraevoNotificationService.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoCryptoService.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoVersion.h"

namespace tessary::draevo {
namespace {

// The message state changes as data: verb, path (with "{id}" for the message), request name.
struct ChangeRow {
    DraevoNotificationService::MessageChange change;
    const char* verb;
    const char* path;
    const char* requestName;
};

constexpr ChangeRow kChanges[] = {
    {DraevoNotificationService::MessageChange::Read, "POST", "api/secure-messages/{id}/read", ""},
    {DraevoNotificationService::MessageChange::Prompted, "POST",
     "api/secure-messages/{id}/read?setMessagePrompted=true", ""},
    {DraevoNotificationService::MessageChange::Unread, "POST", "api/secure-messages/{id}/unread", ""},
    {DraevoNotificationService::MessageChange::AllRead, "POST", "api/secure-messages/read", "MarkAllAsRead"},
    {DraevoNotificationService::MessageChange::DeleteAll, "DELETE", "api/secure-messages/delete", "DeleteAllMessages"},
    {DraevoNotificationService::MessageChange::DeleteAllCompleted, "DELETE",
     "api/secure-messages/delete/completed-request", "DeleteCompletedRequestMessages"},
};

}  // namespace

DraevoNotificationService::DraevoNotificationService(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<DraevoAnswer> DraevoNotificationService::request(const QByteArray& verb, const QString& path, bool jsonHeaders,
                                                         const QByteArray& requestName, const QByteArray& body) {
    net::HttpHeaders extra;
    if (!requestName.isEmpty())
        extra.append({"X-Request-Name", requestName});
    return requests_.sendToCurrentSpace(verb, path, body,
                                        jsonHeaders ? call::HeaderSet::JsonAnyAccept : call::HeaderSet::Bearer, extra);
}

QFuture<bool> DraevoNotificationService::send(const QByteArray& verb, const QString& path, bool jsonHeaders,
                                              const QByteArray& requestName, const QByteArray& body) {
    return request(verb, path, jsonHeaders, requestName, body).then(env_.context, &answeredResultOne);
}

bool DraevoNotificationService::currentServerIsSupported() const {
    const auto space = env_.currentSpace();
    return DraevoVersion::isVersionSupported(space ? space->serverVersion.value_or(QString()) : QString());
}

QFuture<bool> DraevoNotificationService::changeMessages(MessageChange change, const QString& messageId) {
    for (const ChangeRow& row : kChanges) {
        if (row.change != change)
            continue;
        QString path = QString::fromLatin1(row.path);
        path.replace(QStringLiteral("{id}"), call::component(messageId));
        return send(row.verb, path, false, row.requestName, {});
    }
    return QtFuture::makeReadyFuture(false);
}

QFuture<bool> DraevoNotificationService::saveAll(const QString& messageId, const QString& vaultId,
                                                 const std::optional<QString>& parent) {
    QString path = QStringLiteral("api/secure-messages/attachments/save-all-entries/?secureMessageId=") +
                   call::component(messageId) + QStringLiteral("&destinationRepositoryId=") + call::component(vaultId);
    if (parent && !parent->isEmpty())
        path += QStringLiteral("&destinationParentConnectionId=") + call::component(*parent);
    return send("POST", path, true, {}, {});
}

QFuture<bool> DraevoNotificationService::saveEntriesFromMessage(const QStringList& entries, const QString& messageId) {
    if (!currentServerIsSupported())
        return QtFuture::makeReadyFuture(false);
    Json list = Json::array();
    for (const QString& entry : entries)
        list.push_back(entry.toStdString());
    const Json body = {{"Entities", list}, {"MessageID", messageId.toStdString()}};
    return send("POST", QStringLiteral("api/secure-messages/attachments/entries"), true, {},
                QByteArray::fromStdString(body.dump()));
}

QFuture<std::optional<models::SecureMessageAttachment>> DraevoNotificationService::getMessageAttachment(
    const QString& messageId, const QString& attachmentId) {
    using Result = std::optional<models::SecureMessageAttachment>;
    const QString path = QStringLiteral("api/secure-messages/") + call::component(messageId) +
                         QStringLiteral("/attachments/") + call::component(attachmentId);
    return request("GET", path, false, {}, {}).then(env_.context, [](DraevoAnswer answer) -> Result {
        if (!answer || answer->status != 200)
            return std::nullopt;
        const Json body = answer->declaredJson();
        if (!body.is_object() || !body.contains("data"))
            return std::nullopt;
        return models::SecureMessageAttachment::fromServer(body["data"]);
    });
}

QFuture<std::optional<Json>> DraevoNotificationService::getAttachmentFromId(const QString& attachmentId,
                                                                            const QString& messageId) {
    QString path = QStringLiteral("api/secure-messages/attachments/") + call::component(attachmentId);
    if (currentServerIsSupported())
        path = QStringLiteral("api/secure-messages/") + call::component(messageId) + QStringLiteral("/attachments/") +
               call::component(attachmentId);
    return request("GET", path, true, {}, {}).then(env_.context, [](DraevoAnswer answer) -> std::optional<Json> {
        if (!answeredResultOne(answer))
            return std::nullopt;
        const Json body = answer->declaredJson();
        if (!body.contains("data") || !body["data"].is_object())
            return std::nullopt;
        return body["data"];
    });
}

std::optional<Json> DraevoNotificationService::decryptAttachmentData(const QString& cipher,
                                                                     const QString& accessToken) {
    const auto plain = DraevoCryptoService::rsaDecrypt(cipher, accessToken);
    if (!plain)
        return std::nullopt;
    Json value = Json::parse(plain->toStdString(), nullptr, false);
    if (!value.is_object())
        return std::nullopt;
    return value;
}

QFuture<std::optional<QList<models::UserNotification>>> DraevoNotificationService::getNotifications(
    const std::optional<DraevoApplication>& given) {
    using List = QList<models::UserNotification>;
    using Result = std::optional<List>;
    const auto space = given ? given : env_.currentSpace();
    if (!space || env_.isOffline())
        return QtFuture::makeReadyFuture(Result(List()));
    const auto url = call::url(*space, QStringLiteral("api/notification"));
    if (!url)
        return QtFuture::makeReadyFuture(Result(List()));
    return requests_.getSigned(*space, *url, call::HeaderSet::Bearer)
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->declaredJson();
            const Json* data = DraevoResponse::dataArray(body);
            if (!data)
                return std::nullopt;
            List notifications;
            for (const Json& item : *data) {
                auto notification =
                    item.is_object() ? record::tryFromJson<models::UserNotification>(item) : std::nullopt;
                if (!notification)
                    return std::nullopt;  // an answer the client cannot read is a failed fetch
                notifications.append(std::move(*notification));
            }
            return notifications;
        });
}

QFuture<bool> DraevoNotificationService::updateNotification(const models::UserNotification& notification) {
    return send("PUT", QStringLiteral("api/notification"), true, {},
                QByteArray::fromStdString(notification.toJson().dump()));
}

QFuture<bool> DraevoNotificationService::deleteNotification(const models::UserNotification& notification) {
    const Json relation = notification.relationId ? Json(notification.relationId->toStdString()) : Json();
    return send("DELETE", QStringLiteral("api/notification"), true, {}, QByteArray::fromStdString(relation.dump()));
}

QFuture<bool> DraevoNotificationService::readAllNotifications() {
    const auto space = env_.currentSpace();
    if (!space)
        return QtFuture::makeReadyFuture(false);
    const Json user = space->userID ? Json(space->userID->toStdString()) : Json();
    return send("PATCH", QStringLiteral("api/notification/read-all"), true, {}, QByteArray::fromStdString(user.dump()));
}

}  // namespace tessary::draevo
