#include "support/StandInServer.h"

#include "support/TestCertificate.h"

#include "core/net/TlsTrust.h"

#include <QHostAddress>
#include <QMetaEnum>
#include <QPointer>
#include <QSslConfiguration>
#include <QTcpSocket>
#include <QTimer>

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
        auto responder = std::make_unique<QHttpServerResponder>(makeResponder(request, socket));
        if (reply.never) {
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
