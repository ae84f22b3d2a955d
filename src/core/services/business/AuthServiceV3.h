#pragma once

#include "core/models/business/ServerConfigurations.h"
#include "core/models/business/User.h"
#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"

#include <QFuture>
#include <QString>

#include <optional>

namespace tessary {
struct LockingOptions;
class Configuration;
class SharedPreferences;
}  // namespace tessary

namespace tessary::services {

struct AuthenticationResult {
    std::optional<models::AuthenticatedUser> authenticatedUser;
    std::optional<bool> canUseEmergencyKey;
    std::optional<QString> encryptedKestrinKey;
    std::optional<int> forbidReason;  // position of the refusal reason; 0 also when no company key could be had
    bool hasServerError = false;
};

enum class KestrinVersionError { TooLow, TooHigh };

// The instance's public configuration as the client reads it.
struct ServerConfigurations {
    Json json;                            // the whole answer, "url" set to the address asked
    models::ServerConfigurations record;  // the same, read (an unreadable answer gives the defaults)
    std::optional<QString> encryptionServiceUrl;
    std::optional<QString> minimalVersion;
    std::optional<QString> maximalVersion;
};

struct ServerConfigurationAnswer {
    std::optional<ServerConfigurations> configurations;
    std::optional<QString> error;
    bool violatesLockRules = false;
};

// What an instance says before and while a space is opened: its public configuration, its version, and the
// pre-login, which updates the space's record and stores the space's company key (opened with the user's key
// from the space's tokens).
class AuthServiceV3 : public net::BusinessRequests {
public:
    AuthServiceV3(BusinessContext& context, SharedPreferences& preferences);

    QFuture<AuthenticationResult> preLogin(bool fromExecuteFunctionAfterRefreshToken = false);
    QFuture<std::optional<QString>> getServerVersion(const std::optional<QString>& address);
    // The instance domain suffixes added to a bare address (deployment values; empty adds nothing).
    QString productionDomainSuffix;
    QString developmentDomainSuffix;

    // The instance's public configuration. With `addExtension` the development suffix is appended in
    // development, the production one unless the address already ends with it. An encryption service that
    // does not answer its health check with 204 is left out; the device's app-lock settings are checked
    // against the lock rules the instance enforces.
    QFuture<ServerConfigurationAnswer> getServerConfigurations(const QString& address, bool development = false,
                                                               bool addExtension = true);
    // The address a configuration request goes to.
    QString configurationAddress(const QString& address, bool development, bool addExtension) const;
    // (accepted, why not)
    QFuture<std::pair<bool, std::optional<KestrinVersionError>>> checkForTessaryMinMaxVersion(
        const BusinessApplication& space);

    // Whether `version` lies strictly between the minimal and maximal versions.
    static std::pair<bool, std::optional<KestrinVersionError>> compareVersions(const QString& version,
                                                                               const QString& minimal,
                                                                               const QString& maximal);
    // Whether the app-lock settings break the rules of the instance's "tessary" settings.
    static bool violatesLockRules(const Json& tessarySettings, const LockingOptions& options);
    // The inactivity delay of the app lock in seconds: 30 seconds, then 1 to 5 minutes by the chosen index.
    static int inactivitySeconds(std::int64_t choice);

    // The space's display name from its address: the address without its last two labels when it has more.
    static QString nameFromUrl(const QString& url);

private:
    QFuture<AuthenticationResult> onPreLogin(const net::HttpResponse& response, bool retried);
    QFuture<AuthenticationResult> completeSuccess(const net::HttpResponse& response);

    BusinessContext& ctx_;
    SharedPreferences& preferences_;
};

}  // namespace tessary::services
