#include "core/services/draevo/DraevoCall.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <QTcpServer>

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoAnswer;

namespace {

QUrl urlOf(const DraevoWorld& world, const QString& path) {
    return *draevo::call::url(world.space, path);
}

net::HttpHeaders bearer(const QString& token) {
    return draevo::call::jsonHeaders(token);
}

int requestsTo(const DraevoWorld& world, const QString& path) {
    int count = 0;
    for (const auto& request : world.standIn.server.requests())
        if (request.path == path)
            ++count;
    return count;
}

}  // namespace

TEST(DraevoRequestLayer, A401RefreshesTheSendingSpaceOnceAndResends) {
    DraevoWorld world;
    world.signIn();
    const QString stale = world.storedAccessToken();
    world.standIn.revokeAccessTokens();  // the server no longer accepts it

    const auto answer =
        await(world.requests->get(urlOf(world, QStringLiteral("api/account")), bearer(stale), *world.space.id));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->status, 200);
    EXPECT_EQ(world.standIn.refreshes, 1);
    EXPECT_NE(world.storedAccessToken(), stale);
    EXPECT_EQ(requestsTo(world, QStringLiteral("/api/account")), 2);
    // The resend carried the new token.
    const auto sent = world.standIn.server.requests().last();
    EXPECT_EQ(sent.header("Authorization"), "Bearer " + world.storedAccessToken().toUtf8());
}

TEST(DraevoRequestLayer, ARefreshThatFailsReturnsThe401AndMarksTheSpace) {
    DraevoWorld world;
    world.signIn();
    world.standIn.revokeAccessTokens();
    world.standIn.refuseRefresh = true;

    const auto answer = await(world.requests->get(urlOf(world, QStringLiteral("api/account")),
                                                  bearer(world.storedAccessToken()), *world.space.id));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->status, 401);
    EXPECT_EQ(world.tokens->validity(*world.space.id), std::optional<bool>(false));
    EXPECT_EQ(requestsTo(world, QStringLiteral("/api/account")), 1);
}

TEST(DraevoRequestLayer, TheResendsAnswerIsFinal) {
    DraevoWorld world;
    world.signIn();
    world.standIn.revokeAccessTokens();
    // Every token is refused, also the refreshed one: exactly one refresh and one resend.
    world.standIn.server.on("GET", QStringLiteral("/api/account"),
                            [](const StandInRequest&) { return StandInReply::json("{}", 401); });
    const auto answer = await(world.requests->get(urlOf(world, QStringLiteral("api/account")),
                                                  bearer(world.storedAccessToken()), *world.space.id));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->status, 401);
    EXPECT_EQ(world.standIn.refreshes, 1);
    EXPECT_EQ(requestsTo(world, QStringLiteral("/api/account")), 2);
}

TEST(DraevoRequestLayer, OnlyTheSpaceThatSentIsRefreshed) {
    DraevoWorld world;
    world.signIn();
    // A second space is selected; the request still belongs to the first.
    DraevoStandIn other;
    const auto second = world.addSpace(QStringLiteral("draevo-2"), other.address());
    world.host->registry->setSelectedApplicationContext(second.id, second.serverUrl, second.userID, 3);
    world.standIn.revokeAccessTokens();

    const auto answer = await(world.requests->get(urlOf(world, QStringLiteral("api/account")),
                                                  bearer(world.storedAccessToken()), *world.space.id));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->status, 200);
    EXPECT_TRUE(other.server.requests().isEmpty());
    EXPECT_FALSE(world.tokens->validity(QStringLiteral("draevo-2")).has_value());
}

TEST(DraevoRequestLayer, A401WithoutSpaceOrOnHeadOrMultipartIsReturnedUnchanged) {
    DraevoWorld world;
    world.signIn();
    world.standIn.revokeAccessTokens();
    world.standIn.server.on("HEAD", QStringLiteral("/"),
                            [](const StandInRequest&) { return StandInReply::withStatus(401); });
    world.standIn.server.on("POST", QStringLiteral("/api/upload"),
                            [](const StandInRequest&) { return StandInReply::withStatus(401); });

    const auto noSpace = await(world.requests->get(urlOf(world, QStringLiteral("api/account")), {}));
    const auto head = await(world.requests->head(urlOf(world, QString()), {}));
    const auto multipart = await(world.requests->postMultipartRequest(urlOf(world, QStringLiteral("api/upload")), {},
                                                                      {{QStringLiteral("a"), QStringLiteral("b")}}));
    for (const auto& answer : {noSpace, head, multipart}) {
        ASSERT_TRUE(answer && *answer);
        EXPECT_EQ((*answer)->status, 401);
    }
    EXPECT_EQ(world.standIn.refreshes, 0);
}

TEST(DraevoRequestLayer, ATimeOutIsASynthetic504) {
    DraevoWorld world;
    world.environment->timeoutMs = 300;
    const auto answer = await(world.requests->put(urlOf(world, QStringLiteral("silent/put")), "x", {}));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ((*answer)->status, 504);
    EXPECT_TRUE((*answer)->body.isEmpty());
}

TEST(DraevoRequestLayer, AnUnreachableServerGivesNothing) {
    DraevoWorld world;
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const quint16 port = closed.serverPort();
    closed.close();
    const auto answer = await(world.requests->post(QUrl(QStringLiteral("https://127.0.0.1:%1/api").arg(port)), "{}",
                                                   {{"content-type", "application/json"}}));
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->has_value());
}

TEST(DraevoRequestLayer, ACutBodyIsNoAnswerAndADripEndsAtTheLimit) {
    DraevoWorld world;
    world.environment->timeoutMs = 1000;
    const QByteArray body = "[]" + QByteArray(2000, ' ');
    const struct {
        const char* name;
        StandInReply reply;
        std::optional<int> status;  // none: no answer at all
    } cases[] = {
        {"whole", StandInReply::json(body), 200},
        {"cut part-way", StandInReply::json(body).cut(2), std::nullopt},
        {"dripped past the limit", StandInReply::json(body).dripped(100, 100), 504},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StandInReply reply = c.reply;
        world.standIn.server.on("GET", QStringLiteral("/api/probe"), [reply](const StandInRequest&) { return reply; });
        const auto answer = await(world.requests->get(urlOf(world, QStringLiteral("api/probe")), {}));
        ASSERT_TRUE(answer);
        ASSERT_EQ(answer->has_value(), c.status.has_value());
        if (c.status) {
            EXPECT_EQ((*answer)->status, *c.status);
            EXPECT_EQ((*answer)->body, *c.status == 200 ? body : QByteArray());
        }
    }
}

TEST(DraevoRequestLayer, Concurrent401sShareOneRefreshThatFails) {
    DraevoWorld world;
    world.environment->timeoutMs = 300;
    world.signIn();
    world.standIn.revokeAccessTokens();
    world.standIn.server.on("POST", QStringLiteral("/api/connect/token"), [](const StandInRequest&) {
        StandInReply reply;
        reply.never = true;
        return reply;
    });
    QList<QFuture<DraevoAnswer>> pending;
    for (int i = 0; i < 4; ++i)
        pending.append(world.requests->get(urlOf(world, QStringLiteral("api/account")),
                                           bearer(world.storedAccessToken()), *world.space.id));
    for (auto& future : pending) {
        const auto answer = await(future);
        ASSERT_TRUE(answer && *answer);
        EXPECT_EQ((*answer)->status, 401);
    }
    EXPECT_EQ(requestsTo(world, QStringLiteral("/api/connect/token")), 1);
    EXPECT_FALSE(world.tokenHelper->lock().isHeld());
}

TEST(DraevoTokens, TheServerTakesOnlyTheClientsRefreshFormAndUnexpiredTokens) {
    DraevoWorld world;
    world.signIn();
    const QUrl tokenUrl = urlOf(world, QStringLiteral("api/connect/token"));
    const net::HttpHeaders form{{"content-type", "application/x-www-form-urlencoded"}};
    const auto post = [&](const QList<QPair<QString, QString>>& fields) {
        const auto answer = await(world.requests->postWithObjectBody(tokenUrl, fields, form));
        return answer && *answer ? (*answer)->status : 0;
    };
    const QString refresh = world.standIn.refreshToken;
    QList<QPair<QString, QString>> fields{{"grant_type", "refresh_token"},   {"refresh_token", refresh},
                                          {"client_id", "tessary"},          {"clientVersion", "2025.3.0.1"},
                                          {"clientApp", "Tessary"},          {"platform", "Default"},
                                          {"scope", "openid offline_access"}};
    QList<QPair<QString, QString>> swapped = fields;
    swapped.swapItemsAt(4, 5);
    QList<QPair<QString, QString>> short_ = fields;
    short_.removeLast();
    EXPECT_EQ(post(swapped), 400);
    EXPECT_EQ(post(short_), 400);
    EXPECT_EQ(post(fields), 200);

    world.signIn(-5);
    const auto expired =
        await(world.requests->get(urlOf(world, QStringLiteral("api/account")), bearer(world.storedAccessToken())));
    ASSERT_TRUE(expired && *expired);
    EXPECT_EQ((*expired)->status, 401);
}

TEST(DraevoRequestLayer, TextBodiesAreSentAsUtf8) {
    DraevoWorld world;
    world.signIn();
    const QString token = world.storedAccessToken();
    await(world.requests->put(urlOf(world, QStringLiteral("api/connection/releaselockedit/x")), "", bearer(token),
                              *world.space.id));
    const auto sent = world.standIn.server.requests().last();
    EXPECT_EQ(sent.header("content-type"), "application/json; charset=utf-8");
    EXPECT_TRUE(sent.body.isEmpty());
}

TEST(DraevoTokens, FreshTokensAreKeptAndDueOnesRefreshedUnderTheLock) {
    DraevoWorld world;
    world.signIn(3600);
    const QString fresh = world.storedAccessToken();
    EXPECT_EQ(*await(world.tokens->accessToken(world.space)), fresh);
    EXPECT_EQ(world.standIn.refreshes, 0);

    world.signIn(10);  // expires within the 30-second margin
    const auto a = world.tokens->accessToken(world.space);
    const auto b = world.tokens->accessToken(world.space);
    const auto first = await(a);
    const auto second = await(b);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(*first, *second);
    EXPECT_EQ(world.standIn.refreshes, 1);  // the second caller found the fresh token
    EXPECT_EQ(world.tokens->validity(*world.space.id), std::optional<bool>(true));

    // A forced refresh goes to the server even with a fresh token.
    EXPECT_TRUE(*await(world.tokens->refreshAccessTokenForDraevo(*world.space.id, true)));
    EXPECT_EQ(world.standIn.refreshes, 2);
}

TEST(DraevoTokens, ARefreshAnswerWithoutIdentityTokenKeepsTheRecord) {
    DraevoWorld world;
    world.signIn();
    const QString before = world.storedAccessToken();
    world.standIn.server.on("POST", QStringLiteral("/api/connect/token"), [](const StandInRequest&) {
        return StandInReply::json(R"({"access_token":"a","refresh_token":"r"})");
    });
    EXPECT_TRUE(*await(world.tokens->refreshAccessTokenForDraevo(*world.space.id, true)));
    EXPECT_EQ(world.storedAccessToken(), before);
}

TEST(DraevoTokens, AnUnresponsiveTokenEndpointReleasesTheLock) {
    DraevoWorld world;
    world.environment->timeoutMs = 300;
    world.signIn();
    world.standIn.server.on("POST", QStringLiteral("/api/connect/token"), [](const StandInRequest&) {
        StandInReply reply;
        reply.never = true;
        return reply;
    });
    EXPECT_FALSE(*await(world.tokens->refreshAccessTokenForDraevo(*world.space.id, true)));
    EXPECT_FALSE(world.tokenHelper->lock().isHeld());
}

TEST(DraevoResponses, DeclaredCharacterSets) {
    const QByteArray utf8 = QStringLiteral("Zoë").toUtf8();
    const struct {
        const char* contentType;
        QString text;
    } cases[] = {
        {"application/json", QStringLiteral("Zoë")},
        {"application/problem+json", QStringLiteral("Zoë")},
        {"application/json; charset=utf-8", QStringLiteral("Zoë")},
        {"application/json; charset=iso-8859-1", QString::fromLatin1(utf8)},
        {"text/plain", QString::fromLatin1(utf8)},
    };
    for (const auto& c : cases) {
        draevo::DraevoResponse response{200, utf8, c.contentType};
        EXPECT_EQ(response.declaredText(), c.text) << c.contentType;
    }
}
