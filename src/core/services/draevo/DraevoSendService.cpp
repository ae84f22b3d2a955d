#include "core/services/draevo/DraevoSendService.h"

#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoTokenService.h"

#include <QFile>
#include <QFileInfo>

namespace tessary::draevo {
namespace {

Json optionalText(const std::optional<QString>& text) {
    return text ? Json(text->toStdString()) : Json();
}

Json texts(const QStringList& list) {
    Json array = Json::array();
    for (const QString& text : list)
        array.push_back(text.toStdString());
    return array;
}

}  // namespace

Json QuorvaneSendMessage::toJson() const {
    Json json = Json::object();
    json["allowRecipientToDeleteMessage"] =
        allowRecipientToDeleteMessage ? Json(*allowRecipientToDeleteMessage) : Json();
    json["connectionID"] = optionalText(connectionID);
    json["duration"] = duration ? Json(*duration) : Json();
    json["message"] = optionalText(message);
    json["passphrase"] = optionalText(passphrase);
    json["recipientsEmails"] = texts(recipientsEmails);
    json["recipientsUserIds"] = texts(recipientsUserIds);
    json["viewLimit"] = viewLimit ? Json(*viewLimit) : Json();
    return json;
}

QList<QPair<QString, QString>> QuorvaneSendMessage::formFields() const {
    QList<QPair<QString, QString>> fields{
        {QStringLiteral("message"), message.value_or(QString())},
        {QStringLiteral("passphrase"), passphrase.value_or(QString())},
        {QStringLiteral("allowRecipientToDeleteMessage"),
         allowRecipientToDeleteMessage.value_or(false) ? QStringLiteral("true") : QStringLiteral("false")},
        {QStringLiteral("duration"), QString::number(duration.value_or(86400))},
    };
    if (viewLimit)
        fields.append({QStringLiteral("viewLimit"), QString::number(*viewLimit)});
    for (const QString& address : recipientsEmails)
        if (!address.isEmpty())
            fields.append({QStringLiteral("recipientsEmails"), address});
    return fields;
}

DraevoSendService::DraevoSendService(DraevoEnvironment& environment, DraevoHttpRequests& requests,
                                     DraevoTokenService& tokens)
    : env_(environment), requests_(requests), tokens_(tokens) {}

QFuture<std::optional<Json>> DraevoSendService::multipart(const QString& action, const QuorvaneSendMessage& message,
                                                          const std::optional<QString>& filePath) {
    using Result = std::optional<Json>;
    const auto space = env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/quorvane-send/") + action) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(Result());
    std::optional<DraevoFilePart> file;
    if (filePath) {
        QFile source(*filePath);
        if (!source.open(QIODevice::ReadOnly))
            return QtFuture::makeReadyFuture(Result());
        file =
            DraevoFilePart{"Attachment", QFileInfo(*filePath).fileName(), "application/octet-stream", source.readAll()};
    }
    const auto fields = message.formFields();
    DraevoHttpRequests* requests = &requests_;
    return tokens_.accessToken(*space)
        .then(env_.context,
              [requests, url, fields, file](const QString& token) {
                  const net::HttpHeaders headers{{"accept", call::kAcceptAny},
                                                 {"Authorization", "Bearer " + token.toUtf8()},
                                                 {"x-Request-Name", "SaveSecureAttachment"}};
                  return requests->postMultipartRequest(*url, headers, fields, file);
              })
        .unwrap()
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || (answer->status != 200 && answer->status != 201) || !answer->envelopeSucceeded())
                return std::nullopt;
            return answer->json();
        });
}

QFuture<std::optional<QString>> DraevoSendService::createLinkWithFile(const QuorvaneSendMessage& message,
                                                                      const std::optional<QString>& filePath) {
    return multipart(QStringLiteral("create-link-with-file"), message, filePath)
        .then(env_.context, [](const std::optional<Json>& answer) -> std::optional<QString> {
            if (!answer || !answer->contains("data") || !(*answer)["data"].is_string())
                return std::nullopt;
            return QString::fromStdString((*answer)["data"].get<std::string>());
        });
}

QFuture<bool> DraevoSendService::sendMessageWithFile(const QuorvaneSendMessage& message,
                                                     const std::optional<QString>& filePath) {
    return multipart(QStringLiteral("send-message-with-file"), message, filePath)
        .then(env_.context, [](const std::optional<Json>& answer) { return answer.has_value(); });
}

QFuture<bool> DraevoSendService::sendMessage(const QuorvaneSendMessage& message) {
    const auto space = env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/quorvane-send/send-message")) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(false);
    const QByteArray body = QByteArray::fromStdString(message.toJson().dump());
    return requests_
        .sendSigned(*space, "POST", *url, body, call::HeaderSet::JsonAnyAccept,
                    {{"x-Request-Name", "SaveSecureAttachment"}})
        .then(env_.context, [](DraevoAnswer answer) { return answer && answer->ok() && answer->envelopeSucceeded(); });
}

}  // namespace tessary::draevo
