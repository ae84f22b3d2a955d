#include "support/StandInServer.h"

#include "support/TestCertificate.h"

#include "core/net/TlsTrust.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTimer>

#include <algorithm>

namespace tessary::test {
namespace {

QByteArray methodName(QHttpServerRequest::Method method) {
    switch (method) {
        case QHttpServerRequest::Method::Get:
            return "GET";
        case QHttpServerRequest::Method::Put:
            return "PUT";
        case QHttpServerRequest::Method::Delete:
            return "DELETE";
        case QHttpServerRequest::Method::Post:
            return "POST";
        case QHttpServerRequest::Method::Head:
            return "HEAD";
        case QHttpServerRequest::Method::Options:
            return "OPTIONS";
        case QHttpServerRequest::Method::Patch:
            return "PATCH";
        default:
            return "OTHER";
    }
}

void writeReply(QHttpServerResponder& responder, const StandInReply& reply) {
    responder.writeStatusLine(static_cast<QHttpServerResponder::StatusCode>(reply.status));
    if (!reply.body.isEmpty() || reply.status == 200)
        responder.writeHeader("Content-Type", reply.contentType);
    for (const auto& [key, value] : reply.headers)
        responder.writeHeader(key, value);
    responder.writeHeader("Content-Length", QByteArray::number(reply.body.size()));
    responder.writeBody(reply.body);
}

QByteArray rawHead(const StandInReply& reply) {
    QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Stand-in\r\n";
    head += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& [key, value] : reply.headers)
        head += key + ": " + value + "\r\n";
    head += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\n";
    head += "Connection: close\r\n\r\n";
    return head;
}

}  // namespace

QByteArray StandInRequest::header(const QByteArray& name) const {
    for (const auto& [key, value] : headers)
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value;
    return {};
}

StandInServer::StandInServer() {
    const TestCertificate& cert = TestCertificate::instance();
    sslSetup(cert.certificate, cert.privateKey);
    port_ = listen(QHostAddress::LocalHost, 0);
    trustTestCertificate();
}

StandInServer::~StandInServer() {
    // Answers held back on purpose are dropped with the server.
    for (auto& responder : held_)
        (void)responder.release();
    for (auto& pending : pending_)
        (void)pending.responder.release();
}

void StandInServer::holdAnswers(const QByteArray& method, const QString& pathPattern) {
    holds_.push_back({method, QRegularExpression(QRegularExpression::anchoredPattern(pathPattern)), {}});
}

void StandInServer::releaseHeld() {
    holds_.clear();
    std::vector<Pending> pending = std::move(pending_);
    pending_.clear();
    for (Pending& held : pending) {
        if (held.socket && held.socket->state() == QAbstractSocket::ConnectedState)
            writeReply(*held.responder, held.reply);
    }
}

QUrl StandInServer::baseUrl() const {
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port_));
}

void StandInServer::on(const QByteArray& method, const QString& pathPattern, Handler handler) {
    routes_.push_back(
        {method, QRegularExpression(QRegularExpression::anchoredPattern(pathPattern)), std::move(handler)});
}

QList<StandInRequest> StandInServer::requests() const {
    QMutexLocker lock(&mutex_);
    return requests_;
}

void StandInServer::clearRequests() {
    QMutexLocker lock(&mutex_);
    requests_.clear();
}

bool StandInServer::handleRequest(const QHttpServerRequest& request, QTcpSocket* socket) {
    StandInRequest seen{
        methodName(request.method()), request.url().path(), request.query(), request.headers(), request.body(), {}};
    {
        QMutexLocker lock(&mutex_);
        requests_.append(seen);
    }
    for (auto route = routes_.rbegin(); route != routes_.rend(); ++route) {
        if (route->method != "*" && route->method != seen.method)
            continue;
        const auto match = route->pattern.match(seen.path);
        if (!match.hasMatch())
            continue;
        seen.match = match;
        const StandInReply reply = route->handler(seen);
        if (reply.passOn)
            continue;
        if (reply.cutAfter >= 0 || reply.dripBytes > 0) {
            writeBroken(socket, reply);
            return true;
        }
        auto responder = std::make_unique<QHttpServerResponder>(makeResponder(request, socket));
        const bool holding = std::any_of(holds_.begin(), holds_.end(), [&](const Route& hold) {
            return (hold.method == "*" || hold.method == seen.method) && hold.pattern.match(seen.path).hasMatch();
        });
        if (holding) {
            pending_.push_back({std::move(responder), QPointer<QTcpSocket>(socket), reply});
        } else if (reply.never) {
            held_.push_back(std::move(responder));
        } else if (reply.delayMs > 0) {
            QPointer<QTcpSocket> alive(socket);
            QHttpServerResponder* later = responder.release();
            QTimer::singleShot(reply.delayMs, this, [later, alive, reply] {
                // A client that gave up closed its socket: the answer has nowhere to go.
                if (alive && alive->state() == QAbstractSocket::ConnectedState) {
                    writeReply(*later, reply);
                    delete later;
                }
            });
        } else {
            writeReply(*responder, reply);
        }
        return true;
    }
    return false;
}

void StandInServer::writeBroken(QTcpSocket* socket, const StandInReply& reply) {
    socket->write(rawHead(reply));
    if (reply.cutAfter >= 0) {
        socket->write(reply.body.left(reply.cutAfter));
        // Closed once the bytes are out: the client sees the connection end before the announced length.
        socket->disconnectFromHost();
        return;
    }
    QPointer<QTcpSocket> alive(socket);
    auto sent = std::make_shared<qsizetype>(0);
    auto* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, [timer, alive, sent, reply] {
        // A client that gave up closed its socket: nothing more to send.
        if (!alive || alive->state() != QAbstractSocket::ConnectedState || *sent >= reply.body.size()) {
            timer->deleteLater();
            if (alive && alive->state() == QAbstractSocket::ConnectedState)
                alive->disconnectFromHost();
            return;
        }
        alive->write(reply.body.mid(*sent, reply.dripBytes));
        *sent += reply.dripBytes;
    });
    timer->start(reply.dripMs);
}

void StandInServer::missingHandler(const QHttpServerRequest& request, QTcpSocket* socket) {
    QHttpServerResponder responder = makeResponder(request, socket);
    writeReply(responder, StandInReply::json(R"({"error":"no route"})", 404));
}

void trustTestCertificate() {
    // Through the client's own setting for extra authorities, as a company with a private CA would.
    static const bool done = net::TlsTrust::addCaCertificatesFromFile(TestCertificate::instance().certificateFile) > 0;
    (void)done;
}

}  // namespace tessary::test
