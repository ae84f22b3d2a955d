#pragma once

#include "core/common/Json.h"

#include <QDateTime>
#include <QString>

namespace tessary::test {

// Tokens shaped like the identity service's: a JSON web token whose signature the client never checks.
QString makeJwt(const Json& claims);
// An access token that expires `seconds` from now (negative: already expired).
QString makeAccessToken(qint64 seconds, const QString& subject = QStringLiteral("user-1"));
// Whether a token's "exp" claim lies in the future (a token without one has expired).
bool isUnexpired(const QString& token);

}  // namespace tessary::test
