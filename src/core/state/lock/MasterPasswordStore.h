#pragma once

#include "core/crypto/CryptoUtils.h"
#include "core/host/TessarySecureStorage.h"

#include <QFuture>
#include <QObject>

namespace tessary {

// The application password of the lock screen. The secure storage holds a verifier of it under
// "masterPassword", never the password: every check verifies the typed text against the verifier. A value
// that an earlier version stored as plain text is compared once and replaced by a verifier.
class MasterPasswordStore : public QObject {
    Q_OBJECT
public:
    static QString key() { return QStringLiteral("masterPassword"); }

    explicit MasterPasswordStore(TessarySecureStorage& storage,
                                 CryptoUtils::PasswordHashCost cost = CryptoUtils::PasswordHashCost::interactive(),
                                 QObject* parent = nullptr);

    bool isSet();
    // The slow verification runs on the thread pool; the answer arrives on this object's thread.
    QFuture<bool> verify(const QString& typed);
    // The same on the calling thread, for callers that must answer at once.
    bool verifyBlocking(const QString& typed);
    // Replaces the stored verifier with one of `password`; false when it could not be stored.
    QFuture<bool> store(const QString& password);
    bool remove();

private:
    void upgrade(const QString& password);

    TessarySecureStorage& storage_;
    CryptoUtils::PasswordHashCost cost_;
};

}  // namespace tessary
