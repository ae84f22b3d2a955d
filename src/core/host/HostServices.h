#pragma once

#include "core/common/Json.h"
#include "core/host/AppDatabase.h"
#include "core/host/Configuration.h"
#include "core/host/ConfigurationParser.h"
#include "core/host/OpenSearch.h"
#include "core/host/PolicyManager.h"
#include "core/host/PreferenceService.h"
#include "core/host/TessarySecureStorage.h"
#include "core/platform/DataProtector.h"
#include "core/platform/LinuxCredentialStore.h"
#include "core/platform/PolicySource.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace tessary {

class SharedPreferences;

// Values of the deployment (from the environment file or the installer), never built into the code.
struct HostSettings {
    QString sharedTransferKey;  // 32 lower-case letters and digits, the same in every installation
    TelemetrySettings telemetry;
    Json configurationDeployment = Json::object();  // see Configuration
    QStringList hostedKestrinHosts;
    QString policyFolder = QString::fromLatin1(LinuxPolicySource::kDefaultFolder);
    // Folders; empty means the standard ones (tests point them at temporary folders).
    QString supportFolder;
    QString telemetryFolder;
    std::optional<ConfigurationParser::Paths> configurationPaths;

    static constexpr const char* kDefaultDeploymentFile = "/etc/tessary/deployment.json";
    // Reads the administrator-owned deployment document: {"sharedTransferKey": text, "telemetry":
    // {"endpoint", "userName", "password"}, "configuration": {"production": {...}, "development": {...}},
    // "hostedKestrinHosts": [texts]}. A missing or unreadable file gives the empty settings (no telemetry
    // upload, no transfer key).
    static HostSettings fromDeploymentFile(const QString& path = QString::fromLatin1(kDefaultDeploymentFile));
};

// The host services of one window, built in dependency order over the platform layers: policies, secure
// storage (with the credential store it drains), the registry (sealed with its key from secure storage),
// preferences, configuration tables and telemetry. Start-up calls the steps below in order.
class HostServices {
public:
    HostServices(SharedPreferences& sharedPreferences, HostSettings settings);
    ~HostServices();

    // Reads the group policies into the cache (both windows, at start).
    void loadPolicies();
    // Told the id of each space the configuration import creates (to open its object store).
    std::function<void(const QString& spaceId)> onSpaceCreated;

    // Imports the configuration file; true when it was found and processed.
    bool importConfiguration();
    // The same, only while "configDone" is not set, and sets it on success.
    bool importConfigurationIfNeeded();
    // Whether the registry holds a space of any kind.
    bool hasAnySpace();
    // Creates "importExportKey" and "draevoKey" when missing (end of the main window's start-up).
    bool createStartupKeys();
    // Writes the start-up performance and general events and starts the upload (after the first layout).
    void reportStartup(std::int64_t startupMilliseconds);

    SharedPreferences& sharedPreferences;
    HostSettings settings;
    LinuxPolicySource policySource;
    PolicyManager policies;
    LinuxDataProtector protector;
    LinuxCredentialStore credentials;
    TessarySecureStorage secureStorage;
    std::unique_ptr<AppDatabase> registry;
    PreferenceService preferences;
    Configuration configuration;
    OpenSearch telemetry;

private:
    static QString folder(const QString& chosen);
};

}  // namespace tessary
