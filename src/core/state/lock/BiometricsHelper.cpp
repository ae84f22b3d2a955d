#include "core/state/lock/BiometricsHelper.h"

#include "core/host/AppUtils.h"

#include <QDateTime>

#include <array>
#include <exception>

namespace tessary {

namespace {

const QString kLastPromptKey = QStringLiteral("lastBiometricPrompt");

std::shared_ptr<QPromise<bool>> startedPromise() {
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    return promise;
}

void finish(QPromise<bool>& promise, bool value) {
    promise.addResult(value);
    promise.finish();
}

}  // namespace

BiometricsHelper::BiometricsHelper(SharedPreferences& preferences, LocalAuth& localAuth, Clock now, QObject* parent)
    : QObject(parent), preferences_(preferences), localAuth_(localAuth), now_(std::move(now)) {}

std::int64_t BiometricsHelper::now() const {
    return now_ ? now_() : QDateTime::currentMSecsSinceEpoch();
}

void BiometricsHelper::clearSkipLocked() {
    AppUtils(preferences_).setSkipLocked(false);
}

QFuture<bool> BiometricsHelper::canUseBiometric() {
    return localAuth_.canCheckBiometrics();
}

std::optional<BiometricKind> BiometricsHelper::firstKind(const QList<BiometricKind>& kinds) {
    constexpr std::array order = {BiometricKind::Face, BiometricKind::Fingerprint, BiometricKind::Iris,
                                  BiometricKind::Strong, BiometricKind::Weak};
    for (BiometricKind kind : order) {
        if (kinds.contains(kind))
            return kind;
    }
    return std::nullopt;
}

QFuture<std::optional<BiometricKind>> BiometricsHelper::getBiometricAvailable() {
    return localAuth_.getAvailableBiometrics().then(this,
                                                    [](const QList<BiometricKind>& kinds) { return firstKind(kinds); });
}

QFuture<bool> BiometricsHelper::promptBiometricSimple(const QString& reason, bool timeBased) {
    AppUtils(preferences_).setSkipLocked(true);
    auto outcome = startedPromise();
    localAuth_.getAvailableBiometrics().then(
        this, [this, outcome, reason, timeBased](QFuture<QList<BiometricKind>> kindsFuture) {
            QList<BiometricKind> kinds;
            try {
                kinds = kindsFuture.result();
            } catch (...) {
                clearSkipLocked();
                outcome->setException(std::current_exception());
                outcome->finish();
                return;
            }
            // The quiet period counts only while its end lies at most 30 seconds ahead: a later value (clock set
            // back, edited preferences) must not let every sensitive value through.
            const std::int64_t last = preferences_.getInt(kLastPromptKey).value_or(0);
            const std::int64_t current = now();
            if (timeBased && current < last && last - current <= kQuietPeriodMs) {
                clearSkipLocked();
                finish(*outcome, true);
                return;
            }
            if (inFlight_) {
                inFlight_->future().then(this, [this, outcome](QFuture<bool> shared) {
                    bool passed = false;
                    try {
                        passed = shared.result();
                    } catch (...) {
                    }
                    clearSkipLocked();
                    finish(*outcome, passed);
                });
                return;
            }
            if (!firstKind(kinds)) {
                clearSkipLocked();
                finish(*outcome, false);
                return;
            }
            auto prompt = startedPromise();
            inFlight_ = prompt;
            localAuth_.authenticate(reason).then(this, [this, outcome, prompt](QFuture<bool> answer) {
                std::exception_ptr error;
                bool passed = false;
                try {
                    passed = answer.result();
                    if (passed)
                        preferences_.setInt(kLastPromptKey, now() + kQuietPeriodMs);
                } catch (const LocalAuthPlatformError&) {
                    passed = false;
                } catch (...) {
                    error = std::current_exception();
                }
                if (inFlight_ == prompt)
                    inFlight_.reset();
                finish(*prompt, passed);
                clearSkipLocked();
                if (error) {
                    outcome->setException(error);
                    outcome->finish();
                } else {
                    finish(*outcome, passed);
                }
            });
        });
    return outcome->future();
}

}  // namespace tessary
