#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/Configuration.h"
#include "core/host/HostServices.h"
#include "core/host/SharedPreferences.h"
#include "core/net/BusinessEnvironment.h"
#include "core/net/HttpTransport.h"
#include "core/net/TokenHelper.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/KestrinBusinessLoginHelper.h"
#include "support/Await.h"
#include "support/TestCertificate.h"
#include "support/demo/DemoData.h"
#include "support/demo/DemoOptions.h"
#include "support/demo/DemoWorld.h"

#include <QFile>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QSslConfiguration>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <set>

using namespace tessary;
using namespace tessary::demo;

namespace {

struct Answer {
    int status = 0;
    Json json;
    QByteArray body;
};

// One request over loopback HTTPS, trusting only the demo's authority.
Answer send(const QByteArray& method, const QString& url, const QByteArray& body = {}, const QString& bearer = {},
            const QByteArray& contentType = "application/x-www-form-urlencoded") {
    QNetworkAccessManager network;
    QNetworkRequest request{QUrl(url)};
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setCaCertificates({test::TestCertificate::instance().certificate});
    request.setSslConfiguration(tls);
    request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    if (!bearer.isEmpty())
        request.setRawHeader("Authorization", "Bearer " + bearer.toUtf8());
    QNetworkReply* reply = network.sendCustomRequest(request, method, body);
    test::awaitUntil([reply] { return reply->isFinished(); });
    Answer answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.body = reply->readAll();
    answer.json = Json::parse(answer.body.begin(), answer.body.end(), nullptr, false);
    delete reply;
    return answer;
}

DemoOptions small(int approveAfterSeconds = 0) {
    DemoOptions options;
    options.vaults = 2;
    options.largestVault = 60;
    options.approveAfterSeconds = approveAfterSeconds;
    return options;
}

// ---- options ----

TEST(DemoOptionsTest, CommandLines) {
    struct Case {
        QStringList arguments;
        bool accepted;
        int vaults;
        int largest;
        quint32 seed;
        int approveAfter;
    };
    const DemoOptions defaults;
    const Case cases[] = {
        {{}, true, defaults.vaults, defaults.largestVault, defaults.seed, defaults.approveAfterSeconds},
        {{"--vaults", "7", "--entries", "100000", "--seed", "42", "--approve-after", "0"}, true, 7, 100000, 42, 0},
        {{"--entries", "100001"}, false, 0, 0, 0, 0},
        {{"--entries", "0"}, false, 0, 0, 0, 0},
        {{"--vaults", "many"}, false, 0, 0, 0, 0},
        {{"--approve-after", "-1"}, false, 0, 0, 0, 0},
        {{"--colour"}, false, 0, 0, 0, 0},
        {{"extra"}, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        QString error;
        const auto options = DemoOptions::parse(QStringList{QStringLiteral("demo")} + c.arguments, &error);
        ASSERT_EQ(options.has_value(), c.accepted);
        if (!c.accepted) {
            EXPECT_FALSE(error.isEmpty());
            continue;
        }
        EXPECT_EQ(options->vaults, c.vaults);
        EXPECT_EQ(options->largestVault, c.largest);
        EXPECT_EQ(options->seed, c.seed);
        EXPECT_EQ(options->approveAfterSeconds, c.approveAfter);
    }
    const auto files = DemoOptions::parse({"demo", "--ca-file", "/tmp/a.pem", "--addresses-file", "/tmp/b"}, nullptr);
    ASSERT_TRUE(files);
    EXPECT_EQ(files->caFile, "/tmp/a.pem");
    EXPECT_EQ(files->addressesFile, "/tmp/b");
}

// ---- generated data ----

TEST(DemoDataTest, VaultSizesShrinkByQuarters) {
    EXPECT_EQ(DemoData::vaultSizes(4, 1000), (QList<int>{1000, 250, 62, 15}));
    EXPECT_EQ(DemoData::vaultSizes(3, 2), (QList<int>{2, 1, 1}));
    EXPECT_EQ(DemoData::vaultSizes(1, 100000), (QList<int>{100000}));
    EXPECT_EQ(DemoData::vaultName(0), "Operations");
    EXPECT_EQ(DemoData::vaultName(11), "Finance 2");
}

TEST(DemoDataTest, TheSeedDecidesTheData) {
    const auto dump = [](quint32 seed) {
        std::string text;
        DemoData data(seed);
        for (const DemoEntry& entry : data.entries(200))
            text += entry.document.dump() + entry.password.toStdString();
        return text;
    };
    EXPECT_EQ(dump(5), dump(5));
    EXPECT_NE(dump(5), dump(6));
}

TEST(DemoDataTest, AMixOfKindsFiledInGeneratedFolders) {
    DemoData data(17);
    const auto entries = data.entries(1000);
    ASSERT_EQ(entries.size(), 1000u);
    std::set<std::string> folders;
    std::map<DemoEntryKind, int> kinds;
    for (const DemoEntry& entry : entries) {
        ++kinds[entry.kind];
        if (entry.kind == DemoEntryKind::Folder) {
            EXPECT_TRUE(entry.password.isEmpty());
            folders.insert(entry.document["Group"].get<std::string>());
            continue;
        }
        SCOPED_TRACE(entry.document.dump());
        // Folders come first, so every item's folder is already known.
        EXPECT_TRUE(folders.count(entry.document.value("Group", "")));
        EXPECT_EQ(entry.password.size(), 16);
        ASSERT_NE(entry.section, nullptr);
        EXPECT_TRUE(entry.document[entry.section].is_object());
        EXPECT_FALSE(entry.document[entry.section].contains("SafePassword"));
    }
    EXPECT_EQ(kinds[DemoEntryKind::Folder], 40);
    for (DemoEntryKind kind :
         {DemoEntryKind::Credential, DemoEntryKind::WebSite, DemoEntryKind::Rdp, DemoEntryKind::Ssh})
        EXPECT_GT(kinds[kind], 50) << static_cast<int>(kind);
}

// ---- the servers ----

TEST(DemoWorldTest, KestrinHoldsTheEntriesAsAnInstanceDoes) {
    DemoWorld world(small());
    const QString bearer = world.identity.issueAccessToken(600);
    const Answer vaults = send("GET", "https://" + world.kestrin.address() + "/api/vaults", {}, bearer);
    ASSERT_EQ(vaults.status, 200);
    ASSERT_EQ(vaults.json.size(), 2u);
    EXPECT_EQ(vaults.json[0]["name"], "Operations");
    const QString vaultId = QString::fromStdString(vaults.json[0]["id"].get<std::string>());
    const Answer entries =
        send("GET", "https://" + world.kestrin.address() + "/api/vaults/" + vaultId + "/entries", {}, bearer);
    ASSERT_EQ(entries.status, 200);

    // The same generator gives what the instance should hold, in order after the vault's root.
    DemoData expected(small().seed);
    const auto generated = expected.entries(60);
    int checked = 0;
    for (const Json& item : entries.json) {
        const auto plain = CryptoUtils::decryptBase64(QString::fromStdString(item["data"].get<std::string>()),
                                                      world.kestrin.companyKey);
        ASSERT_TRUE(plain);
        const Json document = Json::parse(plain->begin(), plain->end());
        if (document.value("ConnectionType", 0) == 92)
            continue;  // the root
        const DemoEntry& source = generated.at(static_cast<std::size_t>(checked++));
        SCOPED_TRACE(document.dump());
        EXPECT_EQ(document["Name"], source.document["Name"]);
        if (source.password.isEmpty())
            continue;
        const auto* stored = world.kestrin.entry(vaultId, QString::fromStdString(item["id"].get<std::string>()));
        ASSERT_TRUE(stored);
        const QString protectedValue =
            QString::fromStdString(document[source.section]["SafePassword"].get<std::string>());
        EXPECT_FALSE(protectedValue.contains(source.password));
        EXPECT_EQ(CryptoUtils::decryptPasswordValue(protectedValue, QString::fromLatin1(stored->passwordKey.toBase64()),
                                                    QString::fromLatin1(stored->sensitiveKey.toBase64())),
                  source.password);
    }
    EXPECT_EQ(checked, 60);
}

TEST(DemoWorldTest, DraevoHasAPrivateVaultAndOneWithItsOwnPassword) {
    DemoWorld world(small());
    const QString bearer = QString::fromStdString(world.draevo.issueTokens()["access_token"].get<std::string>());
    const Answer list = send("GET", world.draevo.address() + "/api/security/repositories", {}, bearer);
    ASSERT_EQ(list.status, 200);
    std::map<std::string, Json> byId;
    for (const Json& vault : list.json["data"])
        byId[vault["id"].get<std::string>()] = vault;
    ASSERT_EQ(byId.size(), 4u);
    EXPECT_TRUE(byId[world.draevoPrivateVaultId().toStdString()].value("isPrivate", false));
    EXPECT_FALSE(byId[world.draevoPasswordVaultId().toStdString()]["repositorySettings"]["masterPasswordHash"]
                     .get<std::string>()
                     .empty());
    EXPECT_FALSE(byId["demo-vault-1"].contains("repositorySettings"));

    const Answer tree = send("GET", world.draevo.address() + "/api/connections/partial/tree/demo-vault-1", {}, bearer);
    ASSERT_EQ(tree.status, 200);
    // Every entry in the tree once, each under the folder its path names.
    int nodes = 0;
    std::function<void(const Json&, const std::string&)> walk = [&](const Json& node, const std::string& folder) {
        for (const Json& child : node["partialConnections"]) {
            ++nodes;
            const std::string group = child.value("group", "");
            if (child.value("connectionType", 0) == 25) {
                EXPECT_TRUE(folder.empty() ? group.find('\\') == std::string::npos : group.rfind(folder + "\\", 0) == 0)
                    << group;
                walk(child, group);
            } else {
                EXPECT_EQ(group, folder);
            }
        }
    };
    walk(tree.json["data"]["tree"], std::string());
    EXPECT_EQ(nodes, 60);
    EXPECT_EQ(tree.json["data"]["summary"]["allEntriesCount"], 60);
    EXPECT_LT(tree.json["data"]["tree"]["partialConnections"].size(), 60u);

    struct Login {
        QString vault;
        std::string password;
        int result;
    };
    const Login logins[] = {
        {world.draevoPasswordVaultId(), DemoWorld::kVaultPassword, 1},
        {world.draevoPasswordVaultId(), "wrong", 2},
        {QStringLiteral("demo-vault-1"), DemoWorld::kVaultPassword, 2},
    };
    for (const Login& login : logins) {
        SCOPED_TRACE(login.vault.toStdString() + " " + login.password);
        const Answer answer =
            send("POST", world.draevo.address() + "/api/security/repositories/" + login.vault + "/login",
                 QByteArray::fromStdString(Json(login.password).dump()), bearer, "application/json");
        ASSERT_EQ(answer.status, 200);
        EXPECT_EQ(answer.json["result"], login.result);
    }
}

// A device sign-in on one of the two servers: where it starts, where it is polled, the page that approves it.
struct DeviceSignIn {
    const char* server;
    QString start;
    QByteArray startForm;
    QString token;
    QString page;
};

// Both servers take the standard device-code poll.
QByteArray pollForm(const Json& started) {
    QByteArray form("grant_type=urn%3Aietf%3Aparams%3Aoauth%3Agrant-type%3Adevice_code&device_code=");
    form.append(started.value("device_code", "").c_str());
    return form;
}

QList<DeviceSignIn> deviceSignIns(DemoWorld& world) {
    const QString identity = "https://" + world.identity.host();
    const QString draevo = world.draevo.address();
    return {
        {"identity", identity + "/auth/device-authorization", "client_id=TessaryDevClient00000000",
         identity + "/auth/token", identity + "/device"},
        {"draevo", draevo + "/api/connect/device", "client_id=tessary", draevo + "/api/connect/token",
         draevo + "/device?user_code=ABCD-EFGH"},
    };
}

TEST(DemoWorldTest, ADeviceSignInWaitsUntilItsPageApprovesIt) {
    DemoWorld world(small(0));
    for (const DeviceSignIn& signIn : deviceSignIns(world)) {
        SCOPED_TRACE(signIn.server);
        const Answer started = send("POST", signIn.start, signIn.startForm);
        ASSERT_EQ(started.status, 200);
        const Answer pending = send("POST", signIn.token, pollForm(started.json));
        EXPECT_EQ(pending.status, 400);
        EXPECT_EQ(pending.json["error"], "authorization_pending");
        const Answer page = send("GET", signIn.page);
        EXPECT_TRUE(page.body.contains("<form")) << page.body.toStdString();
        EXPECT_EQ(send("POST", signIn.page.section('?', 0, 0), {}).status, 200);
        const Answer approved = send("POST", signIn.token, pollForm(started.json));
        ASSERT_EQ(approved.status, 200) << approved.body.toStdString();
        EXPECT_TRUE(approved.json.contains("access_token"));
        // The page now says so, without the button.
        EXPECT_FALSE(send("GET", signIn.page).body.contains("<form"));
    }
}

TEST(DemoWorldTest, ADeviceSignInIsApprovedByItselfAfterTheDelay) {
    DemoWorld world(small(1));
    for (const DeviceSignIn& signIn : deviceSignIns(world)) {
        SCOPED_TRACE(signIn.server);
        const Answer started = send("POST", signIn.start, signIn.startForm);
        ASSERT_EQ(started.status, 200);
        EXPECT_TRUE(test::awaitUntil([&] { return send("POST", signIn.token, pollForm(started.json)).status == 200; },
                                     std::chrono::seconds(10)));
        // A new sign-in starts pending again.
        const Answer again = send("POST", signIn.start, signIn.startForm);
        EXPECT_EQ(send("POST", signIn.token, pollForm(again.json)).json["error"], "authorization_pending");
    }
}

TEST(DemoWorldTest, WritesTheAuthorityAndTheAddresses) {
    QTemporaryDir folder;
    DemoOptions options = small();
    options.caFile = folder.filePath("ca.pem");
    options.addressesFile = folder.filePath("addresses");
    DemoWorld world(options);
    QString error;
    ASSERT_TRUE(world.writeFiles(&error)) << error.toStdString();
    const auto written = QSslCertificate::fromPath(options.caFile);
    ASSERT_EQ(written.size(), 1);
    EXPECT_EQ(written.first(), test::TestCertificate::instance().certificate);

    QFile addresses(options.addressesFile);
    ASSERT_TRUE(addresses.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(addresses.readAll()).split('\n', Qt::SkipEmptyParts);
    EXPECT_EQ(lines, (QStringList{"identity=127.0.0.1:" + QString::number(world.identity.port()),
                                  "kestrin=127.0.0.1:" + QString::number(world.kestrin.port()),
                                  "draevo=https://127.0.0.1:" + QString::number(world.draevo.server.port()),
                                  "ca=" + options.caFile}));

    options.caFile = folder.filePath("missing/ca.pem");
    DemoWorld unwritable(options);
    EXPECT_FALSE(unwritable.writeFiles(&error));
    EXPECT_TRUE(error.contains("missing/ca.pem"));
}

// The preferences scripts/demo.sh writes make the app use the demo identity service with the client id it knows.
TEST(DemoWorldTest, TheDevelopmentSettingsPointTheAppAtTheDemoIdentity) {
    DemoWorld world(small());
    QTemporaryDir folder;
    SharedPreferences preferences(folder.filePath("shared_preferences.json"));
    preferences.setBool("useDev", true);
    preferences.setString("devOrveskUrl", world.identity.host());
    Configuration configuration(preferences, Json());
    EXPECT_EQ(configuration.text("oidc_url"), world.identity.host());
    EXPECT_EQ(configuration.text("oidc_client_id"), QString::fromLatin1(DemoWorld::kClientId));
}

TEST(DemoWorldTest, ForcePromptLoginSwitchesTheInstancesDemandOn) {
    QString error;
    const auto plain = DemoOptions::parse({"tessary-demo-server"}, &error);
    const auto forced = DemoOptions::parse({"tessary-demo-server", "--force-prompt-login"}, &error);
    ASSERT_TRUE(plain && forced);
    EXPECT_FALSE(plain->forcePromptLogin);
    ASSERT_TRUE(forced->forcePromptLogin);
    DemoOptions options = small();
    options.forcePromptLogin = true;
    DemoWorld world(options);
    EXPECT_EQ(world.kestrin.systemSettings["forcePromptLogin"], true);
    EXPECT_EQ(world.kestrin.serverConfigurations["forcePromptLogin"], true);
}

// The demo's pending Kestrin space signs in through the app's own sign-in at the identity service the demo
// preferences name, the device sign-in approved by itself, and holds its company key afterwards.
TEST(DemoWorldTest, ThePendingKestrinSpaceSignsInApprovedByItself) {
    DemoWorld world(small(1));
    QTemporaryDir folder;
    SharedPreferences preferences(folder.filePath("shared_preferences.json"));
    preferences.setBool("useDev", true);
    preferences.setString("devOrveskUrl", world.identity.host());
    HostSettings settings;
    settings.supportFolder = folder.path();
    settings.telemetryFolder = folder.filePath("telemetry");
    settings.policyFolder = folder.filePath("policies");
    HostServices host(preferences, settings);
    ASSERT_TRUE(host.registry->open());
    net::HttpTransport transport(5000);
    QObject context;
    net::TokenHelper tokens({*host.registry, host.secureStorage, host.configuration, preferences, transport});
    net::BusinessEnvironment environment{*host.registry, host.preferences, tokens, transport, &context};
    services::BusinessContext business(environment);
    BusinessApplication pending;
    pending.id = "pending-kestrin";
    pending.url = world.kestrin.address();
    pending.type = "Kestrin";
    pending.status = 1;
    ASSERT_TRUE(host.registry->createBusinessApplication(pending));

    QList<QUrl> opened;
    services::KestrinBusinessLoginHelper helper({business, host.configuration, preferences},
                                                {[&opened](const QUrl& url) { opened << url; }});
    const auto result =
        test::await(helper.login(std::nullopt, world.kestrin.address(), pending.id), std::chrono::seconds(30));
    ASSERT_TRUE(result);
    ASSERT_TRUE(result->success);
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().host(), "127.0.0.1");
    const auto space = host.registry->getBusinessApplication(pending.id);
    ASSERT_TRUE(space);
    EXPECT_EQ(space->status.value_or(-1), 0);
    EXPECT_EQ(services::BusinessContext(environment).companyKey(pending.id), world.kestrin.companyKey);
}

}  // namespace
