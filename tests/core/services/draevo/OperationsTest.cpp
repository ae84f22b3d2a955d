#include "core/services/draevo/DraevoOperations.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoOperations;

TEST(DraevoOperationsTable, EachRowIsSentAndTestedByItsKind) {
    DraevoWorld world;
    world.signIn();
    DraevoOperations operations(*world.environment, *world.requests);
    auto& server = world.standIn.server;
    server.on("GET", QStringLiteral("/api/security/roles/list"), [](const StandInRequest&) {
        return StandInReply::json(envelope(Json::array({{{"id", "r"}}})));
    });
    server.on("POST", QStringLiteral("/api/connection/unseal/([^/]+)"), [](const StandInRequest& request) {
        return StandInReply::json(envelope(true, request.match.captured(1) == QLatin1String("e 1") ? 1 : 0));
    });
    server.on("POST", QStringLiteral("/api/connection/seal/([^/]+)"),
              [](const StandInRequest&) { return StandInReply::json("not json"); });
    server.on("GET", QStringLiteral("/api/cultures"),
              [](const StandInRequest&) { return StandInReply::json(R"({"en":"English"})"); });
    server.on("POST", QStringLiteral("/api/pam/checkouts"), [](const StandInRequest&) {
        StandInReply reply = StandInReply::json(R"({"id":"c-9","status":1})");
        reply.status = 201;
        return reply;
    });
    server.on("GET", QStringLiteral("/api/pam/checkouts/([^/]+)/cancel"),
              [](const StandInRequest&) { return StandInReply::json(""); });
    server.on("PUT", QStringLiteral("/api/security/unlockusers"),
              [](const StandInRequest&) { return StandInReply::withStatus(500); });

    const struct {
        const char* name;
        QMap<QString, QString> arguments;
        bool ok;
        const char* path;
    } cases[] = {
        {"getRolesList", {}, true, "/api/security/roles/list"},
        {"unsealEntry", {{QStringLiteral("id"), QStringLiteral("e 1")}}, true, "/api/connection/unseal/e 1"},
        {"unsealEntry", {{QStringLiteral("id"), QStringLiteral("e2")}}, false, "/api/connection/unseal/e2"},
        {"sealEntry", {{QStringLiteral("id"), QStringLiteral("e2")}}, true, "/api/connection/seal/e2"},
        {"getAllCultures", {}, true, "/api/cultures"},
        {"unlockUsers", {}, false, "/api/security/unlockusers"},
        {"postCheckout", {}, true, "/api/pam/checkouts"},
        {"cancelCheckout", {{QStringLiteral("id"), QStringLiteral("c-9")}}, false, "/api/pam/checkouts/c-9/cancel"},
    };
    for (const auto& c : cases) {
        const auto outcome = await(operations.run(QString::fromLatin1(c.name), c.arguments, "{}"));
        ASSERT_TRUE(outcome) << c.name;
        EXPECT_EQ(outcome->ok, c.ok) << c.name;
        EXPECT_EQ(server.requests().last().path, QString::fromLatin1(c.path)) << c.name;
    }

    // No request for an unknown operation, a missing argument, or an offline refusal.
    const auto before = server.requests().size();
    EXPECT_FALSE(await(operations.run(QStringLiteral("noSuchOperation")))->ok);
    EXPECT_FALSE(await(operations.run(QStringLiteral("unsealEntry")))->ok);
    world.offline = true;
    EXPECT_FALSE(await(operations.run(QStringLiteral("getRolesList")))->ok);
    EXPECT_EQ(server.requests().size(), before);
}

TEST(DraevoOperationsTable, HeaderSetsAndVaultRequestRoles) {
    DraevoWorld world;
    world.signIn();
    DraevoOperations operations(*world.environment, *world.requests);
    auto& server = world.standIn.server;
    server.on("*", QStringLiteral("/api/.*"),
              [](const StandInRequest&) { return StandInReply::json(envelope(Json::array())); });

    const struct {
        const char* name;
        QMap<QString, QString> arguments;
        const char* accept;  // "" when only the authorization is sent
        const char* pathAndQuery;
    } cases[] = {
        {"getRolesList", {}, "", "/api/security/roles/list"},
        {"getSpecifiedPasswords", {}, "application/json", "/api/specified-passwords"},
        {"getPermissionSetsByType",
         {},
         "application/json, text/plain, */*",
         "/api/data-source-settings/permission-set?permissionSetType=0"},
        {"updateRepositoryAccessRequest", {}, "application/json, text/plain, */*", "/api/repository-access-request"},
        {"updateRepositoryAccessRequestGrantingRole",
         {},
         "application/json, text/plain, */*",
         "/api/repository-access-request?roleToGrant=7"},
        {"sealEntry", {{QStringLiteral("id"), QStringLiteral("e")}}, "application/json", "/api/connection/seal/e"},
        {"getResetMfa", {}, "", "/api/security/users?mfaRequest=true"},
        {"unlockUsers", {}, "", "/api/security/unlockusers"},
        {"getGatewayFromID",
         {{QStringLiteral("id"), QStringLiteral("g 1")}},
         "application/json, text/plain, */*",
         "/api/gateway-paged?filter=&isDefault=&gatewayIds=g 1&gatewayTypes=1,0,2&pageNumber=1&pageSize=1"},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(await(operations.run(QString::fromLatin1(c.name), c.arguments, "{}"))->ok) << c.name;
        const StandInRequest sent = server.requests().last();
        EXPECT_EQ(sent.header("accept"), QByteArray(c.accept)) << c.name;
        EXPECT_TRUE(sent.header("Authorization").startsWith("Bearer ")) << c.name;
        if (QByteArray(c.name) == "unlockUsers") {
            EXPECT_TRUE(sent.header("Content-Type").startsWith("application/json")) << c.name;
        }
        QString pathAndQuery = sent.path;
        if (!sent.query.isEmpty())
            pathAndQuery += QLatin1Char('?') + sent.query.toString(QUrl::FullyDecoded);
        EXPECT_EQ(pathAndQuery, QString::fromLatin1(c.pathAndQuery)) << c.name;
    }
}
