#include "core/host/AppDatabase.h"
#include "core/net/BusinessRequests.h"
#include "core/net/Http.h"
#include "support/Await.h"
#include "support/business/BusinessWorld.h"
#include "support/business/TestJwt.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

QList<QByteArray> headerNames(const StandInRequest& request) {
    QList<QByteArray> names;
    for (const auto& [name, value] : request.headers)
        names.append(name.toLower());
    return names;
}

}  // namespace

TEST(RequestBase, SendsTheHeadersInOrderWithTheSpaceToken) {
    BusinessWorld world;
    world.signIn();
    world.kestrin.addVault(QStringLiteral("Shared"));
    net::BusinessRequests base(*world.environment, QStringLiteral("/vaults"));
    const auto response = await(base.send("GET", QStringLiteral("/vaults")));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    const auto seen = world.kestrin.requests();
    ASSERT_EQ(seen.size(), 1);
    EXPECT_EQ(seen[0].path, QStringLiteral("/api/vaults"));
    EXPECT_EQ(seen[0].header("authorization"), "Bearer " + world.accessToken().toUtf8());
    EXPECT_EQ(seen[0].header("kestrin-platform"), "10");
    EXPECT_TRUE(seen[0].header("user-agent").startsWith("Tessary mobile/"));
    EXPECT_TRUE(seen[0].header("kestrin-hash").isEmpty());
    const QList<QByteArray> names = headerNames(seen[0]);
    const QList<QByteArray> order{
        "content-type", "accept", "authorization", "kestrin-platform", "kestrin-platform-version", "user-agent"};
    qsizetype last = -1;
    for (const QByteArray& name : order) {
        const qsizetype at = names.indexOf(name);
        ASSERT_GE(at, 0) << name.constData();
        EXPECT_GT(at, last) << name.constData();
        last = at;
    }
}

TEST(RequestBase, HashHeaderOnlyWhenTheSpaceHasOne) {
    BusinessWorld world;
    world.signIn();
    world.space.hash = QStringLiteral("abc");
    net::BusinessRequests base(*world.environment);
    ASSERT_TRUE(await(base.send("GET", QStringLiteral("/users/current"), {}, world.space)));
    EXPECT_EQ(world.kestrin.requests().last().header("kestrin-hash"), "abc");
}

TEST(RequestBase, OfflineSendsNothingAndAnswers418) {
    BusinessWorld world;
    world.signIn();
    world.offline = true;
    net::BusinessRequests base(*world.environment);
    for (const QByteArray verb : {"GET", "POST", "PUT", "DELETE"}) {
        const auto response = await(base.send(verb, QStringLiteral("/vaults"), "{}"));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 418) << verb.constData();
        EXPECT_TRUE(response->body.isEmpty());
    }
    EXPECT_TRUE(world.kestrin.requests().isEmpty());
    EXPECT_EQ(world.identity.requests().size(), 0);
}

TEST(RequestBase, NoTokenMeansNoAuthorizationHeaderAndThe401ComesBack) {
    BusinessWorld world;
    net::BusinessRequests base(*world.environment);
    const auto response = await(base.send("GET", QStringLiteral("/vaults")));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 401);
    ASSERT_EQ(world.kestrin.requests().size(), 1);
    EXPECT_TRUE(world.kestrin.requests()[0].header("authorization").isEmpty());
}

TEST(RequestBase, StatusesComeBackUnchanged) {
    struct Case {
        int status;
        QByteArray body;
        bool invalidHash;
    };
    const Case cases[] = {{200, "[]", false}, {401, "", false}, {403, "36", true}, {403, "{\"a\":1}", false},
                          {404, "", false},   {412, "", false}, {500, "x", false}, {204, "", false}};
    BusinessWorld world;
    world.signIn();
    net::BusinessRequests base(*world.environment);
    for (const Case& c : cases) {
        world.kestrin.on("GET", QStringLiteral("/api/probe"),
                         [c](const StandInRequest&) { return StandInReply::json(c.body, c.status); });
        const auto response = await(base.send("GET", QStringLiteral("/probe")));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(net::BusinessRequests::isInvalidHash(*response), c.invalidHash) << c.status;
    }
}

TEST(RequestBase, TransportFailureAndTimeoutBecome500) {
    BusinessWorld world;
    world.signIn();
    world.transport.setTimeoutMs(300);
    world.kestrin.on("GET", QStringLiteral("/api/slow"), [](const StandInRequest&) {
        StandInReply reply;
        reply.never = true;
        return reply;
    });
    net::BusinessRequests base(*world.environment);
    const auto slow = await(base.send("GET", QStringLiteral("/slow")));
    ASSERT_TRUE(slow);
    EXPECT_EQ(slow->status, 500);
    EXPECT_FALSE(slow->sent);

    BusinessApplication gone = world.space;
    gone.url = QStringLiteral("127.0.0.1:1");
    const auto refused = await(base.send("GET", QStringLiteral("/vaults"), {}, gone));
    ASSERT_TRUE(refused);
    EXPECT_EQ(refused->status, 500);
    EXPECT_TRUE(refused->body.isEmpty());
}

TEST(RequestBase, TheInstanceTakesOnlyUnexpiredTokensOfItsIdentityService) {
    BusinessWorld world;
    const struct {
        const char* name;
        QString token;
        int status;
    } cases[] = {
        {"issued", world.identity.issueAccessToken(3600), 200},
        {"issued but expired", world.identity.issueAccessToken(-5), 401},
        {"never issued", makeAccessToken(3600), 401},
        {"none", QString(), 401},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        net::HttpHeaders headers;
        if (!c.token.isEmpty())
            headers.append({"Authorization", "Bearer " + c.token.toUtf8()});
        const QUrl url(QStringLiteral("https://") + world.kestrin.address() + QStringLiteral("/api/users/current"));
        const auto response = await(world.transport.send("GET", url, headers));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
    }
}

TEST(RequestBase, ACutOrDrippedBodyIsATransportFailure) {
    BusinessWorld world;
    world.signIn();
    world.transport.setTimeoutMs(1000);
    const QByteArray body = "[]" + QByteArray(2000, ' ');
    const struct {
        const char* name;
        StandInReply reply;
        int status;
    } cases[] = {
        {"whole", StandInReply::json(body), 200},
        {"cut after the status line", StandInReply::json(body).cut(0), 500},
        {"cut part-way", StandInReply::json(body).cut(2), 500},
        {"dripped past the limit", StandInReply::json(body).dripped(100, 100), 500},
        {"dripped within the limit", StandInReply::json(body).dripped(1000, 10), 200},
    };
    net::BusinessRequests base(*world.environment);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const StandInReply reply = c.reply;
        world.kestrin.on("GET", QStringLiteral("/api/probe"), [reply](const StandInRequest&) { return reply; });
        const auto response = await(base.send("GET", QStringLiteral("/probe")));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, c.status);
        EXPECT_EQ(response->sent, c.status == 200);
        EXPECT_EQ(response->body, c.status == 200 ? body : QByteArray());
    }
}

TEST(RequestBase, BaseUrlRules) {
    BusinessApplication plain;
    plain.url = QStringLiteral("acme.kestrin.example");
    EXPECT_EQ(net::BusinessRequests::baseUrl(plain)->toString(), QStringLiteral("https://acme.kestrin.example/api"));
    BusinessApplication sub = plain;
    sub.subdomainUrl = QStringLiteral("https://eu.gateway.example");
    EXPECT_EQ(net::BusinessRequests::baseUrl(sub)->toString(), QStringLiteral("https://eu.gateway.example/acme/api"));
    // Another instance's address never borrows this space's subdomain.
    EXPECT_EQ(net::BusinessRequests::baseUrl(sub, QStringLiteral("other.example"))->toString(),
              QStringLiteral("https://other.example/api"));
    EXPECT_FALSE(net::BusinessRequests::baseUrl(std::nullopt));
}

TEST(RequestBase, EachSpaceUsesItsOwnAddressAndToken) {
    BusinessWorld world;
    world.signIn();
    KestrinStandIn other(world.identity);
    const BusinessApplication second = world.addSpace(QStringLiteral("space-2"), other.address());
    Json record = Json::object();
    record["accessToken"] = world.identity.issueAccessToken(3600, QStringLiteral("second")).toStdString();
    world.tokens->saveTokens(QStringLiteral("space-2"), record);
    net::BusinessRequests base(*world.environment);
    ASSERT_TRUE(await(base.send("GET", QStringLiteral("/vaults"), {}, second)));
    EXPECT_TRUE(world.kestrin.requests().isEmpty());
    ASSERT_EQ(other.requests().size(), 1);
    EXPECT_EQ(other.requests()[0].header("authorization"),
              "Bearer " + QByteArray::fromStdString(record["accessToken"]));
}

TEST(RequestBase, BearerTokenNeverGoesToAnotherHost) {
    BusinessWorld world;
    world.signIn();
    StandInServer gateway;
    gateway.on("GET", QStringLiteral("/health"), [](const StandInRequest&) { return StandInReply::json("{}"); });
    net::BusinessRequests base(*world.environment);
    const auto request = await(base.createHttpRequestHeader());
    ASSERT_TRUE(request);
    ASSERT_TRUE(await(base.getWithoutBaseUrl(gateway.baseUrl().resolved(QUrl(QStringLiteral("/health"))), *request)));
    ASSERT_EQ(gateway.requests().size(), 1);
    EXPECT_TRUE(gateway.requests()[0].header("authorization").isEmpty());
}

TEST(RequestBase, UploadsAreMultipartPutsWithOnlyTheUploadHeaders) {
    BusinessWorld world;
    world.signIn();
    world.kestrin.guard("PUT", QStringLiteral("/api/vaults/v/entries/e/attachments"),
                        [](const StandInRequest&) { return StandInReply::json("{}"); });
    net::BusinessRequests base(*world.environment);
    const QByteArray body =
        "--b\r\nContent-Disposition: form-data; name=\"file\"; filename=\"notes.txt\"\r\n\r\n"
        "sealed bytes\r\n--b--\r\n";
    // Uploads are not held back by the offline flag.
    world.offline = true;
    const auto response = await(base.putWithData(QStringLiteral("/vaults/v/entries/e/attachments"), body,
                                                 "multipart/form-data; boundary=b", world.space));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 200);
    ASSERT_EQ(world.kestrin.requests().size(), 1);
    const StandInRequest seen = world.kestrin.requests()[0];
    EXPECT_EQ(seen.method, "PUT");
    EXPECT_EQ(seen.header("content-type"), "multipart/form-data; boundary=b");
    EXPECT_EQ(seen.header("accept"), "application/octet-stream");
    EXPECT_EQ(seen.header("authorization"), "Bearer " + world.accessToken().toUtf8());
    for (const QByteArray name : {"kestrin-platform", "kestrin-platform-version", "kestrin-hash"})
        EXPECT_TRUE(seen.header(name).isEmpty()) << name.constData();
    EXPECT_FALSE(seen.header("user-agent").startsWith("Tessary"));
    EXPECT_EQ(seen.body, body);
}

TEST(RequestBase, UploadWithoutTokenSendsNothing) {
    BusinessWorld world;
    net::BusinessRequests base(*world.environment);
    const auto response = await(base.putWithData(QStringLiteral("/upload"), "x", "multipart/form-data", world.space));
    ASSERT_TRUE(response);
    EXPECT_EQ(response->status, 500);
    EXPECT_FALSE(response->sent);
    EXPECT_TRUE(world.kestrin.requests().isEmpty());
}

TEST(RequestBase, OutsideRequestsCarryThePlatformHeadersAndNoToken) {
    BusinessWorld world;
    world.signIn();
    world.offline = true;
    StandInServer outside;
    outside.on("*", QStringLiteral("/account"), [](const StandInRequest&) { return StandInReply::json("{}", 403); });
    net::Http http(world.transport, &world.context);
    for (const QByteArray verb : {"GET", "POST"}) {
        net::HttpHeaders headers{{"X-Caller", "yes"}};
        const QUrl url = outside.baseUrl().resolved(QUrl(QStringLiteral("/account")));
        const auto response = await(verb == "GET" ? http.get(url, headers) : http.post(url, headers));
        ASSERT_TRUE(response);
        EXPECT_EQ(response->status, 403);
        EXPECT_EQ(net::headerValue(headers, "kestrin-platform"), "10") << "the caller's map is completed";
    }
    const auto seen = outside.requests();
    ASSERT_EQ(seen.size(), 2);
    for (const auto& request : seen) {
        EXPECT_EQ(request.header("x-caller"), "yes");
        EXPECT_EQ(request.header("kestrin-platform"), "10");
        EXPECT_FALSE(request.header("kestrin-platform-version").isEmpty());
        EXPECT_TRUE(request.header("authorization").isEmpty());
    }
}

TEST(RequestBase, BackupRequestsWithoutTheBackupSpaceCarryNoToken) {
    BusinessWorld world;
    world.signIn();
    auto authenticator = world.host->registry->createAuthenticatorApplication(true, true);
    ASSERT_TRUE(authenticator);
    authenticator->personalIdentifier = QStringLiteral("missing");
    ASSERT_TRUE(world.host->registry->updateAuthenticatorApplication(*authenticator, true));
    net::BusinessRequests base(*world.environment);
    const auto request = await(base.createHttpRequestHeader(world.space, true));
    ASSERT_TRUE(request);
    EXPECT_FALSE(request->space);
    EXPECT_TRUE(net::headerValue(request->headers, "Authorization").isEmpty());
}
