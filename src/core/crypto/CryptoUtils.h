#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QFuture>
#include <QString>

#include <cstddef>
#include <optional>

namespace tessary {

// The crypto gateway every vault operation goes through: random keys, symmetric encryption of entry data,
// sealed boxes for key pairs, Argon2id derivation, and the stored-secret documents of connection entries.
//
// Callers say what they hand over: bytes are bytes, texts are UTF-8 or base64 by the name of the call,
// never guessed from how a text looks. A failure is always an empty optional, never the input handed
// back. Log lines name lengths and failure codes only, never data or keys. Every call is thread-safe.
class CryptoUtils {
public:
    using LogSink = void (*)(const QString&);
    // Where the warnings of the decrypting calls go (the application log at start-up); Qt's warning
    // channel until set.
    static void setLogSink(LogSink sink);

    static QByteArray generateKey(qsizetype count);

    // Symmetric encryption under a 32-byte key: ciphertext = 8-byte header + 24-byte nonce + data + 16-byte tag.
    static std::optional<QByteArray> encrypt(QByteArrayView plain, QByteArrayView key);
    static std::optional<QString> encryptToBase64(QByteArrayView plain, QByteArrayView key);
    // The text's UTF-8 bytes, answered as standard base64.
    static std::optional<QString> encryptText(const QString& text, QByteArrayView key);

    static std::optional<QByteArray> decrypt(QByteArrayView cipher, QByteArrayView key);
    // Strict standard base64 in; a text that is not base64 is a failure.
    static std::optional<QByteArray> decryptBase64(const QString& base64, QByteArrayView key);
    // As decryptBase64, the plaintext read as UTF-8 (malformed sequences replaced).
    static std::optional<QString> decryptText(const QString& base64, QByteArrayView key);

    // X25519 sealed boxes.
    static std::optional<QByteArray> encryptAsymmetric(QByteArrayView plain, QByteArrayView publicKey);
    static std::optional<QByteArray> decryptAsymmetric(QByteArrayView cipher, QByteArrayView privateKey);

    struct KeyPair {
        QByteArray publicKey;
        QByteArray privateKey;
        // {"publicKey": URL-safe base64 without padding, "privateKey": URL-safe base64 with padding}
        QString toJson() const;
        static std::optional<KeyPair> fromJson(const QString& json);
    };
    static int keyPairKeySize();
    static std::optional<KeyPair> generateKeyPair();
    // The pair's JSON text, or "{}" when generation failed.
    static QString generateKeyPairJson();

    // Fresh default Argon2id parameters (new salt each call), opaque bytes that travel with the payload.
    static QByteArray getArgon2Params();
    // 32 bytes, the same for the same password and parameters; nothing for malformed or excessive parameters.
    static std::optional<QByteArray> deriveKeyArgon2(QByteArrayView password, QByteArrayView parameters);
    // The same on the global thread pool: derivation is slow on purpose and must not block the GUI thread.
    static QFuture<std::optional<QByteArray>> deriveKeyArgon2Async(QByteArray password, QByteArray parameters);

    // A stored-secret document decrypted with the entry's password key, or, when that key text is not
    // base64, with its sensitive-data key. Nothing when an argument is missing or decryption fails.
    static std::optional<QString> decryptPasswordValue(const QString& document, const QString& passwordKeyBase64,
                                                       const QString& sensitiveKeyBase64);
    // A value that may be a stored-secret document: a plain (non-document) value comes back as it is; a
    // document is decrypted with the key its "Type" names; "" when that key is missing or empty; nothing
    // when decryption fails.
    static std::optional<QString> decryptOfflineSensitive(const QString& value, const QString& passwordKeyBase64,
                                                          const QString& sensitiveKeyBase64);

    // A password verifier: Argon2id with its own salt and cost written into the text, so the password can be
    // checked but never read back. The cost of a new verifier is a parameter because tests use the cheapest.
    struct PasswordHashCost {
        unsigned long long opsLimit;
        std::size_t memLimit;
        static PasswordHashCost interactive();
        static PasswordHashCost cheapest();
    };
    static std::optional<QString> hashPassword(const QString& password,
                                               PasswordHashCost cost = PasswordHashCost::interactive());
    // False for a wrong password and for a text that is not a verifier.
    static bool verifyPassword(const QString& verifier, const QString& password);
    static bool isPasswordVerifier(const QString& text);

    static QString removeBase64Padding(QString text);
    // UTF-8 with malformed sequences replaced.
    static QString decodeDecryptedBytes(const QByteArray& bytes);
    // Strict standard (or, with urlSafe, URL-safe) base64; nothing for any other text.
    static std::optional<QByteArray> fromBase64(const QString& text, bool urlSafe = false);
};

}  // namespace tessary
