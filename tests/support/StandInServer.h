#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QRegularExpression>
#include <QUrl>
#include <QUrlQuery>

#include <functional>
#include <memory>
#include <vector>

namespace tessary::test {

// One request as the stand-in server received it.
struct StandInRequest {
    QByteArray method;  // "GET", "POST", ...
    QString path;       // decoded path, without the query
    QUrlQuery query;
    QList<QPair<QByteArray, QByteArray>> headers;  // in the order they were sent
    QByteArray body;
    QRegularExpressionMatch match;  // captures of the route's path pattern

    QByteArray header(const QByteArray& name) const;
};

struct StandInReply {
    int status = 200;
    QByteArray body;
    QByteArray contentType = "application/json";
    QList<QPair<QByteArray, QByteArray>> headers;
    int delayMs = 0;     // answer later (time-outs)
    bool never = false;  // never answer (the client must time out)

    static StandInReply json(const QByteArray& body, int status = 200) { return {status, body}; }
    static StandInReply withStatus(int code) { return {code, {}}; }
};

// The base of every stand-in for the outside services: an HTTPS server on 127.0.0.1 (a free port) with the
// test certificate, routes matched by method and a path pattern, and a record of every request. Service
// tests build their servers on it and point the real client at baseUrl().
class StandInServer : public QAbstractHttpServer {
public:
    using Handler = std::function<StandInReply(const StandInRequest&)>;

    StandInServer();
    ~StandInServer() override;

    QUrl baseUrl() const;
    quint16 port() const { return port_; }

    // Adds a route: the method ("GET"...; "*" for any) and a pattern matched against the whole path.
    // Later routes win over earlier ones, so a test can override a default route.
    void on(const QByteArray& method, const QString& pathPattern, Handler handler);

    QList<StandInRequest> requests() const;
    void clearRequests();

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    struct Route {
        QByteArray method;
        QRegularExpression pattern;
        Handler handler;
    };

    std::vector<Route> routes_;
    mutable QMutex mutex_;
    QList<StandInRequest> requests_;
    std::vector<std::unique_ptr<QHttpServerResponder>> held_;
    quint16 port_ = 0;
};

// Makes every client of this test program trust the test certificate (once).
void trustTestCertificate();

}  // namespace tessary::test
