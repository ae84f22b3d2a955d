#include "core/services/draevo/DraevoEntryLists.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoEntryLists;

TEST(DraevoEntryLists, FoldersOfTheVaultWithoutRootAndTheLeftOutOne) {
    DraevoWorld world;
    world.signIn();
    DraevoEntryLists lists(*world.environment, *world.requests);
    const QString vault = QStringLiteral("v-1");
    world.standIn.addVault(vault, QStringLiteral("Ops"));
    world.standIn.addEntry(vault, QStringLiteral("root"), {{"ID", "root"}, {"Name", "[Root]"}, {"ConnectionType", 92}});
    world.standIn.addEntry(vault, QStringLiteral("e-1"), {{"ID", "e-1"}, {"Name", "Site"}, {"ConnectionType", 26}});
    world.standIn.addEntry(vault, QStringLiteral("f-1"),
                           {{"ID", "f-1"}, {"Name", "A"}, {"Group", "A"}, {"ConnectionType", 25}});
    world.standIn.addEntry(vault, QStringLiteral("f-2"),
                           {{"ID", "f-2"}, {"Name", "B"}, {"Group", "A\\B"}, {"ConnectionType", 25}});

    const auto folders = await(lists.getFolders(vault, std::nullopt, QStringLiteral("f-2")));
    ASSERT_TRUE(folders);
    ASSERT_EQ(folders->size(), 1);
    EXPECT_EQ((*folders)[0].id, QStringLiteral("f-1"));
    // Every call asks its own vault.
    world.standIn.addVault(QStringLiteral("v-2"), QStringLiteral("Other"));
    EXPECT_TRUE(await(lists.getFolders(QStringLiteral("v-2")))->isEmpty());
}

TEST(DraevoEntryLists, ActivitiesExpiringEntriesAndImages) {
    DraevoWorld world;
    world.signIn();
    DraevoEntryLists lists(*world.environment, *world.requests);
    world.standIn.server.on("POST", QStringLiteral("/api/my-activity-logs"), [](const StandInRequest&) {
        return StandInReply::json(envelope(Json::array({{{"a", 1}}})));
    });
    world.standIn.server.on(
        "POST", QStringLiteral("/api/connections/partial/expiringSummary"),
        [](const StandInRequest&) { return StandInReply::json(R"({"data":{"expired":2},"result":0})"); });
    world.standIn.server.on("GET", QStringLiteral("/api/custom-images"), [](const StandInRequest&) {
        return StandInReply::json(envelope(Json::array({{{"id", "i1"}}})));
    });

    const QDateTime now(QDate(2025, 3, 10), QTime(8, 30, 0, 5));
    const auto activities = await(lists.getRecentActivities(QStringLiteral("v-1"), now));
    ASSERT_TRUE(activities && *activities);
    const Json sent = Json::parse(world.standIn.server.requests().last().body.toStdString());
    EXPECT_EQ(sent["startDateUTC"], "2025-03-03 08:30:00.005");

    const auto expiring = await(lists.getExpiredEntries(QStringLiteral("v-1"), world.space));
    ASSERT_TRUE(expiring && *expiring);
    EXPECT_EQ((**expiring)["expired"], 2);
    const Json body = Json::parse(world.standIn.server.requests().last().body.toStdString());
    EXPECT_EQ(body["numberOfDays"], "30");
    EXPECT_TRUE(body["repositoriesId"].is_array());

    EXPECT_EQ(DraevoEntryLists::idQuery({QStringLiteral("a"), QStringLiteral("b")}), QStringLiteral("ids=a&ids=b"));
    EXPECT_EQ(await(lists.getCustomImages({QStringLiteral("i1")}))->size(), 1);
    world.offline = true;
    EXPECT_TRUE(await(lists.getCustomImages({QStringLiteral("i1")}))->isEmpty());
}
