#include "support/business/TestJwt.h"

#include <QByteArray>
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

}  // namespace tessary::test
