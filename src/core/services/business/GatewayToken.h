#pragma once

#include "core/common/Json.h"
#include "core/models/business/GatewaySession.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessary::services {

// The association token a gateway accepts for one session: a JSON web token signed with RS256 by the
// gateway's own key, valid for five minutes.
class GatewayToken {
public:
    static constexpr qint64 kLifetimeSeconds = 300;

    // "kid", "cty" "ASSOCIATION", "alg" "RS256", "typ" "JWT", in this order.
    static Json header(const std::optional<QString>& publicKeyId);
    // The claims for the session at `nowSeconds` (seconds since the epoch, UTC) with `tokenId` as "jti".
    static Json claims(const models::QuorvaneGatewaySession& session, qint64 nowSeconds, const QString& tokenId);
    // header.claims.signature, each part unpadded base64url; nothing when the key is not an RSA private key
    // in PEM form or signing fails.
    static std::optional<QString> sign(const Json& header, const Json& claims, const QByteArray& privateKeyPem);

    static QByteArray base64Url(const QByteArray& bytes);
};

}  // namespace tessary::services
