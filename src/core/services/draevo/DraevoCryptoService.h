#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace tessary::draevo {

// Encryption of message parts for Draevo servers older than the message version gate, with the session key
// that the server puts into the access token (claim "Quorvane.SessionKey", Base64url). Texts travel as their
// UTF-8 bytes both ways, so every character survives the round trip.
class DraevoCryptoService {
public:
    static constexpr const char* kSessionKeyClaim = "Quorvane.SessionKey";

    // The session key of an access token; nothing when the token carries none.
    static std::optional<QByteArray> sessionKey(const QString& accessToken);

    // The text's UTF-8 bytes encrypted with the key, as standard Base64; nothing when encryption fails.
    static std::optional<QString> aesEncryptWithKeyBytes(const QString& text, const QByteArray& key);
    // The reverse: Base64 cipher text decrypted with the key and read as UTF-8; nothing when it fails.
    static std::optional<QString> decryptWithKeyBytes(const QString& cipher, const QByteArray& key);
    // Decryption with the session key of the access token; nothing without the claim.
    static std::optional<QString> rsaDecrypt(const QString& cipher, const QString& accessToken);
};

}  // namespace tessary::draevo
