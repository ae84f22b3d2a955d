#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/host/PreferenceService.h"
#include "core/net/Jwt.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/KestrinBusinessLoginHelper.h"
#include "support/Await.h"
#include "support/business/BusinessWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::KestrinBusinessLoginHelper;
using Fields = KestrinBusinessLoginHelper::FormFields;

namespace {

models::ServerConfigurations configurations(const Json& json) {
    return record::tryFromJson<models::ServerConfigurations>(json).value();
}

QString joined(const Fields& fields) {
    QStringList pieces;
    for (const auto& [key, value] : fields)
        pieces << key + QLatin1Char('=') + value;
    return pieces.join(QLatin1Char('&'));
}

// One sign-in against the two stand-ins, with the space of the world removed unless a test keeps it.
struct SignIn {
    explicit SignIn(BusinessWorld& w)
        : world(w),
          business(*w.environment),
          helper({business, w.host->configuration, w.preferences},
                 {[this](const QUrl& url) { opened.append(url); }, [this](const QString& key) { notices.append(key); },
                  [this](const services::AuthenticationResult&) { ++forbidden; },
                  [this](bool skip) { skipForcePrompt = skip; }, [this] { ++clearedUser; }}) {
        helper.loginManager().setSecondMs(40);
    }
    std::optional<services::KestrinBusinessLoginResult> run(
        const std::optional<QString>& existingId = std::nullopt,
        const std::optional<QString>& hint = QStringLiteral("ada")) {
        return await(helper.login(hint, world.kestrin.address(), existingId));
    }
    std::vector<BusinessApplication> rows() const { return world.host->registry->getAllBusinessApplications(); }

    BusinessWorld& world;
    services::BusinessContext business;
    KestrinBusinessLoginHelper helper;
    QList<QUrl> opened;
    QStringList notices;
    int forbidden = 0;
    std::optional<bool> skipForcePrompt;
    int clearedUser = 0;
};

void removeWorldSpace(BusinessWorld& world) {
    world.host->registry->deleteBusinessApplication(world.space);
    world.host->registry->setSelectedApplicationContext(QString(), QString(), QString(), 0);
}

}  // namespace

TEST(KestrinSignInParameters, FollowTheInstanceConfiguration) {
    struct Case {
        const char* name;
        Json configuration;
        std::optional<QString> hint;
        QString publicKey;
        QString expected;
    };
    const QString tail = QStringLiteral("hide_register_link=true&public_key=PK");
    const Case cases[] = {
        {"plain with hint", Json::object(), QStringLiteral("ada@x.test"), QStringLiteral("PK"),
         "acr_values=0&login_hint=ada@x.test&" + tail + "&skip_to_provider=false&prompt_number_matching=false"},
        {"two-factor",
         Json{{"forceTwoFactorAuthentication", true}},
         {},
         QStringLiteral("PK"),
         "acr_values=2&prompt=select_account&" + tail + "&skip_to_provider=false&prompt_number_matching=false"},
        {"number matching alone", Json{{"forceTwoFactorNumberMatching", true}}, QString(), QStringLiteral("PK"),
         "acr_values=2&prompt=select_account&" + tail + "&skip_to_provider=false&prompt_number_matching=true"},
        {"forced prompt over a hint", Json{{"forcePromptLogin", true}}, QStringLiteral("ada"), QStringLiteral("PK"),
         "acr_values=0&prompt=login&" + tail + "&skip_to_provider=false&prompt_number_matching=false"},
        {"organization enabled", Json{{"organizationId", "org-7"}, {"isLoginViaOrganizationEnabled", true}},
         QStringLiteral("ada"), QStringLiteral("PK"),
         "acr_values=0&login_hint=ada&" + tail + "&org_id=org-7&skip_to_provider=false&prompt_number_matching=false"},
        {"organization not enabled", Json{{"organizationId", "org-7"}}, QStringLiteral("ada"), QStringLiteral("PK"),
         "acr_values=0&login_hint=ada&" + tail + "&skip_to_provider=false&prompt_number_matching=false"},
        {"encryption service and SSO", Json{{"encryptionServiceUrl", "https://enc"}, {"forceSSOLogin", true}},
         QStringLiteral("ada"), QStringLiteral("PK"),
         "acr_values=0&login_hint=ada&" + tail +
             "&use_encryption_service=true&skip_to_provider=true&prompt_number_matching=false"},
        {"empty encryption service", Json{{"encryptionServiceUrl", ""}}, QStringLiteral("ada"), QStringLiteral("PK"),
         "acr_values=0&login_hint=ada&" + tail + "&skip_to_provider=false&prompt_number_matching=false"},
        {"padding removed", Json::object(), QStringLiteral("ada"), QStringLiteral("PK=="),
         "acr_values=0&login_hint=ada&" + tail + "&skip_to_provider=false&prompt_number_matching=false"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(
            joined(KestrinBusinessLoginHelper::signInParameters(configurations(c.configuration), c.hint, c.publicKey)),
            c.expected)
            << c.name;
}

TEST(KestrinSignInParameters, LockedSpaceFormSendsTheHintAndPromptsTwiceWhenBothApply) {
    const auto both = KestrinBusinessLoginHelper::reconnectParameters(
        configurations(Json{{"forcePromptLogin", true}, {"forceTwoFactorAuthentication", true}}),
        QStringLiteral("ada@x.test"), QStringLiteral("PK"));
    EXPECT_TRUE(joined(both).startsWith(
        QStringLiteral("prompt=login&acr_values=2&prompt=login&login_hint=ada@x.test&hide_register_link=true")));
    const auto numberMatching = KestrinBusinessLoginHelper::reconnectParameters(
        configurations(Json{{"forceTwoFactorNumberMatching", true}}), QStringLiteral("ada"), QStringLiteral("PK"));
    EXPECT_TRUE(joined(numberMatching).startsWith(QStringLiteral("acr_values=0&login_hint=ada&")));
    EXPECT_FALSE(KestrinBusinessLoginHelper::hasForcedPrompt(numberMatching));
    EXPECT_TRUE(KestrinBusinessLoginHelper::hasForcedPrompt(both));
}

// A hint or an organization id holding "&" and "=" stays one field with its value form-encoded: it can
// neither add a field nor replace one.
TEST(KestrinSignInParameters, ValuesWithSeparatorsStayInTheirField) {
    BusinessWorld world;
    SignIn signIn(world);
    const auto fields = KestrinBusinessLoginHelper::signInParameters(
        configurations(Json{{"organizationId", "o&client_id=evil"}, {"isLoginViaOrganizationEnabled", true}}),
        QStringLiteral("ada&client_id=evil=1"), QStringLiteral("PK"));
    const auto form = signIn.helper.loginManager().authorizationForm(fields);
    QMap<QString, QStringList> values;
    for (const auto& [key, value] : form)
        values[key] << value;
    EXPECT_EQ(values.value(QStringLiteral("client_id")), QStringList{QStringLiteral("TessaryTestClient")});
    EXPECT_EQ(values.value(QStringLiteral("login_hint")), QStringList{QStringLiteral("ada&client_id=evil=1")});
    EXPECT_EQ(values.value(QStringLiteral("org_id")), QStringList{QStringLiteral("o&client_id=evil")});

    // And so it reaches the identity service.
    world.identity.approval = IdentityStandIn::Approval::Denied;
    removeWorldSpace(world);
    signIn.run(std::nullopt, QStringLiteral("ada&client_id=evil=1"));
    QStringList hints;
    QStringList clients;
    for (const auto& [key, value] : world.identity.lastAuthorization()) {
        if (key == QStringLiteral("login_hint"))
            hints << value;
        if (key == QStringLiteral("client_id"))
            clients << value;
    }
    EXPECT_EQ(hints, QStringList{QStringLiteral("ada&client_id=evil=1")});
    EXPECT_EQ(clients, QStringList{QStringLiteral("TessaryTestClient")});
}

TEST(KestrinSignInAddress, InstanceNamesGetTheSuffixFullHostsDoNot) {
    struct Case {
        const char* name;
        QString domain;
        bool development;
        QString expected;
    };
    const Case cases[] = {
        {"name, production", QStringLiteral("acme"), false, QStringLiteral("acme.kestrin.test")},
        {"name, development", QStringLiteral("acme"), true, QStringLiteral("acme.kestrin-dev.test")},
        {"full host", QStringLiteral("acme.kestrin.test"), false, QStringLiteral("acme.kestrin.test")},
        {"development host without useDev", QStringLiteral("acme.kestrin-dev.test"), false,
         QStringLiteral("acme.kestrin-dev.test")},
        {"loopback with port", QStringLiteral("127.0.0.1:8443"), false, QStringLiteral("127.0.0.1:8443")},
        {"loopback", QStringLiteral("127.0.0.1"), true, QStringLiteral("127.0.0.1")},
    };
    BusinessWorld world;
    SignIn signIn(world);
    signIn.helper.productionDomainSuffix = QStringLiteral(".kestrin.test");
    signIn.helper.developmentDomainSuffix = QStringLiteral(".kestrin-dev.test");
    for (const Case& c : cases)
        EXPECT_EQ(signIn.helper.configurationAddress(c.domain, c.development), c.expected) << c.name;
}

TEST(KestrinSignInAddress, VerificationPageOnlyOverHttpsOrLoopbackHttp) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://id.example.test/device", true},
        {"http://127.0.0.1:8080/device", true},
        {"http://localhost/device", true},
        {"http://id.example.test/device", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"tessary://open", false},
        {"https:///nohost", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(KestrinBusinessLoginHelper::isAllowedVerificationAddress(QUrl(QString::fromLatin1(c.url))), c.allowed)
            << c.url;
    QList<QUrl> opened;
    int refused = 0;
    const auto opener =
        KestrinBusinessLoginHelper::checkedOpener([&](const QUrl& url) { opened << url; }, [&] { ++refused; });
    opener(QUrl(QStringLiteral("file:///etc/passwd")));
    opener(QUrl(QStringLiteral("https://id.example.test/device")));
    EXPECT_EQ(opened.size(), 1);
    EXPECT_EQ(refused, 1);
}

TEST(KestrinSignIn, NewSpaceIsRegisteredSelectedWithTokensAndCompanyKey) {
    BusinessWorld world;
    removeWorldSpace(world);
    world.identity.approval = IdentityStandIn::Approval::Approved;
    LogHelper::init();
    SignIn signIn(world);
    const auto result = signIn.run();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->success);
    const auto rows = signIn.rows();
    ASSERT_EQ(rows.size(), 1u);
    const BusinessApplication& space = rows.front();
    EXPECT_EQ(space.email, QStringLiteral("ada"));
    EXPECT_EQ(space.userId, QStringLiteral("user-1"));
    EXPECT_EQ(space.userFullName, QStringLiteral("Ada Example"));
    EXPECT_EQ(space.url, world.kestrin.address());
    EXPECT_EQ(space.isCurrent, 1);
    EXPECT_EQ(space.status.value_or(-1), 0);
    const auto selected = world.host->registry->getSelectedApplicationContext();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->id, space.id);
    const auto tokens = world.tokens->readTokens(*space.id);
    ASSERT_TRUE(tokens);
    EXPECT_EQ((*tokens)["companyKey"].get<std::string>(), world.kestrin.userKeys.privateKey.toBase64().toStdString());
    EXPECT_EQ(services::BusinessContext(*world.environment).companyKey(space.id), world.kestrin.companyKey);
    EXPECT_EQ(signIn.opened.size(), 1);
    EXPECT_EQ(signIn.skipForcePrompt, false);
    EXPECT_EQ(signIn.forbidden, 0);

    // The log names what went on, never a token, a claim or a key.
    LogHelper::flush();
    const QString log = LogHelper::getContentOfLogFile().value_or(QString());
    for (const char* key : {"accessToken", "refreshToken", "idToken", "companyKey"})
        EXPECT_FALSE(log.contains(QString::fromStdString((*tokens)[key].get<std::string>()))) << key;
    LogHelper::dispose();
}

TEST(KestrinSignIn, PendingSpaceIsUpdatedInPlace) {
    BusinessWorld world;
    BusinessApplication pending = world.space;
    pending.status = 1;
    pending.email.reset();
    pending.userId.reset();
    ASSERT_TRUE(world.host->registry->updateBusinessApplicationById(*pending.id, pending));
    world.identity.approval = IdentityStandIn::Approval::Approved;
    SignIn signIn(world);
    const auto result = signIn.run(pending.id);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->success);
    const auto rows = signIn.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().id, pending.id);
    EXPECT_EQ(rows.front().status.value_or(-1), 0);
    EXPECT_EQ(rows.front().email, QStringLiteral("ada"));
}

TEST(KestrinSignIn, AnotherAccountIsRefusedForAnExistingSpace) {
    BusinessWorld world;
    world.identity.idClaims["username"] = "mallory";
    world.identity.approval = IdentityStandIn::Approval::Approved;
    SignIn signIn(world);
    const auto result = signIn.run(world.space.id);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success);
    const auto rows = signIn.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().email, world.space.email);
    EXPECT_FALSE(world.tokens->readTokens(*world.space.id));
}

TEST(KestrinSignIn, PreLoginCodeZeroKeepsTheSpaceOthersRemoveIt) {
    struct Case {
        int code;
        bool kept;
    };
    for (const Case c : {Case{0, true}, Case{3, false}, Case{36, false}}) {
        BusinessWorld world;
        removeWorldSpace(world);
        world.identity.approval = IdentityStandIn::Approval::Approved;
        world.kestrin.preLoginRefusal = c.code;
        SignIn signIn(world);
        const auto result = signIn.run();
        ASSERT_TRUE(result) << c.code;
        EXPECT_EQ(signIn.rows().size(), c.kept ? 1u : 0u) << c.code;
        const auto selected = world.host->registry->getSelectedApplicationContext();
        if (!c.kept) {
            EXPECT_FALSE(result->success) << c.code;
            EXPECT_TRUE(!selected || selected->id.value_or(QString()).isEmpty()) << c.code;
        } else {
            // The second check refuses too: the forbidden handling runs and the user is cleared.
            EXPECT_TRUE(result->success) << c.code;
            EXPECT_EQ(signIn.forbidden, 1);
            EXPECT_EQ(signIn.clearedUser, 1);
        }
    }
}

TEST(KestrinSignIn, DisposeDuringTheBrowserStepEndsOnceAndLateTokensChangeNothing) {
    BusinessWorld world;
    removeWorldSpace(world);
    SignIn signIn(world);
    auto future = signIn.helper.login(QStringLiteral("ada"), world.kestrin.address());
    ASSERT_TRUE(awaitUntil([&] { return !signIn.opened.isEmpty(); }));
    await(signIn.helper.dispose());
    const auto result = await(future);
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->success);
    world.identity.approval = IdentityStandIn::Approval::Approved;
    awaitUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(signIn.rows().empty());
    EXPECT_FALSE(signIn.skipForcePrompt);
    // A second sign-in on a disposed helper ends at once.
    const auto again = await(signIn.helper.login(QStringLiteral("ada"), world.kestrin.address()));
    ASSERT_TRUE(again);
    EXPECT_FALSE(again->success);
}

TEST(KestrinSignIn, EncryptionServiceWithPidStoresTheSignInsOwnKey) {
    BusinessWorld world;
    removeWorldSpace(world);
    world.kestrin.serverConfigurations["encryptionServiceUrl"] = world.kestrin.encryptionServiceUrl().toStdString();
    world.identity.idClaims["pid"] = "p-1";
    world.identity.approval = IdentityStandIn::Approval::Approved;
    SignIn signIn(world);
    ASSERT_TRUE(signIn.run());
    const auto rows = signIn.rows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows.front().useEncryptionService.value_or(-1), 1);
    const auto tokens = world.tokens->readTokens(*rows.front().id);
    ASSERT_TRUE(tokens);
    EXPECT_NE((*tokens)["companyKey"].get<std::string>(), world.kestrin.userKeys.privateKey.toBase64().toStdString());
}

TEST(KestrinSignIn, NoConfigurationsOrUnmetLockPolicyWriteNothing) {
    BusinessWorld world;
    removeWorldSpace(world);
    world.kestrin.serverConfigurations["tessary"] = Json{{"enforceBiometricLock", true}};
    SignIn signIn(world);
    const auto policy = signIn.run();
    ASSERT_TRUE(policy);
    EXPECT_FALSE(policy->success);
    EXPECT_TRUE(signIn.opened.isEmpty());
    EXPECT_TRUE(signIn.rows().empty());

    SignIn unreachable(world);
    const auto none = await(unreachable.helper.login(QStringLiteral("ada"), QStringLiteral("127.0.0.1:1")));
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->success);
}

// The caller's own opener (an in-app web view) is kept only when the preference and the instance allow it;
// otherwise the page goes to the desktop's handler for web addresses.
TEST(KestrinSignIn, OpenerFollowsThePreferenceAndTheInstance) {
    struct Case {
        const char* name;
        std::optional<bool> embedded;
        Json configuration;
        bool own;
    };
    const Case cases[] = {
        {"preference unset", std::nullopt, Json::object(), true},
        {"preference off", false, Json::object(), false},
        {"single sign-on forced", true, Json{{"forceSSOLogin", true}}, false},
        {"organization sign-in", true, Json{{"isLoginViaOrganizationEnabled", true}}, false},
    };
    for (const Case& c : cases) {
        BusinessWorld world;
        removeWorldSpace(world);
        if (c.embedded)
            world.preferences.setBool(QStringLiteral("kestrinEmbeddedBrowser"), *c.embedded);
        for (const auto& [key, value] : c.configuration.items())
            world.kestrin.serverConfigurations[key] = value;
        SignIn signIn(world);
        QList<QUrl> own;
        signIn.helper.setPageOpener([&own](const QUrl& url) { own << url; });
        auto future = signIn.helper.login(QStringLiteral("ada"), world.kestrin.address());
        ASSERT_TRUE(awaitUntil([&] { return !own.isEmpty() || !signIn.opened.isEmpty(); })) << c.name;
        EXPECT_EQ(own.size(), c.own ? 1 : 0) << c.name;
        EXPECT_EQ(signIn.opened.size(), c.own ? 0 : 1) << c.name;
        await(signIn.helper.dispose());
    }
}
