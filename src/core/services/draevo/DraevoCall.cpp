#include "core/services/draevo/DraevoCall.h"

#include "core/services/draevo/DraevoHttpRequests.h"

namespace tessary::draevo::call {

net::HttpHeaders jsonHeaders(const QString& accessToken, const char* accept) {
    return {{"content-type", "application/json"},
            {"accept", QByteArray(accept)},
            {"Authorization", "Bearer " + accessToken.toUtf8()}};
}

net::HttpHeaders signedHeaders(HeaderSet set, const QString& accessToken) {
    const QByteArray bearer = "Bearer " + accessToken.toUtf8();
    switch (set) {
        case HeaderSet::Bearer:
            return {{"Authorization", bearer}};
        case HeaderSet::BearerJson:
            return {{"Authorization", bearer}, {"Content-Type", "application/json"}};
        case HeaderSet::Json:
            return jsonHeaders(accessToken, kAcceptJson);
        case HeaderSet::JsonAnyAccept:
            return jsonHeaders(accessToken, kAcceptAny);
        case HeaderSet::JsonWildcardAccept:
            return jsonHeaders(accessToken, "*/*");
        case HeaderSet::Octet:
            return {{"content-type", "application/octet-stream"},
                    {"accept", "application/octet-stream"},
                    {"Authorization", bearer}};
    }
    return {{"Authorization", bearer}};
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
