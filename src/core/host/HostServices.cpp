#include "core/host/HostServices.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppPaths.h"
#include "core/host/ConfigurationParser.h"
#include "core/host/LogHelper.h"
#include "core/host/SharedPreferences.h"
#include "core/host/StartupKeys.h"

#include <QFile>

namespace tessary {

namespace {

QByteArray registryKey(TessarySecureStorage& storage) {
    StartupKeys keys(storage);
    if (!keys.createRegistryKey()) {
        LogHelper::log(QStringLiteral("The registry key could not be created; secret columns cannot be written"));
        return QByteArray();
    }
    const auto text = storage.read(QLatin1String(StartupKeys::kRegistryKey));
    return text ? CryptoUtils::fromBase64(*text).value_or(QByteArray()) : QByteArray();
}

}  // namespace

QString HostServices::folder(const QString& chosen) {
    return chosen.isEmpty() ? AppPaths::appSupportDir() : chosen;
}

HostServices::HostServices(SharedPreferences& shared, HostSettings hostSettings)
    : sharedPreferences(shared),
      settings(std::move(hostSettings)),
      policySource(settings.policyFolder),
      policies(policySource),
      protector(folder(settings.supportFolder) + QStringLiteral("/keys")),
      credentials(folder(settings.supportFolder) + QStringLiteral("/credentials.dat"), protector),
      secureStorage(folder(settings.supportFolder) + QLatin1Char('/') + QLatin1String(TessarySecureStorage::kFileName),
                    protector, &credentials),
      registry(std::make_unique<AppDatabase>(
          folder(settings.supportFolder) + QLatin1Char('/') + QLatin1String(AppDatabase::kFileName),
          registryKey(secureStorage))),
      preferences(shared, secureStorage, &credentials, registry.get()),
      configuration(shared, settings.configurationDeployment),
      telemetry(shared, policies, settings.telemetry,
                settings.telemetryFolder.isEmpty() ? OpenSearch::defaultQueueFolder() : settings.telemetryFolder,
                registry.get()) {
    registry->setHostedKestrinHosts(settings.hostedKestrinHosts);
    // Decryption warnings of the crypto layer go to the application log.
    CryptoUtils::setLogSink([](const QString& line) { LogHelper::log(line); });
}

HostServices::~HostServices() = default;

void HostServices::loadPolicies() {
    policies.loadAllPolicies();
}

bool HostServices::importConfiguration() {
    const auto paths = settings.configurationPaths.value_or(ConfigurationParser::Paths::defaults());
    ConfigurationParser parser(*registry, paths, &telemetry);
    parser.onSpaceCreated = onSpaceCreated;
    return parser.parseConfigurationFile();
}

bool HostServices::importConfigurationIfNeeded() {
    if (sharedPreferences.getBool(QStringLiteral("configDone")).value_or(false))
        return true;
    if (!importConfiguration())
        return false;
    sharedPreferences.setBool(QStringLiteral("configDone"), true);
    return true;
}

bool HostServices::hasAnySpace() {
    return !registry->getAllBusinessApplications().empty() || !registry->getAllDraevoApplications().empty() ||
           registry->getAuthenticatorApplication().has_value();
}

HostSettings HostSettings::fromDeploymentFile(const QString& path) {
    HostSettings settings;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return settings;
    const QByteArray bytes = file.readAll();
    const Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (!json.is_object()) {
        LogHelper::log(QStringLiteral("The deployment settings file is not a JSON object: ") + path);
        return settings;
    }
    const auto text = [](const Json& object, const char* key) {
        const auto found = object.find(key);
        return found != object.end() && found->is_string() ? QString::fromStdString(found->get<std::string>())
                                                           : QString();
    };
    settings.sharedTransferKey = text(json, "sharedTransferKey");
    if (const auto telemetry = json.find("telemetry"); telemetry != json.end() && telemetry->is_object())
        settings.telemetry = {text(*telemetry, "endpoint"), text(*telemetry, "userName"), text(*telemetry, "password")};
    if (const auto configuration = json.find("configuration"); configuration != json.end())
        settings.configurationDeployment = *configuration;
    if (const auto hosts = json.find("hostedKestrinHosts"); hosts != json.end() && hosts->is_array()) {
        for (const Json& host : *hosts) {
            if (host.is_string())
                settings.hostedKestrinHosts << QString::fromStdString(host.get<std::string>());
        }
    }
    return settings;
}

bool HostServices::createStartupKeys() {
    StartupKeys keys(secureStorage);
    const bool transfer = keys.createImportExportKey(settings.sharedTransferKey);
    const bool draevo = keys.createDraevoKey();
    return transfer && draevo;
}

void HostServices::reportStartup(std::int64_t startupMilliseconds) {
    telemetry.writePerformanceEvent(startupMilliseconds);
    telemetry.writeGeneralEvent(!registry->getLocalEntries().empty());
    telemetry.sendEvents();
}

}  // namespace tessary
