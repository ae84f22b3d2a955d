#pragma once

#include <QException>
#include <QFuture>
#include <QString>

#include <atomic>

namespace tessary {

// The operating system could not run the check at all (no such service, no such user): distinct from a
// refused password, which is a plain false.
class OsLogonError : public QException {
public:
    explicit OsLogonError(QString message) : message_(std::move(message)) {}
    void raise() const override { throw *this; }
    OsLogonError* clone() const override { return new OsLogonError(*this); }
    const QString& message() const { return message_; }

private:
    QString message_;
};

// Checks the password of the account running the application.
class OsLogon {
public:
    virtual ~OsLogon() = default;
    // True only for the current user's right password; a check that cannot start fails with OsLogonError.
    virtual QFuture<bool> verifyPassword(const QString& password) = 0;
};

// The check through PAM: one authentication and one account check per call, on the thread pool so the
// window keeps turning. The service name is a setting because the service file belongs to the package.
class PamOsLogon : public OsLogon {
public:
    static QString defaultServiceName() { return QStringLiteral("login"); }
    explicit PamOsLogon(QString serviceName = defaultServiceName()) : serviceName_(std::move(serviceName)) {}

    QFuture<bool> verifyPassword(const QString& password) override;

    // How many authentications this instance has asked PAM for.
    int attempts() const { return attempts_->load(); }

    // The check itself, on the calling thread.
    static bool verifyBlocking(const QString& serviceName, const QString& password, std::atomic<int>* attempts);

private:
    QString serviceName_;
    std::shared_ptr<std::atomic<int>> attempts_ = std::make_shared<std::atomic<int>>(0);
};

}  // namespace tessary
