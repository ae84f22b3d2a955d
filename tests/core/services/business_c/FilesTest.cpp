#include "FileFixture.h"
#include "core/crypto/CryptoUtils.h"
#include "core/services/business/AttachmentsServiceV3.h"
#include "core/services/business/BackgroundUtils.h"
#include "core/services/business/MultipartForm.h"
#include "support/Await.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using services::BackgroundUtils;
using services::FileNotice;

struct FilesTest : FileFixture, ::testing::Test {};

TEST_F(FilesTest, SavingCreatesTheFolderAndWithoutBytesAnEmptyFile) {
    BackgroundUtils utils(context, seams());
    const QString folder = QDir(downloads.path()).filePath(QStringLiteral("new/deeper"));
    EXPECT_EQ(await(utils.downloadFile(QStringLiteral("empty.txt"), std::nullopt, folder)), true);
    EXPECT_TRUE(QFileInfo::exists(QDir(folder).filePath(QStringLiteral("empty.txt"))));
    EXPECT_EQ(read(QDir(folder).filePath(QStringLiteral("empty.txt"))), QByteArray());
    EXPECT_EQ(notices, (QStringList{QStringLiteral("Download started.."), QStringLiteral("lblDownloadCompleted")}));
    EXPECT_EQ(picks, 0);

    notices.clear();
    EXPECT_EQ(await(utils.downloadFile(QStringLiteral("empty.txt"), QByteArray("x"))), true);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(read(QDir(downloads.path()).filePath(QStringLiteral("empty.txt"))), QByteArray("x"));
}

TEST_F(FilesTest, ACancelledPickerFailsWithTheErrorNotice) {
    picked = std::nullopt;
    BackgroundUtils utils(context, seams());
    EXPECT_EQ(await(utils.downloadFile(QStringLiteral("kit.pdf"), QByteArray("x"))), false);
    EXPECT_EQ(notices, (QStringList{QStringLiteral("Download started.."), QStringLiteral("Error downloading file")}));
    EXPECT_EQ(kinds.last(), FileNotice::Error);
    EXPECT_EQ(skips, (QList<bool>{true, false}));
}

TEST_F(FilesTest, AttachmentContentIsFetchedWithTheBearerAloneAndDecrypted) {
    auto stored = addAttachmentRoutes(world.kestrin);
    services::AttachmentsServiceV3 attachments(context, seams());
    models::DecryptedAttachment draft;
    draft.attachmentData.filename = QStringLiteral("a.bin");
    draft.metadata.ensure().filename = QStringLiteral("a.bin");
    const auto created = await(attachments.createAttachment(QStringLiteral("v"), QStringLiteral("e"), draft, "bytes"));
    ASSERT_TRUE(created && *created);
    world.kestrin.clearRequests();

    BackgroundUtils utils(context, seams());
    const auto bytes = await(utils.downloadAttachment(QStringLiteral("v"), QStringLiteral("e"), **created));
    ASSERT_TRUE(bytes && *bytes);
    EXPECT_EQ(**bytes, QByteArray("bytes"));
    const auto requests = world.kestrin.requests();
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests.first().header("Authorization"), "Bearer " + world.accessToken().toUtf8());
    EXPECT_TRUE(requests.first().header("kestrin-platform").isEmpty());

    // A body that decrypts to nothing is a failure even with a 200.
    const QString id = (*created)->id.value_or(QString());
    const QByteArray dataKey =
        CryptoUtils::decryptBase64(*(*created)->metadata->dataKey, world.kestrin.companyKey).value_or(QByteArray());
    stored->byId[id].file = CryptoUtils::encrypt(QByteArray(), dataKey).value_or(QByteArray());
    EXPECT_FALSE(await(utils.downloadAttachment(QStringLiteral("v"), QStringLiteral("e"), **created))
                     .value_or(QByteArray("unexpected")));
    EXPECT_EQ(notices.last(), QStringLiteral("Error downloading file"));
}

TEST(Multipart, PartsReadBackWithTheirNamesEscaped) {
    services::MultipartForm form;
    form.addText(QStringLiteral("json"), "{\"a\":1}");
    form.addFile(QStringLiteral("file"), QStringLiteral("odd \"name\"\r\nX-Injected: 1.txt"),
                 QByteArray("\r\n--\0x", 5));
    const QByteArray body = form.body();
    EXPECT_FALSE(body.contains("\r\nX-Injected"));
    const auto parts = services::MultipartForm::parse(form.contentType(), body);
    ASSERT_TRUE(parts);
    ASSERT_EQ(parts->size(), 2);
    EXPECT_EQ(parts->at(0).name, QStringLiteral("json"));
    EXPECT_EQ(parts->at(0).bytes, QByteArray("{\"a\":1}"));
    EXPECT_EQ(parts->at(1).fileName, QStringLiteral("odd \"name\"\r\nX-Injected: 1.txt"));
    EXPECT_EQ(parts->at(1).bytes, QByteArray("\r\n--\0x", 5));
    EXPECT_FALSE(services::MultipartForm::parse("text/plain", body));
}

}  // namespace
}  // namespace tessary::test
