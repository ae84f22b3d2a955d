#include "core/services/draevo/DraevoDeviceSignIn.h"

#include "core/services/draevo/DraevoService.h"

#include <QPointer>

namespace tessary::draevo {

DraevoDeviceSignIn::DraevoDeviceSignIn(DraevoService& service, QObject* parent) : QObject(parent), service_(service) {
    timer_.setSingleShot(false);
    connect(&timer_, &QTimer::timeout, this, &DraevoDeviceSignIn::poll);
}

DraevoDeviceSignIn::~DraevoDeviceSignIn() {
    cancel();
}

QFuture<DraevoDeviceSignIn::Result> DraevoDeviceSignIn::start(const QString& serverUrl, const Json& authorization,
                                                              std::optional<int> periodMs) {
    cancel();
    promise_ = std::make_shared<QPromise<Result>>();
    promise_->start();
    QFuture<Result> future = promise_->future();
    serverUrl_ = serverUrl;
    deviceCode_.clear();
    if (authorization.is_object() && authorization.contains("device_code") && authorization["device_code"].is_string())
        deviceCode_ = QString::fromStdString(authorization["device_code"].get<std::string>());
    qint64 lifetime = kDefaultLifetimeSeconds;
    if (authorization.is_object() && authorization.contains("expires_in") && authorization["expires_in"].is_number())
        lifetime = authorization["expires_in"].get<qint64>();
    lifetimeMs_ = lifetime * 1000;
    int period = kDefaultPeriodMs;
    if (periodMs)
        period = *periodMs;
    else if (authorization.is_object() && authorization.contains("interval") && authorization["interval"].is_number())
        period = authorization["interval"].get<int>() * 1000;
    pollsSent_ = 0;
    inFlight_ = false;
    if (deviceCode_.isEmpty()) {
        finish(Outcome::Denied);
        return future;
    }
    clock_.start();
    timer_.start(period);
    return future;
}

void DraevoDeviceSignIn::cancel() {
    if (promise_)
        finish(Outcome::Cancelled);
}

void DraevoDeviceSignIn::poll() {
    if (!promise_)
        return;
    if (clock_.elapsed() >= lifetimeMs_) {
        finish(Outcome::Expired);
        return;
    }
    // One question at a time: a slow answer skips ticks rather than piling requests up.
    if (inFlight_)
        return;
    inFlight_ = true;
    ++pollsSent_;
    const auto promise = promise_;
    QPointer<DraevoDeviceSignIn> self(this);
    service_.pollGrant(serverUrl_, deviceCode_).then(this, [self, promise](const DeviceGrantPoll& answer) {
        if (!self || self->promise_ != promise)
            return;
        self->inFlight_ = false;
        if (answer.tokens) {
            self->finish(Outcome::Signed, answer.tokens);
        } else if (answer.error == QLatin1String("access_denied")) {
            self->finish(Outcome::Denied);
        } else if (answer.error == QLatin1String("expired_token")) {
            self->finish(Outcome::Expired);
        } else if (answer.error == QLatin1String("slow_down")) {
            self->timer_.setInterval(self->timer_.interval() + 5000);
        }
    });
}

void DraevoDeviceSignIn::finish(Outcome outcome, std::optional<Json> tokens) {
    timer_.stop();
    inFlight_ = false;
    auto promise = std::move(promise_);
    promise_.reset();
    if (!promise)
        return;
    promise->addResult(Result{outcome, std::move(tokens)});
    promise->finish();
}

}  // namespace tessary::draevo
