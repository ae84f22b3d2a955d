#include "support/business/IdentityStandIn.h"

#include "core/crypto/CryptoUtils.h"
#include "support/business/TestJwt.h"

#include <QDateTime>
#include <QUrlQuery>
#include <QUuid>

namespace tessary::test {
namespace {

QByteArray errorBody(const char* error) {
    return QByteArray(R"({"error":")") + error + R"("})";
}

QUrlQuery formOf(const StandInRequest& request) {
    return QUrlQuery(QString::fromUtf8(request.body));
}

}  // namespace

IdentityStandIn::IdentityStandIn() {
    idClaims = Json::object();
    idClaims["sub"] = "user-1";
    idClaims["name"] = "Ada Example";
    idClaims["email"] = "ada@example.test";
    idClaims["username"] = "ada";
    on("POST", QStringLiteral("/auth/device-authorization"), [this](const StandInRequest& request) {
        lastAuthorization_ = formOf(request).queryItems(QUrl::FullyDecoded);
        devicePublicKey_ = formOf(request).queryItemValue(QStringLiteral("public_key"), QUrl::FullyDecoded);
        if (authorizationStatus != 200)
            return StandInReply::json(errorBody("unauthorized_client"), authorizationStatus);
        deviceCode_ = QUuid::createUuid().toString(QUuid::WithoutBraces);
        slowedDown_ = false;
        Json answer = Json::object();
        answer["device_code"] = deviceCode_.toStdString();
        answer["user_code"] = "WDJB-MJHT";
        answer["verification_uri"] = QString(baseUrl().toString() + QStringLiteral("/device")).toStdString();
        if (!omitInterval)
            answer["interval"] = interval;
        answer["expires_in"] = expiresIn;
        return StandInReply::json(QByteArray::fromStdString(answer.dump()));
    });
    on("POST", QStringLiteral("/auth/token"), [this](const StandInRequest& request) { return token(request); });
    on("POST", QStringLiteral("/auth/logout"), [this](const StandInRequest& request) {
        logouts_.append(formOf(request).queryItemValue(QStringLiteral("id_token_hint")));
        return StandInReply::json("{}");
    });
}

QString IdentityStandIn::host() const {
    return QStringLiteral("127.0.0.1:%1").arg(port());
}

int IdentityStandIn::tokenRequests(const QString& grantType) const {
    return grantCounts_.value(grantType);
}

QString IdentityStandIn::issueAccessToken(qint64 seconds, const QString& subject) {
    const QString token = makeAccessToken(seconds, subject);
    issuedAccess_.insert(token, QDateTime::currentSecsSinceEpoch() + seconds);
    return token;
}

bool IdentityStandIn::acceptsAccessToken(const QByteArray& bearer) const {
    const auto found = issuedAccess_.constFind(QString::fromLatin1(bearer));
    return found != issuedAccess_.constEnd() && *found > QDateTime::currentSecsSinceEpoch();
}

Json IdentityStandIn::issueTokens() {
    Json answer = Json::object();
    answer["access_token"] = issueAccessToken(accessLifetimeSeconds).toStdString();
    const QString refresh = QUuid::createUuid().toString(QUuid::WithoutBraces);
    validRefreshTokens.insert(refresh);
    answer["refresh_token"] = refresh.toStdString();
    answer["id_token"] = makeJwt(idClaims).toStdString();
    answer["token_type"] = "Bearer";
    answer["expires_in"] = accessLifetimeSeconds;
    return answer;
}

QString IdentityStandIn::sealUserKey(const QString& publicKey) const {
    QString padded = publicKey;
    while (padded.size() % 4 != 0)
        padded += QLatin1Char('=');
    const auto key = CryptoUtils::fromBase64(padded, true);
    const auto sealed = key ? CryptoUtils::encryptAsymmetric(userPrivateKey.toBase64(), *key) : std::nullopt;
    if (!sealed)
        return {};
    return QString::fromLatin1(sealed->toBase64(QByteArray::OmitTrailingEquals));
}

StandInReply IdentityStandIn::token(const StandInRequest& request) {
    const QUrlQuery form = formOf(request);
    const QString grant = form.queryItemValue(QStringLiteral("grant_type"), QUrl::FullyDecoded);
    grantCounts_[grant] += 1;
    if (grant == QStringLiteral("urn:ietf:params:oauth:grant-type:device_code")) {
        if (form.queryItemValue(QStringLiteral("device_code")) != deviceCode_ || deviceCode_.isEmpty())
            return StandInReply::json(errorBody("invalid_grant"), 400);
        switch (approval) {
            case Approval::Pending:
                return StandInReply::json(errorBody("authorization_pending"), 400);
            case Approval::SlowDownOnce:
                if (!slowedDown_) {
                    slowedDown_ = true;
                    return StandInReply::json(errorBody("slow_down"), 400);
                }
                return StandInReply::json(errorBody("authorization_pending"), 400);
            case Approval::Denied:
                return StandInReply::json(errorBody("invalid_grant"), 400);
            case Approval::Approved: {
                deviceCode_.clear();
                const Json claims = idClaims;
                if (!userPrivateKey.isEmpty() && !devicePublicKey_.isEmpty())
                    idClaims["private_key"] = sealUserKey(devicePublicKey_).toStdString();
                const Json answer = issueTokens();
                idClaims = claims;
                return StandInReply::json(QByteArray::fromStdString(answer.dump()));
            }
        }
    }
    if (grant == QStringLiteral("refresh_token")) {
        const QList<QPair<QString, QString>> fields = form.queryItems(QUrl::FullyDecoded);
        const bool wellFormed = fields.size() == 3 && fields[0].first == QStringLiteral("grant_type") &&
                                fields[1].first == QStringLiteral("refresh_token") &&
                                fields[2].first == QStringLiteral("client_id");
        if (!wellFormed)
            return StandInReply::json(errorBody("invalid_request"), 400);
        if (fields[2].second != clientId)
            return StandInReply::json(errorBody("invalid_client"), 400);
        const QString presented = form.queryItemValue(QStringLiteral("refresh_token"), QUrl::FullyDecoded);
        if (!validRefreshTokens.remove(presented))
            return StandInReply::json(errorBody("invalid_grant"), 400);
        StandInReply reply = StandInReply::json(QByteArray::fromStdString(issueTokens().dump()));
        reply.delayMs = refreshDelayMs;
        return reply;
    }
    if (grant == QStringLiteral("urn:ietf:params:oauth:grant-type:jwt-bearer") ||
        grant == QStringLiteral("on_behalf_of")) {
        if (form.queryItemValue(QStringLiteral("assertion")).isEmpty())
            return StandInReply::json(errorBody("invalid_request"), 400);
        Json answer = Json::object();
        answer["access_token"] = issueAccessToken(accessLifetimeSeconds).toStdString();
        answer["token_type"] = "Bearer";
        return StandInReply::json(QByteArray::fromStdString(answer.dump()));
    }
    return StandInReply::json(errorBody("unsupported_grant_type"), 400);
}

}  // namespace tessary::test
