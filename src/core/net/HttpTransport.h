#pragma once

#include "core/net/HttpResponse.h"

#include <QFuture>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QObject>

namespace tessary::net {

// Sends HTTP requests for the service clients of one window. Every request is bounded by wall-clock time
// from the moment it is sent to the last byte of its answer, so a server that drips its body never holds a
// caller for longer; redirects are never followed, so headers (the bearer token above all) reach only the
// host they were meant for. The answer is always a response: a failure before a complete answer (no
// connection, TLS refusal, time-out, bad address, and also a body cut short or a connection closed
// part-way through the body) is the synthetic 500 with the reason in `transportError`, never a status with
// a cut body.
class HttpTransport : public QObject {
public:
    static constexpr int kDefaultTimeoutMs = 30000;

    explicit HttpTransport(int timeoutMs = kDefaultTimeoutMs, QObject* parent = nullptr);

    int timeoutMs() const { return timeoutMs_; }
    void setTimeoutMs(int timeoutMs) { timeoutMs_ = timeoutMs; }

    // `timeoutMs` above 0 replaces the transport's limit for this one request.
    QFuture<HttpResponse> send(const QByteArray& verb, const QUrl& url, const HttpHeaders& headers,
                               const QByteArray& body = {}, int timeoutMs = 0);

    // An application/x-www-form-urlencoded POST.
    QFuture<HttpResponse> postForm(const QUrl& url, const QList<QPair<QString, QString>>& form,
                                   HttpHeaders headers = {}, int timeoutMs = 0);

    static QByteArray encodeForm(const QList<QPair<QString, QString>>& form);

    // Whether a reply's error means the transfer itself failed (connection lost or refused, time-out, TLS,
    // a garbled or cut body) rather than only echoing an HTTP error status. Such a reply carries no usable
    // answer even when its status line arrived.
    static bool isTransferFailure(QNetworkReply::NetworkError error);

private:
    QNetworkAccessManager manager_;
    int timeoutMs_;
};

}  // namespace tessary::net
