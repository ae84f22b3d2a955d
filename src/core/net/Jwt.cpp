#include "core/net/Jwt.h"

#include <QByteArray>
#include <QStringList>

namespace tessary::net {

std::optional<Json> Jwt::claims(const QString& token) {
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() != 3)
        return std::nullopt;
    const auto decoded = QByteArray::fromBase64Encoding(parts[1].toLatin1(), QByteArray::Base64UrlEncoding);
    if (!decoded)
        return std::nullopt;
    const QByteArray& bytes = *decoded;
    Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object())
        return std::nullopt;
    return json;
}

std::optional<qint64> Jwt::numericClaim(const QString& token, const char* name) {
    const auto json = claims(token);
    if (!json || !json->contains(name) || !(*json)[name].is_number())
        return std::nullopt;
    return static_cast<qint64>((*json)[name].get<double>());
}

}  // namespace tessary::net
