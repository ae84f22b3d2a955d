#include "core/net/HttpTransport.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
#include <QTimer>
#include <QUrlQuery>

#include <memory>

namespace tessary::net {

QByteArray headerValue(const HttpHeaders& headers, const QByteArray& name) {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

void setHeader(HttpHeaders& headers, const QByteArray& name, const QByteArray& value) {
    for (auto& [key, existing] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0) {
            existing = value;
            return;
        }
    }
    headers.append({name, value});
}

void removeHeader(HttpHeaders& headers, const QByteArray& name) {
    headers.removeIf([&](const auto& header) { return header.first.compare(name, Qt::CaseInsensitive) == 0; });
}

QString bodyExcerpt(const QByteArray& body) {
    // Only the head of the bytes is decoded: a UTF-8 character takes at most four of them.
    return QString::fromUtf8(body.left(kLoggedBodyChars * 4)).left(kLoggedBodyChars);
}

HttpTransport::HttpTransport(int timeoutMs, QObject* parent) : QObject(parent), timeoutMs_(timeoutMs) {
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

bool HttpTransport::isTransferFailure(QNetworkReply::NetworkError error) {
    // The network layer (1 to 99) and a protocol failure (a broken chunk or encoding). The other ranges are
    // what Qt derives from the HTTP status itself (even 400 shows as an invalid protocol operation).
    return (error > QNetworkReply::NoError && error <= QNetworkReply::UnknownNetworkError) ||
           error == QNetworkReply::ProtocolFailure;
}

QFuture<HttpResponse> HttpTransport::send(const QByteArray& verb, const QUrl& url, const HttpHeaders& headers,
                                          const QByteArray& body, int timeoutMs) {
    auto promise = std::make_shared<QPromise<HttpResponse>>();
    promise->start();
    QFuture<HttpResponse> future = promise->future();
    if (!url.isValid() || url.host().isEmpty()) {
        promise->addResult(HttpResponse::transportFailure(QStringLiteral("invalid address")));
        promise->finish();
        return future;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    for (const auto& [key, value] : headers)
        request.setRawHeader(key, value);
    QNetworkReply* reply = nullptr;
    if (verb == "GET")
        reply = manager_.get(request);
    else if (verb == "DELETE" && body.isEmpty())
        reply = manager_.deleteResource(request);
    else
        reply = manager_.sendCustomRequest(request, verb, body);

    // The whole request, not the gap between bytes: a body dripped slowly still ends at the limit.
    const int limitMs = timeoutMs > 0 ? timeoutMs : timeoutMs_;
    auto timedOut = std::make_shared<bool>(false);
    auto* timer = new QTimer(reply);
    timer->setSingleShot(true);
    connect(timer, &QTimer::timeout, reply, [reply, timedOut] {
        *timedOut = true;
        reply->abort();
    });
    timer->start(limitMs);

    connect(reply, &QNetworkReply::finished, this, [reply, promise, url, timedOut, limitMs] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        HttpResponse response;
        if (*timedOut) {
            response = HttpResponse::transportFailure(QStringLiteral("no complete answer within %1 ms").arg(limitMs));
        } else if (!status.isValid() || isTransferFailure(reply->error())) {
            response = HttpResponse::transportFailure(reply->errorString());
        } else {
            response.status = status.toInt();
            response.body = reply->readAll();
            response.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
            response.url = url;
            response.sent = true;
        }
        promise->addResult(response);
        promise->finish();
        reply->deleteLater();
    });
    return future;
}

QByteArray HttpTransport::encodeForm(const QList<QPair<QString, QString>>& form) {
    QByteArray out;
    for (const auto& [key, value] : form) {
        if (!out.isEmpty())
            out += '&';
        out += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
    }
    return out;
}

QFuture<HttpResponse> HttpTransport::postForm(const QUrl& url, const QList<QPair<QString, QString>>& form,
                                              HttpHeaders headers, int timeoutMs) {
    setHeader(headers, "Content-Type", "application/x-www-form-urlencoded");
    return send("POST", url, headers, encodeForm(form), timeoutMs);
}

}  // namespace tessary::net
