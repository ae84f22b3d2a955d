#pragma once

#include "core/host/SharedPreferences.h"
#include "core/platform/LocalAuth.h"

#include <QFuture>
#include <QObject>
#include <QPromise>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace tessary {

// The device's biometric prompt in front of the app and of every sensitive value. One prompt per window
// is on screen at a time; callers that ask meanwhile share its outcome. A success opens a 30-second
// quiet period during which time-based callers pass without a prompt.
class BiometricsHelper : public QObject {
    Q_OBJECT
public:
    using Clock = std::function<std::int64_t()>;  // milliseconds since the epoch
    static constexpr std::int64_t kQuietPeriodMs = 30000;

    BiometricsHelper(SharedPreferences& preferences, LocalAuth& localAuth, Clock now = {}, QObject* parent = nullptr);

    QFuture<bool> canUseBiometric();
    // The first enrolled kind in the order face, fingerprint, iris, strong, weak.
    QFuture<std::optional<BiometricKind>> getBiometricAvailable();
    // True when the user is to be let through. `skipLocked` is stored true while this runs and false on
    // every way out. A platform refusal answers false; any other error reaches the caller.
    QFuture<bool> promptBiometricSimple(const QString& reason = QStringLiteral("Unlock the app"),
                                        bool timeBased = false);

    static std::optional<BiometricKind> firstKind(const QList<BiometricKind>& kinds);

private:
    std::int64_t now() const;
    void clearSkipLocked();

    SharedPreferences& preferences_;
    LocalAuth& localAuth_;
    Clock now_;
    std::shared_ptr<QPromise<bool>> inFlight_;
};

}  // namespace tessary
