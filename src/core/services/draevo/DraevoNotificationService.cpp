#include "core/services/draevo/DraevoNotificationService.h"

#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoCryptoService.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoTokenService.h"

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

bool succeeded(const DraevoAnswer& answer) {
    if (!answer || answer->status != 200)
        return false;
    const Json body = answer->declaredJson();
    return body.is_object() && body.contains("result") && body["result"].is_number() &&
           body["result"].get<double>() == 1;
}

}  // namespace

DraevoNotificationService::DraevoNotificationService(DraevoEnvironment& environment, DraevoHttpRequests& requests,
                                                     DraevoTokenService& tokens)
    : env_(environment), requests_(requests), tokens_(tokens) {}

QFuture<bool> DraevoNotificationService::send(const QByteArray& verb, const QString& path, bool jsonHeaders,
                                              const QByteArray& requestName, const QByteArray& body) {
    const auto space = env_.currentSpace();
    const auto url = space ? call::url(*space, path) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(false);
    const QString spaceId = space->key();
    DraevoHttpRequests* requests = &requests_;
    return tokens_.accessToken(*space)
        .then(env_.context,
              [requests, url, spaceId, verb, jsonHeaders, requestName, body](const QString& token) {
                  net::HttpHeaders headers = jsonHeaders
                                                 ? call::jsonHeaders(token, call::kAcceptAny)
                                                 : net::HttpHeaders{{"Authorization", "Bearer " + token.toUtf8()}};
                  if (!requestName.isEmpty())
                      headers.append({"X-Request-Name", requestName});
                  if (verb == "DELETE")
                      return requests->deleteRequest(*url, body, headers, spaceId);
                  if (verb == "PUT")
                      return requests->put(*url, body, headers, spaceId);
                  if (verb == "PATCH")
                      return requests->patch(*url, body, headers, spaceId);
                  return requests->post(*url, body, headers, spaceId);
              })
        .unwrap()
        .then(env_.context, [](DraevoAnswer answer) { return succeeded(answer); });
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

QFuture<std::optional<QList<Json>>> DraevoNotificationService::getNotifications(
    const std::optional<DraevoApplication>& given) {
    using Result = std::optional<QList<Json>>;
    const auto space = given ? given : env_.currentSpace();
    if (!space || env_.isOffline())
        return QtFuture::makeReadyFuture(Result(QList<Json>()));
    const auto url = call::url(*space, QStringLiteral("api/notification"));
    if (!url)
        return QtFuture::makeReadyFuture(Result(QList<Json>()));
    const QString spaceId = space->key();
    DraevoHttpRequests* requests = &requests_;
    return tokens_.accessToken(*space)
        .then(env_.context,
              [requests, url, spaceId](const QString& token) {
                  return requests->get(*url, {{"Authorization", "Bearer " + token.toUtf8()}}, spaceId);
              })
        .unwrap()
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->declaredJson();
            const Json* data = DraevoResponse::dataArray(body);
            if (!data)
                return std::nullopt;
            QList<Json> notifications;
            for (const Json& item : *data)
                if (item.is_object())
                    notifications.append(item);
            return notifications;
        });
}

QFuture<bool> DraevoNotificationService::updateNotification(const Json& notification) {
    Json body = Json::object();
    for (const char* key : {"id", "relationId", "title", "type", "subtype", "status", "level", "fields", "date"})
        body[key] = notification.is_object() && notification.contains(key) ? notification[key] : Json();
    return send("PUT", QStringLiteral("api/notification"), true, {}, QByteArray::fromStdString(body.dump()));
}

QFuture<bool> DraevoNotificationService::deleteNotification(const Json& notification) {
    const Json relation =
        notification.is_object() && notification.contains("relationId") && notification["relationId"].is_string()
            ? notification["relationId"]
            : Json();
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
