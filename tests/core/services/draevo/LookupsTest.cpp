#include "core/services/draevo/DraevoLookups.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

TEST(DraevoLookups, RolesSetsCulturesSettingsAndPasswords) {
    DraevoWorld world;
    world.signIn();
    draevo::DraevoLookups lookups(*world.environment, *world.requests);
    auto& server = world.standIn.server;
    int generateResult = 1;
    server.on("GET", QStringLiteral("/api/security/roles/list"), [](const StandInRequest&) {
        return StandInReply::json(envelope(Json::array({{{"id", "r-1"}, {"name", "Admins"}}})));
    });
    server.on("GET", QStringLiteral("/api/data-source-settings/permission-set"), [](const StandInRequest&) {
        return StandInReply::json(envelope(
            Json::array({{{"id", "p-1"}, {"name", "Read"}, {"permissionSetType", "Shared"}, {"view", true}}})));
    });
    server.on("GET", QStringLiteral("/api/cultures"),
              [](const StandInRequest&) { return StandInReply::json(R"({"data":[{"culture":"fr-CA"}]})"); });
    Json savedSettings;
    server.on("PUT", QStringLiteral("/api/user-web-settings"), [&](const StandInRequest& request) {
        savedSettings = Json::parse(request.body.toStdString());
        return StandInReply::json(envelope(true));
    });
    server.on("POST", QStringLiteral("/api/specified-passwords"), [&](const StandInRequest& request) {
        const Json configuration = Json::parse(request.body.toStdString());
        Json passwords = Json::array();
        for (int i = 0; i < configuration["previewPasswordCount"].get<int>(); ++i)
            passwords.push_back({{"password", "pw" + std::to_string(i)}, {"phonetic", "p"}});
        return StandInReply::json(envelope(passwords, generateResult));
    });

    const auto roles = await(lookups.getRolesList());
    ASSERT_TRUE(roles && *roles);
    EXPECT_EQ((**roles)[0].name, QStringLiteral("Admins"));
    const auto sets = await(lookups.getPermissionSetsByType());
    ASSERT_TRUE(sets && *sets);
    EXPECT_EQ((**sets)[0].view, true);
    EXPECT_EQ(server.requests().last().query.queryItemValue(QStringLiteral("permissionSetType")), QStringLiteral("0"));
    const auto cultures = await(lookups.getAllCultures());
    ASSERT_TRUE(cultures && *cultures);
    EXPECT_EQ((**cultures)["data"][0]["culture"], "fr-CA");
    EXPECT_TRUE(*await(lookups.updateUserWebSettings({{"sharedSettings", {{"landingVaultId", "v-1"}}}})));
    EXPECT_EQ(savedSettings["sharedSettings"]["landingVaultId"], "v-1");

    auto configuration = draevo::PasswordConfiguration::created();
    configuration.previewPasswordCount = 1;
    const auto one = await(lookups.getSpecifiedPasswords(configuration));
    ASSERT_TRUE(one);
    ASSERT_EQ(one->size(), 1);
    EXPECT_EQ((*one)[0].password, QStringLiteral("pw0"));
    EXPECT_EQ((*one)[0].strength, 0);
    generateResult = 0;
    EXPECT_TRUE(await(lookups.getSpecifiedPasswords(configuration))->isEmpty());

    world.offline = true;
    const auto before = server.requests().size();
    const auto offline = await(lookups.getRolesList());
    ASSERT_TRUE(offline && *offline);
    EXPECT_TRUE((*offline)->isEmpty());
    EXPECT_EQ(server.requests().size(), before);
}
