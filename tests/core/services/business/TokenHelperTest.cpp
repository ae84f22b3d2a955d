#include "core/net/BusinessRequests.h"
#include "core/net/TokenHelper.h"
#include "support/Await.h"
#include "support/business/BusinessWorld.h"
#include "support/business/TestJwt.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

const QString kRefreshGrant = QStringLiteral("refresh_token");

QString text(const Json& json, const char* key) {
    return json.contains(key) && json[key].is_string() ? QString::fromStdString(json[key].get<std::string>())
                                                       : QString();
}

}  // namespace

TEST(TokenHelper, FreshnessHasAThirtySecondMargin) {
    EXPECT_TRUE(net::TokenHelper::isFresh(makeAccessToken(31)));
    EXPECT_FALSE(net::TokenHelper::isFresh(makeAccessToken(29)));
    EXPECT_FALSE(net::TokenHelper::isFresh(QStringLiteral("not-a-token")));
}

TEST(TokenHelper, FreshTokenIsUsedWithoutRefresh) {
    BusinessWorld world;
    world.signIn(120);  // well past the freshness margin, however slow the machine
    const QString before = world.accessToken();
    const auto record = await(world.tokens->getTokens(world.space.id, ApplicationType::PasswordKestrin));
    ASSERT_TRUE(record && *record);
    EXPECT_EQ(text(**record, "accessToken"), before);
    EXPECT_EQ(world.identity.tokenRequests(kRefreshGrant), 0);
}

TEST(TokenHelper, ExpiringTokenIsRefreshedKeepingIdTokenAndCompanyKey) {
    BusinessWorld world;
    world.signIn(29);
    const auto stored = world.tokens->readTokens(*world.space.id);
    const auto record = await(world.tokens->getTokens(world.space.id, ApplicationType::PasswordKestrin));
    ASSERT_TRUE(record && *record);
    EXPECT_EQ(world.identity.tokenRequests(kRefreshGrant), 1);
    EXPECT_NE(text(**record, "accessToken"), text(*stored, "accessToken"));
    EXPECT_TRUE(net::TokenHelper::isFresh(text(**record, "accessToken")));
    EXPECT_NE(text(**record, "refreshToken"), text(*stored, "refreshToken"));
    EXPECT_EQ(text(**record, "idToken"), text(*stored, "idToken"));
    EXPECT_EQ(text(**record, "companyKey"), text(*stored, "companyKey"));
}

TEST(TokenHelper, ManyConcurrentRequestsCauseOneRefresh) {
    BusinessWorld world;
    world.signIn(-10);
    world.identity.refreshDelayMs = 200;
    net::BusinessRequests base(*world.environment);
    QList<QFuture<net::HttpResponse>> pending;
    for (int i = 0; i < 8; ++i)
        pending.append(base.send("GET", QStringLiteral("/users/current")));
    for (auto& future : pending) {
        const auto response = await(future);
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 200);
    }
    EXPECT_EQ(world.identity.tokenRequests(kRefreshGrant), 1);
    const QByteArray bearer = "Bearer " + world.accessToken().toUtf8();
    for (const auto& request : world.kestrin.requests())
        EXPECT_EQ(request.header("authorization"), bearer);
}

TEST(TokenHelper, RequestsWaitingOnAFailedRefreshTakeItsOutcome) {
    BusinessWorld world;
    world.signIn(-10);
    // An identity service that never answers: the refresh ends at its own wall-clock limit.
    world.tokens->setRefreshTimeoutMs(300);
    world.identity.on("POST", QStringLiteral("/auth/token"), [](const StandInRequest&) {
        StandInReply reply;
        reply.never = true;
        return reply;
    });
    QList<QFuture<std::optional<Json>>> pending;
    for (int i = 0; i < 4; ++i)
        pending.append(world.tokens->getTokens(world.space.id, ApplicationType::PasswordKestrin));
    for (auto& future : pending)
        ASSERT_TRUE(await(future));
    EXPECT_EQ(world.identity.requests().size(), 1);
    EXPECT_FALSE(world.tokens->lock().isHeld());

    // A later request tries again.
    ASSERT_TRUE(await(world.tokens->getTokens(world.space.id, ApplicationType::PasswordKestrin)));
    EXPECT_EQ(world.identity.requests().size(), 2);
}

TEST(TokenHelper, RejectedRefreshStartsOneSilentSignIn) {
    BusinessWorld world;
    world.signIn(-10);
    world.identity.validRefreshTokens.clear();
    QList<QUrl> opened;
    world.tokens->setSilentSignInPageOpener([&](const QUrl& url) { opened.append(url); });
    ASSERT_TRUE(await(world.tokens->refreshAccessToken(*world.space.id, false)));
    EXPECT_TRUE(world.tokens->isSilentAuthOngoing(*world.space.id));
    ASSERT_TRUE(awaitUntil([&] { return opened.size() == 1; }));
    ASSERT_TRUE(await(world.tokens->refreshAccessToken(*world.space.id, false)));
    int authorizations = 0;
    for (const auto& request : world.identity.requests())
        authorizations += request.path == QStringLiteral("/auth/device-authorization");
    EXPECT_EQ(authorizations, 1);

    // The user approves: the new tokens are stored with the company key the space had.
    const QString companyKey = text(*world.tokens->readTokens(*world.space.id), "companyKey");
    world.identity.approval = IdentityStandIn::Approval::Approved;
    ASSERT_TRUE(
        awaitUntil([&] { return !world.tokens->isSilentAuthOngoing(*world.space.id); }, std::chrono::seconds(5)));
    const auto record = world.tokens->readTokens(*world.space.id);
    EXPECT_TRUE(net::TokenHelper::isFresh(text(*record, "accessToken")));
    EXPECT_EQ(text(*record, "companyKey"), companyKey);
}

TEST(TokenHelper, OfflineRefreshSendsNothing) {
    BusinessWorld world;
    world.signIn(-10);
    world.offline = true;
    const auto result = await(world.tokens->refreshAccessToken(*world.space.id, true));
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_TRUE(world.identity.requests().isEmpty());
}

TEST(TokenHelper, UnknownIdRefreshesEverySpaceAndNullIdGivesNothing) {
    BusinessWorld world;
    world.signIn(-10);
    const auto none = await(world.tokens->getTokens(std::nullopt, ApplicationType::PasswordKestrin));
    ASSERT_TRUE(none);
    EXPECT_FALSE(*none);
    EXPECT_EQ(world.identity.tokenRequests(kRefreshGrant), 1);
}

TEST(TokenHelper, SignOutDeletesTokensAndCompanyKeyAndLogsOut) {
    BusinessWorld world;
    world.signIn();
    world.storeCompanyKey();
    EXPECT_TRUE(await(world.tokens->deleteTokens(world.space.id, ApplicationType::PasswordKestrin)));
    EXPECT_FALSE(world.tokens->readTokens(*world.space.id));
    EXPECT_FALSE(world.host->secureStorage.read(QStringLiteral("company-key-space-1")));
    EXPECT_EQ(world.identity.logouts().size(), 1);
}
