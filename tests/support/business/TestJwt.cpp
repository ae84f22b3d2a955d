#include "support/business/TestJwt.h"

#include <QByteArray>
#include <QStringList>
#include <QUuid>

namespace tessary::test {
namespace {

QByteArray part(const QByteArray& bytes) {
    return bytes.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals);
}

}  // namespace

QString makeJwt(const Json& claims) {
    const QByteArray header = part(R"({"alg":"RS256","typ":"JWT"})");
    const QByteArray payload = part(QByteArray::fromStdString(claims.dump()));
    const QByteArray signature = part(QUuid::createUuid().toRfc4122());
    return QString::fromLatin1(header + '.' + payload + '.' + signature);
}

QString makeAccessToken(qint64 seconds, const QString& subject) {
    Json claims = Json::object();
    claims["sub"] = subject.toStdString();
    claims["exp"] = QDateTime::currentSecsSinceEpoch() + seconds;
    claims["jti"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    return makeJwt(claims);
}

bool isUnexpired(const QString& token) {
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return false;
    const QByteArray payload = QByteArray::fromBase64(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
    const Json claims = Json::parse(payload.begin(), payload.end(), nullptr, false);
    if (!claims.is_object() || !claims.contains("exp") || !claims["exp"].is_number())
        return false;
    return claims["exp"].get<qint64>() > QDateTime::currentSecsSinceEpoch();
}

}  // namespace tessary::test
