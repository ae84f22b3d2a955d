#include "core/services/draevo/DraevoQuickAccessSearch.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

TEST(DraevoQuickAccessSearch, HitsGroupedByTheVaultsGiven) {
    DraevoWorld world;
    world.signIn();
    draevo::DraevoQuickAccessSearch search(*world.environment, *world.requests);
    world.standIn.server.on("POST", QStringLiteral("/api/search/multivault"), [](const StandInRequest& request) {
        if (request.query.queryItemValue(QStringLiteral("resolveCredentials")) != QLatin1String("true"))
            return StandInReply::withStatus(400);
        const Json hits = Json::array({
            {{"id", "e-1"},
             {"repositoryId", "v-1"},
             {"name", "Mail"},
             {"connectionType", 26},
             {"userName", "ada"},
             {"credentialUserName", "ada@corp"},
             {"hasPassword", true}},
            {{"id", "e-2"}, {"repositoryId", "v-2"}, {"name", "Bank"}, {"userNameFormatted", "A. L."}},
            {{"id", "e-3"}, {"repositoryId", "v-unknown"}, {"name", "Elsewhere"}},
            {{"id", "e-1"}, {"repositoryId", "v-1"}, {"name", "Mail (again)"}},
            "not an object",
        });
        return StandInReply::json(envelope(hits));
    });
    QList<models::DraevoVault> vaults;
    for (const char* id : {"v-1", "v-2"})
        vaults.append(models::DraevoVault::fromJson({{"id", id}, {"idString", id}}));
    QStringList told;
    const auto found = await(
        search.quickAccessSearchMultivaultBySpace(world.space, vaults, QStringLiteral("  MAIL "),
                                                  [&](const models::DraevoVault& vault) { told.append(*vault.id); }));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 2);
    EXPECT_EQ((*found)[0].vault.id, QStringLiteral("v-1"));
    ASSERT_EQ((*found)[0].entries.size(), 1);  // one per entry, the later hit kept
    const auto& mail = (*found)[0].entries[0];
    EXPECT_EQ(mail.entry.metadata->name, QStringLiteral("Mail (again)"));
    EXPECT_EQ((*found)[1].entries[0].displayUserName(), QStringLiteral("A. L."));
    EXPECT_EQ(told, (QStringList{"v-1", "v-2", "v-1"}));

    const Json sent = Json::parse(world.standIn.server.requests().last().body.toStdString());
    EXPECT_EQ(sent["repositoryIDs"], Json({"v-1", "v-2"}));
    EXPECT_EQ(sent["data"]["subConditions"][0]["simpleCondition"]["value"], "mail");

    const auto hit = draevo::DraevoSearchDecryptedEntry::fromResult(models::SearchResultConnection::fromJson(
        {{"id", "x"}, {"name", "X"}, {"connectionType", 26}, {"customImageId", "img"}, {"credentialUserName", "c"}}));
    EXPECT_EQ(hit.entry.id, QStringLiteral("x"));
    EXPECT_EQ(hit.entry.metadata->connectionType, 26);
    EXPECT_EQ(hit.entry.connection->customImageID, QStringLiteral("img"));
    EXPECT_EQ(hit.displayUserName(), QStringLiteral("c"));
    EXPECT_FALSE(hit.entry.data);
}
