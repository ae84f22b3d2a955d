#include "core/crypto/CryptoUtils.h"

#include "core/common/Json.h"
#include "core/crypto/NativeCrypto.h"
#include "core/crypto/StoredSecret.h"

#include <QLoggingCategory>
#include <QtConcurrent/QtConcurrentRun>

#include <sodium.h>

#include <atomic>
#include <cstring>
#include <limits>
#include <span>

namespace tessary {

namespace {

Q_LOGGING_CATEGORY(lcCrypto, "tessary.crypto")

std::atomic<CryptoUtils::LogSink> logSink{nullptr};

void log(const QString& line) {
    if (const auto sink = logSink.load())
        sink(line);
    else
        qCWarning(lcCrypto).noquote() << line;
}

std::span<const std::uint8_t> bytes(QByteArrayView view) {
    return {reinterpret_cast<const std::uint8_t*>(view.data()), static_cast<std::size_t>(view.size())};
}

std::span<std::uint8_t> bytes(QByteArray& array) {
    return {reinterpret_cast<std::uint8_t*>(array.data()), static_cast<std::size_t>(array.size())};
}

// Runs one byte-buffer call into a buffer of `capacity` bytes and trims it to what was written.
template <typename Call>
std::optional<QByteArray> run(qsizetype capacity, Call call, std::int64_t* code = nullptr) {
    QByteArray out(capacity, Qt::Uninitialized);
    const std::int64_t written = call(bytes(out));
    if (code)
        *code = written;
    if (written < 0 || written > capacity)
        return std::nullopt;
    out.truncate(static_cast<qsizetype>(written));
    return out;
}

}  // namespace

void CryptoUtils::setLogSink(LogSink sink) {
    logSink.store(sink);
}

QByteArray CryptoUtils::generateKey(qsizetype count) {
    QByteArray out(std::max<qsizetype>(count, 0), '\0');
    NativeCrypto::generateKey(bytes(out));
    return out;
}

std::optional<QByteArray> CryptoUtils::encrypt(QByteArrayView plain, QByteArrayView key) {
    if (static_cast<std::uint64_t>(plain.size()) >
        std::numeric_limits<std::uint32_t>::max() - NativeCrypto::kSymmetricOverhead)
        return std::nullopt;
    const auto size = NativeCrypto::encryptSize(static_cast<std::uint32_t>(plain.size()));
    return run(size, [&](std::span<std::uint8_t> out) { return NativeCrypto::encrypt(bytes(plain), bytes(key), out); });
}

std::optional<QString> CryptoUtils::encryptToBase64(QByteArrayView plain, QByteArrayView key) {
    const auto cipher = encrypt(plain, key);
    if (!cipher)
        return std::nullopt;
    return QString::fromLatin1(cipher->toBase64());
}

std::optional<QString> CryptoUtils::encryptText(const QString& text, QByteArrayView key) {
    return encryptToBase64(text.toUtf8(), key);
}

std::optional<QByteArray> CryptoUtils::decrypt(QByteArrayView cipher, QByteArrayView key) {
    if (key.isEmpty()) {
        log(QStringLiteral("Warning: Attempted to decrypt with empty key"));
        return std::nullopt;
    }
    if (cipher.isEmpty()) {
        log(QStringLiteral("Warning: Attempted to decrypt empty data array"));
        return std::nullopt;
    }
    std::int64_t code = 0;
    auto plain = run(
        cipher.size() + 1,
        [&](std::span<std::uint8_t> out) { return NativeCrypto::decrypt(bytes(cipher), bytes(key), out); }, &code);
    if (!plain)
        log(QStringLiteral("Decryption failed with result code: %1 (%2 bytes of data, key of %3 bytes)")
                .arg(code)
                .arg(cipher.size())
                .arg(key.size()));
    return plain;
}

std::optional<QByteArray> CryptoUtils::decryptBase64(const QString& base64, QByteArrayView key) {
    if (base64.isEmpty()) {
        log(QStringLiteral("Warning: Attempted to decrypt empty string data"));
        return std::nullopt;
    }
    const auto cipher = fromBase64(base64);
    if (!cipher) {
        log(QStringLiteral("Warning: Failed to decode base64 data (%1 characters)").arg(base64.size()));
        return std::nullopt;
    }
    return decrypt(*cipher, key);
}

std::optional<QString> CryptoUtils::decryptText(const QString& base64, QByteArrayView key) {
    const auto plain = decryptBase64(base64, key);
    if (!plain)
        return std::nullopt;
    return decodeDecryptedBytes(*plain);
}

std::optional<QByteArray> CryptoUtils::encryptAsymmetric(QByteArrayView plain, QByteArrayView publicKey) {
    const auto size = NativeCrypto::encryptAsymmetricSize(static_cast<std::uint64_t>(plain.size()));
    return run(size, [&](std::span<std::uint8_t> out) {
        return NativeCrypto::encryptAsymmetric(bytes(plain), bytes(publicKey), out);
    });
}

std::optional<QByteArray> CryptoUtils::decryptAsymmetric(QByteArrayView cipher, QByteArrayView privateKey) {
    if (cipher.isEmpty())
        return std::nullopt;
    return run(cipher.size() + 1, [&](std::span<std::uint8_t> out) {
        return NativeCrypto::decryptAsymmetric(bytes(cipher), bytes(privateKey), out);
    });
}

QString CryptoUtils::KeyPair::toJson() const {
    Json json = Json::object();
    json["publicKey"] =
        removeBase64Padding(QString::fromLatin1(publicKey.toBase64(QByteArray::Base64UrlEncoding))).toStdString();
    json["privateKey"] = privateKey.toBase64(QByteArray::Base64UrlEncoding).toStdString();
    return QString::fromStdString(json.dump());
}

std::optional<CryptoUtils::KeyPair> CryptoUtils::KeyPair::fromJson(const QString& text) {
    const Json json = Json::parse(text.toStdString(), nullptr, false);
    if (!json.is_object() || !json.contains("publicKey") || !json.contains("privateKey") ||
        !json["publicKey"].is_string() || !json["privateKey"].is_string())
        return std::nullopt;
    const auto publicKey = fromBase64(QString::fromStdString(json["publicKey"].get<std::string>()), true);
    const auto privateKey = fromBase64(QString::fromStdString(json["privateKey"].get<std::string>()), true);
    if (!publicKey || !privateKey)
        return std::nullopt;
    return KeyPair{*publicKey, *privateKey};
}

int CryptoUtils::keyPairKeySize() {
    return NativeCrypto::generateKeyPairSize();
}

std::optional<CryptoUtils::KeyPair> CryptoUtils::generateKeyPair() {
    const int size = keyPairKeySize();
    KeyPair pair{QByteArray(size, '\0'), QByteArray(size, '\0')};
    if (NativeCrypto::generateKeyPair(bytes(pair.privateKey), bytes(pair.publicKey)) != 0)
        return std::nullopt;
    return pair;
}

QString CryptoUtils::generateKeyPairJson() {
    const auto pair = generateKeyPair();
    return pair ? pair->toJson() : QStringLiteral("{}");
}

QByteArray CryptoUtils::getArgon2Params() {
    return run(NativeCrypto::defaultArgon2ParametersSize(),
               [](std::span<std::uint8_t> out) { return NativeCrypto::defaultArgon2Parameters(out); })
        .value_or(QByteArray());
}

std::optional<QByteArray> CryptoUtils::deriveKeyArgon2(QByteArrayView password, QByteArrayView parameters) {
    QByteArray out(NativeCrypto::kDerivedKeySize, '\0');
    if (NativeCrypto::deriveKeyArgon2(bytes(password), bytes(parameters), bytes(out)) < 0)
        return std::nullopt;
    return out;
}

QFuture<std::optional<QByteArray>> CryptoUtils::deriveKeyArgon2Async(QByteArray password, QByteArray parameters) {
    return QtConcurrent::run([password = std::move(password), parameters = std::move(parameters)] {
        return deriveKeyArgon2(password, parameters);
    });
}

CryptoUtils::PasswordHashCost CryptoUtils::PasswordHashCost::interactive() {
    return {crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE};
}

CryptoUtils::PasswordHashCost CryptoUtils::PasswordHashCost::cheapest() {
    return {crypto_pwhash_OPSLIMIT_MIN, crypto_pwhash_MEMLIMIT_MIN};
}

std::optional<QString> CryptoUtils::hashPassword(const QString& password, PasswordHashCost cost) {
    if (sodium_init() < 0)
        return std::nullopt;
    QByteArray bytes = password.toUtf8();
    char verifier[crypto_pwhash_STRBYTES] = {};
    const int result = crypto_pwhash_str_alg(verifier, bytes.constData(), static_cast<unsigned long long>(bytes.size()),
                                             cost.opsLimit, cost.memLimit, crypto_pwhash_ALG_ARGON2ID13);
    sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    if (result != 0)
        return std::nullopt;
    return QString::fromLatin1(verifier);
}

bool CryptoUtils::verifyPassword(const QString& verifier, const QString& password) {
    if (!isPasswordVerifier(verifier) || sodium_init() < 0)
        return false;
    const QByteArray text = verifier.toLatin1();
    if (text.size() >= crypto_pwhash_STRBYTES)
        return false;
    char stored[crypto_pwhash_STRBYTES] = {};
    std::memcpy(stored, text.constData(), static_cast<std::size_t>(text.size()));
    QByteArray bytes = password.toUtf8();
    const bool ok =
        crypto_pwhash_str_verify(stored, bytes.constData(), static_cast<unsigned long long>(bytes.size())) == 0;
    sodium_memzero(bytes.data(), static_cast<std::size_t>(bytes.size()));
    return ok;
}

bool CryptoUtils::isPasswordVerifier(const QString& text) {
    return text.startsWith(QLatin1String("$argon2id$")) || text.startsWith(QLatin1String("$argon2i$"));
}

std::optional<QString> CryptoUtils::decryptPasswordValue(const QString& document, const QString& passwordKeyBase64,
                                                         const QString& sensitiveKeyBase64) {
    if (document.isNull() || passwordKeyBase64.isNull() || sensitiveKeyBase64.isNull())
        return std::nullopt;
    const auto secret = StoredSecret::parse(document);
    if (!secret)
        return std::nullopt;
    // The password key is the one to use; only a key text that is not base64 at all sends us to the other.
    auto key = fromBase64(passwordKeyBase64);
    if (!key)
        key = fromBase64(sensitiveKeyBase64);
    if (!key)
        return std::nullopt;
    return decryptText(secret->data, *key);
}

std::optional<QString> CryptoUtils::decryptOfflineSensitive(const QString& value, const QString& passwordKeyBase64,
                                                            const QString& sensitiveKeyBase64) {
    const auto secret = StoredSecret::parse(value);
    if (!secret)
        return value;
    const QString& keyText = secret->type == StoredSecret::kPasswordKey ? passwordKeyBase64 : sensitiveKeyBase64;
    if (keyText.isEmpty())
        return QString();
    const auto key = fromBase64(keyText);
    if (!key)
        return std::nullopt;
    return decryptText(secret->data, *key);
}

QString CryptoUtils::removeBase64Padding(QString text) {
    return text.remove(QLatin1Char('='));
}

QString CryptoUtils::decodeDecryptedBytes(const QByteArray& data) {
    return QString::fromUtf8(data);
}

std::optional<QByteArray> CryptoUtils::fromBase64(const QString& text, bool urlSafe) {
    if (text.isEmpty())
        return QByteArray();
    for (const QChar c : text) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
    }
    const auto options = (urlSafe ? QByteArray::Base64UrlEncoding : QByteArray::Base64Encoding) |
                         QByteArray::AbortOnBase64DecodingErrors;
    auto result = QByteArray::fromBase64Encoding(text.toLatin1(), options);
    if (!result)
        return std::nullopt;
    return std::move(*result);
}

}  // namespace tessary
