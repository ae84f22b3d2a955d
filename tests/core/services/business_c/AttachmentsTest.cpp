#include "FileFixture.h"
#include "core/crypto/CryptoUtils.h"
#include "core/services/business/AttachmentsServiceV3.h"
#include "core/services/business/EntryCrypto.h"
#include "support/Await.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using models::DecryptedAttachment;
using services::AttachmentsServiceV3;

const QString kVault = QStringLiteral("vault-1");
const QString kEntry = QStringLiteral("entry-1");

struct AttachmentsTest : FileFixture, ::testing::Test {
    AttachmentsTest() : stored(addAttachmentRoutes(world.kestrin)), service(context, seams()) {}

    static DecryptedAttachment draft(const QString& fileName, const QString& password = {}) {
        DecryptedAttachment attachment;
        attachment.attachmentData.filename = fileName;
        attachment.attachmentData.title = fileName;
        if (!password.isNull())
            attachment.attachmentData.safePassword = password;
        auto& metadata = attachment.metadata.ensure();
        metadata.filename = fileName;
        metadata.fileSize = 5;
        metadata.mimeType = QStringLiteral("application/octet-stream");
        metadata.name = fileName;
        metadata.version = 1;
        models::Audit audit;
        audit.createdBy = QStringLiteral("user-1");
        attachment.audit = audit;
        return attachment;
    }

    DecryptedAttachment create(const DecryptedAttachment& attachment, const QByteArray& content = "hello") {
        auto created = await(service.createAttachment(kVault, kEntry, attachment, content));
        EXPECT_TRUE(created && *created);
        return created && *created ? **created : DecryptedAttachment();
    }

    // The item the instance holds, decrypted with the company key.
    Json storedItem(const QString& id) {
        const auto& record = stored->byId[id].record;
        const auto text = CryptoUtils::decryptText(QString::fromStdString(record["data"].get<std::string>()),
                                                   world.kestrin.companyKey);
        EXPECT_TRUE(text.has_value());
        return Json::parse(text.value_or(QString()).toStdString(), nullptr, false);
    }

    QByteArray dataKeyOf(const QString& id) {
        const Json& metadata = stored->byId[id].record["metadata"];
        return CryptoUtils::decryptBase64(QString::fromStdString(metadata["dataKey"].get<std::string>()),
                                          world.kestrin.companyKey)
            .value_or(QByteArray());
    }

    std::shared_ptr<StoredAttachments> stored;
    AttachmentsServiceV3 service;
};

TEST_F(AttachmentsTest, CreateEncryptsTheItemTheFileAndTheKeysOnTheClient) {
    const QString password = QStringLiteral("pässwörd ✓ 密码");
    const auto created = create(draft(QStringLiteral("report.pdf"), password), "file content");

    ASSERT_EQ(stored->uploads.size(), 1);
    const auto& upload = stored->uploads.first();
    EXPECT_EQ(upload.partNames, (QList<QString>{QStringLiteral("json"), QStringLiteral("file")}));
    EXPECT_EQ(upload.fileName, QStringLiteral("report.pdf"));
    EXPECT_TRUE(upload.contentType.startsWith("multipart/form-data; boundary="));
    std::vector<std::string> keys;
    for (auto it = upload.json.begin(); it != upload.json.end(); ++it)
        keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"audit", "data", "id", "isTrusted", "metadata"}));
    EXPECT_TRUE(upload.json["isTrusted"].is_null());
    EXPECT_EQ(upload.json["audit"]["createdOn"], 4);
    EXPECT_EQ(upload.json["audit"]["modifiedOn"], 4);

    const QString id = created.id.value_or(QString());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[0-9a-f-]{36}$")).match(id).hasMatch()) << id.toStdString();
    const Json item = storedItem(id);
    EXPECT_EQ(item["Filename"], "report.pdf");
    const QString safe = QString::fromStdString(item["SafePassword"].get<std::string>());
    EXPECT_FALSE(safe.contains(password));
    const Json protectedValue = Json::parse(safe.toStdString());
    EXPECT_EQ(protectedValue["Type"], 1);

    const QByteArray dataKey = dataKeyOf(id);
    EXPECT_EQ(dataKey.size(), 32);
    EXPECT_NE(stored->byId[id].file, QByteArray("file content"));
    EXPECT_EQ(CryptoUtils::decrypt(stored->byId[id].file, dataKey), QByteArray("file content"));
    EXPECT_EQ(created.fileName(), QStringLiteral("report.pdf"));

    const auto plain = await(service.resolvePassword(kVault, kEntry, id, safe));
    ASSERT_TRUE(plain && *plain);
    EXPECT_EQ(**plain, password);
}

TEST_F(AttachmentsTest, AnEmptyPasswordStillGetsAPasswordKeyAndStaysEmpty) {
    const auto created = create(draft(QStringLiteral("notes.txt"), QStringLiteral("")));
    const QString id = created.id.value_or(QString());
    const Json& metadata = stored->byId[id].record["metadata"];
    ASSERT_TRUE(metadata["passwordKey"].is_string());
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(metadata["passwordKey"].get<std::string>())).size(), 32);
    EXPECT_EQ(storedItem(id)["SafePassword"], "");
}

TEST_F(AttachmentsTest, DocumentationPageFilesTakeTheItemIdElseTheEntryId) {
    struct Case {
        QString itemId;
        QString expected;
    };
    for (const Case& c : {Case{QString(), kEntry}, Case{QStringLiteral("page-7"), QStringLiteral("page-7")}}) {
        auto attachment = draft(QStringLiteral("page.md"));
        attachment.attachmentData.id = c.itemId;
        const auto created = await(service.createAttachment(kVault, kEntry, attachment, "# page", true));
        ASSERT_TRUE(created && *created);
        EXPECT_EQ((*created)->id, c.expected);
        EXPECT_TRUE(stored->byId.contains(c.expected));
    }
}

TEST_F(AttachmentsTest, CountLeavesOutDocumentationAndPrivateFilesAndListSkipsUnreadableRecords) {
    struct Case {
        std::optional<QString> subType;
        std::optional<bool> isPrivate;
        bool counted;
    };
    const QList<Case> cases{{QStringLiteral("Handbook"), std::nullopt, false},
                            {std::nullopt, true, false},
                            {std::nullopt, std::nullopt, true},
                            {QStringLiteral("Other"), false, true}};
    for (const Case& c : cases) {
        auto attachment = draft(QStringLiteral("file.bin"));
        attachment.attachmentData.privateSubType = c.subType;
        attachment.attachmentData.isPrivate = c.isPrivate;
        create(attachment);
    }
    Json corrupt = Json::object();
    corrupt["id"] = "corrupt";
    corrupt["data"] = "bm90IGVuY3J5cHRlZA==";
    corrupt["metadata"] = Json::object();
    stored->put(kVault, kEntry, corrupt);

    const auto list = await(service.getAttachments(kVault, kEntry));
    ASSERT_TRUE(list);
    EXPECT_EQ(list->size(), cases.size());
    const auto count = await(service.getAttachmentsCount(kVault, kEntry));
    EXPECT_EQ(count, 2);
    EXPECT_EQ(service.attachments().size(), cases.size());
}

TEST_F(AttachmentsTest, ListWithoutAnIdKeepsThePreviousListAndAFailedRequestEmptiesIt) {
    create(draft(QStringLiteral("a.txt")));
    ASSERT_EQ(await(service.getAttachments(kVault, kEntry))->size(), 1);
    world.kestrin.clearRequests();

    const auto unchanged = await(service.getAttachments(kVault, std::nullopt));
    EXPECT_EQ(unchanged->size(), 1);
    EXPECT_TRUE(world.kestrin.requests().isEmpty());

    world.kestrin.on("GET", QStringLiteral("/api/vaults/([^/]+)/entries/([^/]+)/attachments"),
                     [](const StandInRequest&) { return StandInReply::withStatus(500); });
    EXPECT_TRUE(await(service.getAttachments(kVault, kEntry))->isEmpty());
    EXPECT_TRUE(service.attachments().isEmpty());
}

TEST_F(AttachmentsTest, OfflineTheCountIsZeroAndNothingIsSent) {
    create(draft(QStringLiteral("a.txt")));
    world.kestrin.clearRequests();
    world.offline = true;
    EXPECT_EQ(await(service.getAttachmentsCount(kVault, kEntry)), 0);
    EXPECT_TRUE(world.kestrin.requests().isEmpty());
}

TEST_F(AttachmentsTest, OfflineAnUploadIsNotSent) {
    world.offline = true;
    const auto created = await(service.createAttachment(kVault, kEntry, draft(QStringLiteral("a.txt")), "x"));
    ASSERT_TRUE(created);
    EXPECT_FALSE(*created);
    EXPECT_TRUE(world.kestrin.requests().isEmpty());
}

TEST(AttachmentFileNames, TemporaryNamesAreAFreshIdAndACleanExtension) {
    struct Case {
        QString name;
        QString extension;  // empty: the id alone
    };
    const QList<Case> cases{{QStringLiteral("report"), QStringLiteral(".report")},
                            {QStringLiteral("a.b.pdf"), QStringLiteral(".pdf")},
                            {QStringLiteral("archive.tar.gz"), QStringLiteral(".gz")},
                            {QStringLiteral("x."), QString()},
                            {QStringLiteral("../../etc/passwd"), QStringLiteral(".etcpasswd")},
                            {QStringLiteral("evil.sh/../../x"), QStringLiteral(".x")}};
    const QRegularExpression id(QStringLiteral("^[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
    for (const Case& c : cases) {
        const QString name = AttachmentsServiceV3::temporaryFileName(c.name);
        const auto match = id.match(name);
        ASSERT_TRUE(match.hasMatch()) << name.toStdString();
        EXPECT_EQ(name.mid(36), c.extension) << c.name.toStdString();
    }
    EXPECT_NE(AttachmentsServiceV3::temporaryFileName(QStringLiteral("a.txt")),
              AttachmentsServiceV3::temporaryFileName(QStringLiteral("a.txt")));
}

TEST_F(AttachmentsTest, TheFileIsDecryptedIntoTheTemporaryFolder) {
    struct Case {
        QString name;
        bool ignorePlatform;
        QString expectedName;  // empty: a fresh id
    };
    const QList<Case> cases{{QStringLiteral("report final.pdf"), false, QString()},
                            {QStringLiteral("report final.pdf"), true, QStringLiteral("report final.pdf")},
                            {QStringLiteral("../evil.sh"), true, QStringLiteral("evil.sh")}};
    for (const Case& c : cases) {
        const auto created = create(draft(c.name), "the content");
        const auto path = await(service.getAttachmentFile(kVault, kEntry, created, c.ignorePlatform));
        ASSERT_TRUE(path && *path);
        const QFileInfo info(**path);
        EXPECT_EQ(info.absolutePath(), QDir(temporary.path()).absolutePath());
        EXPECT_EQ(read(**path), QByteArray("the content"));
        EXPECT_EQ(info.permissions() & (QFile::ReadGroup | QFile::ReadOther), QFile::Permissions());
        if (c.expectedName.isEmpty()) {
            EXPECT_TRUE(info.fileName().endsWith(QStringLiteral(".pdf"))) << info.fileName().toStdString();
        } else {
            EXPECT_EQ(info.fileName(), c.expectedName);
        }
    }
    EXPECT_FALSE(await(service.getAttachmentFile(kVault, kEntry, std::nullopt)).value_or(QString()));
}

TEST_F(AttachmentsTest, AnUpdateWithoutAFileSendsTheItemAloneAndKeepsTheFile) {
    auto created = create(draft(QStringLiteral("a.txt")), "original");
    const QString id = created.id.value_or(QString());
    created.attachmentData.description = QStringLiteral("changed");
    const auto updated = await(service.updateAttachment(kVault, kEntry, created));
    ASSERT_TRUE(updated && *updated);
    EXPECT_EQ(stored->uploads.last().partNames, QList<QString>{QStringLiteral("json")});
    EXPECT_EQ(storedItem(id)["Description"], "changed");
    EXPECT_EQ(CryptoUtils::decrypt(stored->byId[id].file, dataKeyOf(id)), QByteArray("original"));

    const auto withFile = await(service.updateAttachment(kVault, kEntry, created, QByteArray("replaced")));
    ASSERT_TRUE(withFile && *withFile);
    EXPECT_EQ(CryptoUtils::decrypt(stored->byId[id].file, dataKeyOf(id)), QByteArray("replaced"));
    EXPECT_FALSE(await(service.updateAttachment(kVault, kEntry, std::nullopt)).value_or(DecryptedAttachment()));
}

TEST_F(AttachmentsTest, UpdatedPasswordsReadBackUnchangedWhateverKeyTheyTake) {
    struct Case {
        const char* name;
        std::optional<QString> served;
        int keyStatus;
    };
    const QString instanceKey = QString::fromLatin1(CryptoUtils::generateKey(32).toBase64());
    const QList<Case> cases{{"the instance's key", instanceKey, 200},
                            {"the metadata's key", std::nullopt, 200},
                            {"a failed key request", std::nullopt, 500}};
    for (const Case& c : cases) {
        stored->servedPasswordKey = std::nullopt;
        stored->passwordKeyStatus = 200;
        auto created = create(draft(QStringLiteral("secret.txt"), QStringLiteral("first")));
        const QString id = created.id.value_or(QString());
        stored->servedPasswordKey = c.served;
        stored->passwordKeyStatus = c.keyStatus;

        created.attachmentData.safePassword = QStringLiteral("nöuveau ✓");
        auto updated = await(service.updateAttachment(kVault, kEntry, created));
        ASSERT_TRUE(updated && *updated) << c.name;
        const QString safe = QString::fromStdString(storedItem(id)["SafePassword"].get<std::string>());
        EXPECT_FALSE(safe.contains(QStringLiteral("nöuveau"))) << c.name;
        if (c.served) {
            EXPECT_EQ((*updated)->passwordKey, c.served) << c.name;
        }

        // Saved again as read: the protected value is kept, not protected a second time.
        const auto again = await(service.updateAttachment(kVault, kEntry, **updated));
        ASSERT_TRUE(again && *again) << c.name;
        EXPECT_EQ(storedItem(id)["SafePassword"], safe.toStdString()) << c.name;

        stored->passwordKeyStatus = 200;
        const auto plain = await(service.resolvePassword(kVault, kEntry, id, safe));
        ASSERT_TRUE(plain && *plain) << c.name;
        EXPECT_EQ(**plain, QStringLiteral("nöuveau ✓")) << c.name;
    }
}

TEST_F(AttachmentsTest, RecordsAreSentWithoutTheTrustedFlagEvenWhenReadWithIt) {
    const auto created = create(draft(QStringLiteral("a.txt")));
    const QString id = created.id.value_or(QString());
    stored->byId[id].record["isTrusted"] = true;
    const auto read = await(service.getAttachment(kVault, kEntry, id));
    ASSERT_TRUE(read && *read);
    EXPECT_FALSE((*read)->isTrusted.has_value());
    ASSERT_TRUE(await(service.updateAttachment(kVault, kEntry, **read)).value_or(std::nullopt));
    EXPECT_TRUE(stored->uploads.last().json["isTrusted"].is_null());
}

TEST_F(AttachmentsTest, DocumentFilesAreReplacedUnderTheirDataKey) {
    auto document = draft(QStringLiteral("scan.png"));
    document.id = kEntry;
    const auto first = await(service.putAttachment(kVault, kEntry, document, "v1", true));
    ASSERT_TRUE(first && *first);
    const QByteArray key = dataKeyOf(kEntry);
    EXPECT_EQ(CryptoUtils::decrypt(stored->byId[kEntry].file, key), QByteArray("v1"));

    const auto second = await(service.putAttachment(kVault, kEntry, **first, "v2", false));
    ASSERT_TRUE(second && *second);
    EXPECT_EQ(dataKeyOf(kEntry), key);
    EXPECT_EQ(CryptoUtils::decrypt(stored->byId[kEntry].file, key), QByteArray("v2"));
    EXPECT_FALSE(await(service.putAttachment(std::nullopt, kEntry, document, "v3", true)).value_or(std::nullopt));
}

TEST_F(AttachmentsTest, AServiceDroppedMidRequestStillFinishesTheUpdate) {
    auto created = create(draft(QStringLiteral("a.txt"), QStringLiteral("secret")));
    created.attachmentData.description = QStringLiteral("after the service went");
    QFuture<std::optional<DecryptedAttachment>> pending;
    {
        AttachmentsServiceV3 shortLived(context, seams());
        pending = shortLived.updateAttachment(kVault, kEntry, created);
    }
    const auto updated = await(pending);
    ASSERT_TRUE(updated && *updated);
    EXPECT_EQ(storedItem(created.id.value_or(QString()))["Description"], "after the service went");
}

TEST_F(AttachmentsTest, DeleteIsTrueOnlyWhenTheInstanceAccepts) {
    const QString id = create(draft(QStringLiteral("a.txt"))).id.value_or(QString());
    EXPECT_EQ(await(service.deleteAttachment(kVault, kEntry, id)), true);
    EXPECT_FALSE(stored->byId.contains(id));
    EXPECT_EQ(await(service.deleteAttachment(kVault, kEntry, id)), false);
}

TEST_F(AttachmentsTest, DownloadSavesUnderAFreeNameInThePickedFolder) {
    const auto created = create(draft(QStringLiteral("report.pdf")), "pdf bytes");
    QFile existing(QDir(downloads.path()).filePath(QStringLiteral("report.pdf")));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();

    EXPECT_EQ(await(service.downloadAttachment(kVault, kEntry, created)), true);
    EXPECT_EQ(read(QDir(downloads.path()).filePath(QStringLiteral("report (1).pdf"))), QByteArray("pdf bytes"));
    EXPECT_EQ(notices, QStringList{QStringLiteral("lblDownloadCompleted")});
    EXPECT_EQ(skips, (QList<bool>{true, false}));
}

TEST_F(AttachmentsTest, ACancelledPickerOrAFailedDownloadShowsTheError) {
    const auto created = create(draft(QStringLiteral("report.pdf")));
    picked = std::nullopt;
    world.kestrin.clearRequests();
    EXPECT_EQ(await(service.downloadAttachment(kVault, kEntry, created)), false);
    EXPECT_TRUE(world.kestrin.requests().isEmpty());
    EXPECT_EQ(notices, QStringList{QStringLiteral("ErrorDownloadingFilesXY")});
    EXPECT_EQ(skips, (QList<bool>{true, false}));

    picked = downloads.path();
    notices.clear();
    stored->byId[created.id.value_or(QString())].file = "not a ciphertext";
    EXPECT_EQ(await(service.downloadAttachment(kVault, kEntry, created)), false);
    EXPECT_EQ(notices,
              (QStringList{QStringLiteral("Error downloading file"), QStringLiteral("ErrorDownloadingFilesXY")}));
    EXPECT_TRUE(filesIn(downloads.path()).isEmpty());
}

}  // namespace
}  // namespace tessary::test
