#include "core/services/draevo/DraevoDashboardService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoDashboardService;

TEST(DraevoDashboard, CountersAndLayouts) {
    DraevoWorld world;
    world.signIn();
    world.standIn.addVault(QStringLiteral("v-1"), QStringLiteral("Ops"));
    world.standIn.addEntry(QStringLiteral("v-1"), QStringLiteral("e-1"), {{"Name", "a"}, {"ConnectionType", 26}});
    DraevoDashboardService dashboard(*world.environment, *world.requests);
    const auto summary = await(dashboard.getDashboardSummary(QStringLiteral("v-1")));
    ASSERT_TRUE(summary && *summary);
    EXPECT_EQ((*summary)->allEntriesCount, 1);
    EXPECT_EQ((*summary)->folderCount, 0);  // absent counters read as 0

    Json stored;
    world.standIn.server.on(
        "*", QStringLiteral("/api/user/([^/]+)/dashboard-layout"), [&](const StandInRequest& request) {
            if (request.method == "PUT") {
                stored = Json::parse(request.body.toStdString());
                return StandInReply::json(envelope(true));
            }
            return StandInReply::json(envelope({{"id", "layout-1"},
                                                {"vaultId", "v-1"},
                                                {"title", "not read"},
                                                {"dashboardWidgetConfigurations",
                                                 {{{"id", "w-1"}, {"position", 2}, {"type", 1}, {"version", 9}},
                                                  nullptr,
                                                  {{"id", "w-3"}, {"visibility", 7}, {"defaultVisibility", 2}}}}}));
        });
    const auto layout = await(dashboard.getDashboardLayout(QStringLiteral("u-1"), QStringLiteral("v-1")));
    ASSERT_TRUE(layout && *layout);
    EXPECT_EQ((*layout)->id, QStringLiteral("layout-1"));
    EXPECT_EQ((*layout)->vaultID, QStringLiteral("v-1"));
    EXPECT_FALSE((*layout)->title);
    ASSERT_EQ((*layout)->dashboardWidgetConfigurations.size(), 3u);
    const auto* first = (*layout)->dashboardWidgetConfigurations.at(0);
    EXPECT_EQ(first->position, 2);
    EXPECT_EQ(first->type, models::DashboardWidgetType::List);
    EXPECT_EQ(first->visibility, models::DashboardWidgetVisibility::Default);
    EXPECT_EQ(first->defaultVisibility, models::DashboardWidgetVisibility::Always);
    EXPECT_EQ(first->name, QString());
    EXPECT_EQ(first->isOstrel, false);
    EXPECT_TRUE(first->version.is_null());  // never taken from the server
    EXPECT_FALSE((*layout)->dashboardWidgetConfigurations.at(1));
    const auto* third = (*layout)->dashboardWidgetConfigurations.at(2);
    EXPECT_EQ(third->visibility, models::DashboardWidgetVisibility::Default);  // an unknown code
    EXPECT_EQ(third->defaultVisibility, models::DashboardWidgetVisibility::Never);

    EXPECT_TRUE(*await(dashboard.updateDashboardLayout(QStringLiteral("u-1"), **layout)));
    EXPECT_EQ(stored["ID"], "layout-1");
    EXPECT_TRUE(stored["Title"].is_null());
    EXPECT_TRUE(stored["DashboardWidgetConfigurations"][0]["BeginGroup"].is_null());
    EXPECT_EQ(stored["DashboardWidgetConfigurations"][0]["Position"], 2);

    world.offline = true;
    const auto before = world.standIn.server.requests().size();
    EXPECT_FALSE(*await(dashboard.getDashboardSummary(QStringLiteral("v-1"))));
    EXPECT_EQ(world.standIn.server.requests().size(), before);
}

TEST(DraevoDashboard, ImagesSealsAndIssues) {
    DraevoWorld world;
    world.signIn();
    DraevoDashboardService dashboard(*world.environment, *world.requests);
    Json images = {{"currentPage", 1},
                   {"totalCount", 11},
                   {"totalPage", 2},
                   {"data", {{{"id", "i-1"}, {"name", "logo"}, {"data", QByteArray("png").toBase64().toStdString()}}}}};
    world.standIn.server.on("GET", QStringLiteral("/api/custom-images"), [&](const StandInRequest&) {
        return StandInReply::json(QByteArray::fromStdString(images.dump()));
    });
    world.standIn.server.on("POST", QStringLiteral("/api/(connection/seal/[^/]+|report-an-issue)"),
                            [](const StandInRequest&) { return StandInReply::json(envelope(nullptr, 0)); });

    auto page = await(dashboard.getCustomImages(1, 10));
    ASSERT_TRUE(page && *page);
    EXPECT_EQ((*page)->totalCount, 11);
    ASSERT_EQ((*page)->images.size(), 1);
    EXPECT_EQ((*page)->images[0].bytes(), "png");
    EXPECT_EQ((*page)->images[0].createdBy, QString());
    EXPECT_FALSE(world.standIn.server.requests().last().query.hasQueryItem(QStringLiteral("imageId")));
    ASSERT_TRUE(*await(dashboard.getCustomImages(1, 10, QStringLiteral("i-1"))));
    EXPECT_EQ(world.standIn.server.requests().last().query.queryItemValue(QStringLiteral("imageId")),
              QStringLiteral("i-1"));
    images["data"] = {{"not", "a list"}};
    EXPECT_FALSE(*await(dashboard.getCustomImages(1, 10)));

    // Sealing and issue reports are done for any status 200, whatever "result" says.
    EXPECT_TRUE(*await(dashboard.sealEntry(QStringLiteral("e-1"), world.space)));
    EXPECT_EQ(world.standIn.server.requests().last().body, R"("{\"id\": e-1}")");
    EXPECT_TRUE(*await(dashboard.reportAnIssue({{"subject", "broken"}, {"status", 6}})));
}
