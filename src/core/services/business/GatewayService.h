#pragma once

#include "core/models/business/Gateway.h"
#include "core/models/business/GatewaySession.h"
#include "core/net/BusinessRequests.h"
#include "core/schema/Connection.h"
#include "core/services/business/BusinessContext.h"

#include <QByteArray>
#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

// The gateways of a Kestrin Business instance ("/gateways"): the gateway records decrypted with the space's
// company key, a gateway's own health and clock, the sessions registered with the instance, and the signed
// association token a gateway accepts for one session. Instance requests carry the current space's headers;
// requests to a gateway go to its own address and never carry the space's bearer token.
class GatewayService : public net::BusinessRequests {
public:
    explicit GatewayService(BusinessContext& context);

    // Seconds since the epoch, UTC; tests give a fixed clock.
    std::function<qint64()> clock;

    // ---- instance ----
    // In the instance's order, gateways that do not decrypt left out.
    QFuture<QList<models::DecryptedGateway>> getAllGateways();
    QFuture<QList<models::DecryptedGateway>> getFarmMembers(const QString& farmId);
    QFuture<std::optional<models::DecryptedGateway>> getDecryptedGateway(const std::optional<QString>& gatewayId);
    QFuture<bool> canViewGateway(const QString& gatewayId);
    QFuture<std::optional<models::GatewayPrivateKey>> getGatewayPrivateKey(const std::optional<QString>& gatewayId);
    QFuture<std::optional<models::GatewaySessionResult>> postInitiateSession(
        const std::optional<QString>& gatewayId, const models::InitiateGatewaySessionRequest& request);
    QFuture<std::optional<models::GatewaySession>> setGatewaySession(
        const std::optional<QString>& gatewayId, const std::optional<models::GatewaySession>& session);

    // ---- the gateway itself ----
    QFuture<bool> getGatewayDiagnostics(const std::optional<QString>& gatewayAddress);
    QFuture<models::GatewayHealthState> getGatewayHealth(const QString& gatewayAddress,
                                                         const QString& expectedGatewayId);

    // ---- sessions and tokens ----
    // The gateway's configuration decrypted with the current space's company key; nothing when it does not
    // decrypt or read.
    std::optional<models::DecryptedGateway> decryptGateway(const models::Gateway& gateway) const;
    static std::optional<models::DecryptedGateway> decryptGateway(const models::Gateway& gateway,
                                                                  const std::optional<QByteArray>& companyKey);

    QFuture<models::GenerateTokenResult> generateGatewayToken(const models::DecryptedGateway& gateway,
                                                              const models::GatewayPrivateKey& privateKey,
                                                              const schema::Connection& connection, const QString& host,
                                                              std::optional<qint64> port);
    // A new session (fresh id) to the host; web-based session types open as associations.
    static models::QuorvaneGatewaySession createQuorvaneGatewaySession(const schema::Connection& connection,
                                                                       const QString& host, std::optional<qint64> port);
    static std::optional<QString> getAssociationProtocol(const schema::Connection& connection);
    // The signed token, or the empty text when the key does not decrypt or sign.
    QFuture<QString> buildSessionToken(const models::DecryptedGateway& gateway,
                                       const models::GatewayPrivateKey& privateKey,
                                       const models::QuorvaneGatewaySession& session);
    QFuture<std::optional<models::GatewaySession>> createGatewaySession(const QString& gatewayId,
                                                                        const models::QuorvaneGatewaySession& session,
                                                                        const schema::Connection& connection);
    QFuture<std::optional<models::GatewaySession>> encryptGatewaySession(const models::DecryptedSession& session);

    // Reads a gateway list answer (a list, or a single gateway) and decrypts it.
    static QList<models::DecryptedGateway> readGatewayList(const QByteArray& body,
                                                           const std::optional<QByteArray>& companyKey);

private:
    std::optional<QByteArray> currentKey() const;
    static std::optional<QUrl> gatewayUrl(const std::optional<QString>& address, const char* path);
    // A GET to the gateway itself, with the signed request headers.
    QFuture<net::HttpResponse> getFromGateway(const QUrl& url);

    BusinessContext& ctx_;
};

}  // namespace tessary::services
