#include "core/crypto/CryptoUtils.h"
#include "core/services/draevo/DraevoCryptoService.h"
#include "core/services/draevo/DraevoNotificationService.h"
#include "support/Await.h"
#include "support/business/TestJwt.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using Change = tessary::draevo::DraevoNotificationService::MessageChange;

namespace {

struct Notified {
    Notified() : notifications(*world.environment, *world.requests) {
        world.signIn();
        world.standIn.messages = Json::array({{{"id", "m-1"}, {"subject", "s"}}});
        world.standIn.notifications = Json::array({{{"id", "n-1"}, {"relationId", "r-1"}, {"status", 0}},
                                                   {{"id", "n-2"}, {"relationId", nullptr}, {"status", 0}}});
    }
    StandInRequest last() const { return world.standIn.server.requests().last(); }
    DraevoWorld world;
    draevo::DraevoNotificationService notifications;
};

}  // namespace

TEST(DraevoNotifications, MessageStateChanges) {
    Notified n;
    const struct {
        Change change;
        const char* id;
        bool ok;
        const char* path;
    } cases[] = {
        {Change::Read, "m-1", true, "/api/secure-messages/m-1/read"},
        {Change::Unread, "m-1", true, "/api/secure-messages/m-1/unread"},
        {Change::Read, "missing", false, "/api/secure-messages/missing/read"},
        {Change::AllRead, "", true, "/api/secure-messages/read"},
        {Change::DeleteAllCompleted, "", true, "/api/secure-messages/delete/completed-request"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(*await(n.notifications.changeMessages(c.change, QString::fromLatin1(c.id))), c.ok) << c.path;
        EXPECT_EQ(n.last().path, QString::fromLatin1(c.path));
        EXPECT_TRUE(n.last().body.isEmpty());
    }
    EXPECT_EQ(n.last().header("X-Request-Name"), "DeleteCompletedRequestMessages");
}

TEST(DraevoNotifications, SaveAllSendsTheFolderOnlyWhenGiven) {
    Notified n;
    EXPECT_TRUE(*await(n.notifications.saveAll(QStringLiteral("m-1"), QStringLiteral("v-1"), QString())));
    EXPECT_FALSE(n.last().query.hasQueryItem(QStringLiteral("destinationParentConnectionId")));
    EXPECT_TRUE(*await(n.notifications.saveAll(QStringLiteral("m-1"), QStringLiteral("v-1"), QStringLiteral("f-1"))));
    EXPECT_EQ(n.last().query.queryItemValue(QStringLiteral("destinationParentConnectionId")), QStringLiteral("f-1"));
}

TEST(DraevoNotifications, ListUpdateDeleteAndReadAll) {
    Notified n;
    auto list = await(n.notifications.getNotifications());
    ASSERT_TRUE(list && *list);
    ASSERT_EQ((*list)->size(), 2);

    models::UserNotification read = (**list)[0];
    EXPECT_FALSE(read.isRead());
    read.status = 1;
    EXPECT_TRUE(*await(n.notifications.updateNotification(read)));
    EXPECT_EQ(Json::parse(n.last().body.toStdString()).size(), 9u);
    EXPECT_EQ(n.world.standIn.notifications[0]["status"], 1);

    EXPECT_TRUE(*await(n.notifications.deleteNotification((**list)[1])));
    EXPECT_EQ(n.last().body, "null");
    EXPECT_TRUE(*await(n.notifications.readAllNotifications()));
    EXPECT_EQ(n.last().body, "\"user-ada\"");

    n.world.offline = true;
    const auto before = n.world.standIn.server.requests().size();
    list = await(n.notifications.getNotifications());
    ASSERT_TRUE(list && *list);
    EXPECT_TRUE((*list)->isEmpty());
    EXPECT_EQ(n.world.standIn.server.requests().size(), before);
}

TEST(DraevoNotifications, OlderServersAttachmentsAreDecryptedWithTheSessionKey) {
    const QByteArray key = CryptoUtils::generateKey(32);
    const QString token = makeJwt(
        {{"exp", 4102444800LL}, {"Quorvane.SessionKey", key.toBase64(QByteArray::Base64UrlEncoding).toStdString()}});
    const auto cipher = draevo::DraevoCryptoService::aesEncryptWithKeyBytes(
        QStringLiteral(R"({"username":"zoë","password":"p"})"), key);
    ASSERT_TRUE(cipher);
    const auto attachment = draevo::DraevoNotificationService::decryptAttachmentData(*cipher, token);
    ASSERT_TRUE(attachment);
    EXPECT_EQ((*attachment)["username"], "zoë");
    EXPECT_FALSE(draevo::DraevoNotificationService::decryptAttachmentData(*cipher, makeAccessToken(60)));
}

TEST(DraevoNotifications, MessageAttachmentsAndSavedEntriesFollowTheVersionGate) {
    Notified n;
    n.world.standIn.attachments[QStringLiteral("a-1")] = {
        {"id", "a-1"}, {"type", 3}, {"title", "report.pdf"}, {"content", {{"name", "report.pdf"}, {"flagged", false}}}};
    n.world.standIn.attachments[QStringLiteral("a-2")] = {{"id", "a-2"}, {"type", 42}};

    const auto file = await(n.notifications.getMessageAttachment(QStringLiteral("m-1"), QStringLiteral("a-1")));
    ASSERT_TRUE(file && *file);
    EXPECT_EQ((*file)->type, models::SecureAttachmentType::File);
    EXPECT_EQ((*file)->content->name, QStringLiteral("report.pdf"));
    EXPECT_EQ(n.last().path, QStringLiteral("/api/secure-messages/m-1/attachments/a-1"));
    const auto unknown = await(n.notifications.getMessageAttachment(QStringLiteral("m-1"), QStringLiteral("a-2")));
    ASSERT_TRUE(unknown && *unknown);
    EXPECT_FALSE((*unknown)->type);  // a kind the client does not know reads as none
    EXPECT_FALSE(*await(n.notifications.getMessageAttachment(QStringLiteral("m-1"), QStringLiteral("gone"))));

    // Current servers: by message and attachment; older ones: by the attachment alone, and no saved entries.
    ASSERT_TRUE(*await(n.notifications.getAttachmentFromId(QStringLiteral("a-1"), QStringLiteral("m-1"))));
    EXPECT_EQ(n.last().path, QStringLiteral("/api/secure-messages/m-1/attachments/a-1"));
    EXPECT_TRUE(
        *await(n.notifications.saveEntriesFromMessage({QStringLiteral("{\"ID\":\"x\"}")}, QStringLiteral("m-1"))));
    EXPECT_EQ(n.world.standIn.savedFromMessages.size(), 1u);
    EXPECT_EQ(n.world.standIn.savedFromMessages[0]["MessageID"], "m-1");

    auto older = n.world.space;
    older.serverVersion = QStringLiteral("2022.1.12.0");
    n.world.host->registry->updateDraevoApplication(older);
    ASSERT_TRUE(*await(n.notifications.getAttachmentFromId(QStringLiteral("a-1"), QStringLiteral("m-1"))));
    EXPECT_EQ(n.last().path, QStringLiteral("/api/secure-messages/attachments/a-1"));
    const auto before = n.world.standIn.server.requests().size();
    EXPECT_FALSE(*await(n.notifications.saveEntriesFromMessage({QStringLiteral("{}")}, QStringLiteral("m-1"))));
    EXPECT_EQ(n.world.standIn.server.requests().size(), before);
}

TEST(DraevoNotifications, OneMessageOfTheList) {
    Notified n;
    const auto found = await(n.world.service->getMessage(QStringLiteral("m-1")));
    ASSERT_TRUE(found);
    EXPECT_TRUE(found->valid);
    ASSERT_TRUE(found->message);
    EXPECT_EQ(found->message->subject, QStringLiteral("s"));
    EXPECT_EQ(found->message->priority, 0);
    EXPECT_FALSE(await(n.world.service->getMessage(QStringLiteral("other")))->message);
}
