#include "core/host/HostServices.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppPaths.h"
#include "core/host/ConfigurationParser.h"
#include "core/host/LogHelper.h"
#include "core/host/SharedPreferences.h"
#include "core/host/StartupKeys.h"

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
}

HostServices::~HostServices() = default;

void HostServices::loadPolicies() {
    policies.loadAllPolicies();
}

bool HostServices::importConfigurationIfNeeded() {
    if (sharedPreferences.getBool(QStringLiteral("configDone")).value_or(false))
        return true;
    ConfigurationParser::Paths paths =
        settings.configurationPaths ? *settings.configurationPaths : ConfigurationParser::Paths::defaults();
    ConfigurationParser parser(*registry, paths, &telemetry);
    if (!parser.parseConfigurationFile())
        return false;
    sharedPreferences.setBool(QStringLiteral("configDone"), true);
    return true;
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
