#include "support/business/KestrinGatewayRoutes.h"

#include "support/business/KestrinJson.h"

#include <QUuid>

namespace tessary::test {

KestrinGatewayRoutes::KestrinGatewayRoutes(KestrinStandIn& kestrin) : kestrin_(kestrin) {
    kestrin.guard("GET", QStringLiteral("/api/gateways"), [this](const StandInRequest&) {
        if (listBody)
            return StandInReply::json(*listBody);
        Json list = Json::array();
        for (const QString& id : order)
            list.push_back(gateways[id]);
        return StandInReply::json(dump(list));
    });
    kestrin.guard("GET", QStringLiteral("/api/gateways/([^/]+)"), [this](const StandInRequest& request) {
        const QString id = request.match.captured(1);
        return gateways.contains(id) ? StandInReply::json(dump(gateways[id])) : StandInReply::withStatus(404);
    });
    kestrin.guard("GET", QStringLiteral("/api/gateways/([^/]+)/members"), [this](const StandInRequest& request) {
        Json list = Json::array();
        for (const QString& id : order)
            if (gateways[id]["metadata"].value("farmId", "") == request.match.captured(1).toStdString())
                list.push_back(gateways[id]);
        return StandInReply::json(dump(list));
    });
    kestrin.guard(
        "GET", QStringLiteral("/api/gateways/([^/]+)/can-view-gateway"), [this](const StandInRequest& request) {
            return StandInReply{200, viewable.value(request.match.captured(1), true) ? "True" : "false", "text/plain"};
        });
    kestrin.guard("GET", QStringLiteral("/api/gateways/([^/]+)/private-key"), [this](const StandInRequest& request) {
        const QString id = request.match.captured(1);
        return privateKeys.contains(id) ? StandInReply::json(dump(privateKeys[id])) : StandInReply::withStatus(404);
    });
    kestrin.guard("POST", QStringLiteral("/api/gateways/([^/]+)/sessions"), [this](const StandInRequest& request) {
        const auto body = parse(request.body);
        if (!body || !body->is_object())
            return StandInReply::withStatus(400);
        initiated.append(*body);
        Json answer = Json::object();
        answer["session"] = Json{{"id", body->value("sessionId", "")}};
        answer["token"] = "issued-by-instance";
        return StandInReply::json(dump(answer));
    });
    kestrin.guard(
        "PUT", QStringLiteral("/api/gateways/([^/]+)/sessions/([^/]+)"), [this](const StandInRequest& request) {
            const auto body = parse(request.body);
            if (!body || !body->is_object() || body->value("id", "") != request.match.captured(2).toStdString())
                return StandInReply::withStatus(400);
            updatedSessions.append(*body);
            return StandInReply::json(request.body);
        });
}

QString KestrinGatewayRoutes::addGateway(const QString& name, Json configuration, const QString& farmId) {
    const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    configuration["ID"] = id.toStdString();
    Json gateway = Json::object();
    gateway["id"] = id.toStdString();
    gateway["data"] =
        CryptoUtils::encryptToBase64(dump(configuration), kestrin_.companyKey).value_or(QString()).toStdString();
    Json metadata = Json::object();
    metadata["name"] = name.toStdString();
    metadata["isFarm"] = false;
    if (!farmId.isEmpty())
        metadata["farmId"] = farmId.toStdString();
    gateway["metadata"] = metadata;
    gateway["permissions"] = Json{{"areUserVaultsAllowed", true},
                                  {"groupIds", Json::array()},
                                  {"userIds", Json::array()},
                                  {"vaultIds", Json::array()}};
    gateways[id] = gateway;
    order.append(id);
    return id;
}

QString KestrinGatewayRoutes::addUndecryptableGateway(const QString& name) {
    const QString id = addGateway(name, Json::object());
    gateways[id]["data"] =
        CryptoUtils::encryptToBase64("{}", CryptoUtils::generateKey(32)).value_or(QString()).toStdString();
    return id;
}

void KestrinGatewayRoutes::setPrivateKey(const QString& gatewayId, const QByteArray& pem, const QString& publicKeyId) {
    Json key = Json::object();
    key["encryptedPrivateKey"] =
        CryptoUtils::encryptToBase64(pem, kestrin_.companyKey).value_or(QString()).toStdString();
    key["publicKeyId"] = publicKeyId.toStdString();
    key["version"] = 1;
    privateKeys[gatewayId] = key;
    gateways[gatewayId]["metadata"]["publicKeyId"] = publicKeyId.toStdString();
}

}  // namespace tessary::test
