#include "core/services/draevo/DraevoCall.h"

#include "core/services/draevo/DraevoHttpRequests.h"

namespace tessary::draevo::call {

net::HttpHeaders jsonHeaders(const QString& accessToken, const char* accept) {
    return {{"content-type", "application/json"},
            {"accept", QByteArray(accept)},
            {"Authorization", "Bearer " + accessToken.toUtf8()}};
}

std::optional<QUrl> url(const DraevoApplication& space, const QString& path) {
    if (!space.serverUrl || space.serverUrl->isEmpty())
        return std::nullopt;
    auto address = DraevoHttpRequests::getCleanUrl(*space.serverUrl, path);
    if (!address || address->host().isEmpty())
        return std::nullopt;
    return address;
}

QString component(const QString& text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

}  // namespace tessary::draevo::call
