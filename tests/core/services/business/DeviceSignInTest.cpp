#include "core/net/DesktopLoginManager.h"
#include "support/Await.h"
#include "support/business/BusinessWorld.h"
#include "support/business/TestJwt.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using net::DesktopLoginManager;

namespace {

struct Outcome {
    int calls = 0;
    bool success = false;
    std::optional<net::OidcCredentials> credentials;
};

struct SignIn {
    explicit SignIn(BusinessWorld& world, bool withOpener = true)
        : manager(world.host->configuration, world.preferences, world.transport) {
        manager.setSecondMs(40);
        if (withOpener)
            manager.setPageOpener([this](const QUrl& url) { opened.append(url); });
    }
    void start(const QString& extra = {}) {
        manager.login(
            [this](bool success, const std::optional<net::OidcCredentials>& credentials, const std::optional<QString>&,
                   const std::optional<QString>&) {
                ++outcome.calls;
                outcome.success = success;
                outcome.credentials = credentials;
            },
            extra);
    }
    DesktopLoginManager manager;
    QList<QUrl> opened;
    Outcome outcome;
};

}  // namespace

TEST(DeviceSignIn, FormCarriesExtraParameters) {
    BusinessWorld world;
    DesktopLoginManager manager(world.host->configuration, world.preferences, world.transport);
    const auto form = manager.authorizationForm(QStringLiteral("&hide_register_link=true&login_hint=ada=x&broken"));
    QMap<QString, QString> values;
    for (const auto& [key, value] : form)
        values[key] = value;
    EXPECT_EQ(values.value(QStringLiteral("client_id")), QStringLiteral("TessaryTestClient"));
    EXPECT_EQ(values.value(QStringLiteral("auth_type")), QStringLiteral("none"));
    EXPECT_EQ(values.value(QStringLiteral("login_hint")), QStringLiteral("ada"));
    EXPECT_EQ(values.value(QStringLiteral("hide_register_link")), QStringLiteral("true"));
    EXPECT_EQ(values.value(QStringLiteral("open_tessary")), QStringLiteral("true"));
    EXPECT_FALSE(values.contains(QStringLiteral("broken")));
    EXPECT_TRUE(values.contains(QStringLiteral("scope")));
}

TEST(DeviceSignIn, ApprovalReportsCredentialsOnce) {
    BusinessWorld world;
    world.identity.idClaims["private_key"] = "sealed";
    SignIn signIn(world);
    world.identity.approval = IdentityStandIn::Approval::Approved;
    signIn.start(QStringLiteral("&login_hint=ada"));
    ASSERT_TRUE(awaitUntil([&] { return signIn.outcome.calls > 0; }));
    EXPECT_TRUE(signIn.outcome.success);
    ASSERT_TRUE(signIn.outcome.credentials);
    EXPECT_FALSE(signIn.outcome.credentials->accessToken.isEmpty());
    EXPECT_EQ(signIn.opened.size(), 1);
    EXPECT_EQ(signIn.manager.state(), DesktopLoginManager::State::succeeded);
    const auto info = DesktopLoginManager::getUserInfo(signIn.outcome.credentials);
    ASSERT_TRUE(info);
    const QByteArray bytes = info->toUtf8();
    const Json claims = Json::parse(bytes.begin(), bytes.end());
    EXPECT_EQ(claims["username"], "ada");
    EXPECT_EQ(claims["private_key"], "sealed");
    EXPECT_TRUE(claims["picture"].is_null());
    // Nothing further is reported.
    awaitUntil([] { return false; }, std::chrono::milliseconds(200));
    EXPECT_EQ(signIn.outcome.calls, 1);
}

TEST(DeviceSignIn, OutcomesEndTheFlowWithOneFailure) {
    struct Case {
        const char* name;
        IdentityStandIn::Approval approval;
        int authorizationStatus;
        int expiresIn;
        DesktopLoginManager::State state;
    };
    const Case cases[] = {
        {"denied", IdentityStandIn::Approval::Denied, 200, 300, DesktopLoginManager::State::denied},
        {"expired", IdentityStandIn::Approval::Pending, 200, 3, DesktopLoginManager::State::expired},
        {"refused", IdentityStandIn::Approval::Pending, 400, 300, DesktopLoginManager::State::failed},
    };
    for (const Case& c : cases) {
        BusinessWorld world;
        world.identity.approval = c.approval;
        world.identity.authorizationStatus = c.authorizationStatus;
        world.identity.expiresIn = c.expiresIn;
        SignIn signIn(world);
        signIn.start();
        ASSERT_TRUE(awaitUntil([&] { return signIn.outcome.calls > 0; })) << c.name;
        awaitUntil([] { return false; }, std::chrono::milliseconds(200));
        EXPECT_EQ(signIn.outcome.calls, 1) << c.name;
        EXPECT_FALSE(signIn.outcome.success) << c.name;
        EXPECT_EQ(signIn.manager.state(), c.state) << c.name;
    }
}

TEST(DeviceSignIn, HonoursIntervalAndSlowDown) {
    BusinessWorld world;
    world.identity.interval = 2;
    world.identity.approval = IdentityStandIn::Approval::SlowDownOnce;
    SignIn signIn(world);
    signIn.start();
    ASSERT_TRUE(awaitUntil([&] { return signIn.manager.state() == DesktopLoginManager::State::polling; }));
    EXPECT_EQ(signIn.manager.pollIntervalSeconds(), 2);
    ASSERT_TRUE(awaitUntil([&] { return signIn.manager.pollIntervalSeconds() == 7; }));
    world.identity.approval = IdentityStandIn::Approval::Approved;
    ASSERT_TRUE(awaitUntil([&] { return signIn.outcome.calls > 0; }));
    EXPECT_TRUE(signIn.outcome.success);
}

TEST(DeviceSignIn, AnswerWithoutIntervalStartsNoPolling) {
    BusinessWorld world;
    world.identity.omitInterval = true;
    SignIn signIn(world);
    signIn.start();
    awaitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(signIn.outcome.calls, 0);
    EXPECT_EQ(world.identity.tokenRequests(QStringLiteral("urn:ietf:params:oauth:grant-type:device_code")), 0);
}

TEST(DeviceSignIn, CountdownAbandonsAnUnattendedSignInForGood) {
    BusinessWorld world;
    SignIn signIn(world, false);
    QList<QUrl> webView;
    signIn.manager.setFallbackPageOpener([&](const QUrl& url) { webView.append(url); });
    signIn.manager.setSecondsLeft(2);
    signIn.start();
    ASSERT_TRUE(awaitUntil([&] { return signIn.outcome.calls > 0; }));
    EXPECT_FALSE(signIn.outcome.success);
    EXPECT_EQ(signIn.manager.state(), DesktopLoginManager::State::abandoned);
    EXPECT_EQ(webView.size(), 1);
    world.identity.approval = IdentityStandIn::Approval::Approved;
    awaitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_EQ(signIn.outcome.calls, 1);
}

TEST(DeviceSignIn, UserInfoNeedsAnIdentityToken) {
    EXPECT_FALSE(DesktopLoginManager::getUserInfo(std::nullopt));
    EXPECT_FALSE(
        DesktopLoginManager::getUserInfo(net::OidcCredentials{QStringLiteral("a"), std::nullopt, std::nullopt}));
}
