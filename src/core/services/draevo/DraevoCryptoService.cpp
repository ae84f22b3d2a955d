#include "core/services/draevo/DraevoCryptoService.h"

#include "core/crypto/CryptoUtils.h"
#include "core/net/Jwt.h"

namespace tessary::draevo {

std::optional<QByteArray> DraevoCryptoService::sessionKey(const QString& accessToken) {
    const auto claims = net::Jwt::claims(accessToken);
    if (!claims || !claims->is_object() || !claims->contains(kSessionKeyClaim) ||
        !(*claims)[kSessionKeyClaim].is_string())
        return std::nullopt;
    const QByteArray text = QByteArray::fromStdString((*claims)[kSessionKeyClaim].get<std::string>());
    const auto decoded =
        QByteArray::fromBase64Encoding(text, QByteArray::Base64UrlEncoding | QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded || decoded.decoded.isEmpty())
        return std::nullopt;
    return decoded.decoded;
}

std::optional<QString> DraevoCryptoService::aesEncryptWithKeyBytes(const QString& text, const QByteArray& key) {
    const auto cipher = CryptoUtils::encrypt(text.toUtf8(), key);
    if (!cipher || cipher->isEmpty())
        return std::nullopt;
    return QString::fromLatin1(cipher->toBase64());
}

std::optional<QString> DraevoCryptoService::decryptWithKeyBytes(const QString& cipher, const QByteArray& key) {
    const auto plain = CryptoUtils::decryptBase64(cipher, key);
    if (!plain)
        return std::nullopt;
    return QString::fromUtf8(*plain);
}

std::optional<QString> DraevoCryptoService::rsaDecrypt(const QString& cipher, const QString& accessToken) {
    const auto key = sessionKey(accessToken);
    if (!key)
        return std::nullopt;
    return decryptWithKeyBytes(cipher, *key);
}

}  // namespace tessary::draevo
