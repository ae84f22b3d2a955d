#include "core/services/draevo/DraevoGatewayService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

TEST(DraevoGateways, ListOneHealthAndTokens) {
    DraevoWorld world;
    world.signIn();
    QStringList notices;
    draevo::DraevoGatewayService gateways(*world.environment, *world.requests,
                                          [&](const QString& text) { notices.append(text); });
    Json page =
        Json::array({{{"ID", "g-1"}, {"Name", "Farm"}, {"IsDefault", true}}, {{"ID", "g-2"}, {"Name", "Solo"}}});
    auto& server = world.standIn.server;
    server.on("GET", QStringLiteral("/api/gateway-paged"), [&](const StandInRequest& request) {
        Json list = page;
        const QString wanted = request.query.queryItemValue(QStringLiteral("gatewayIds"));
        if (!wanted.isEmpty()) {
            list = Json::array();
            for (const Json& gateway : page)
                if (gateway["ID"] == wanted.toStdString())
                    list.push_back(gateway);
        }
        return StandInReply::json(QByteArray::fromStdString(Json{{"data", {{"data", list}}}}.dump()));
    });
    server.on("GET", QStringLiteral("/api/gateway/([^/]+)/health"), [](const StandInRequest&) {
        return StandInReply::json(envelope({{"ID", "other"}, {"GatewayID", "other"}, {"Up", false}, {"Message", ""}}));
    });
    server.on("GET", QStringLiteral("/api/connection/([^/]+)/gateway-token"), [](const StandInRequest& request) {
        if (request.match.captured(1) == QLatin1String("refused"))
            return StandInReply::json(envelope(nullptr, 0));
        if (request.match.captured(1) == QLatin1String("silent"))
            return StandInReply::json(R"({"result":0})");
        return StandInReply::json(envelope({{"token", "jwt"}, {"gatewaySessionId", "s-1"}}));
    });

    const auto all = await(gateways.getAllGateways());
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 2);
    EXPECT_EQ((*all)[0].name, QStringLiteral("Farm"));
    EXPECT_EQ(server.requests().last().query.queryItemValue(QStringLiteral("gatewayTypes"), QUrl::FullyDecoded),
              QStringLiteral("1,0"));

    const auto one = await(gateways.getGatewayFromID(QStringLiteral("g-2")));
    ASSERT_TRUE(one && *one);
    EXPECT_EQ((*one)->name, QStringLiteral("Solo"));
    EXPECT_FALSE(*await(gateways.getGatewayFromID(QStringLiteral("none"))));
    const auto before = server.requests().size();
    EXPECT_FALSE(*await(gateways.getGatewayFromID(std::nullopt)));
    EXPECT_EQ(server.requests().size(), before);

    const auto health = await(gateways.getGatewayHealth(QStringLiteral("g-1")));
    ASSERT_TRUE(health && *health);
    EXPECT_EQ((*health)->iD, QStringLiteral("g-1"));
    EXPECT_EQ((*health)->gatewayID, QStringLiteral("g-1"));
    EXPECT_TRUE((*health)->isHealthy());

    const auto token = await(gateways.getGatewayToken(QStringLiteral("e-1"), QStringLiteral("association")));
    ASSERT_TRUE(token && *token);
    EXPECT_EQ((*token)->gatewaySessionId, QStringLiteral("s-1"));
    EXPECT_EQ((*token)->gatewayPort, 0);
    EXPECT_EQ(server.requests().last().query.toString(), QStringLiteral("tokenType=association"));
    ASSERT_TRUE(*await(gateways.getGatewayToken(QStringLiteral("e-1"))));
    EXPECT_TRUE(server.requests().last().query.isEmpty());
    EXPECT_FALSE(*await(gateways.getGatewayToken(QStringLiteral("refused"))));
    EXPECT_FALSE(*await(gateways.getGatewayToken(QStringLiteral("silent"))));
    ASSERT_EQ(notices.size(), 2);
    EXPECT_FALSE(notices[0].isEmpty());  // the server's message
    EXPECT_EQ(notices[1], QStringLiteral("AnErrorOccured"));

    page = Json::array();
    EXPECT_TRUE(await(gateways.getAllGateways())->isEmpty());
}
