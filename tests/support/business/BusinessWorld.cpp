#include "support/business/BusinessWorld.h"

#include "core/host/PreferenceService.h"
#include "support/business/TestJwt.h"

namespace tessary::test {
namespace {

HostSettings settingsFor(const QString& folder, const QString& identityHost) {
    HostSettings settings;
    settings.supportFolder = folder;
    settings.telemetryFolder = folder + QStringLiteral("/telemetry");
    settings.policyFolder = folder + QStringLiteral("/policies");
    Json table = Json::object();
    table["oidc_url"] = identityHost.toStdString();
    table["oidc_client_id"] = "TessaryTestClient";
    settings.configurationDeployment = Json::object();
    settings.configurationDeployment["production"] = table;
    settings.configurationDeployment["development"] = table;
    return settings;
}

}  // namespace

BusinessWorld::BusinessWorld()
    : preferences(folder.filePath(QStringLiteral("preferences.json"))),
      host(std::make_unique<HostServices>(preferences, settingsFor(folder.path(), identity.host()))),
      transport(5000) {
    host->registry->open();
    identity.userPrivateKey = kestrin.userKeys.privateKey;
    tokens = std::make_unique<net::TokenHelper>(net::TokenHelper::Dependencies{
        *host->registry, host->secureStorage, host->configuration, preferences, transport, [this] { return offline; }});
    environment = std::make_unique<net::BusinessEnvironment>(net::BusinessEnvironment{
        *host->registry, host->preferences, *tokens, transport, &context, [this] { return offline; }});
    space.id = QStringLiteral("space-1");
    space.name = QStringLiteral("Company");
    space.url = kestrin.address();
    space.userId = QStringLiteral("user-1");
    space.email = QStringLiteral("ada@example.test");
    space.isCurrent = 1;
    host->registry->createBusinessApplication(space);
    host->registry->setSelectedApplicationContext(space.id, space.url, space.userId, 2);
}

BusinessWorld::~BusinessWorld() = default;

void BusinessWorld::signIn(qint64 accessSeconds) {
    const Json issued = identity.issueTokens();
    Json record = Json::object();
    record["accessToken"] = identity.issueAccessToken(accessSeconds).toStdString();
    record["refreshToken"] = issued["refresh_token"];
    record["idToken"] = issued["id_token"];
    record["companyKey"] = kestrin.userKeys.privateKey.toBase64().toStdString();
    tokens->saveTokens(*space.id, record);
}

void BusinessWorld::storeCompanyKey() {
    host->secureStorage.write(PreferenceService::companyKeyName(*space.id),
                              QString::fromLatin1(kestrin.companyKey.toBase64()));
}

BusinessApplication BusinessWorld::addSpace(const QString& id, const QString& url) {
    BusinessApplication other;
    other.id = id;
    other.name = id;
    other.url = url;
    other.userId = QStringLiteral("user-1");
    host->registry->createBusinessApplication(other);
    return other;
}

QString BusinessWorld::accessToken() const {
    const auto record = tokens->readTokens(*space.id);
    if (!record || !record->contains("accessToken"))
        return {};
    return QString::fromStdString((*record)["accessToken"].get<std::string>());
}

}  // namespace tessary::test
