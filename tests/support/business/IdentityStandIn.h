#pragma once

#include "core/common/Json.h"
#include "support/StandInServer.h"

#include <QByteArray>
#include <QMap>
#include <QSet>
#include <QString>

#include <atomic>

namespace tessary::test {

// The identity service as the client sees it: device authorization, the token endpoint (device code,
// refresh token and on-behalf-of grants) and logout. The test scripts the user's answer to a device
// sign-in and the lifetime of the tokens it hands out. It keeps every access token it issued, so that the
// instance stand-ins can refuse the others, and checks the refresh form as a real service would: exactly
// "grant_type", "refresh_token" and "client_id", in that order, with the client's registered id.
class IdentityStandIn : public StandInServer {
public:
    enum class Approval { Pending, Approved, Denied, SlowDownOnce };

    IdentityStandIn();

    // "127.0.0.1:<port>", the value of the "oidc_url" setting.
    QString host() const;

    // Device sign-in script.
    Approval approval = Approval::Pending;
    int interval = 1;
    int expiresIn = 300;
    bool omitInterval = false;
    int authorizationStatus = 200;

    // Tokens handed out.
    QString clientId = QStringLiteral("TessaryTestClient");
    qint64 accessLifetimeSeconds = 3600;
    Json idClaims;  // "sub", "name", "email", "username", "pid", "private_key"
    // The user's private key as the service keeps it: a device sign-in that sent a "public_key" gets an ID
    // token whose "private_key" claim is this key (its base64 text) sealed to that public key.
    QByteArray userPrivateKey;
    // The fields of the last device authorization request, decoded.
    QList<QPair<QString, QString>> lastAuthorization() const { return lastAuthorization_; }
    // Refresh tokens the service accepts; a used one is replaced by the new one (rotation).
    QSet<QString> validRefreshTokens;
    int refreshDelayMs = 0;

    int tokenRequests(const QString& grantType) const;
    QList<QString> logouts() const { return logouts_; }

    // A fresh pair of tokens as the token endpoint would issue them; the refresh token is made valid.
    Json issueTokens();
    // The "private_key" claim for a public key (URL-safe base64, padding optional); empty when it cannot be made.
    QString sealUserKey(const QString& publicKey) const;
    // An access token of this service expiring `seconds` from now (negative: already expired).
    QString issueAccessToken(qint64 seconds, const QString& subject = QStringLiteral("user-1"));
    // Whether the bearer token is one this service issued and it has not expired.
    bool acceptsAccessToken(const QByteArray& bearer) const;

private:
    StandInReply token(const StandInRequest& request);

    QMap<QString, qint64> issuedAccess_;  // access token -> expiry, seconds since the epoch
    QString deviceCode_;
    QString devicePublicKey_;
    QList<QPair<QString, QString>> lastAuthorization_;
    bool slowedDown_ = false;
    QMap<QString, int> grantCounts_;
    QList<QString> logouts_;
};

}  // namespace tessary::test
