#include "core/net/Http.h"

#include "core/host/AppUtils.h"
#include "core/host/LogHelper.h"
#include "core/net/BusinessRequests.h"
#include "core/net/HttpTransport.h"

namespace tessary::net {

void Http::addPlatformHeaders(HttpHeaders& headers) {
    setHeader(headers, "kestrin-platform", "10");
    setHeader(headers, "kestrin-platform-version", AppUtils::getApplicationVersion().toUtf8());
}

QFuture<HttpResponse> Http::get(const QUrl& url, HttpHeaders& headers) {
    addPlatformHeaders(headers);
    return sendLogged("GET", url, headers);
}

QFuture<HttpResponse> Http::post(const QUrl& url, HttpHeaders& headers) {
    addPlatformHeaders(headers);
    return sendLogged("POST", url, headers);
}

QFuture<HttpResponse> Http::sendLogged(const QByteArray& verb, const QUrl& url, const HttpHeaders& headers) {
    return transport_.send(verb, url, headers, QByteArray("")).then(context_, [](const HttpResponse& response) {
        return handleHttpResponse(response);
    });
}

HttpResponse Http::handleHttpResponse(const HttpResponse& response) {
    // The upload logging has the same table: only 200 and 401 are quiet.
    return BusinessRequests::handleMultipartResponse(response);
}

}  // namespace tessary::net
