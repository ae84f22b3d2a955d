#include "core/platform/DataProtector.h"

#include "core/crypto/CryptoUtils.h"
#include "core/crypto/NativeCrypto.h"

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QSaveFile>

namespace tessary {

LinuxDataProtector::LinuxDataProtector(QString keyFolder) : keyFolder_(std::move(keyFolder)) {}

QString LinuxDataProtector::keyFilePath() const {
    return keyFolder_ + QLatin1Char('/') + QLatin1String(kKeyFileName);
}

std::optional<QByteArray> LinuxDataProtector::key() {
    std::lock_guard guard(mutex_);
    if (!key_)
        key_ = loadOrCreateKey();
    return key_;
}

std::optional<QByteArray> LinuxDataProtector::loadOrCreateKey() {
    const auto readKey = [this]() -> std::optional<QByteArray> {
        QFile file(keyFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        return file.readAll();
    };
    if (QFile::exists(keyFilePath())) {
        auto existing = readKey();
        if (existing && existing->size() == static_cast<qsizetype>(NativeCrypto::kKeySize))
            return existing;
        return std::nullopt;
    }
    if (!QDir().mkpath(keyFolder_))
        return std::nullopt;
    QFile::setPermissions(keyFolder_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QLockFile lock(keyFilePath() + QStringLiteral(".lock"));
    if (!lock.lock())
        return std::nullopt;
    // Another window may have made the key while we waited for the lock.
    if (QFile::exists(keyFilePath())) {
        auto existing = readKey();
        if (existing && existing->size() == static_cast<qsizetype>(NativeCrypto::kKeySize))
            return existing;
        return std::nullopt;
    }
    const QByteArray fresh = CryptoUtils::generateKey(NativeCrypto::kKeySize);
    QSaveFile file(keyFilePath());
    if (!file.open(QIODevice::WriteOnly))
        return std::nullopt;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (file.write(fresh) != fresh.size() || !file.commit())
        return std::nullopt;
    return fresh;
}

std::optional<QByteArray> LinuxDataProtector::protect(QByteArrayView plain) {
    const auto wrappingKey = key();
    if (!wrappingKey)
        return std::nullopt;
    return CryptoUtils::encrypt(plain, *wrappingKey);
}

bool LinuxDataProtector::keyAvailable() {
    return key().has_value();
}

std::optional<QByteArray> LinuxDataProtector::unprotect(QByteArrayView sealed) {
    const auto wrappingKey = key();
    if (!wrappingKey)
        return std::nullopt;
    return CryptoUtils::decrypt(sealed, *wrappingKey);
}

}  // namespace tessary
