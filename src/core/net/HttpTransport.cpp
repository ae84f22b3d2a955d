#include "core/net/HttpTransport.h"

#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPromise>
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

HttpTransport::HttpTransport(int timeoutMs, QObject* parent) : QObject(parent), timeoutMs_(timeoutMs) {
    manager_.setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

QFuture<HttpResponse> HttpTransport::send(const QByteArray& verb, const QUrl& url, const HttpHeaders& headers,
                                          const QByteArray& body) {
    auto promise = std::make_shared<QPromise<HttpResponse>>();
    promise->start();
    QFuture<HttpResponse> future = promise->future();
    if (!url.isValid() || url.host().isEmpty()) {
        promise->addResult(HttpResponse::transportFailure(QStringLiteral("invalid address")));
        promise->finish();
        return future;
    }
    QNetworkRequest request(url);
    request.setTransferTimeout(timeoutMs_);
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
    connect(reply, &QNetworkReply::finished, this, [reply, promise, url] {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        HttpResponse response;
        if (!status.isValid()) {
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
                                              HttpHeaders headers) {
    setHeader(headers, "Content-Type", "application/x-www-form-urlencoded");
    return send("POST", url, headers, encodeForm(form));
}

}  // namespace tessary::net
