#include "core/services/draevo/DraevoHttpRequests.h"

#include "core/host/LogHelper.h"
#include "core/net/HttpTransport.h"
#include "core/net/TokenHelper.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoTokenService.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>
#include <QUuid>

#include <memory>

namespace tessary::draevo {
namespace {

QFuture<DraevoAnswer> ready(DraevoAnswer answer) {
    return QtFuture::makeReadyFuture(std::move(answer));
}

// Failures of the connection itself: the call ends with nothing and nothing is logged.
bool isConnectionFailure(QNetworkReply::NetworkError error) {
    switch (error) {
        case QNetworkReply::ConnectionRefusedError:
        case QNetworkReply::RemoteHostClosedError:
        case QNetworkReply::HostNotFoundError:
        case QNetworkReply::TimeoutError:
        case QNetworkReply::OperationCanceledError:
        case QNetworkReply::TemporaryNetworkFailureError:
        case QNetworkReply::NetworkSessionFailedError:
        case QNetworkReply::UnknownNetworkError:
            return true;
        default:
            return false;
    }
}

QByteArray formComponent(const QString& text) {
    return QUrl::toPercentEncoding(text).replace("%20", "+");
}

}  // namespace

DraevoHttpRequests::DraevoHttpRequests(DraevoEnvironment& environment, DraevoTokenService& tokens)
    : env_(environment), tokens_(tokens) {}

std::optional<QUrl> DraevoHttpRequests::getCleanUrl(const QString& base, const QString& path) {
    QString text = base;
    if (!text.endsWith(QLatin1Char('/')))
        text += QLatin1Char('/');
    QString tail = path;
    while (tail.startsWith(QLatin1Char('/')))
        tail.remove(0, 1);
    const QUrl url(text + tail, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

QByteArray DraevoHttpRequests::encodeForm(const DraevoForm& form) {
    QByteArray out;
    for (const auto& [name, value] : form) {
        if (!out.isEmpty())
            out += '&';
        out += formComponent(name) + '=' + formComponent(value);
    }
    return out;
}

QByteArray DraevoHttpRequests::multipartBody(const DraevoForm& fields, const std::optional<DraevoFilePart>& file,
                                             const QByteArray& boundary) {
    QByteArray out;
    auto quoted = [](const QString& text) {
        QByteArray bytes = text.toUtf8();
        bytes.replace('"', "%22").replace('\r', "%0D").replace('\n', "%0A");
        return bytes;
    };
    for (const auto& [name, value] : fields) {
        out += "--" + boundary + "\r\n";
        out += "Content-Disposition: form-data; name=\"" + quoted(name) + "\"\r\n";
        out += "Content-Type: text/plain; charset=utf-8\r\n\r\n";
        out += value.toUtf8() + "\r\n";
    }
    if (file) {
        out += "--" + boundary + "\r\n";
        out += "Content-Disposition: form-data; name=\"" + quoted(QString::fromUtf8(file->fieldName)) +
               "\"; filename=\"" + quoted(file->fileName) + "\"\r\n";
        out += "Content-Type: " + file->contentType + "\r\n\r\n";
        out += file->content + "\r\n";
    }
    out += "--" + boundary + "--\r\n";
    return out;
}

QFuture<DraevoAnswer> DraevoHttpRequests::sendOnce(const DraevoRequest& request) {
    const QString scheme = request.url.scheme();
    if (!request.url.isValid() || request.url.host().isEmpty() ||
        (scheme != QLatin1String("https") && scheme != QLatin1String("http")))
        return ready(std::nullopt);

    auto promise = std::make_shared<QPromise<DraevoAnswer>>();
    promise->start();
    QFuture<DraevoAnswer> future = promise->future();

    // A client of its own for this one call.
    auto* manager = new QNetworkAccessManager();
    manager->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    QNetworkRequest networkRequest(request.url);
    networkRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [name, value] : request.headers)
        networkRequest.setRawHeader(name, value);

    QNetworkReply* reply = nullptr;
    if (request.verb == "GET")
        reply = manager->get(networkRequest);
    else if (request.verb == "HEAD")
        reply = manager->head(networkRequest);
    else
        reply = manager->sendCustomRequest(networkRequest, request.verb, request.body);

    auto timedOut = std::make_shared<bool>(false);
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    timer->start(request.timeoutMs > 0 ? request.timeoutMs : DraevoEnvironment::kTimeoutMs);

    QObject::connect(reply, &QNetworkReply::finished, manager, [reply, manager, promise, timedOut] {
        DraevoAnswer answer;
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        // A status line followed by a cut body or a dropped connection is no answer: a cut document must
        // never be read (or saved) as if it were whole.
        const bool transferFailed = !status.isValid() || net::HttpTransport::isTransferFailure(reply->error());
        if (*timedOut) {
            answer = DraevoResponse::timedOut();
        } else if (!transferFailed) {
            DraevoResponse response;
            response.status = status.toInt();
            response.body = reply->readAll();
            response.contentType = reply->rawHeader("Content-Type");
            answer = response;
        } else if (!isConnectionFailure(reply->error())) {
            LogHelper::writeInLog(QStringLiteral("An unexpected error occurred: ") + reply->errorString());
        }
        promise->addResult(answer);
        promise->finish();
        reply->deleteLater();
        manager->deleteLater();
    });
    return future;
}

DraevoRequest DraevoHttpRequests::make(const QByteArray& verb, const QUrl& url, net::HttpHeaders headers,
                                       const QByteArray& body, const QString& spaceId, bool textBody) const {
    if (textBody) {
        const QByteArray type = net::headerValue(headers, "content-type");
        if (type.isEmpty())
            net::setHeader(headers, "content-type", "text/plain; charset=utf-8");
        else if (!type.toLower().contains("charset="))
            net::setHeader(headers, "content-type", type + "; charset=utf-8");
    }
    return {verb, url, std::move(headers), body, spaceId, env_.timeoutMs};
}

QFuture<DraevoAnswer> DraevoHttpRequests::call(DraevoRequest request, bool refreshOn401) {
    return sendOnce(request)
        .then(env_.context,
              [this, request, refreshOn401](DraevoAnswer answer) -> QFuture<DraevoAnswer> {
                  if (!refreshOn401 || !answer || answer->status != 401)
                      return ready(answer);
                  return onUnauthenticatedResponse(request).then(
                      env_.context, [answer](DraevoAnswer resent) { return resent ? resent : answer; });
              })
        .unwrap();
}

QFuture<DraevoAnswer> DraevoHttpRequests::onUnauthenticatedResponse(const DraevoRequest& request) {
    // The space that sent the request is refreshed, never another one, and the resend goes back to that
    // space's own server only.
    const auto space = request.spaceId.isEmpty() ? std::nullopt : env_.spaceById(request.spaceId);
    if (!space)
        return ready(std::nullopt);
    const auto serverUrl = getCleanUrl(space->serverUrl.value_or(QString()));
    if (!serverUrl || serverUrl->host().compare(request.url.host(), Qt::CaseInsensitive) != 0 ||
        serverUrl->port(443) != request.url.port(443))
        return ready(std::nullopt);
    const DraevoApplication target = *space;
    return tokens_.refreshAccessTokenForDraevo(request.spaceId, true)
        .then(env_.context,
              [this, request, target](bool refreshed) -> QFuture<DraevoAnswer> {
                  const QString url = request.url.toString();
                  if (!refreshed) {
                      if (!url.contains(QLatin1String("validate_token")) &&
                          !url.contains(QLatin1String("api/login-oauth/windows")))
                          tokens_.invalidateToken(target);
                      return ready(std::nullopt);
                  }
                  DraevoRequest again = request;
                  net::setHeader(again.headers, "Authorization",
                                 "Bearer " + tokens_.storedAccessToken(request.spaceId).toUtf8());
                  return sendOnce(again).then(env_.context, [this, target](DraevoAnswer answer) {
                      if (!answer)
                          tokens_.invalidateToken(target);
                      return answer;
                  });
              })
        .unwrap();
}

QFuture<DraevoAnswer> DraevoHttpRequests::get(const QUrl& url, const net::HttpHeaders& headers,
                                              const QString& spaceId) {
    return call(make("GET", url, headers, {}, spaceId, false), true);
}

QFuture<DraevoAnswer> DraevoHttpRequests::head(const QUrl& url, const net::HttpHeaders& headers) {
    return call(make("HEAD", url, headers, {}, {}, false), false);
}

QFuture<DraevoAnswer> DraevoHttpRequests::postBytes(const QUrl& url, const QByteArray& body,
                                                    const net::HttpHeaders& headers, const QString& spaceId) {
    return call(make("POST", url, headers, body, spaceId, false), true);
}

QFuture<DraevoAnswer> DraevoHttpRequests::post(const QUrl& url, const QByteArray& body, const net::HttpHeaders& headers,
                                               const QString& spaceId, bool fromAutofill) {
    DraevoRequest request = make("POST", url, headers, body, spaceId, true);
    if (fromAutofill)
        request.timeoutMs = env_.autofillTimeoutMs;
    return call(request, true);
}

QFuture<DraevoAnswer> DraevoHttpRequests::postWithObjectBody(const QUrl& url, const DraevoForm& form,
                                                             const net::HttpHeaders& headers, const QString& spaceId) {
    net::HttpHeaders withType = headers;
    net::setHeader(withType, "content-type", "application/x-www-form-urlencoded; charset=utf-8");
    return call(make("POST", url, withType, encodeForm(form), spaceId, false), true);
}

QFuture<DraevoAnswer> DraevoHttpRequests::put(const QUrl& url, const QByteArray& body, const net::HttpHeaders& headers,
                                              const QString& spaceId) {
    return call(make("PUT", url, headers, body, spaceId, true), true);
}

QFuture<DraevoAnswer> DraevoHttpRequests::putWithMapBody(const QUrl& url, const DraevoForm& form,
                                                         const net::HttpHeaders& headers, const QString& spaceId) {
    net::HttpHeaders withType = headers;
    net::setHeader(withType, "content-type", "application/x-www-form-urlencoded; charset=utf-8");
    return call(make("PUT", url, withType, encodeForm(form), spaceId, false), true);
}

QFuture<DraevoAnswer> DraevoHttpRequests::patch(const QUrl& url, const QByteArray& body,
                                                const net::HttpHeaders& headers, const QString& spaceId) {
    return call(make("PATCH", url, headers, body, spaceId, true), true);
}

QFuture<DraevoAnswer> DraevoHttpRequests::deleteRequest(const QUrl& url, const QByteArray& body,
                                                        const net::HttpHeaders& headers, const QString& spaceId) {
    return call(make("DELETE", url, headers, body, spaceId, true), true);
}

QFuture<DraevoAnswer> DraevoHttpRequests::postMultipartRequest(const QUrl& url, const net::HttpHeaders& headers,
                                                               const DraevoForm& fields,
                                                               const std::optional<DraevoFilePart>& file) {
    const QByteArray boundary = "tessary-" + QUuid::createUuid().toByteArray(QUuid::Id128);
    net::HttpHeaders withType = headers;
    net::setHeader(withType, "content-type", "multipart/form-data; boundary=" + boundary);
    return call(make("POST", url, withType, multipartBody(fields, file, boundary), {}, false), false);
}

QFuture<DraevoAnswer> DraevoHttpRequests::send(const QByteArray& verb, const QUrl& url, const QByteArray& body,
                                               const net::HttpHeaders& headers, const QString& spaceId) {
    if (verb == "GET")
        return get(url, headers, spaceId);
    if (verb == "HEAD")
        return head(url, headers);
    return call(make(verb, url, headers, body, spaceId, true), true);
}

QFuture<DraevoAnswer> DraevoHttpRequests::sendSigned(const DraevoApplication& space, const QByteArray& verb,
                                                     const QUrl& url, const QByteArray& body, call::HeaderSet set,
                                                     const net::HttpHeaders& extra) {
    const QString spaceId = space.key();
    return tokens_.accessToken(space)
        .then(env_.context,
              [this, verb, url, body, set, extra, spaceId](const QString& token) {
                  net::HttpHeaders headers = call::signedHeaders(set, token);
                  for (const auto& [name, value] : extra) {
                      if (value.isEmpty())
                          net::removeHeader(headers, name);
                      else
                          net::setHeader(headers, name, value);
                  }
                  if (set == call::HeaderSet::Octet && verb != "GET")
                      return call(make(verb, url, headers, body, spaceId, false), true);
                  return send(verb, url, body, headers, spaceId);
              })
        .unwrap();
}

QFuture<DraevoAnswer> DraevoHttpRequests::sendToCurrentSpace(const QByteArray& verb, const QString& path,
                                                             const QByteArray& body, call::HeaderSet set,
                                                             const net::HttpHeaders& extra) {
    return sendToSpace(std::nullopt, verb, path, body, set, extra);
}

QFuture<DraevoAnswer> DraevoHttpRequests::sendToSpace(const std::optional<DraevoApplication>& given,
                                                      const QByteArray& verb, const QString& path,
                                                      const QByteArray& body, call::HeaderSet set,
                                                      const net::HttpHeaders& extra) {
    const auto space = given ? given : env_.currentSpace();
    const auto url = space ? call::url(*space, path) : std::nullopt;
    if (!url)
        return ready(std::nullopt);
    return sendSigned(*space, verb, *url, body, set, extra);
}

QFuture<DraevoAnswer> DraevoHttpRequests::getSigned(const DraevoApplication& space, const QUrl& url,
                                                    call::HeaderSet set) {
    return sendSigned(space, "GET", url, {}, set);
}

QFuture<DraevoAnswer> DraevoHttpRequests::postSigned(const DraevoApplication& space, const QUrl& url,
                                                     const QByteArray& body, call::HeaderSet set) {
    return sendSigned(space, "POST", url, body, set);
}

}  // namespace tessary::draevo
