#include "ui/desktop/pending/KestrinDeployingPoll.h"

#include "core/common/Json.h"
#include "core/net/HttpTransport.h"

#include <QPointer>

namespace tessary {

KestrinDeployingPoll::KestrinDeployingPoll(net::HttpTransport& transport, QUrl healthUrl, QObject* parent)
    : QObject(parent), transport_(transport), healthUrl_(std::move(healthUrl)) {
    timer_.setInterval(kIntervalMs);
    connect(&timer_, &QTimer::timeout, this, &KestrinDeployingPoll::checkOnce);
}

QUrl KestrinDeployingPoll::healthUrlOf(const QString& subdomainUrl, const QString& url) {
    QString base = subdomainUrl;
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return QUrl(base + QLatin1Char('/') + url.section(QLatin1Char('.'), 0, 0) + QStringLiteral("/api/healthz"));
}

bool KestrinDeployingPoll::isReadyAnswer(int status, const QByteArray& body) {
    if (status != 200)
        return false;
    const Json answer = Json::parse(body.begin(), body.end(), nullptr, false);
    if (!answer.is_object())
        return false;
    if (!answer.contains("kestrinId"))
        return true;
    return !(answer["kestrinId"].is_string() && answer["kestrinId"].get<std::string>() == kDeployingId);
}

void KestrinDeployingPoll::start() {
    timer_.start();
    checkOnce();
}

void KestrinDeployingPoll::checkOnce() {
    net::HttpHeaders headers;
    net::setHeader(headers, "Accept", "application/json");
    transport_.send("GET", healthUrl_, headers)
        .then(this, [self = QPointer<KestrinDeployingPoll>(this)](const net::HttpResponse& answer) {
            if (!self)
                return;
            self->ready_ = isReadyAnswer(answer.status, answer.body);
            // The first ready answer ends the polling: the ready card stays.
            if (*self->ready_)
                self->timer_.stop();
            Q_EMIT self->changed();
        });
}

}  // namespace tessary
