#include "../business/ServiceFixture.h"

#include "core/crypto/Argon2Parameters.h"
#include "core/i18n/Translate.h"
#include "core/net/TokenHelper.h"
#include "core/services/business/QuorvaneSendService.h"
#include "support/Await.h"
#include "support/business/SendStandIn.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

using namespace tessary;
using namespace tessary::test;
using services::QuorvaneSendService;
using Kind = QuorvaneSendService::PayloadKind;

namespace {

// Cheap derivation parameters: the tests check the wiring, not the cost.
QByteArray cheapParameters() {
    Argon2Parameters parameters = Argon2Parameters::defaults();
    parameters.iterations = 1;
    parameters.memoryKiB = 64;
    const auto bytes = parameters.encode();
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size()));
}

std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

QString text(const Json& value) {
    return QString::fromStdString(value.get<std::string>());
}

struct SendFixture : ServiceFixture {
    SendFixture() : service(context, send.address()) {}

    QString writeFile(const QString& name, qsizetype size) {
        const QString path = folder.filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly))
            return {};
        QByteArray content(size, '\0');
        for (qsizetype i = 0; i < size; ++i)
            content[i] = static_cast<char>(i % 251);
        file.write(content);
        return path;
    }

    static models::QuorvaneSendEmailModel model(const QString& content) {
        models::QuorvaneSendEmailModel m;
        m.content = content;
        m.sender = QStringLiteral("Ada");
        return m;
    }

    SendStandIn send;
    QTemporaryDir folder;
    QuorvaneSendService service;
};

// Decrypts a piece that lost its header, as the receiver does.
std::optional<QByteArray> openPiece(const QByteArray& piece, const QByteArray& header, const QByteArray& key) {
    return CryptoUtils::decrypt(QByteArray(header + piece), key);
}

}  // namespace

TEST(SecureSend, PayloadMembersComeInTheOrderOfTheirKind) {
    QuorvaneSendService::PayloadParts parts;
    parts.encryptedContent = QStringLiteral("c");
    struct Case {
        Kind kind;
        std::vector<std::string> keys;
        const char* type;
    };
    const Case cases[] = {
        {Kind::Link, {"encryptedContent", "type", "expiration", "fileInfo", "options", "sender"}, "Link"},
        {Kind::LinkWithPassphrase,
         {"encryptedContent", "passphraseDerivationParams", "type", "expiration", "fileInfo", "options", "sender"},
         "Link"},
        {Kind::Email,
         {"encryptedContent", "recipient", "sender", "type", "fileInfo", "options", "expiration"},
         "Email"},
        {Kind::EmailWithPassphrase,
         {"encryptedContent", "passphraseDerivationParams", "recipient", "sender", "type", "fileInfo", "options",
          "expiration"},
         "Email"},
    };
    for (const Case& c : cases) {
        const Json body = QuorvaneSendService::payloadBody(c.kind, parts);
        EXPECT_EQ(keysOf(body), c.keys);
        EXPECT_EQ(body["type"], c.type);
        EXPECT_EQ(body["expiration"], 86400);
        EXPECT_EQ(body["fileInfo"], nullptr);
        EXPECT_EQ(keysOf(body["options"]), (std::vector<std::string>{"canDeleteNow", "viewLimit"}));
    }
}

TEST(SecureSend, ALinkWithoutPassphraseCarriesItsKeyInTheLinkOnly) {
    SendFixture f;
    schema::PayloadOptions options;
    options.canDeleteNow = true;
    const auto outcome =
        await(f.service.sendPasswordViaLinkNoPassphrase(SendFixture::model(QStringLiteral("pässwörd")), {}, options));
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->payloadId, QStringLiteral("payload-1"));
    ASSERT_TRUE((*outcome)->linkKey);
    EXPECT_EQ((*outcome)->linkKey->size(), 86);
    ASSERT_EQ(f.send.payloads.size(), 1);
    const Json& body = f.send.payloads[0];
    EXPECT_EQ(body["fileInfo"], nullptr);
    EXPECT_EQ(body["expiration"], 86400);
    EXPECT_EQ(body["sender"], "Ada");
    EXPECT_EQ(body["options"]["canDeleteNow"], true);
    EXPECT_FALSE(text(body["encryptedContent"]).contains(QLatin1Char('=')));
    EXPECT_FALSE(body.dump().find((*outcome)->linkKey->toStdString()) != std::string::npos);

    const QByteArray key = *QuorvaneSendService::fromBase64Url(*(*outcome)->linkKey);
    EXPECT_EQ(key.size(), 64);
    const auto cipher = QuorvaneSendService::fromBase64Url(text(body["encryptedContent"]));
    ASSERT_TRUE(cipher);
    EXPECT_EQ(CryptoUtils::decrypt(*cipher, QuorvaneSendService::cipherKey(key)), QString("pässwörd").toUtf8());
    EXPECT_TRUE(f.send.requests().last().header("Authorization").startsWith("Bearer "));
}

TEST(SecureSend, ALinkWithAFileDescribesItEncrypted) {
    SendFixture f;
    const QString path = f.writeFile(QStringLiteral("report.pdf"), 3000);
    auto model = SendFixture::model(QStringLiteral("see file"));
    model.expiration = 3600;
    const auto outcome = await(f.service.sendPasswordViaLinkNoPassphrase(model, path, {}));
    ASSERT_TRUE(outcome && *outcome && (*outcome)->linkKey);
    const Json& info = f.send.payloads[0]["fileInfo"];
    EXPECT_EQ(info["size"], 3000);
    EXPECT_EQ(f.send.payloads[0]["expiration"], 3600);
    const QByteArray key = QuorvaneSendService::cipherKey(*QuorvaneSendService::fromBase64Url(*(*outcome)->linkKey));
    EXPECT_EQ(CryptoUtils::decrypt(*QuorvaneSendService::fromBase64Url(text(info["name"])), key), "report.pdf");

    // The file follows under the same payload, piece by piece under the same key.
    const auto uploaded = await(f.service.sendPayloadFile(path, *(*outcome)->payloadId,
                                                          *QuorvaneSendService::fromBase64Url(*(*outcome)->linkKey)));
    ASSERT_TRUE(uploaded);
    EXPECT_TRUE(uploaded->result);
    const QByteArray body = f.send.files.value(*(*outcome)->payloadId);
    ASSERT_EQ(body.size(), (1024 + 48) + (1024 + 40) + (952 + 40));
    const QByteArray header = body.left(8);
    EXPECT_EQ(CryptoUtils::decrypt(body.left(1072), key)->size(), 1024);
    EXPECT_EQ(openPiece(body.mid(1072, 1064), header, key)->size(), 1024);
    EXPECT_EQ(openPiece(body.mid(2136), header, key)->size(), 952);
    const auto request = f.send.requests().last();
    EXPECT_EQ(request.header("Content-Type"), "application/octet-stream");
    EXPECT_EQ(request.header("Authorization"), "Bearer " + f.world.accessToken().toUtf8());
}

TEST(SecureSend, ALinkWithPassphraseSendsTheDerivationParameters) {
    SendFixture f;
    auto model = SendFixture::model(QStringLiteral("c2VjcmV0"));  // reads as base64, still sent as its text
    model.passphrase = QStringLiteral("correct hörse");
    const QByteArray parameters = cheapParameters();
    const auto outcome = await(f.service.sendPasswordViaLink(model, parameters, std::nullopt, {}));
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->payloadId, QStringLiteral("payload-1"));
    EXPECT_FALSE((*outcome)->linkKey);
    const Json& body = f.send.payloads[0];
    EXPECT_EQ(keysOf(body)[1], "passphraseDerivationParams");
    EXPECT_EQ(QuorvaneSendService::fromBase64Url(text(body["passphraseDerivationParams"])), parameters);
    const auto key = CryptoUtils::deriveKeyArgon2(QString("correct hörse").toUtf8(), parameters);
    ASSERT_TRUE(key);
    EXPECT_EQ(CryptoUtils::decrypt(*QuorvaneSendService::fromBase64Url(text(body["encryptedContent"])), *key),
              "c2VjcmV0");
    EXPECT_EQ(body.dump().find("hörse"), std::string::npos);
}

TEST(SecureSend, RefusedAndIncompletePayloadAnswers) {
    SendFixture f;
    f.send.payloadStatus = 500;
    auto model = SendFixture::model(QStringLiteral("x"));
    model.passphrase = QStringLiteral("p");
    const auto refused = await(f.service.sendPasswordViaLink(model, cheapParameters(), std::nullopt, {}));
    ASSERT_TRUE(refused && *refused);
    EXPECT_FALSE((*refused)->payloadId);
    ASSERT_TRUE((*refused)->failure);
    EXPECT_TRUE((*refused)->failure->startsWith(QStringLiteral("500, ")));
    EXPECT_TRUE((*refused)->failure->endsWith(QStringLiteral(", refused")));
    const auto plain = await(f.service.sendPasswordViaLinkNoPassphrase(model, {}, {}));
    ASSERT_TRUE(plain && *plain);
    EXPECT_EQ(**plain, services::SendOutcome{});

    f.send.payloadStatus = 200;
    f.send.answerWithoutId = true;
    EXPECT_FALSE(*await(f.service.sendPasswordViaLinkNoPassphrase(model, {}, {})));
    const auto badParameters = await(f.service.sendPasswordViaLink(model, "bad", std::nullopt, {}));
    ASSERT_TRUE(badParameters && *badParameters);
    EXPECT_TRUE((*badParameters)->failure);
}

TEST(SecureSend, AnEmailWithoutPassphraseIsSealedToTheRecipient) {
    SendFixture f;
    const auto pair = *CryptoUtils::generateKeyPair();
    const QString user = QStringLiteral("ada+lab@example.test");
    f.send.recipients[user] = QuorvaneSendService::base64Url(pair.publicKey);
    const QString path = f.writeFile(QStringLiteral("naïve.txt"), 10);
    const auto outcome =
        await(f.service.sendPasswordViaEmailNoPassphrase(SendFixture::model(QStringLiteral("clé")), user, path, {}));
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->payloadId, QStringLiteral("payload-1"));
    EXPECT_EQ((*outcome)->publicKey, pair.publicKey);
    const Json& body = f.send.payloads[0];
    EXPECT_EQ(keysOf(body), (std::vector<std::string>{"encryptedContent", "recipient", "sender", "type", "fileInfo",
                                                      "options", "expiration"}));
    EXPECT_EQ(body["recipient"], user.toStdString());
    EXPECT_EQ(CryptoUtils::decryptAsymmetric(*QuorvaneSendService::fromBase64Url(text(body["encryptedContent"])),
                                             pair.privateKey),
              QString("clé").toUtf8());
    EXPECT_EQ(CryptoUtils::decryptAsymmetric(*QuorvaneSendService::fromBase64Url(text(body["fileInfo"]["name"])),
                                             pair.privateKey),
              QString("naïve.txt").toUtf8());
    EXPECT_EQ(body["fileInfo"]["size"], 10);
}

TEST(SecureSend, AnUnknownRecipientStopsTheEmailBeforeAnythingIsPosted) {
    SendFixture f;
    const auto answer = await(f.service.getRecipient(QStringLiteral("nobody@example.test")));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->failure, QStringLiteral("404, Not Found"));
    const auto outcome = await(f.service.sendPasswordViaEmailNoPassphrase(
        SendFixture::model(QStringLiteral("x")), QStringLiteral("nobody@example.test"), {}, {}));
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->failure, QStringLiteral("404, Not Found"));
    EXPECT_TRUE(f.send.payloads.isEmpty());
}

TEST(SecureSend, AnEmailWithPassphraseIsPostedAsTheCallerEncryptedIt) {
    SendFixture f;
    auto model = SendFixture::model(QStringLiteral("already-encrypted"));
    model.passphrase = QStringLiteral("params");
    const auto outcome = await(f.service.sendPasswordViaEmail(model, QStringLiteral("bob"), std::nullopt, {}));
    ASSERT_TRUE(outcome && *outcome);
    EXPECT_EQ((*outcome)->payloadId, QStringLiteral("payload-1"));
    const Json& body = f.send.payloads[0];
    EXPECT_EQ(body["encryptedContent"], "already-encrypted");
    EXPECT_EQ(body["passphraseDerivationParams"], "params");
    EXPECT_EQ(keysOf(body).back(), "expiration");
}

TEST(SecureSend, FileSizeLimitsDependOnASignedInSpace) {
    SendFixture f;
    const QString exact = f.writeFile(QStringLiteral("exact.bin"), 1024 * 1024);
    const QString over = f.writeFile(QStringLiteral("over.bin"), 1024 * 1024 + 1);
    const QByteArray key = CryptoUtils::generateKey(32);

    EXPECT_TRUE(await(f.service.sendPayloadFile(over, QStringLiteral("p1"), key))->result);  // signed in: 30 MiB
    ASSERT_TRUE(await(f.world.tokens->deleteTokens(f.world.space.id, ApplicationType::PasswordKestrin)));
    const auto refused = await(f.service.sendPayloadFile(over, QStringLiteral("p2"), key));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->result);
    EXPECT_EQ(refused->reason, translate(QStringLiteral("TheFileMustBeSmallerThanXmb"), QStringList{"1"}));
    EXPECT_FALSE(f.send.files.contains(QStringLiteral("p2")));
    const auto accepted = await(f.service.sendPayloadFile(exact, QStringLiteral("p3"), key));
    ASSERT_TRUE(accepted);
    EXPECT_TRUE(accepted->result);
    EXPECT_TRUE(f.send.requests().last().header("Authorization").isEmpty());

    EXPECT_FALSE(await(f.service.sendPayloadFile(std::nullopt, QStringLiteral("p4"), key))->result);
    EXPECT_FALSE(await(f.service.sendPayloadFile(exact, QStringLiteral("p4"), QByteArray()))->result);
    const auto missing =
        await(f.service.sendPayloadFile(f.folder.filePath(QStringLiteral("gone.bin")), QStringLiteral("p4"), key));
    ASSERT_TRUE(missing);
    EXPECT_FALSE(missing->result);
    EXPECT_FALSE(missing->reason);
    EXPECT_FALSE(f.send.files.contains(QStringLiteral("p4")));
}

TEST(SecureSend, UploadFailuresAreReported) {
    SendFixture f;
    const QString path = f.writeFile(QStringLiteral("a.bin"), 100);
    f.send.on("POST", QStringLiteral("/api/send/payload/([^/]+)/file"),
              [](const StandInRequest&) { return StandInReply::withStatus(413); });
    const auto refused = await(f.service.sendPayloadFile(path, QStringLiteral("p"), CryptoUtils::generateKey(32)));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->reason, QStringLiteral("Error sending data to Send. Code: 413"));

    QuorvaneSendService unreachable(f.context, QStringLiteral("https://127.0.0.1:1"));
    const auto failed = await(unreachable.sendPayloadFile(path, QStringLiteral("p"), CryptoUtils::generateKey(32)));
    ASSERT_TRUE(failed);
    EXPECT_FALSE(failed->result);
    EXPECT_TRUE(failed->reason->startsWith(QStringLiteral("Error sending data to Send. Error: ")));
}

TEST(SecureSend, EncryptedPiecesKeepOnlyTheFirstHeader) {
    const QList<QByteArray> pieces = {QByteArray(1024, 'a'), QByteArray(1024, 'b'), QByteArray(5, 'c')};
    const QByteArray key = CryptoUtils::generateKey(64);
    const auto stream = QuorvaneSendService::getEncryptionStream(pieces, key, false);
    ASSERT_TRUE(stream);
    ASSERT_EQ(stream->size(), 3);
    const QByteArray header = stream->at(0).left(8);
    const QByteArray cipherKey = QuorvaneSendService::cipherKey(key);
    EXPECT_EQ(CryptoUtils::decrypt(stream->at(0), cipherKey), pieces[0]);
    EXPECT_EQ(openPiece(stream->at(1), header, cipherKey), pieces[1]);
    EXPECT_EQ(openPiece(stream->at(2), header, cipherKey), pieces[2]);

    const auto pair = *CryptoUtils::generateKeyPair();
    const auto sealed =
        QuorvaneSendService::getEncryptionStream({pieces[2], QByteArray(), pieces[2]}, pair.publicKey, true);
    ASSERT_TRUE(sealed);
    EXPECT_EQ(CryptoUtils::decryptAsymmetric(sealed->at(0), pair.privateKey), pieces[2]);
    EXPECT_TRUE(sealed->at(1).isEmpty());
    EXPECT_EQ(CryptoUtils::decryptAsymmetric(QByteArray(sealed->at(0).left(8) + sealed->at(2)), pair.privateKey),
              pieces[2]);

    EXPECT_FALSE(QuorvaneSendService::getEncryptionStream(pieces, QByteArray("short"), true));
}

TEST(SecureSend, SendActivityIsRecordedOnTheInstance) {
    SendFixture f;
    QList<QString> paths;
    for (const char* pattern : {"/api/vaults/([^/]+)/entries/([^/]+)/quorvane-send", "/api/messages/quorvane-send"})
        f.world.kestrin.guard("POST", QString::fromLatin1(pattern), [&paths](const StandInRequest& request) {
            paths.append(request.path);
            return StandInReply::withStatus(200);
        });
    models::QuorvaneSendLogs logs;
    logs.senderId = QStringLiteral("user-1");
    logs.shareMethod = 1;
    EXPECT_TRUE(*await(f.service.postQuorvaneSendLogs(QStringLiteral("v"), QStringLiteral("e"), logs)));
    EXPECT_TRUE(*await(f.service.postQuorvaneSendLogs(QStringLiteral("v"), std::nullopt, logs)));
    EXPECT_EQ(paths, (QList<QString>{QStringLiteral("/api/vaults/v/entries/e/quorvane-send"),
                                     QStringLiteral("/api/messages/quorvane-send")}));
    const Json sent = Json::parse(f.world.kestrin.requests().last().body.toStdString());
    EXPECT_EQ(keysOf(sent), (std::vector<std::string>{"senderId", "senderName", "recipientEmail", "recipientName",
                                                      "shareMethod", "vaultId", "entryId"}));
}
