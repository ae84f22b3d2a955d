#include "support/draevo/DraevoWorld.h"

namespace tessary::test {
namespace {

HostSettings settingsFor(const QString& folder, const QUrl& identity) {
    HostSettings settings;
    settings.supportFolder = folder;
    settings.telemetryFolder = folder + QStringLiteral("/telemetry");
    settings.policyFolder = folder + QStringLiteral("/policies");
    Json table = Json::object();
    table["oidc_url"] = QString(identity.host() + QLatin1Char(':') + QString::number(identity.port())).toStdString();
    table["oidc_client_id"] = "TessaryTestClient";
    table["draevo_token_url"] = "api/connect/token";
    table["draevo_scopes"] = "openid offline_access";
    table["draevo_client_id"] = "tessary";
    settings.configurationDeployment = Json::object();
    settings.configurationDeployment["production"] = table;
    settings.configurationDeployment["development"] = table;
    return settings;
}

}  // namespace

DraevoWorld::DraevoWorld()
    : preferences(folder.filePath(QStringLiteral("preferences.json"))),
      host(std::make_unique<HostServices>(preferences, settingsFor(folder.path(), identity.baseUrl()))),
      transport(5000) {
    trustTestCertificate();
    host->registry->open();
    tokenHelper = std::make_unique<net::TokenHelper>(net::TokenHelper::Dependencies{
        *host->registry, host->secureStorage, host->configuration, preferences, transport, [this] { return offline; }});
    environment = std::make_unique<draevo::DraevoEnvironment>(draevo::DraevoEnvironment{
        *host->registry, host->secureStorage, host->configuration, *tokenHelper, &context, [this] { return offline; }});
    tokens = std::make_unique<draevo::DraevoTokenService>(*environment);
    tokens->install();
    requests = std::make_unique<draevo::DraevoHttpRequests>(*environment, *tokens);
    service = std::make_unique<draevo::DraevoService>(*environment, *requests, *tokens);
    entries = std::make_unique<draevo::DraevoEntriesService>(*environment, *requests, *tokens);
    vaults = std::make_unique<draevo::DraevoVaultService>(*environment, *requests, *tokens);
    send = std::make_unique<draevo::DraevoSendService>(*environment, *requests, *tokens);

    space.id = QStringLiteral("draevo-1");
    space.serverUrl = standIn.address();
    space.serverName = QStringLiteral("Stand-in");
    space.serverVersion = standIn.version;
    space.userID = QStringLiteral("user-ada");
    space.isCurrent = 1;
    host->registry->createDraevoApplication(space);
    host->registry->setSelectedApplicationContext(space.id, space.serverUrl, space.userID, 3);
}

DraevoWorld::~DraevoWorld() = default;

void DraevoWorld::signIn(qint64 accessSeconds) {
    const Json issued = standIn.issueTokens(accessSeconds);
    tokens->saveTokens(*space.id, QString::fromStdString(issued["access_token"].get<std::string>()),
                       QString::fromStdString(issued["refresh_token"].get<std::string>()),
                       QString::fromStdString(issued["id_token"].get<std::string>()));
}

DraevoApplication DraevoWorld::addSpace(const QString& id, const QString& serverUrl) {
    DraevoApplication other;
    other.id = id;
    other.serverUrl = serverUrl;
    other.userID = QStringLiteral("user-other");
    host->registry->createDraevoApplication(other);
    return other;
}

QString DraevoWorld::storedAccessToken() const {
    return tokens->storedAccessToken(*space.id);
}

}  // namespace tessary::test
