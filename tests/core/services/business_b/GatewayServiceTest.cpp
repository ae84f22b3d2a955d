#include "../business/ServiceFixture.h"

#include "core/services/business/GatewayService.h"
#include "core/services/business/GatewayToken.h"
#include "support/Await.h"
#include "support/business/KestrinGatewayRoutes.h"

#include <gtest/gtest.h>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rsa.h>

#include <memory>

using namespace tessary;
using namespace tessary::test;
using models::GatewayHealthState;
using schema::ConnectionType;
using services::GatewayService;

namespace {

using KeyPtr = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;

struct RsaKey {
    KeyPtr key{EVP_RSA_gen(2048), &EVP_PKEY_free};

    QByteArray pem() const {
        std::unique_ptr<BIO, decltype(&BIO_free)> bio(BIO_new(BIO_s_mem()), &BIO_free);
        PEM_write_bio_PrivateKey(bio.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
        char* data = nullptr;
        const long size = BIO_get_mem_data(bio.get(), &data);
        return QByteArray(data, static_cast<qsizetype>(size));
    }

    bool verifies(const QString& token) const {
        const auto parts = token.split(QLatin1Char('.'));
        if (parts.size() != 3)
            return false;
        const QByteArray input = (parts[0] + QLatin1Char('.') + parts[1]).toLatin1();
        const QByteArray signature = QByteArray::fromBase64(parts[2].toLatin1(), QByteArray::Base64UrlEncoding);
        std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
        return EVP_DigestVerifyInit(context.get(), nullptr, EVP_sha256(), nullptr, key.get()) == 1 &&
               EVP_DigestVerify(context.get(), reinterpret_cast<const unsigned char*>(signature.constData()),
                                static_cast<std::size_t>(signature.size()),
                                reinterpret_cast<const unsigned char*>(input.constData()),
                                static_cast<std::size_t>(input.size())) == 1;
    }
};

// One key for the whole program: RSA generation is slow.
const RsaKey& rsaKey() {
    static const RsaKey key;
    return key;
}

Json part(const QString& token, int index) {
    const QByteArray bytes =
        QByteArray::fromBase64(token.split(QLatin1Char('.')).value(index).toLatin1(), QByteArray::Base64UrlEncoding);
    return Json::parse(bytes.toStdString(), nullptr, false);
}

std::vector<std::string> keysOf(const Json& object) {
    std::vector<std::string> keys;
    for (auto it = object.begin(); it != object.end(); ++it)
        keys.push_back(it.key());
    return keys;
}

struct GatewayFixture : ServiceFixture {
    GatewayFixture() : routes(world.kestrin), gateways(context) {
        gateways.clock = [] { return qint64(1700000000); };
    }

    QString addGateway(const QString& name) {
        return routes.addGateway(name, Json{{"Name", name.toStdString()}, {"Host", "gw.example.test"}});
    }

    schema::Connection sshEntry() const {
        schema::Connection connection;
        connection.connectionType = ConnectionType::SSHShell;
        connection.id = QStringLiteral("entry-1");
        connection.repositoryID = QStringLiteral("vault-1");
        connection.name = QStringLiteral("Build host");
        return connection;
    }

    KestrinGatewayRoutes routes;
    GatewayService gateways;
};

}  // namespace

TEST(Gateways, ListsKeepTheInstanceOrderAndLeaveOutGatewaysThatDoNotDecrypt) {
    GatewayFixture f;
    f.addGateway(QStringLiteral("North"));
    f.routes.addUndecryptableGateway(QStringLiteral("Broken"));
    f.addGateway(QStringLiteral("South"));
    const auto list = await(f.gateways.getAllGateways());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ((*list)[0].gateway->name, QStringLiteral("North"));
    EXPECT_EQ((*list)[0].metadata->name, QStringLiteral("North"));
    EXPECT_EQ((*list)[1].gateway->host, QStringLiteral("gw.example.test"));
    EXPECT_FALSE((*list)[1].data);
}

TEST(Gateways, ListAnswersOfOtherShapes) {
    GatewayFixture f;
    const QString id = f.addGateway(QStringLiteral("Solo"));
    struct Case {
        QByteArray body;
        int count;
    };
    const Case cases[] = {
        {QByteArray::fromStdString(f.routes.gateways[id].dump()), 1},
        {"[42, \"text\", null]", 0},
        {"\"just text\"", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        f.routes.listBody = c.body;
        const auto list = await(f.gateways.getAllGateways());
        ASSERT_TRUE(list);
        EXPECT_EQ(list->size(), c.count) << c.body.toStdString();
    }
}

TEST(Gateways, OneGatewayFarmMembersAndTheViewCheck) {
    GatewayFixture f;
    const QString farm = f.addGateway(QStringLiteral("Farm"));
    f.routes.addGateway(QStringLiteral("Member"), Json{{"Name", "Member"}}, farm);
    f.world.kestrin.clearRequests();
    EXPECT_FALSE(*await(f.gateways.getDecryptedGateway(std::nullopt)));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());

    const auto one = await(f.gateways.getDecryptedGateway(farm));
    ASSERT_TRUE(one && *one);
    EXPECT_EQ((*one)->gateway->name, QStringLiteral("Farm"));
    EXPECT_FALSE(*await(f.gateways.getDecryptedGateway(QStringLiteral("unknown"))));

    const auto members = await(f.gateways.getFarmMembers(farm));
    ASSERT_TRUE(members);
    ASSERT_EQ(members->size(), 1);
    EXPECT_EQ(members->front().gateway->name, QStringLiteral("Member"));

    EXPECT_TRUE(*await(f.gateways.canViewGateway(farm)));
    f.routes.viewable[farm] = false;
    EXPECT_FALSE(*await(f.gateways.canViewGateway(farm)));
    f.world.offline = true;
    f.routes.viewable[farm] = true;
    EXPECT_FALSE(*await(f.gateways.canViewGateway(farm)));
}

TEST(Gateways, AnSshTokenIsSignedByTheGatewayKeyForFiveMinutes) {
    GatewayFixture f;
    const QString id = f.addGateway(QStringLiteral("North"));
    f.routes.setPrivateKey(id, rsaKey().pem(), QStringLiteral("key-7"));
    const auto gateway = *await(f.gateways.getDecryptedGateway(id));
    const auto privateKey = *await(f.gateways.getGatewayPrivateKey(id));
    ASSERT_TRUE(gateway && privateKey);

    const auto result = await(
        f.gateways.generateGatewayToken(*gateway, *privateKey, f.sshEntry(), QStringLiteral("build.example.test"), 22));
    ASSERT_TRUE(result);
    ASSERT_FALSE(result->token.isEmpty());
    EXPECT_TRUE(rsaKey().verifies(result->token));
    const Json header = part(result->token, 0);
    EXPECT_EQ(keysOf(header), (std::vector<std::string>{"kid", "cty", "alg", "typ"}));
    EXPECT_EQ(header["kid"], "key-7");
    EXPECT_EQ(header["cty"], "ASSOCIATION");
    const Json claims = part(result->token, 1);
    EXPECT_EQ(keysOf(claims), (std::vector<std::string>{"iat", "nbf", "exp", "jet_aid", "jti", "jet_ap", "jet_gw_id",
                                                        "dst_hst", "jet_cm", "dst_alt"}));
    EXPECT_EQ(claims["dst_hst"], "tcp://build.example.test:22");
    EXPECT_EQ(claims["jet_ap"], "ssh");
    EXPECT_EQ(claims["jet_cm"], "fwd");
    EXPECT_EQ(claims["jet_gw_id"], id.toStdString());
    EXPECT_EQ(claims["nbf"], 1700000000);
    EXPECT_EQ(claims["exp"].get<qint64>() - claims["nbf"].get<qint64>(), 300);
    EXPECT_EQ(claims["dst_alt"], Json::array());

    // The session record travels encrypted with the company key.
    ASSERT_TRUE(result->session);
    const auto& session = *result->session;
    EXPECT_EQ(session.id, QString::fromStdString(claims["jet_aid"].get<std::string>()));
    EXPECT_EQ(session.metadata->gatewayId, id);
    EXPECT_EQ(session.metadata->vaultId, QStringLiteral("vault-1"));
    EXPECT_EQ(session.metadata->entryId, QStringLiteral("entry-1"));
    EXPECT_EQ(session.metadata->status, 0);
    EXPECT_EQ(session.hasGatewayRecording, false);
    const auto plain = CryptoUtils::decryptText(*session.sessionData, f.world.kestrin.companyKey);
    ASSERT_TRUE(plain);
    const Json decoded = Json::parse(plain->toStdString());
    EXPECT_EQ(decoded["Host"], "build.example.test");
    EXPECT_EQ(decoded["Type"], 1);
    EXPECT_EQ(decoded["GatewayID"], id.toStdString());
    const auto connection = CryptoUtils::decryptText(*session.connectionData, f.world.kestrin.companyKey);
    ASSERT_TRUE(connection);
    EXPECT_TRUE(connection->contains(QStringLiteral("Build host")));
}

TEST(Gateways, TokenDestinationsAndUnusableKeys) {
    GatewayFixture f;
    const QString id = f.addGateway(QStringLiteral("North"));
    models::DecryptedGateway gateway;
    gateway.id = id;

    auto session = GatewayService::createQuorvaneGatewaySession(f.sshEntry(), QStringLiteral("h.test"), std::nullopt);
    const Json claims = services::GatewayToken::claims(session, 10, QStringLiteral("t"));
    EXPECT_EQ(claims["dst_hst"], "tcp://h.test");
    EXPECT_EQ(claims["jet_gw_id"], nullptr);

    models::GatewayPrivateKey unusable;
    unusable.encryptedPrivateKey =
        CryptoUtils::encryptToBase64("not a pem", f.world.kestrin.companyKey).value_or(QString());
    const auto result =
        await(f.gateways.generateGatewayToken(gateway, unusable, f.sshEntry(), QStringLiteral("h.test"), 22));
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->token.isEmpty());
    EXPECT_TRUE(result->session && result->session->sessionData);

    models::GatewayPrivateKey foreign;
    foreign.encryptedPrivateKey =
        CryptoUtils::encryptToBase64(rsaKey().pem(), CryptoUtils::generateKey(32)).value_or(QString());
    EXPECT_TRUE(await(f.gateways.buildSessionToken(gateway, foreign, session))->isEmpty());
}

TEST(Gateways, AssociationProtocolsByConnectionType) {
    struct Case {
        ConnectionType type;
        std::optional<schema::PowerShellRemoteConsoleConnectionMode> mode;
        std::optional<QString> protocol;
        bool association;
    };
    using Mode = schema::PowerShellRemoteConsoleConnectionMode;
    const Case cases[] = {
        {ConnectionType::RDPConfigured, std::nullopt, QStringLiteral("rdp"), true},
        {ConnectionType::SSHShell, std::nullopt, QStringLiteral("ssh"), true},
        {ConnectionType::VNC, std::nullopt, QStringLiteral("vnc"), false},
        {ConnectionType::AppleRemoteDesktop, std::nullopt, QStringLiteral("ard"), false},
        {ConnectionType::PowerShellRemoteConsole, Mode::SSH, QStringLiteral("ssh-pwsh"), false},
        {ConnectionType::PowerShellRemoteConsole, Mode::ComputerName, QStringLiteral("winrm-http-pwsh"), false},
        {ConnectionType::PowerShellRemoteConsole, std::nullopt, QStringLiteral("winrm-http-pwsh"), false},
        {ConnectionType::Telnet, std::nullopt, QStringLiteral("telnet"), false},
        {ConnectionType::WebBrowser, std::nullopt, std::nullopt, false},
    };
    for (const Case& c : cases) {
        schema::Connection connection;
        connection.connectionType = c.type;
        if (c.mode)
            connection.powerShell.emplace().remoteConsoleConnectionMode = *c.mode;
        EXPECT_EQ(GatewayService::getAssociationProtocol(connection), c.protocol);
        const auto session = GatewayService::createQuorvaneGatewaySession(connection, QStringLiteral("h"), 1);
        EXPECT_EQ(session.type.has_value(), c.association);
        EXPECT_EQ(session.protocol, c.association ? c.protocol : std::nullopt);
        EXPECT_FALSE(session.alternateHosts);
        EXPECT_TRUE(session.iD && QUuid::fromString(*session.iD).version() == QUuid::Random);
    }
}

TEST(Gateways, HealthAndClockAreAskedOfTheGatewayWithoutTheSessionToken) {
    GatewayFixture f;
    StandInServer gatewayHost;
    QString reportedId = QStringLiteral("gw-1");
    int status = 200;
    gatewayHost.on("GET", QStringLiteral("/jet/health"), [&](const StandInRequest&) {
        return StandInReply::json(QByteArray::fromStdString(Json{{"id", reportedId.toStdString()}}.dump()), status);
    });
    gatewayHost.on("GET", QStringLiteral("/jet/diagnostics/clock"),
                   [](const StandInRequest&) { return StandInReply::json("{\"timestamp\":1}"); });
    const QString address = gatewayHost.baseUrl().toString();

    struct Case {
        QString reported;
        int status;
        GatewayHealthState state;
    };
    const Case cases[] = {{QStringLiteral("gw-1"), 200, GatewayHealthState::Up},
                          {QStringLiteral("gw-2"), 200, GatewayHealthState::ConfigurationNotInSync},
                          {QStringLiteral("gw-1"), 503, GatewayHealthState::Error}};
    for (const Case& c : cases) {
        reportedId = c.reported;
        status = c.status;
        EXPECT_EQ(await(f.gateways.getGatewayHealth(address, QStringLiteral("gw-1"))), c.state);
    }
    EXPECT_TRUE(*await(f.gateways.getGatewayDiagnostics(address)));
    for (const auto& request : gatewayHost.requests()) {
        EXPECT_TRUE(request.header("Authorization").isEmpty()) << request.path.toStdString();
        EXPECT_EQ(request.header("kestrin-platform"), "10");
    }
    const int asked = gatewayHost.requests().size();

    EXPECT_FALSE(*await(f.gateways.getGatewayDiagnostics(std::nullopt)));
    EXPECT_FALSE(*await(f.gateways.getGatewayDiagnostics(QStringLiteral("file:///etc"))));
    EXPECT_EQ(await(f.gateways.getGatewayHealth(QStringLiteral("not an address"), QStringLiteral("gw-1"))),
              GatewayHealthState::Error);
    EXPECT_EQ(gatewayHost.requests().size(), asked);
    EXPECT_EQ(await(f.gateways.getGatewayHealth(QStringLiteral("https://127.0.0.1:1"), QStringLiteral("gw-1"))),
              GatewayHealthState::Error);
}

TEST(Gateways, SessionsAreRegisteredAndUpdatedOnTheInstance) {
    GatewayFixture f;
    const QString id = f.addGateway(QStringLiteral("North"));
    models::InitiateGatewaySessionRequest request;
    request.sessionId = QStringLiteral("s-1");
    request.entryId = QStringLiteral("entry-1");
    const auto initiated = await(f.gateways.postInitiateSession(id, request));
    ASSERT_TRUE(initiated && *initiated);
    EXPECT_EQ((*initiated)->session->id, QStringLiteral("s-1"));
    ASSERT_EQ(f.routes.initiated.size(), 1);
    EXPECT_EQ(f.routes.initiated[0]["entryId"], "entry-1");

    const auto encrypted = await(f.gateways.createGatewaySession(
        id, GatewayService::createQuorvaneGatewaySession(f.sshEntry(), QStringLiteral("h"), 22), f.sshEntry()));
    ASSERT_TRUE(encrypted && *encrypted);
    const auto updated = await(f.gateways.setGatewaySession(id, **encrypted));
    ASSERT_TRUE(updated && *updated);
    EXPECT_EQ((*updated)->sessionData, (*encrypted)->sessionData);

    f.world.kestrin.clearRequests();
    EXPECT_FALSE(*await(f.gateways.postInitiateSession(std::nullopt, request)));
    EXPECT_FALSE(*await(f.gateways.setGatewaySession(id, std::nullopt)));
    EXPECT_FALSE(*await(f.gateways.getGatewayPrivateKey(std::nullopt)));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
    EXPECT_FALSE(*await(f.gateways.getGatewayPrivateKey(id)));  // none stored: 404
}
