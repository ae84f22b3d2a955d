#pragma once

#include <QException>
#include <QFuture>
#include <QList>
#include <QString>

namespace tessary {

// The kinds of biometric a device may report, in the order callers look for them.
enum class BiometricKind { Face, Fingerprint, Iris, Strong, Weak };

// A refusal of the platform itself (no hardware, locked out, not enrolled) as opposed to a fault of ours.
class LocalAuthPlatformError : public QException {
public:
    explicit LocalAuthPlatformError(QString code) : code_(std::move(code)) {}
    void raise() const override { throw *this; }
    LocalAuthPlatformError* clone() const override { return new LocalAuthPlatformError(*this); }
    const QString& code() const { return code_; }

private:
    QString code_;
};

// The operating system's own authentication (biometrics with the device's fallback). Every answer is
// asynchronous because a real prompt waits for the user.
class LocalAuth {
public:
    virtual ~LocalAuth() = default;
    virtual QFuture<bool> isDeviceSupported() = 0;
    virtual QFuture<bool> canCheckBiometrics() = 0;
    virtual QFuture<QList<BiometricKind>> getAvailableBiometrics() = 0;
    // True when the user passed; the device's fallback (its PIN) is accepted.
    virtual QFuture<bool> authenticate(const QString& reason) = 0;
};

// This desktop offers no biometric prompt: every question answers "no" and nothing is shown.
class LinuxLocalAuth : public LocalAuth {
public:
    QFuture<bool> isDeviceSupported() override;
    QFuture<bool> canCheckBiometrics() override;
    QFuture<QList<BiometricKind>> getAvailableBiometrics() override;
    QFuture<bool> authenticate(const QString& reason) override;
};

}  // namespace tessary
