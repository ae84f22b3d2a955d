#pragma once

#include "core/models/business/User.h"
#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"

#include <QFuture>
#include <QString>

#include <optional>

namespace tessary {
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
    Json json;  // the whole answer, "url" set to the address asked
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
    // The address as given (the instance domain suffixes are deployment values, added by the caller).
    QFuture<ServerConfigurationAnswer> getServerConfigurations(const QString& address);
    // (accepted, why not)
    QFuture<std::pair<bool, std::optional<KestrinVersionError>>> checkForTessaryMinMaxVersion(
        const BusinessApplication& space);

    // Whether `version` lies strictly between the minimal and maximal versions.
    static std::pair<bool, std::optional<KestrinVersionError>> compareVersions(const QString& version,
                                                                               const QString& minimal,
                                                                               const QString& maximal);
    // The space's display name from its address: the address without its last two labels when it has more.
    static QString nameFromUrl(const QString& url);

private:
    QFuture<AuthenticationResult> onPreLogin(const net::HttpResponse& response, bool retried);
    QFuture<AuthenticationResult> completeSuccess(const net::HttpResponse& response);

    BusinessContext& ctx_;
    SharedPreferences& preferences_;
};

}  // namespace tessary::services
