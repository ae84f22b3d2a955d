#include "core/services/business/GatewayService.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/LogHelper.h"
#include "core/host/StringHelper.h"
#include "core/record/RecordEngine.h"
#include "core/schema/MiscHelper.h"
#include "core/schema/SchemaRecords.h"
#include "core/services/business/GatewayToken.h"

#include <QDateTime>
#include <QUuid>

namespace tessary::services {
namespace {

using models::DecryptedGateway;
using models::Gateway;
using models::GatewayHealthState;
using models::GatewaySession;
using net::HttpResponse;
using schema::ConnectionType;

std::optional<Json> parseObject(const QByteArray& body) {
    if (body.trimmed().isEmpty())
        return std::nullopt;
    auto json = tryParseJson(body);
    if (!json || !json->is_object())
        return std::nullopt;
    return json;
}

template <typename T>
std::optional<T> readObject(const HttpResponse& response) {
    if (!response.ok())
        return std::nullopt;
    const auto json = parseObject(response.body);
    return json ? record::tryFromJson<T>(*json) : std::nullopt;
}

QString newId() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

std::optional<QString> sealText(const QByteArray& plain, const QByteArray& key) {
    return CryptoUtils::encryptToBase64(plain, key);
}

}  // namespace

GatewayService::GatewayService(BusinessContext& context)
    : net::BusinessRequests(context.env, QStringLiteral("/gateways")),
      clock([] { return QDateTime::currentSecsSinceEpoch(); }),
      ctx_(context) {}

std::optional<QByteArray> GatewayService::currentKey() const {
    const auto space = resolveSpace();
    return ctx_.companyKey(space ? space->id : std::nullopt);
}

std::optional<DecryptedGateway> GatewayService::decryptGateway(const Gateway& gateway) const {
    return decryptGateway(gateway, currentKey());
}

std::optional<DecryptedGateway> GatewayService::decryptGateway(const Gateway& gateway,
                                                               const std::optional<QByteArray>& companyKey) {
    const auto plain =
        companyKey && gateway.data ? CryptoUtils::decryptBase64(*gateway.data, *companyKey) : std::nullopt;
    if (!plain) {
        LogHelper::writeInLog(QStringLiteral("Error decrypting data with the associated Key."));
        return std::nullopt;
    }
    const Json json = Json::parse(plain->begin(), plain->end(), nullptr, false);
    const auto configuration = json.is_object() ? record::tryFromJson<models::QuorvaneGateway>(json) : std::nullopt;
    if (!configuration) {
        LogHelper::writeInLog(QStringLiteral("Error decoding json in decryptGateway."));
        return std::nullopt;
    }
    return DecryptedGateway::from(gateway, *configuration);
}

QList<DecryptedGateway> GatewayService::readGatewayList(const QByteArray& body,
                                                        const std::optional<QByteArray>& companyKey) {
    QList<DecryptedGateway> out;
    const auto decoded = StringHelper::jsonDecodeSafe(QString::fromUtf8(body));
    if (!decoded)
        return out;
    auto take = [&out, &companyKey](const Json& item) {
        if (!item.is_object())
            return;
        try {
            if (auto gateway = decryptGateway(Gateway::read(item), companyKey))
                out.append(std::move(*gateway));
        } catch (const std::exception& error) {
            LogHelper::writeInLog(QStringLiteral("Error getting gateway: ") + QString::fromUtf8(error.what()));
        }
    };
    if (decoded->is_array()) {
        for (const Json& item : *decoded)
            take(item);
    } else if (decoded->is_object()) {
        take(*decoded);
    } else {
        LogHelper::writeInLog(QStringLiteral("getAllGateways: unexpected JSON shape (") +
                              QString::fromLatin1(decoded->type_name()) + QStringLiteral(")"));
    }
    return out;
}

QFuture<QList<DecryptedGateway>> GatewayService::getAllGateways() {
    const auto key = currentKey();
    return send("GET", path()).then(ctx_.env.context, [key](const HttpResponse& response) {
        return response.ok() ? readGatewayList(response.body, key) : QList<DecryptedGateway>();
    });
}

QFuture<QList<DecryptedGateway>> GatewayService::getFarmMembers(const QString& farmId) {
    if (farmId.isEmpty())
        return QtFuture::makeReadyFuture(QList<DecryptedGateway>());
    const auto key = currentKey();
    return send("GET", path() + QLatin1Char('/') + farmId + QStringLiteral("/members"))
        .then(ctx_.env.context, [key](const HttpResponse& response) {
            return response.ok() ? readGatewayList(response.body, key) : QList<DecryptedGateway>();
        });
}

QFuture<std::optional<DecryptedGateway>> GatewayService::getDecryptedGateway(const std::optional<QString>& gatewayId) {
    using Result = std::optional<DecryptedGateway>;
    if (!gatewayId || gatewayId->isEmpty())
        return QtFuture::makeReadyFuture(Result());
    const auto key = currentKey();
    return send("GET", path() + QLatin1Char('/') + *gatewayId)
        .then(ctx_.env.context, [key](const HttpResponse& response) -> Result {
            if (!response.ok())
                return std::nullopt;
            const auto json = parseObject(response.body);
            if (!json)
                return std::nullopt;
            try {
                return decryptGateway(Gateway::read(*json), key);
            } catch (const std::exception& error) {
                LogHelper::writeInLog(QStringLiteral("Error getting getting gateway: ") +
                                      QString::fromUtf8(error.what()));
                return std::nullopt;
            }
        });
}

QFuture<bool> GatewayService::canViewGateway(const QString& gatewayId) {
    if (gatewayId.isEmpty())
        return QtFuture::makeReadyFuture(false);
    return send("GET", path() + QLatin1Char('/') + gatewayId + QStringLiteral("/can-view-gateway"))
        .then(ctx_.env.context, [](const HttpResponse& response) {
            return response.ok() && response.text().trimmed().toLower() == QStringLiteral("true");
        });
}

QFuture<std::optional<models::GatewayPrivateKey>> GatewayService::getGatewayPrivateKey(
    const std::optional<QString>& gatewayId) {
    using Result = std::optional<models::GatewayPrivateKey>;
    if (!gatewayId || gatewayId->isEmpty())
        return QtFuture::makeReadyFuture(Result());
    return send("GET", path() + QLatin1Char('/') + *gatewayId + QStringLiteral("/private-key"))
        .then(ctx_.env.context, [](const HttpResponse& response) -> Result {
            auto key = readObject<models::GatewayPrivateKey>(response);
            if (!key && response.ok())
                LogHelper::writeInLog(QStringLiteral("Error getting gateway private key: unreadable answer"));
            return key;
        });
}

QFuture<std::optional<models::GatewaySessionResult>> GatewayService::postInitiateSession(
    const std::optional<QString>& gatewayId, const models::InitiateGatewaySessionRequest& request) {
    using Result = std::optional<models::GatewaySessionResult>;
    if (!gatewayId || gatewayId->isEmpty())
        return QtFuture::makeReadyFuture(Result());
    return send("POST", path() + QLatin1Char('/') + *gatewayId + QStringLiteral("/sessions"),
                QByteArray::fromStdString(record::toJson(request).dump()))
        .then(ctx_.env.context, [](const HttpResponse& response) -> Result {
            return readObject<models::GatewaySessionResult>(response);
        });
}

QFuture<std::optional<GatewaySession>> GatewayService::setGatewaySession(const std::optional<QString>& gatewayId,
                                                                         const std::optional<GatewaySession>& session) {
    using Result = std::optional<GatewaySession>;
    if (!gatewayId || gatewayId->isEmpty() || !session || !session->id)
        return QtFuture::makeReadyFuture(Result());
    return send("PUT", path() + QLatin1Char('/') + *gatewayId + QStringLiteral("/sessions/") + *session->id,
                QByteArray::fromStdString(record::toJson(*session).dump()))
        .then(ctx_.env.context,
              [](const HttpResponse& response) -> Result { return readObject<GatewaySession>(response); });
}

std::optional<QUrl> GatewayService::gatewayUrl(const std::optional<QString>& address, const char* tail) {
    if (!address || address->trimmed().isEmpty())
        return std::nullopt;
    QString base = address->trimmed();
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    const QUrl url(base + QLatin1String(tail), QUrl::StrictMode);
    // A gateway address comes from the instance's records: only a web address with a host is asked.
    if (!url.isValid() || url.host().isEmpty() ||
        (url.scheme() != QStringLiteral("https") && url.scheme() != QStringLiteral("http")))
        return std::nullopt;
    return url;
}

QFuture<HttpResponse> GatewayService::getFromGateway(const QUrl& url) {
    net::BusinessEnvironment* env = &ctx_.env;
    return createHttpRequestHeader()
        .then(ctx_.env.context,
              [env, url](const net::RequestContext& request) {
                  return net::BusinessRequests(*env).getWithoutBaseUrl(url, request);
              })
        .unwrap();
}

QFuture<bool> GatewayService::getGatewayDiagnostics(const std::optional<QString>& gatewayAddress) {
    const auto url = gatewayUrl(gatewayAddress, "/jet/diagnostics/clock");
    if (!url)
        return QtFuture::makeReadyFuture(false);
    return getFromGateway(*url).then(ctx_.env.context, [](const HttpResponse& response) {
        if (!response.sent)
            LogHelper::writeInLog(QStringLiteral("Error getting gateway: ") + response.transportError);
        return response.ok();
    });
}

QFuture<GatewayHealthState> GatewayService::getGatewayHealth(const QString& gatewayAddress,
                                                             const QString& expectedGatewayId) {
    const auto url = gatewayUrl(gatewayAddress, "/jet/health");
    if (!url)
        return QtFuture::makeReadyFuture(GatewayHealthState::Error);
    return getFromGateway(*url).then(ctx_.env.context, [expectedGatewayId](const HttpResponse& response) {
        if (!response.ok()) {
            if (!response.sent)
                LogHelper::writeInLog(QStringLiteral("Error getting getting gateway's health: ") +
                                      response.transportError);
            return GatewayHealthState::Error;
        }
        const auto json = parseObject(response.body);
        if (!json)
            return GatewayHealthState::Error;
        const bool same = json->contains("id") && (*json)["id"].is_string() &&
                          QString::fromStdString((*json)["id"].get<std::string>()) == expectedGatewayId;
        return same ? GatewayHealthState::Up : GatewayHealthState::ConfigurationNotInSync;
    });
}

std::optional<QString> GatewayService::getAssociationProtocol(const schema::Connection& connection) {
    if (!connection.connectionType)
        return std::nullopt;
    switch (*connection.connectionType) {
        case ConnectionType::RDPConfigured:
            return QStringLiteral("rdp");
        case ConnectionType::VNC:
            return QStringLiteral("vnc");
        case ConnectionType::AppleRemoteDesktop:
            return QStringLiteral("ard");
        case ConnectionType::PowerShellRemoteConsole: {
            const bool ssh = connection.powerShell && connection.powerShell->remoteConsoleConnectionMode ==
                                                          schema::PowerShellRemoteConsoleConnectionMode::SSH;
            return ssh ? QStringLiteral("ssh-pwsh") : QStringLiteral("winrm-http-pwsh");
        }
        case ConnectionType::SSHShell:
            return QStringLiteral("ssh");
        case ConnectionType::Telnet:
            return QStringLiteral("telnet");
        default:
            return std::nullopt;
    }
}

models::QuorvaneGatewaySession GatewayService::createQuorvaneGatewaySession(const schema::Connection& connection,
                                                                            const QString& host,
                                                                            std::optional<qint64> port) {
    models::QuorvaneGatewaySession session;
    session.host = host;
    session.port = port;
    session.iD = newId();
    // The types that open as sessions inside the application's own window.
    const bool webBased = connection.connectionType == ConnectionType::SSHShell ||
                          connection.connectionType == ConnectionType::RDPConfigured;
    if (webBased) {
        session.type = models::QuorvaneGatewaySessionType::Association;
        session.protocol = getAssociationProtocol(connection);
    }
    return session;
}

QFuture<QString> GatewayService::buildSessionToken(const DecryptedGateway& gateway,
                                                   const models::GatewayPrivateKey& privateKey,
                                                   const models::QuorvaneGatewaySession& session) {
    const auto key = currentKey();
    const auto pem = key && privateKey.encryptedPrivateKey
                         ? CryptoUtils::decryptBase64(*privateKey.encryptedPrivateKey, *key)
                         : std::nullopt;
    if (!pem) {
        LogHelper::writeInLog(QStringLiteral("Error getting gateway private key: the key does not decrypt"));
        return QtFuture::makeReadyFuture(QString());
    }
    const auto publicKeyId = gateway.metadata ? gateway.metadata->publicKeyId : std::nullopt;
    const auto token =
        GatewayToken::sign(GatewayToken::header(publicKeyId), GatewayToken::claims(session, clock(), newId()), *pem);
    if (!token)
        LogHelper::writeInLog(QStringLiteral("Error getting gateway private key: the key cannot sign"));
    return QtFuture::makeReadyFuture(token.value_or(QString()));
}

QFuture<std::optional<GatewaySession>> GatewayService::encryptGatewaySession(const models::DecryptedSession& session) {
    using Result = std::optional<GatewaySession>;
    const auto key = currentKey();
    if (!key || key->isEmpty())
        return QtFuture::makeReadyFuture(Result());
    GatewaySession out;
    out.id = session.id;
    out.audit = session.audit;
    out.metadata = session.metadata;
    if (session.session) {
        out.sessionData = sealText(QByteArray::fromStdString(record::toJson(*session.session).dump()), *key);
        if (!out.sessionData)
            return QtFuture::makeReadyFuture(Result());
    }
    if (session.connection) {
        out.connectionData =
            sealText(QByteArray::fromStdString(schema::MiscHelper::cleanConnection(*session.connection)), *key);
        if (!out.connectionData)
            return QtFuture::makeReadyFuture(Result());
    }
    out.hasGatewayRecording = session.hasGatewayRecording.value_or(false);
    return QtFuture::makeReadyFuture(Result(std::move(out)));
}

QFuture<std::optional<GatewaySession>> GatewayService::createGatewaySession(
    const QString& gatewayId, const models::QuorvaneGatewaySession& session, const schema::Connection& connection) {
    models::DecryptedSession decrypted;
    decrypted.id = session.iD;
    decrypted.session = session;
    decrypted.connection = connection;
    auto& metadata = decrypted.metadata.emplace();
    metadata.gatewayId = gatewayId;
    metadata.vaultId = connection.repositoryID;
    metadata.entryId = connection.id;
    metadata.status = 0;
    return encryptGatewaySession(decrypted);
}

QFuture<models::GenerateTokenResult> GatewayService::generateGatewayToken(const DecryptedGateway& gateway,
                                                                          const models::GatewayPrivateKey& privateKey,
                                                                          const schema::Connection& connection,
                                                                          const QString& host,
                                                                          std::optional<qint64> port) {
    models::QuorvaneGatewaySession session = createQuorvaneGatewaySession(connection, host, port);
    session.gatewayID = gateway.id;
    QFuture<QString> token = buildSessionToken(gateway, privateKey, session);
    QFuture<std::optional<GatewaySession>> record =
        createGatewaySession(gateway.id.value_or(QString()), session, connection);
    return QtFuture::whenAll(token, record)
        .then(ctx_.env.context,
              [token, record,
               gateway](const QList<std::variant<QFuture<QString>, QFuture<std::optional<GatewaySession>>>>&) {
                  models::GenerateTokenResult result;
                  result.token = token.result();
                  result.session = record.result();
                  result.gateway = gateway;
                  return result;
              });
}

}  // namespace tessary::services
