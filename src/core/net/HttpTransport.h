#pragma once

#include "core/net/HttpResponse.h"

#include <QFuture>
#include <QNetworkAccessManager>
#include <QObject>

namespace tessary::net {

// Sends HTTP requests for the service clients of one window. Every request has a bounded transfer time-out;
// redirects are never followed, so headers (the bearer token above all) reach only the host they were
// meant for. The answer is always a response: a failure before any HTTP status (no connection, TLS
// refusal, time-out, bad address) is the synthetic 500 with the reason in `transportError`.
class HttpTransport : public QObject {
public:
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit HttpTransport(int timeoutMs = kDefaultTimeoutMs, QObject* parent = nullptr);

    int timeoutMs() const { return timeoutMs_; }
    void setTimeoutMs(int timeoutMs) { timeoutMs_ = timeoutMs; }

    QFuture<HttpResponse> send(const QByteArray& verb, const QUrl& url, const HttpHeaders& headers,
                               const QByteArray& body = {});

    // An application/x-www-form-urlencoded POST.
    QFuture<HttpResponse> postForm(const QUrl& url, const QList<QPair<QString, QString>>& form,
                                   HttpHeaders headers = {});

    static QByteArray encodeForm(const QList<QPair<QString, QString>>& form);

private:
    QNetworkAccessManager manager_;
    int timeoutMs_;
};

}  // namespace tessary::net
