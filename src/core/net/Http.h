#pragma once

#include "core/net/HttpResponse.h"

#include <QFuture>
#include <QObject>
#include <QUrl>

namespace tessary::net {

class HttpTransport;

// Requests to absolute addresses outside a Kestrin instance (the identity service, the maker's account
// service): the caller's headers plus the two platform headers, no token, no base address and no offline
// rule. Failures are logged as the instance requests log theirs; nothing raises.
class Http {
public:
    Http(HttpTransport& transport, QObject* context) : transport_(transport), context_(context) {}

    // The platform headers are added to `headers` itself, as callers reuse the map.
    QFuture<HttpResponse> get(const QUrl& url, HttpHeaders& headers);
    // A POST with an empty body.
    QFuture<HttpResponse> post(const QUrl& url, HttpHeaders& headers);

    // 200 and 401 pass quietly; every other status (403 included) is logged.
    static HttpResponse handleHttpResponse(const HttpResponse& response);

private:
    static void addPlatformHeaders(HttpHeaders& headers);
    QFuture<HttpResponse> sendLogged(const QByteArray& verb, const QUrl& url, const HttpHeaders& headers);

    HttpTransport& transport_;
    QObject* context_;
};

}  // namespace tessary::net
