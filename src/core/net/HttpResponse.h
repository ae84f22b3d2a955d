#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QUrl>

namespace tessary::net {

// Request headers in the order they are sent.
using HttpHeaders = QList<QPair<QByteArray, QByteArray>>;

QByteArray headerValue(const HttpHeaders& headers, const QByteArray& name);
void setHeader(HttpHeaders& headers, const QByteArray& name, const QByteArray& value);
void removeHeader(HttpHeaders& headers, const QByteArray& name);

// The beginning of an answer's body as the log shows it: error bodies can be megabytes long, and the log
// keeps only their first characters.
inline constexpr int kLoggedBodyChars = 300;
QString bodyExcerpt(const QByteArray& body);

// One answer of a service. Nothing raises: a request that never reached a server is a synthetic answer
// (418 while offline, 500 for a transport failure), so callers only ever test the status.
struct HttpResponse {
    static constexpr int kOffline = 418;
    static constexpr int kTransportFailure = 500;

    int status = 0;
    QByteArray body;
    QString reason;
    QUrl url;           // the address asked; empty for synthetic answers
    bool sent = false;  // false for the synthetic answers
    QString transportError;

    bool ok() const { return status == 200; }
    QString text() const { return QString::fromUtf8(body); }

    static HttpResponse offline() { return {kOffline, {}, {}, {}, false, {}}; }
    static HttpResponse transportFailure(const QString& error) { return {kTransportFailure, {}, {}, {}, false, error}; }
};

}  // namespace tessary::net
