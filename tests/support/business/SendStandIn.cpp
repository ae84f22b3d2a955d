#include "support/business/SendStandIn.h"

namespace tessary::test {

SendStandIn::SendStandIn() {
    on("POST", QStringLiteral("/api/send/payload"), [this](const StandInRequest& request) {
        Json body = Json::parse(request.body.begin(), request.body.end(), nullptr, false);
        if (body.is_discarded() || !body.is_object())
            return StandInReply::withStatus(400);
        payloads.append(body);
        if (payloadStatus != 200)
            return StandInReply::json("refused", payloadStatus);
        if (answerWithoutId)
            return StandInReply::json("{}");
        return StandInReply::json(QByteArray::fromStdString(Json{{"id", "payload-" + std::to_string(++next_)}}.dump()));
    });
    on("GET", QStringLiteral("/api/send/recipient"), [this](const StandInRequest& request) {
        const QString name = request.query.queryItemValue(QStringLiteral("username"), QUrl::FullyDecoded);
        if (!recipients.contains(name))
            return StandInReply::withStatus(404);
        return StandInReply::json(
            QByteArray::fromStdString(Json{{"publicKey", recipients.value(name).toStdString()}}.dump()));
    });
    on("POST", QStringLiteral("/api/send/payload/([^/]+)/file"), [this](const StandInRequest& request) {
        files[request.match.captured(1)] = request.body;
        return StandInReply::withStatus(200);
    });
}

QString SendStandIn::address() const {
    return baseUrl().toString(QUrl::StripTrailingSlash);
}

}  // namespace tessary::test
