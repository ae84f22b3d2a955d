#pragma once

#include <QAbstractHttpServer>
#include <QByteArray>
#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPointer>
#include <QRegularExpression>
#include <QTcpSocket>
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
    // Broken transfers. The head always announces the whole body's length.
    int cutAfter = -1;  // at or above 0: only that many bytes of the body, then the connection is closed
    int dripBytes = 0;  // above 0: the body in pieces of this size, one every `dripMs`
    int dripMs = 0;
    bool passOn = false;  // this route does not answer: the routes added before it do

    static StandInReply json(const QByteArray& body, int status = 200) { return {status, body}; }
    static StandInReply withStatus(int code) { return {code, {}}; }
    // Lets an overriding route step aside for this request.
    static StandInReply pass() {
        StandInReply reply;
        reply.passOn = true;
        return reply;
    }
    // The same answer cut short after `bytes` bytes of its body.
    StandInReply cut(int bytes) const {
        StandInReply reply = *this;
        reply.cutAfter = bytes;
        return reply;
    }
    // The same answer sent `bytes` bytes at a time, one piece every `everyMs`.
    StandInReply dripped(int bytes, int everyMs) const {
        StandInReply reply = *this;
        reply.dripBytes = bytes;
        reply.dripMs = everyMs;
        return reply;
    }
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

    // Holds back the answers of matching requests (computed when they arrive) until `releaseHeld`, which
    // sends them in arrival order and stops holding: a slow answer made to finish after a later one.
    void holdAnswers(const QByteArray& method, const QString& pathPattern);
    void releaseHeld();
    int heldCount() const { return static_cast<int>(pending_.size()); }

protected:
    bool handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) override;
    void missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) override;

private:
    // A cut or dripped answer, written straight to the socket.
    void writeBroken(QTcpSocket* socket, const StandInReply& reply);

    struct Route {
        QByteArray method;
        QRegularExpression pattern;
        Handler handler;
    };

    std::vector<Route> routes_;
    mutable QMutex mutex_;
    QList<StandInRequest> requests_;
    std::vector<std::unique_ptr<QHttpServerResponder>> held_;
    struct Pending {
        std::unique_ptr<QHttpServerResponder> responder;
        QPointer<QTcpSocket> socket;
        StandInReply reply;
    };
    std::vector<Route> holds_;
    std::vector<Pending> pending_;
    quint16 port_ = 0;
};

// Makes every client of this test program trust the test certificate (once).
void trustTestCertificate();

}  // namespace tessary::test
