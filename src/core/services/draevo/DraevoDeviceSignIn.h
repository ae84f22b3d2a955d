#pragma once

#include "core/common/Json.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QTimer>

#include <memory>
#include <optional>

namespace tessary::draevo {

class DraevoService;

// The polling half of a Draevo device sign-in. After `connectDevice` the screen opens the verification page
// and starts this poller with the device code: it asks the token endpoint once per period, never with more
// than one poll in flight, until the server hands out tokens, refuses for good ("access_denied",
// "expired_token"), or the code's lifetime runs out. "slow_down" lengthens the period by five seconds.
class DraevoDeviceSignIn : public QObject {
public:
    enum class Outcome { Signed, Denied, Expired, Cancelled };

    struct Result {
        Outcome outcome = Outcome::Cancelled;
        std::optional<Json> tokens;
    };

    static constexpr int kDefaultLifetimeSeconds = 600;
    static constexpr int kDefaultPeriodMs = 5000;

    DraevoDeviceSignIn(DraevoService& service, QObject* parent = nullptr);
    ~DraevoDeviceSignIn() override;

    // Starts polling for the device authorization answer; its "interval" (seconds) sets the period unless
    // `periodMs` is given, its "expires_in" (seconds, 600 when absent) the lifetime.
    QFuture<Result> start(const QString& serverUrl, const Json& deviceAuthorization,
                          std::optional<int> periodMs = std::nullopt);
    void cancel();

    bool isPolling() const { return promise_ != nullptr; }
    int pollsSent() const { return pollsSent_; }
    int periodMs() const { return timer_.interval(); }

private:
    void poll();
    void finish(Outcome outcome, std::optional<Json> tokens = std::nullopt);

    DraevoService& service_;
    QTimer timer_;
    QElapsedTimer clock_;
    std::shared_ptr<QPromise<Result>> promise_;
    QString serverUrl_;
    QString deviceCode_;
    qint64 lifetimeMs_ = 0;
    bool inFlight_ = false;
    int pollsSent_ = 0;
};

}  // namespace tessary::draevo
