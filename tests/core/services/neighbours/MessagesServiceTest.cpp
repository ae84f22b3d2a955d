#include "../business/ServiceFixture.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/PreferenceService.h"
#include "core/services/business/MessagesServiceV3.h"
#include "core/services/business/QuorvaneSendService.h"
#include "support/Await.h"
#include "support/business/KestrinMessageRoutes.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::MessageRefusal;
using services::MessagesServiceV3;

namespace {

struct MessagesFixture : ServiceFixture {
    MessagesFixture() : service(context) {
        addMessageRoutes(world.kestrin, server);
        vaultId = world.kestrin.addVault(QStringLiteral("Shared"));
        entryId = world.kestrin.addEntry(vaultId, Json{{"Name", "Mail"}, {"ConnectionType", 26}});
        allowSending(1);
        service.showError = [this](const QString& title, const QString& text) { errors.append(title + "/" + text); };
    }
    void allowSending(int own, int system = 0) {
        models::AuthenticatedUser user;
        user.userSendMessagePermission = own;
        context.setCachedUser(*world.space.id, user);
        models::SystemSettings settings;
        settings.userSendMessagePermission = system;
        context.setCachedSettings(*world.space.id, settings);
    }
    static models::Message message(const QString& title, const std::optional<QString>& content) {
        models::Message m;
        m.id = QString::fromLatin1(models::Message::kNewId);
        m.title = title;
        m.content = content;
        m.toUserId = QStringLiteral("u-2");
        m.isRead = false;
        return m;
    }
    QString decrypted(const Json& value) const {
        return CryptoUtils::decryptText(QString::fromStdString(value.get<std::string>()), world.kestrin.companyKey)
            .value_or(QStringLiteral("<not decrypted>"));
    }
    int messageRequests() const {
        int count = 0;
        for (const auto& request : world.kestrin.requests())
            count += request.path.startsWith(QStringLiteral("/api/messages"));
        return count;
    }

    MessagesServiceV3 service;
    MessagesOnServer server;
    QString vaultId;
    QString entryId;
    QStringList errors;
};

}  // namespace

TEST(Messages, PostedTitleAndContentTravelUnderTheCompanyKey) {
    MessagesFixture f;
    const auto original = MessagesFixture::message(QStringLiteral("Salut €"), QStringLiteral("Le mot: 東京"));
    const auto stored = await(f.service.postMessage(original));
    ASSERT_TRUE(stored && *stored);
    ASSERT_EQ(f.server.posted.size(), 1);
    const Json& sent = f.server.posted[0].message;
    EXPECT_EQ(f.decrypted(sent["title"]), QStringLiteral("Salut €"));
    EXPECT_EQ(f.decrypted(sent["content"]), QStringLiteral("Le mot: 東京"));
    EXPECT_FALSE(f.server.posted[0].passwordCopy);
    // Pruned: absent members are not sent.
    EXPECT_FALSE(sent.contains("entries"));
    EXPECT_FALSE(sent.contains("expirationDate"));
    EXPECT_EQ(sent["toUserId"], "u-2");
    // The stored message comes back as the instance holds it, with its id; the caller's copy is untouched.
    EXPECT_NE((*stored)->id, original.id);
    EXPECT_EQ((*stored)->title, QString::fromStdString(sent["title"].get<std::string>()));
    EXPECT_EQ(original.title, QStringLiteral("Salut €"));
}

// Which contents leave encrypted: a new message sends an empty body as it is, a password copy never does.
struct ContentCase {
    const char* name;
    bool passwordCopy;
    const char* content;
    bool encrypted;
};

class MessageContent : public testing::TestWithParam<ContentCase> {};

TEST_P(MessageContent, EncryptedUnlessAnEmptyNewBody) {
    const auto& c = GetParam();
    MessagesFixture f;
    const auto m = MessagesFixture::message(QStringLiteral("T"), QString::fromUtf8(c.content));
    const auto stored =
        await(c.passwordCopy ? f.service.postSendPasswordCopyInApp(f.vaultId, f.entryId, m) : f.service.postMessage(m));
    ASSERT_TRUE(stored && *stored);
    const Json& sent = f.server.posted.last().message;
    if (c.encrypted)
        EXPECT_EQ(f.decrypted(sent["content"]), QString::fromUtf8(c.content));
    else
        EXPECT_EQ(sent["content"], c.content);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, MessageContent,
    testing::Values(ContentCase{"NewEmpty", false, "", false}, ContentCase{"NewOneCharacter", false, "x", true},
                    ContentCase{"NewText", false, "hello", true}, ContentCase{"CopyEmpty", true, "", true},
                    ContentCase{"CopyText", true, "p4ss", true}),
    [](const testing::TestParamInfo<ContentCase>& param) { return std::string(param.param.name); });

TEST(Messages, PasswordCopyNamesTheEntry) {
    MessagesFixture f;
    const auto stored = await(f.service.postSendPasswordCopyInApp(
        f.vaultId, f.entryId, MessagesFixture::message(QStringLiteral("Password"), QStringLiteral("s3cret"))));
    ASSERT_TRUE(stored && *stored);
    ASSERT_EQ(f.server.posted.size(), 1);
    EXPECT_TRUE(f.server.posted[0].passwordCopy);
    EXPECT_EQ(f.server.posted[0].vaultId, f.vaultId);
    EXPECT_EQ(f.server.posted[0].entryId, f.entryId);
    EXPECT_EQ(f.decrypted(f.server.posted[0].message["content"]), QStringLiteral("s3cret"));
    EXPECT_TRUE(f.errors.isEmpty());
}

TEST(Messages, RefusedCopyIsToldAndSendsNothing) {
    MessagesFixture f;
    f.allowSending(2);
    const auto stored = await(f.service.postSendPasswordCopyInApp(
        f.vaultId, f.entryId, MessagesFixture::message(QStringLiteral("Password"), QStringLiteral("s3cret"))));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(*stored);
    EXPECT_EQ(f.errors, QStringList{"lblError/AnErrorOccured"});
    EXPECT_EQ(f.messageRequests(), 0);

    // A message already stored is never sent again.
    f.allowSending(1);
    auto again = MessagesFixture::message(QStringLiteral("Password"), QStringLiteral("s3cret"));
    again.id = QStringLiteral("5b0c4f5e-1111-2222-3333-444455556666");
    EXPECT_FALSE(*await(f.service.postSendPasswordCopyInApp(f.vaultId, f.entryId, again)));
    EXPECT_EQ(f.messageRequests(), 0);
}

TEST(Messages, FailuresGiveNothing) {
    MessagesFixture f;
    const auto m = MessagesFixture::message(QStringLiteral("T"), QStringLiteral("C"));
    f.server.status = 500;
    EXPECT_FALSE(*await(f.service.postMessage(m)));
    f.server.status = 200;
    EXPECT_FALSE(*await(f.service.postSendPasswordCopyInApp(f.vaultId, QStringLiteral("missing"), m)));

    // Offline nothing leaves the machine.
    f.world.kestrin.clearRequests();
    f.world.offline = true;
    EXPECT_FALSE(*await(f.service.postMessage(m)));
    EXPECT_FALSE(*await(f.service.postSendPasswordCopyInApp(f.vaultId, f.entryId, m)));
    EXPECT_EQ(f.messageRequests(), 0);
}

TEST(Messages, WithoutCompanyKeyNothingIsSentInTheClear) {
    MessagesFixture f;
    f.world.host->secureStorage.remove(PreferenceService::companyKeyName(*f.world.space.id));
    const auto stored =
        await(f.service.postMessage(MessagesFixture::message(QStringLiteral("T"), QStringLiteral("C"))));
    ASSERT_TRUE(stored);
    EXPECT_FALSE(*stored);
    EXPECT_EQ(f.messageRequests(), 0);
}

// Who may send what: the user's own right u, deferring to the system's s when it is 3.
struct RightCase {
    std::optional<int> user;
    std::optional<int> system;
    bool withEntries;
    std::optional<MessageRefusal> expected;
};

class MessageRights : public testing::TestWithParam<RightCase> {};

TEST_P(MessageRights, Decide) {
    const auto& c = GetParam();
    auto m = MessagesFixture::message(QStringLiteral("T"), QStringLiteral("C"));
    if (c.withEntries)
        m.entries.append();
    models::AuthenticatedUser user;
    if (c.user)
        user.userSendMessagePermission = *c.user;
    models::SystemSettings settings;
    if (c.system)
        settings.userSendMessagePermission = *c.system;
    const bool known = c.user && c.system;
    EXPECT_EQ(MessagesServiceV3::checkErrorMessage(m, known ? &user : nullptr, known ? &settings : nullptr),
              c.expected);
}

constexpr auto kForbid = MessageRefusal::Forbid;
INSTANTIATE_TEST_SUITE_P(Table, MessageRights,
                         testing::Values(RightCase{0, 5, false, std::nullopt}, RightCase{0, 5, true, kForbid},
                                         RightCase{1, 5, false, std::nullopt}, RightCase{1, 5, true, std::nullopt},
                                         RightCase{2, 1, false, kForbid}, RightCase{2, 1, true, kForbid},
                                         RightCase{3, 0, false, std::nullopt}, RightCase{3, 0, true, kForbid},
                                         RightCase{3, 1, false, std::nullopt}, RightCase{3, 1, true, std::nullopt},
                                         RightCase{3, 2, false, kForbid}, RightCase{4, 1, false, kForbid},
                                         RightCase{std::nullopt, std::nullopt, false, kForbid}));

TEST(Messages, StoredMessageIsAConflictBeforeRights) {
    auto m = MessagesFixture::message(QStringLiteral("T"), QStringLiteral("C"));
    m.id = QStringLiteral("5b0c4f5e-1111-2222-3333-444455556666");
    models::AuthenticatedUser user;
    user.userSendMessagePermission = 1;
    models::SystemSettings settings;
    EXPECT_EQ(MessagesServiceV3::checkErrorMessage(m, &user, &settings), MessageRefusal::Conflict);
    m.id.reset();  // not stored yet either
    EXPECT_EQ(MessagesServiceV3::checkErrorMessage(m, &user, &settings), std::nullopt);
}

TEST(Messages, SendServiceSendsNewMessagesOrPasswordCopies) {
    MessagesFixture f;
    services::QuorvaneSendService send(f.context, QStringLiteral("https://send.invalid"));
    const auto m = MessagesFixture::message(QStringLiteral("Hello"), QStringLiteral("there"));
    ASSERT_TRUE(*await(send.sendPasswordCopyInApp(f.vaultId, f.entryId, m, true)));
    ASSERT_TRUE(*await(send.sendPasswordCopyInApp(f.vaultId, f.entryId, m, false)));
    ASSERT_EQ(f.server.posted.size(), 2);
    EXPECT_FALSE(f.server.posted[0].passwordCopy);
    EXPECT_TRUE(f.server.posted[1].passwordCopy);

    QStringList told;
    send.showError = [&told](const QString& title, const QString&) { told.append(title); };
    f.allowSending(2);
    EXPECT_FALSE(*await(send.sendPasswordCopyInApp(f.vaultId, f.entryId, m, false)));
    EXPECT_EQ(told, QStringList{"lblError"});
}
