#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <QTemporaryFile>

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

constexpr const char* kVault = "11111111-1111-1111-1111-111111111111";

struct Actions {
    Actions() {
        world.signIn();
        world.standIn.addVault(QString::fromLatin1(kVault), QStringLiteral("Operations"));
        for (const char* id : {"e-1", "e-2", "e-3"})
            world.standIn.addEntry(QString::fromLatin1(kVault), QString::fromLatin1(id),
                                   {{"ID", id}, {"Name", id}, {"ConnectionType", 26}});
    }
    StandInRequest last() const { return world.standIn.server.requests().last(); }
    DraevoWorld world;
};

}  // namespace

TEST(DraevoEntryActions, MoveAndDuplicateSucceedOnlyWhenEveryItemDid) {
    Actions a;
    auto& entries = *a.world.entries;
    EXPECT_TRUE(*await(entries.moveBatchEntries(Json::array())));
    EXPECT_TRUE(*await(
        entries.moveBatchEntries(Json::array({{{"id", "e-1"}, {"destinationFolder", "f"}, {"originFolder", ""}}}))));
    EXPECT_FALSE(*await(entries.moveBatchEntries(Json::array({{{"id", "e-1"}}, {{"id", "missing"}}}))));

    EXPECT_EQ(*await(entries.duplicateEntries({QStringLiteral("e-1"), QStringLiteral("e-2")})),
              std::optional<QString>(QStringLiteral("copy-of-e-1")));
    EXPECT_FALSE(*await(entries.duplicateEntries({QStringLiteral("e-1"), QStringLiteral("e-2"), QStringLiteral("x")})));
}

TEST(DraevoEntryActions, RenameCarriesTheNameWholeAndReadsARefusal) {
    Actions a;
    auto& entries = *a.world.entries;
    const auto renamed = await(entries.renamePartial(QStringLiteral("e-1"), QStringLiteral("R&D #1")));
    ASSERT_TRUE(renamed && renamed->node);
    EXPECT_EQ(renamed->node->name, QStringLiteral("R&D #1"));
    EXPECT_EQ(a.last().body, "\"\"");

    const auto refused = await(entries.renamePartial(QStringLiteral("missing"), QStringLiteral("x")));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(refused->node);
    EXPECT_EQ(refused->errorMessage, std::optional<QString>(QStringLiteral("The name is already used.")));
}

TEST(DraevoEntryActions, StatusKeywordsAndDictionaries) {
    Actions a;
    auto& entries = *a.world.entries;
    const auto before = a.world.standIn.server.requests().size();
    EXPECT_FALSE(*await(entries.saveEntryStatus(QString(), Json::object())));
    EXPECT_EQ(a.world.standIn.server.requests().size(), before);

    EXPECT_EQ(*await(entries.getKeywords(QString::fromLatin1(kVault), QStringLiteral("e-1"))),
              std::optional<QStringList>(QStringList{QStringLiteral("prod")}));
    const auto dictionaries = await(entries.getDictionaries());
    ASSERT_TRUE(dictionaries && *dictionaries);
    EXPECT_EQ((*dictionaries)->size(), 1);

    a.world.standIn.server.on("GET", QStringLiteral("/api/passphrase-dictionaries"),
                              [](const StandInRequest&) { return StandInReply::json(envelope(nullptr, 0)); });
    EXPECT_TRUE((*await(entries.getDictionaries()))->isEmpty());
}

TEST(DraevoSend, LinkWithFileAndMessage) {
    Actions a;
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    file.write("attachment bytes");
    file.flush();

    draevo::QuorvaneSendMessage message;
    message.message = QStringLiteral("the secret");
    message.recipientsEmails = {QStringLiteral("a@example.test"), QString(), QStringLiteral("b@example.test")};
    const auto link = await(a.world.send->createLinkWithFile(message, file.fileName()));
    ASSERT_TRUE(link && *link);  // answered 201
    EXPECT_TRUE((*link)->endsWith(QStringLiteral("/send/abc")));
    const QByteArray body = a.last().body;
    EXPECT_EQ(body.count("name=\"recipientsEmails\""), 2);
    EXPECT_TRUE(body.contains("86400"));
    EXPECT_FALSE(body.contains("name=\"viewLimit\""));
    EXPECT_TRUE(body.contains("attachment bytes"));

    EXPECT_TRUE(*await(a.world.send->sendMessage(message)));
    const Json sent = Json::parse(a.last().body.toStdString());
    EXPECT_EQ(sent.size(), 8u);
    EXPECT_TRUE(sent["viewLimit"].is_null());
    EXPECT_FALSE(*await(a.world.send->sendMessageWithFile(message, QStringLiteral("/nonexistent/file"))));
}
