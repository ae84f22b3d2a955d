#include "core/crypto/Argon2Parameters.h"
#include "core/crypto/CryptoUtils.h"
#include "core/crypto/NativeCrypto.h"
#include "core/crypto/StoredSecret.h"

#include "support/Await.h"

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <vector>

using tessary::Argon2Parameters;
using tessary::CryptoUtils;
using tessary::NativeCrypto;
using tessary::StoredSecret;

namespace {

// Cheapest parameters libsodium accepts, so derivation tests stay fast.
QByteArray cheapParameters(std::uint8_t saltByte = 7) {
    Argon2Parameters parameters;
    parameters.iterations = 1;
    parameters.memoryKiB = 8;
    parameters.salt.fill(saltByte);
    const auto encoded = parameters.encode();
    return QByteArray(reinterpret_cast<const char*>(encoded.data()), static_cast<qsizetype>(encoded.size()));
}

std::vector<QString>& capturedLog() {
    static std::vector<QString> lines;
    return lines;
}

class CryptoUtilsTest : public testing::Test {
protected:
    void SetUp() override {
        capturedLog().clear();
        CryptoUtils::setLogSink([](const QString& line) { capturedLog().push_back(line); });
    }
    void TearDown() override { CryptoUtils::setLogSink(nullptr); }

    const QByteArray key = CryptoUtils::generateKey(32);
};

TEST_F(CryptoUtilsTest, SymmetricRoundTripsAndSizes) {
    struct Case {
        const char* name;
        QByteArray plain;
    };
    const Case cases[] = {
        {"empty", QByteArray()},
        {"one byte", QByteArray("x")},
        {"key sized", CryptoUtils::generateKey(32)},
        {"binary with zeros", QByteArray("\0\1\2\0\xff", 5)},
        {"entry sized", QByteArray(4096, 'e')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto cipher = CryptoUtils::encrypt(c.plain, key);
        ASSERT_TRUE(cipher);
        EXPECT_EQ(cipher->size(), c.plain.size() + 48);
        EXPECT_EQ(cipher->left(8), QByteArray(reinterpret_cast<const char*>(NativeCrypto::kSymmetricHeader), 8));
        const auto plain = CryptoUtils::decrypt(*cipher, key);
        ASSERT_TRUE(plain);
        EXPECT_TRUE(*plain == c.plain);
    }
    EXPECT_TRUE(capturedLog().empty());
}

TEST_F(CryptoUtilsTest, ThirtyTwoByteKeyEncryptsToEightyBytesWithFreshNonce) {
    const QByteArray secret = CryptoUtils::generateKey(32);
    const auto first = CryptoUtils::encrypt(secret, key);
    const auto second = CryptoUtils::encrypt(secret, key);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 80);
    EXPECT_EQ(first->left(8), second->left(8));
    EXPECT_NE(first->mid(8, 24), second->mid(8, 24));
}

TEST_F(CryptoUtilsTest, DecryptionFailuresAreReportedWithoutData) {
    const QByteArray secretText = "correct horse battery staple";
    const auto cipher = *CryptoUtils::encrypt(secretText, key);
    QByteArray tampered = cipher;
    tampered[20] = static_cast<char>(tampered[20] ^ 1);
    QByteArray badHeader = cipher;
    badHeader[0] = 'X';
    struct Case {
        const char* name;
        QByteArray cipher;
        QByteArray key;
    };
    const Case cases[] = {
        {"wrong key", cipher, CryptoUtils::generateKey(32)},
        {"short key", cipher, key.left(16)},
        {"tampered", tampered, key},
        {"bad header", badHeader, key},
        {"truncated", cipher.left(47), key},
        {"empty key", cipher, QByteArray()},
        {"empty data", QByteArray(), key},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        capturedLog().clear();
        EXPECT_FALSE(CryptoUtils::decrypt(c.cipher, c.key));
        ASSERT_EQ(capturedLog().size(), 1u);
        EXPECT_FALSE(capturedLog().front().contains(QStringLiteral("horse")));
    }
}

TEST_F(CryptoUtilsTest, TextsAreUtf8AndBase64ByName) {
    // An eight-character text that happens to be valid base64 is still encrypted as its own UTF-8 bytes.
    const QString looksLikeBase64 = QStringLiteral("abcd1234");
    const auto cipher = CryptoUtils::encryptText(looksLikeBase64, key);
    ASSERT_TRUE(cipher);
    EXPECT_EQ(CryptoUtils::decryptText(*cipher, key), looksLikeBase64);
    EXPECT_EQ(CryptoUtils::fromBase64(*cipher)->size(), 8 + 48);

    const QString accented = QStringLiteral("pässwörd ✓");
    EXPECT_EQ(CryptoUtils::decryptText(*CryptoUtils::encryptText(accented, key), key), accented);

    capturedLog().clear();
    EXPECT_FALSE(CryptoUtils::decryptText(QStringLiteral("not base64 at all!"), key));
    ASSERT_EQ(capturedLog().size(), 1u);
    EXPECT_FALSE(capturedLog().front().contains(QStringLiteral("not base64")));
    EXPECT_FALSE(CryptoUtils::decryptText(QString(), key));
}

TEST_F(CryptoUtilsTest, KeyPairsHaveOneLengthAndSealedBoxesRoundTrip) {
    const auto pair = CryptoUtils::generateKeyPair();
    ASSERT_TRUE(pair);
    EXPECT_EQ(pair->publicKey.size(), CryptoUtils::keyPairKeySize());
    EXPECT_EQ(pair->privateKey.size(), CryptoUtils::keyPairKeySize());

    const QByteArray companyKey = CryptoUtils::generateKey(32);
    const auto sealed = CryptoUtils::encryptAsymmetric(companyKey, pair->publicKey);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(sealed->size(), companyKey.size() + static_cast<qsizetype>(NativeCrypto::kSealOverhead));
    EXPECT_EQ(CryptoUtils::decryptAsymmetric(*sealed, pair->privateKey), companyKey);

    const auto other = CryptoUtils::generateKeyPair();
    EXPECT_FALSE(CryptoUtils::decryptAsymmetric(*sealed, other->privateKey));
    EXPECT_FALSE(CryptoUtils::decryptAsymmetric(*CryptoUtils::encrypt(companyKey, key), pair->privateKey));
    EXPECT_FALSE(CryptoUtils::encryptAsymmetric(companyKey, pair->publicKey.left(10)));
}

TEST_F(CryptoUtilsTest, KeyPairJsonKeepsPaddingOnlyOnThePrivateKey) {
    const auto pair = *CryptoUtils::generateKeyPair();
    const QString json = pair.toJson();
    const auto back = CryptoUtils::KeyPair::fromJson(json);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->publicKey, pair.publicKey);
    EXPECT_EQ(back->privateKey, pair.privateKey);
    // 32 bytes: 43 characters without padding, 44 with one "=".
    EXPECT_TRUE(json.contains(
        QStringLiteral("\"publicKey\":\"") +
        QString::fromLatin1(pair.publicKey.toBase64(QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals)) +
        QStringLiteral("\"")));
    EXPECT_TRUE(json.contains(QString::fromLatin1(pair.privateKey.toBase64(QByteArray::Base64UrlEncoding))));
    EXPECT_TRUE(json.startsWith(QStringLiteral("{\"publicKey\"")));
    EXPECT_FALSE(CryptoUtils::KeyPair::fromJson(QStringLiteral("{}")));
}

TEST_F(CryptoUtilsTest, Argon2IsDeterministicForFixedParameters) {
    const QByteArray parameters = cheapParameters();
    const auto first = CryptoUtils::deriveKeyArgon2("passphrase", parameters);
    const auto second = CryptoUtils::deriveKeyArgon2("passphrase", parameters);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->size(), 32);
    EXPECT_EQ(*first, *second);
    EXPECT_NE(*first, *CryptoUtils::deriveKeyArgon2("Passphrase", parameters));
    EXPECT_NE(*first, *CryptoUtils::deriveKeyArgon2("passphrase", cheapParameters(8)));
    EXPECT_EQ(*first, **tessary::test::await(CryptoUtils::deriveKeyArgon2Async("passphrase", parameters)));
}

TEST_F(CryptoUtilsTest, Argon2RejectsMalformedOrExcessiveParameters) {
    QByteArray tooMuchMemory = cheapParameters();
    tooMuchMemory[9] = static_cast<char>(0x7f);  // memory KiB high byte
    QByteArray badVersion = cheapParameters();
    badVersion[0] = 9;
    const QByteArray cases[] = {QByteArray(), cheapParameters().left(20), tooMuchMemory, badVersion};
    for (const auto& parameters : cases)
        EXPECT_FALSE(CryptoUtils::deriveKeyArgon2("passphrase", parameters));
}

TEST_F(CryptoUtilsTest, DefaultArgon2ParametersCarryAFreshSalt) {
    const QByteArray first = CryptoUtils::getArgon2Params();
    const QByteArray second = CryptoUtils::getArgon2Params();
    ASSERT_EQ(first.size(), static_cast<qsizetype>(Argon2Parameters::kEncodedSize));
    EXPECT_EQ(first.left(10), second.left(10));
    EXPECT_NE(first, second);
    const auto decoded = Argon2Parameters::decode(
        {reinterpret_cast<const std::uint8_t*>(first.data()), static_cast<std::size_t>(first.size())});
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->iterations, Argon2Parameters::kDefaultIterations);
    EXPECT_EQ(decoded->memoryKiB, Argon2Parameters::kDefaultMemoryKiB);
}

TEST_F(CryptoUtilsTest, StoredSecretsChooseTheirKey) {
    const QByteArray passwordKey = CryptoUtils::generateKey(32);
    const QByteArray sensitiveKey = CryptoUtils::generateKey(32);
    const QString passwordKeyText = QString::fromLatin1(passwordKey.toBase64());
    const QString sensitiveKeyText = QString::fromLatin1(sensitiveKey.toBase64());
    const auto doc = [](const QByteArray& k, int type) {
        return StoredSecret{*CryptoUtils::encryptText(QStringLiteral("s3cret"), k), type}.toJson();
    };
    struct Case {
        const char* name;
        QString value;
        QString passwordKey;
        QString sensitiveKey;
        std::optional<QString> expected;
    };
    const Case cases[] = {
        {"type 1 uses the password key", doc(passwordKey, 1), passwordKeyText, sensitiveKeyText, "s3cret"},
        {"type 0 uses the sensitive key", doc(sensitiveKey, 0), passwordKeyText, sensitiveKeyText, "s3cret"},
        {"type 5 uses the sensitive key", doc(sensitiveKey, 5), passwordKeyText, sensitiveKeyText, "s3cret"},
        {"plain value unchanged", "plain value", passwordKeyText, sensitiveKeyText, "plain value"},
        {"missing key gives empty", doc(passwordKey, 1), QString(), sensitiveKeyText, QString()},
        {"wrong key fails", doc(sensitiveKey, 1), passwordKeyText, sensitiveKeyText, std::nullopt},
        {"key not base64 fails", doc(passwordKey, 1), "not base64!", sensitiveKeyText, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CryptoUtils::decryptOfflineSensitive(c.value, c.passwordKey, c.sensitiveKey), c.expected);
    }
}

TEST_F(CryptoUtilsTest, PasswordValueFallsBackOnlyForANonBase64PasswordKey) {
    const QByteArray passwordKey = CryptoUtils::generateKey(32);
    const QByteArray sensitiveKey = CryptoUtils::generateKey(32);
    const QString bySensitive = StoredSecret{*CryptoUtils::encryptText(QStringLiteral("pw"), sensitiveKey), 1}.toJson();
    const QString passwordKeyText = QString::fromLatin1(passwordKey.toBase64());
    const QString sensitiveKeyText = QString::fromLatin1(sensitiveKey.toBase64());
    EXPECT_FALSE(CryptoUtils::decryptPasswordValue(bySensitive, passwordKeyText, sensitiveKeyText));
    EXPECT_EQ(CryptoUtils::decryptPasswordValue(bySensitive, QStringLiteral("***"), sensitiveKeyText), "pw");
    EXPECT_FALSE(CryptoUtils::decryptPasswordValue(QStringLiteral("{}"), passwordKeyText, sensitiveKeyText));
    EXPECT_FALSE(CryptoUtils::decryptPasswordValue(bySensitive, QString(), sensitiveKeyText));
}

TEST_F(CryptoUtilsTest, ArbitraryBytesNeverDecrypt) {
    const QByteArray privateKey = CryptoUtils::generateKeyPair()->privateKey;
    for (int length = 0; length < 200; length += 7) {
        QByteArray garbage = CryptoUtils::generateKey(length);
        if (length >= 8)  // also with a valid header, so the cipher itself must reject it
            garbage.replace(0, 8, QByteArray(reinterpret_cast<const char*>(NativeCrypto::kSymmetricHeader), 8));
        EXPECT_FALSE(CryptoUtils::decrypt(garbage, key)) << length;
        EXPECT_FALSE(CryptoUtils::decryptAsymmetric(garbage, privateKey)) << length;
        EXPECT_FALSE(CryptoUtils::deriveKeyArgon2("p", garbage)) << length;
    }
}

TEST_F(CryptoUtilsTest, ConcurrentCallsFromManyThreads) {
    std::atomic<int> failures{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back(QThread::create([&] {
            for (int i = 0; i < 200; ++i) {
                const QByteArray localKey = CryptoUtils::generateKey(32);
                const QByteArray plain = CryptoUtils::generateKey(64 + i);
                const auto cipher = CryptoUtils::encrypt(plain, localKey);
                if (!cipher || CryptoUtils::decrypt(*cipher, localKey) != plain)
                    ++failures;
            }
        }));
        threads.back()->start();
    }
    for (auto& thread : threads)
        thread->wait();
    EXPECT_EQ(failures.load(), 0);
}

}  // namespace

namespace {

TEST(PasswordVerifier, ChecksWithoutHoldingThePassword) {
    const QString password = QStringLiteral("Gr\u00fcn-\u00e9t\u00e9-") + QString::fromUcs4(U"\U0001F511");
    const auto verifier = CryptoUtils::hashPassword(password, CryptoUtils::PasswordHashCost::cheapest());
    ASSERT_TRUE(verifier);
    EXPECT_TRUE(CryptoUtils::isPasswordVerifier(*verifier));
    EXPECT_FALSE(verifier->contains(password));
    // A new salt each time: two verifiers of one password differ and both check.
    const auto second = CryptoUtils::hashPassword(password, CryptoUtils::PasswordHashCost::cheapest());
    EXPECT_NE(*verifier, *second);
    struct Case {
        const char* name;
        QString verifier;
        QString typed;
        bool accepted;
    };
    const Case cases[] = {
        {"right", *verifier, password, true},
        {"second verifier", *second, password, true},
        {"case differs", *verifier, password.toUpper(), false},
        {"one character short", *verifier, password.chopped(2), false},
        {"empty", *verifier, QString(), false},
        {"plain text is no verifier", password, password, false},
        {"damaged verifier", verifier->chopped(4), password, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CryptoUtils::verifyPassword(c.verifier, c.typed), c.accepted) << c.name;
}

}  // namespace
