#include "core/host/AppDatabase.h"
#include "core/services/draevo/TokenExchange.h"
#include "support/Await.h"
#include "support/business/TestJwt.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::TokenExchange;

TEST(DraevoTokenExchange, OnBehalfOfStoresTheTokensItGets) {
    DraevoWorld world;
    TokenExchange exchange(*world.environment, world.preferences);
    world.host->secureStorage.write(QStringLiteral("tokenIdOrvesk"), QStringLiteral("previous-id"));
    world.identity.on("POST", QStringLiteral("/auth/token"), [](const StandInRequest& request) {
        if (!request.body.contains("grant_type=on_behalf_of") || !request.body.contains("client_id=TessaryTestClient"))
            return StandInReply::withStatus(400);
        return StandInReply::json(R"({"access_token":"new-access","refresh_token":"new-refresh"})");
    });
    const auto result = await(exchange.connectOnBehalfOf(QStringLiteral("handed-over")));
    ASSERT_TRUE(result);
    ASSERT_TRUE(std::holds_alternative<Json>(*result));
    EXPECT_EQ(world.host->secureStorage.read(QStringLiteral("accessToken")), QStringLiteral("new-access"));
    EXPECT_EQ(world.host->secureStorage.read(QStringLiteral("refreshToken")), QStringLiteral("new-refresh"));
    EXPECT_EQ(world.host->secureStorage.read(QStringLiteral("tokenIdOrvesk")), QStringLiteral("previous-id"));
    EXPECT_GT(world.preferences.getInt(QStringLiteral("accessTokenTimestamp")).value_or(0),
              QDateTime::currentMSecsSinceEpoch());
}

TEST(DraevoTokenExchange, ARefusalIsFalseAndStoresNothing) {
    DraevoWorld world;
    TokenExchange exchange(*world.environment, world.preferences);
    world.identity.on("POST", QStringLiteral("/auth/token"),
                      [](const StandInRequest&) { return StandInReply::json(R"({"error":"invalid_grant"})", 400); });
    const auto result = await(exchange.connectOnBehalfOf(QStringLiteral("handed-over")));
    ASSERT_TRUE(result);
    ASSERT_TRUE(std::holds_alternative<bool>(*result));
    EXPECT_FALSE(std::get<bool>(*result));
    EXPECT_FALSE(world.host->secureStorage.read(QStringLiteral("accessToken")));
    const auto none = await(exchange.connectOnBehalfOf(std::nullopt));
    ASSERT_TRUE(none);
    EXPECT_TRUE(std::holds_alternative<std::monostate>(*none));
}

TEST(DraevoTokenExchange, DeleteRefreshTokensSpoilsOnlyStoredRecords) {
    DraevoWorld world;
    TokenExchange exchange(*world.environment, world.preferences);
    for (const char* id : {"kestrin-1", "kestrin-2"}) {
        BusinessApplication space;
        space.id = QString::fromLatin1(id);
        space.url = QStringLiteral("https://kestrin.example.test");
        world.host->registry->createBusinessApplication(space);
    }
    Json record = {{"accessToken", makeAccessToken(3600).toStdString()},
                   {"refreshToken", "good"},
                   {"idToken", "id"},
                   {"companyKey", "key"}};
    world.tokenHelper->saveTokens(QStringLiteral("kestrin-1"), record);
    ASSERT_TRUE(await(exchange.deleteRefreshTokens()));
    const auto rewritten = world.tokenHelper->readTokens(QStringLiteral("kestrin-1"));
    ASSERT_TRUE(rewritten);
    EXPECT_EQ((*rewritten)["refreshToken"], "invalid");
    EXPECT_EQ((*rewritten)["companyKey"], "key");
    EXPECT_EQ((*rewritten)["accessToken"], record["accessToken"]);
    EXPECT_FALSE(world.tokenHelper->readTokens(QStringLiteral("kestrin-2")));
}
