#include "core/state/lock/MasterPasswordStore.h"

#include <QtConcurrent/QtConcurrentRun>

namespace tessary {

MasterPasswordStore::MasterPasswordStore(TessarySecureStorage& storage, CryptoUtils::PasswordHashCost cost,
                                         QObject* parent)
    : QObject(parent), storage_(storage), cost_(cost) {}

bool MasterPasswordStore::isSet() {
    const auto stored = storage_.read(key());
    return stored && !stored->isEmpty();
}

void MasterPasswordStore::upgrade(const QString& password) {
    if (const auto verifier = CryptoUtils::hashPassword(password, cost_))
        storage_.write(key(), *verifier);
}

bool MasterPasswordStore::verifyBlocking(const QString& typed) {
    const auto stored = storage_.read(key());
    if (!stored || stored->isEmpty() || typed.isEmpty())
        return false;
    if (!CryptoUtils::isPasswordVerifier(*stored)) {
        if (*stored != typed)
            return false;
        upgrade(typed);
        return true;
    }
    return CryptoUtils::verifyPassword(*stored, typed);
}

QFuture<bool> MasterPasswordStore::verify(const QString& typed) {
    const auto stored = storage_.read(key());
    if (!stored || stored->isEmpty() || typed.isEmpty())
        return QtFuture::makeReadyFuture(false);
    if (!CryptoUtils::isPasswordVerifier(*stored)) {
        if (*stored != typed)
            return QtFuture::makeReadyFuture(false);
        return QtConcurrent::run([typed, cost = cost_] { return CryptoUtils::hashPassword(typed, cost); })
            .then(this, [this](const std::optional<QString>& verifier) {
                if (verifier)
                    storage_.write(key(), *verifier);
                return true;
            });
    }
    return QtConcurrent::run([verifier = *stored, typed] { return CryptoUtils::verifyPassword(verifier, typed); });
}

QFuture<bool> MasterPasswordStore::store(const QString& password) {
    return QtConcurrent::run([password, cost = cost_] { return CryptoUtils::hashPassword(password, cost); })
        .then(this, [this](const std::optional<QString>& verifier) {
            if (!verifier)
                return false;
            storage_.remove(key());
            return storage_.write(key(), *verifier);
        });
}

bool MasterPasswordStore::remove() {
    return storage_.remove(key());
}

}  // namespace tessary
