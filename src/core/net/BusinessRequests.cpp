#include "core/net/BusinessRequests.h"

#include "core/common/Json.h"
#include "core/host/AppDatabase.h"
#include "core/host/AppUtils.h"
#include "core/host/LogHelper.h"
#include "core/net/HttpTransport.h"
#include "core/net/TokenHelper.h"

#include <QRegularExpression>
#include <QtDebug>

namespace tessary::net {
namespace {

bool nonEmpty(const std::optional<QString>& text) {
    return text && !text->isEmpty();
}

}  // namespace

BusinessRequests::BusinessRequests(BusinessEnvironment& environment, QString path)
    : env_(environment), path_(std::move(path)) {}

std::optional<BusinessApplication> BusinessRequests::resolveSpace(
    const std::optional<BusinessApplication>& given) const {
    if (given)
        return given;
    if (env_.searchingApplication)
        if (auto searching = env_.searchingApplication())
            return searching;
    return env_.registry.getBusinessApplication();
}

std::optional<QUrl> BusinessRequests::baseUrl(const std::optional<BusinessApplication>& space,
                                              const std::optional<QString>& address) {
    const bool ownAddress = !nonEmpty(address) || (space && address == space->url);
    if (space && ownAddress && nonEmpty(space->subdomainUrl) && nonEmpty(space->url)) {
        static const QRegularExpression scheme(QStringLiteral("^https?:\\/\\/"));
        QString host = *space->subdomainUrl;
        const auto match = scheme.match(host);
        if (match.hasMatch())
            host.remove(match.capturedStart(), match.capturedLength());
        const QString label = space->url->section(QLatin1Char('.'), 0, 0);
        return QUrl(QStringLiteral("https://") + host + QStringLiteral("/") + label + QStringLiteral("/api"));
    }
    const QString authority = nonEmpty(address) ? *address : (space ? space->url.value_or(QString()) : QString());
    if (authority.isEmpty())
        return std::nullopt;
    return QUrl(QStringLiteral("https://") + authority + QStringLiteral("/api"));
}

QFuture<std::optional<QString>> BusinessRequests::getAccessToken(
    const std::optional<BusinessApplication>& businessApplication, bool forBackup) {
    std::optional<BusinessApplication> space = resolveSpace(businessApplication);
    if (forBackup) {
        if (const auto authenticator = env_.registry.getAuthenticatorApplication()) {
            space = authenticator->personalIdentifier
                        ? env_.registry.getBusinessApplication(authenticator->personalIdentifier)
                        : std::nullopt;
        }
    }
    if (!space || !space->id)
        return QtFuture::makeReadyFuture(std::optional<QString>());
    return env_.tokens.getTokens(space->id, ApplicationType::PasswordKestrin)
        .then(env_.context, [](const std::optional<Json>& record) -> std::optional<QString> {
            if (!record || !record->contains("accessToken") || !(*record)["accessToken"].is_string())
                return std::nullopt;
            return QString::fromStdString((*record)["accessToken"].get<std::string>());
        });
}

QFuture<RequestContext> BusinessRequests::createHttpRequestHeader(const std::optional<BusinessApplication>& businessApp,
                                                                  bool forBackup) {
    std::optional<BusinessApplication> space = resolveSpace(businessApp);
    if (forBackup) {
        if (const auto authenticator = env_.registry.getAuthenticatorApplication()) {
            // The backup space answers the request: its address and token belong together. Without it there
            // is no space, so no other space's token goes along.
            space = authenticator->personalIdentifier
                        ? env_.registry.getBusinessApplication(authenticator->personalIdentifier)
                        : std::nullopt;
        }
    }
    QFuture<std::optional<QString>> accessToken =
        space ? getAccessToken(space, false) : QtFuture::makeReadyFuture(std::optional<QString>());
    return accessToken.then(env_.context, [space](const std::optional<QString>& token) {
        const QByteArray version = AppUtils::getApplicationVersion().toUtf8();
        RequestContext request;
        request.space = space;
        request.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
        request.headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/json, text/plain, */*")));
        // No token, no header: "Bearer " with nothing or "null" after it only earns a 401 and shows the
        // server that the client lost its session.
        if (token && !token->isEmpty())
            request.headers.append(qMakePair(QByteArray("Authorization"), QByteArray("Bearer " + token->toUtf8())));
        request.headers.append(qMakePair(QByteArray("kestrin-platform"), QByteArray("10")));
        request.headers.append(qMakePair(QByteArray("kestrin-platform-version"), QByteArray(version)));
        request.headers.append(qMakePair(QByteArray("User-Agent"), QByteArray("Tessary mobile/" + version)));
        if (space && space->hash)
            request.headers.append(qMakePair(QByteArray("kestrin-hash"), QByteArray(space->hash->toUtf8())));
        return request;
    });
}

QFuture<HttpResponse> BusinessRequests::sendTo(BusinessEnvironment& env_, const QByteArray& verb, const QString& path,
                                               const RequestContext& request, const std::optional<QByteArray>& body,
                                               const std::optional<QString>& providedBaseUrl) {
    if (env_.isOffline())
        return QtFuture::makeReadyFuture(HttpResponse::offline());
    const auto base = baseUrl(request.space, providedBaseUrl);
    if (!base) {
        if (verb == "GET")
            return QtFuture::makeReadyFuture(HttpResponse::offline());
        LogHelper::writeInLog(QStringLiteral("Error handleHttpRequest(). no instance address"));
        return QtFuture::makeReadyFuture(
            handleHttpResponse(HttpResponse::transportFailure(QStringLiteral("no instance address")), path));
    }
    const QUrl url(base->toString() + path);
    return env_.transport.send(verb, url, request.headers, body.value_or(QByteArray()))
        .then(env_.context, [path](HttpResponse response) {
            if (!response.sent)
                LogHelper::writeInLog(QStringLiteral("Error handleHttpRequest(). ") + response.transportError);
            return handleHttpResponse(response, path);
        });
}

QFuture<HttpResponse> BusinessRequests::get(const QString& path, const RequestContext& request,
                                            const std::optional<QString>& providedBaseUrl) {
    return sendTo(env_, "GET", path, request, std::nullopt, providedBaseUrl);
}

QFuture<HttpResponse> BusinessRequests::post(const QString& path, const RequestContext& request, const QByteArray& body,
                                             const std::optional<QString>& providedBaseUrl) {
    return sendTo(env_, "POST", path, request, body, providedBaseUrl);
}

QFuture<HttpResponse> BusinessRequests::put(const QString& path, const RequestContext& request, const QByteArray& body,
                                            const std::optional<QString>& providedBaseUrl) {
    return sendTo(env_, "PUT", path, request, body, providedBaseUrl);
}

QFuture<HttpResponse> BusinessRequests::del(const QString& path, const RequestContext& request,
                                            const std::optional<QByteArray>& body,
                                            const std::optional<QString>& providedBaseUrl) {
    return sendTo(env_, "DELETE", path, request, body, providedBaseUrl);
}

QFuture<HttpResponse> BusinessRequests::getWithoutBaseUrl(const QUrl& url, const RequestContext& request) {
    if (env_.isOffline())
        return QtFuture::makeReadyFuture(HttpResponse::offline());
    HttpHeaders headers = request.headers;
    const auto own = baseUrl(request.space);
    if (!own || own->host() != url.host() || own->port(443) != url.port(443))
        removeHeader(headers, "Authorization");
    const QString shown = url.toString();
    return env_.transport.send("GET", url, headers).then(env_.context, [shown](HttpResponse response) {
        if (!response.sent)
            LogHelper::writeInLog(QStringLiteral("Error handleHttpRequest(). ") + response.transportError);
        return handleHttpResponse(response, shown);
    });
}

QFuture<HttpResponse> BusinessRequests::send(const QByteArray& verb, const QString& path, const QByteArray& body,
                                             const std::optional<BusinessApplication>& space,
                                             const std::optional<QString>& providedBaseUrl, bool forBackup) {
    const QString fullPath = path;
    BusinessEnvironment* env = &env_;
    return createHttpRequestHeader(space, forBackup)
        .then(env_.context,
              [env, verb, fullPath, body, providedBaseUrl](const RequestContext& request) {
                  const std::optional<QByteArray> payload = (verb == "GET" || (verb == "DELETE" && body.isEmpty()))
                                                                ? std::nullopt
                                                                : std::optional<QByteArray>(body);
                  return sendTo(*env, verb, fullPath, request, payload, providedBaseUrl);
              })
        .unwrap();
}

QFuture<HttpResponse> BusinessRequests::putWithData(const QString& path, const QByteArray& body,
                                                    const QByteArray& contentType,
                                                    const std::optional<BusinessApplication>& given) {
    const std::optional<BusinessApplication> space = resolveSpace(given);
    BusinessEnvironment* env = &env_;
    return getAccessToken(space)
        .then(env_.context,
              [env, space, path, body, contentType](const std::optional<QString>& token) {
                  if (!token || token->isEmpty())
                      return QtFuture::makeReadyFuture(
                          HttpResponse::transportFailure(QStringLiteral("no access token for the space")));
                  const auto base = baseUrl(space, space ? space->url : std::nullopt);
                  if (!base)
                      return QtFuture::makeReadyFuture(
                          HttpResponse::transportFailure(QStringLiteral("no instance address")));
                  HttpHeaders headers;
                  headers.append(qMakePair(QByteArray("Content-Type"), contentType));
                  headers.append(qMakePair(QByteArray("Accept"), QByteArray("application/octet-stream")));
                  headers.append(qMakePair(QByteArray("Authorization"), QByteArray("Bearer " + token->toUtf8())));
                  headers.append(qMakePair(QByteArray("observe"), QByteArray("response")));
                  headers.append(qMakePair(QByteArray("responseType"), QByteArray("blob")));
                  return env->transport.send("PUT", QUrl(base->toString() + path), headers, body)
                      .then(env->context,
                            [](const HttpResponse& response) { return handleMultipartResponse(response); });
              })
        .unwrap();
}

bool BusinessRequests::isInvalidHash(const HttpResponse& response) {
    if (response.status != 403 || response.body.trimmed().isEmpty())
        return false;
    const Json body = Json::parse(response.body.begin(), response.body.end(), nullptr, false);
    return !body.is_discarded() && body.is_number() && body.get<double>() == 36;
}

namespace {

// One failure line in the log and one trace line on the debug console; 412 and 500 trace without the body.
void logFailure(const HttpResponse& response, const QString& url) {
    const int status = response.status;
    // Success bodies carry entry data and keys: only error bodies are logged, and only their beginning.
    const QString message = (status >= 200 && status < 300) ? QString() : bodyExcerpt(response.body);
    LogHelper::writeInLog(QStringLiteral("Error handleHttpResponse(). Code: ") + QString::number(status) +
                          QStringLiteral(" - message: ") + message);
    if (status == 412 || status == 500)
        qDebug().noquote() << "Http request has failed: (" + QString::number(status) + ") " + response.reason +
                                  " - Base request url: " + url;
    else
        qDebug().noquote() << "Http request has failed: (" + QString::number(status) + ") " + response.reason +
                                  " - Base request url: " + url + " - message: " + message;
}

}  // namespace

HttpResponse BusinessRequests::handleMultipartResponse(const HttpResponse& response) {
    if (response.status == 200 || response.status == 401)
        return response;
    if (!response.sent)
        LogHelper::writeInLog(QStringLiteral("Error handleHttpRequest(). ") + response.transportError);
    logFailure(response, response.url.toString());
    return response;
}

HttpResponse BusinessRequests::handleHttpResponse(const HttpResponse& response, const QString& path) {
    const int status = response.status;
    if (status == 200 || status == 401 || (status == HttpResponse::kOffline && !response.sent))
        return response;
    const QString url = response.url.isEmpty() ? path : response.url.toString();
    if (status == 403) {
        if (isInvalidHash(response))
            LogHelper::writeInLog(QStringLiteral("Invalid hash, please reconnect. Body: ") + response.text() +
                                  QStringLiteral(", From this url: ") + path);
        return response;
    }
    logFailure(response, url);
    return response;
}

}  // namespace tessary::net
