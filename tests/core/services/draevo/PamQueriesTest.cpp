#include "core/services/draevo/DraevoPamQueries.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoPamQueries;

TEST(DraevoPamQueries, AccountCountsFromNumbersOrTexts) {
    const struct {
        const char* body;
        std::int64_t count;
    } cases[] = {{"42", 42}, {"\"17\"", 17}, {"\"seventeen\"", 0}, {"{\"count\":3}", 0}, {"", 0}};
    for (const auto& c : cases)
        EXPECT_EQ(DraevoPamQueries::countOf(c.body), c.count) << c.body;

    DraevoWorld world;
    world.signIn();
    DraevoPamQueries queries(*world.environment, *world.requests);
    world.standIn.server.on("GET", QStringLiteral("/api/pam/credentials/count"), [](const StandInRequest& request) {
        return StandInReply::json(
            request.query.queryItemValue(QStringLiteral("pamVaultId")) == QLatin1String("pv") ? "42" : "oops", 200);
    });
    EXPECT_EQ(*await(queries.getPamAccountCount(QStringLiteral("pv"))), 42);
    EXPECT_EQ(*await(queries.getPamAccountCount(QStringLiteral("other"))), 0);
}

TEST(DraevoPamQueries, CheckoutListsAndTheirFailures) {
    DraevoWorld world;
    world.signIn();
    DraevoPamQueries queries(*world.environment, *world.requests);
    QByteArray answer = R"([{"id":"c-1","status":4},{"id":"c-2","status":5}])";
    world.standIn.server.on("GET", QStringLiteral("/api/pam/checkouts/summary"),
                            [&](const StandInRequest&) { return StandInReply::json(answer); });
    auto list = await(queries.getCheckoutsList());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->success);
    ASSERT_EQ(list->checkouts.size(), 2);
    EXPECT_EQ(list->checkouts[0].status, models::PamCheckoutStatus::Active);
    EXPECT_FALSE(list->message);

    answer = R"({"data":[]})";  // not the array the view reads
    list = await(queries.getCheckoutsList());
    EXPECT_FALSE(list->success);
    EXPECT_FALSE(list->message);

    // A server that cannot be reached: the message the view shows.
    auto unreachable = world.space;
    unreachable.serverUrl = QStringLiteral("https://127.0.0.1:1");
    world.host->registry->updateDraevoApplicationServerUrl(unreachable);
    list = await(queries.getCheckoutsList());
    EXPECT_FALSE(list->success);
    EXPECT_EQ(list->message, QStringLiteral("Error getting Checkouts. Please try again later"));
}

TEST(DraevoPamQueries, RequestsReportsAndFavourites) {
    DraevoWorld world;
    world.signIn();
    DraevoPamQueries queries(*world.environment, *world.requests);
    auto& server = world.standIn.server;
    server.on("GET", QStringLiteral("/api/repository-access-request"), [](const StandInRequest&) {
        return StandInReply::json(envelope(Json::array({{{"id", "r"}}})));
    });
    server.on("GET", QStringLiteral("/api/v3/access-requests"),
              [](const StandInRequest&) { return StandInReply::json(R"({"totalCount":1,"data":[]})"); });
    server.on("POST", QStringLiteral("/api/password-strength/report"), [](const StandInRequest& request) {
        const Json body = Json::parse(request.body.toStdString());
        return StandInReply::json(envelope({{"vault", body["repositoryId"]}, {"showAll", body["showAll"]}}));
    });
    server.on("GET", QStringLiteral("/api/connections/favorite"), [](const StandInRequest&) {
        return StandInReply::json(envelope({{"favorites", Json::array()}}));
    });

    const auto vaultRequests = await(queries.getVaultAccessRequestsData());
    ASSERT_TRUE(vaultRequests && *vaultRequests);
    EXPECT_TRUE((*vaultRequests)->is_array());
    const auto paged = await(queries.getAccessRequestsData(QStringLiteral("u-1")));
    ASSERT_TRUE(paged && *paged);
    EXPECT_EQ((**paged)["totalCount"], 1);  // the whole answer when it carries no envelope
    EXPECT_EQ(server.requests().last().query.queryItemValue(QStringLiteral("userId")), QStringLiteral("u-1"));
    const auto report = await(queries.getPasswordStrengthReport(QStringLiteral("v-1")));
    ASSERT_TRUE(report && *report);
    EXPECT_EQ((**report)["vault"], "v-1");
    EXPECT_EQ((**report)["showAll"], false);
    EXPECT_TRUE(*await(queries.getFavorites()));

    // Older servers are not asked for vault requests; offline, favourites are not asked for.
    auto older = world.space;
    older.serverVersion = QStringLiteral("2023.1.9.0");
    world.host->registry->updateDraevoApplication(older);
    const auto before = server.requests().size();
    EXPECT_FALSE(*await(queries.getVaultAccessRequestsData()));
    world.offline = true;
    EXPECT_FALSE(*await(queries.getFavorites()));
    EXPECT_EQ(server.requests().size(), before);
}
