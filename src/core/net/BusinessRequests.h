#pragma once

#include "core/host/BusinessApplication.h"
#include "core/net/BusinessEnvironment.h"
#include "core/net/HttpResponse.h"

#include <QFuture>
#include <QString>
#include <QUrl>

#include <optional>

namespace tessary::net {

// The headers of one request together with the space they were made for. The verbs send to that space's
// own instance, so a request never borrows another space's address or token.
struct RequestContext {
    HttpHeaders headers;
    std::optional<BusinessApplication> space;
};

// The base of every Kestrin Business service: resolves the space of a request, builds its headers with the
// space's bearer token (refreshed first when due), forms the instance's "/api" address, sends, and logs
// every status that is not plainly successful. Offline nothing is sent and the answer is a 418; a
// transport failure is a 500. Nothing is retried and nothing raises.
class BusinessRequests {
public:
    explicit BusinessRequests(BusinessEnvironment& environment, QString path = {});
    virtual ~BusinessRequests() = default;

    const QString& path() const { return path_; }
    BusinessEnvironment& environment() const { return env_; }

    // The given space, else the one a search runs over, else the registry's selected Kestrin space.
    std::optional<BusinessApplication> resolveSpace(
        const std::optional<BusinessApplication>& given = std::nullopt) const;

    QFuture<RequestContext> createHttpRequestHeader(
        const std::optional<BusinessApplication>& businessApp = std::nullopt, bool forBackup = false);
    QFuture<std::optional<QString>> getAccessToken(const std::optional<BusinessApplication>& businessApplication,
                                                   bool forBackup = false);

    // https://<subdomain host>/<first label of url>/api when the space has a subdomain address (and no other
    // address is asked for), else https://<address or url>/api. Nothing without space and address.
    static std::optional<QUrl> baseUrl(const std::optional<BusinessApplication>& space,
                                       const std::optional<QString>& address = std::nullopt);

    QFuture<HttpResponse> get(const QString& path, const RequestContext& request,
                              const std::optional<QString>& providedBaseUrl = std::nullopt);
    QFuture<HttpResponse> post(const QString& path, const RequestContext& request, const QByteArray& body,
                               const std::optional<QString>& providedBaseUrl = std::nullopt);
    QFuture<HttpResponse> put(const QString& path, const RequestContext& request, const QByteArray& body,
                              const std::optional<QString>& providedBaseUrl = std::nullopt);
    QFuture<HttpResponse> del(const QString& path, const RequestContext& request,
                              const std::optional<QByteArray>& body = std::nullopt,
                              const std::optional<QString>& providedBaseUrl = std::nullopt);
    // An absolute address outside the instance (a gateway): the bearer token is left out unless the address
    // is on the space's own instance host.
    QFuture<HttpResponse> getWithoutBaseUrl(const QUrl& url, const RequestContext& request);

    // A multipart PUT (attachment uploads) to the space's own instance with the space's token and only the
    // upload headers; `body` is the encoded form and `contentType` its "multipart/form-data; boundary=..."
    // header. Sent also while offline; without a token for the space nothing is sent and the answer is a
    // synthetic failure naming why.
    QFuture<HttpResponse> putWithData(const QString& path, const QByteArray& body, const QByteArray& contentType,
                                      const std::optional<BusinessApplication>& space);

    // Headers for the space, then the verb: the usual shape of a service call.
    QFuture<HttpResponse> send(const QByteArray& verb, const QString& path, const QByteArray& body = {},
                               const std::optional<BusinessApplication>& space = std::nullopt,
                               const std::optional<QString>& providedBaseUrl = std::nullopt, bool forBackup = false);

    // Logs the status as the request table says and gives the response back.
    static HttpResponse handleHttpResponse(const HttpResponse& response, const QString& path);
    // The status logging of uploads: as above, except that every 403 is logged like other failures.
    static HttpResponse handleMultipartResponse(const HttpResponse& response);
    // A 403 whose body is the number 36: the instance hash no longer matches, the space must reconnect.
    static bool isInvalidHash(const HttpResponse& response);

    // The verb on an environment alone: continuations of a request never touch the service object, which
    // callers are free to drop as soon as the call returns.
    static QFuture<HttpResponse> sendTo(BusinessEnvironment& environment, const QByteArray& verb, const QString& path,
                                        const RequestContext& request, const std::optional<QByteArray>& body,
                                        const std::optional<QString>& providedBaseUrl);

private:
    BusinessEnvironment& env_;
    QString path_;
};

}  // namespace tessary::net
