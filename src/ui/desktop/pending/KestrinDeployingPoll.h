#pragma once

#include <QObject>
#include <QTimer>
#include <QUrl>

#include <optional>

namespace tessary::net {
class HttpTransport;
}

namespace tessary {

// Asks a Kestrin Business instance being deployed whether it is ready: once at once, then every 3 seconds
// until the first ready answer. Ready means status 200 and a reported instance id other than the all-zero
// one. Failed requests count as not ready yet. The timer belongs to the poll and stops with it.
class KestrinDeployingPoll : public QObject {
    Q_OBJECT
public:
    static constexpr int kIntervalMs = 3000;
    static constexpr const char* kDeployingId = "00000000-0000-0000-0000-000000000000";

    KestrinDeployingPoll(net::HttpTransport& transport, QUrl healthUrl, QObject* parent = nullptr);

    // The health address of an instance: the sign-in base address, "/", the instance name (the address's part
    // before its first dot), "/api/healthz".
    static QUrl healthUrlOf(const QString& subdomainUrl, const QString& url);
    // Whether an answer says the instance is ready.
    static bool isReadyAnswer(int status, const QByteArray& body);

    void start();
    void checkOnce();
    // Unset until the first answer, then false while deploying and true once ready.
    std::optional<bool> ready() const { return ready_; }
    bool isPolling() const { return timer_.isActive(); }

Q_SIGNALS:
    void changed();

private:
    net::HttpTransport& transport_;
    QUrl healthUrl_;
    QTimer timer_;
    std::optional<bool> ready_;
};

}  // namespace tessary
