#include "core/services/draevo/DraevoReports.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::LoginAttemptQuery;

TEST(DraevoReports, LoginAttemptQueries) {
    const struct {
        LoginAttemptQuery query;
        const char* text;
    } cases[] = {
        {{}, "?&pageNumber=1&pageSize=10&sortOrder=-1&sortField="},
        {{QStringLiteral("ada & bob"), 0, 2, 1000000, 1, QStringLiteral("userName"), 1, 3, 2},
         "?failType=2&platform=1&source=3&pageNumber=2&pageSize=1000000&sortOrder=1&sortField=userName"
         "&filter=ada%20%26%20bob"},
        {{QString(), 7, std::nullopt, 10, std::nullopt, QString(), -1, 18, 1},
         "?&source=18&dateFilter=7&pageNumber=1&pageSize=10&sortOrder=-1&sortField="},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.query.toQuery(), QString::fromLatin1(c.text));
}

TEST(DraevoReports, LoginAttemptPagesAndPrivilegedAccountLogs) {
    DraevoWorld world;
    world.signIn();
    draevo::DraevoReports reports(*world.environment, *world.requests);
    Json page = {{"totalCount", 42},
                 {"data", {{{"userName", "ada"}, {"platform", 1}}, {{"userName", 7}}, {{"userName", "bob"}}}}};
    world.standIn.server.on("GET", QStringLiteral("/api/v3/reports/login-attempts"), [&](const StandInRequest&) {
        return StandInReply::json(QByteArray::fromStdString(page.dump()));
    });
    auto read = await(reports.getLoginAttempts({}));
    ASSERT_TRUE(read && *read);
    EXPECT_EQ((*read)->totalCount, 42);
    ASSERT_EQ((*read)->items.size(), 1);  // an unreadable line ends the list
    EXPECT_EQ((*read)->items[0].userName, QStringLiteral("ada"));
    page = Json::object();
    read = await(reports.getLoginAttempts({}));
    ASSERT_TRUE(read && *read);
    EXPECT_EQ((*read)->totalCount, 0);

    world.standIn.server.on("GET", QStringLiteral("/api/pam/logs"), [](const StandInRequest& request) {
        const Json parameters = Json::parse(
            request.query.queryItemValue(QStringLiteral("parametersString"), QUrl::FullyDecoded).toStdString());
        Json entry = {{"id", "l-1"}, {"username", parameters["userID"]}, {"messageType", 3}};
        return StandInReply::json(QByteArray::fromStdString(Json{{"logEntries", {entry}}}.dump()));
    });
    const auto logs = await(reports.getPamLogs(QStringLiteral("u-1"), QStringLiteral("pv-1")));
    ASSERT_TRUE(logs);
    ASSERT_EQ(logs->size(), 1);
    EXPECT_EQ((*logs)[0].username, QStringLiteral("u-1"));
    EXPECT_EQ((*logs)[0].messageType, 3);
    const Json sent =
        Json::parse(draevo::DraevoReports::pamLogsParameters(QString(), QStringLiteral("pv-1")).toStdString());
    EXPECT_EQ(sent.begin().key(), "userID");
    EXPECT_EQ(sent["rowCount"], 10);
    EXPECT_EQ(sent["includeCredentialImage"], true);
}
