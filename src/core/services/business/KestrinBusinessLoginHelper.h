#pragma once

#include "core/crypto/CryptoUtils.h"
#include "core/host/BusinessApplication.h"
#include "core/models/business/ServerConfigurations.h"
#include "core/net/DesktopLoginManager.h"
#include "core/services/business/AuthServiceV3.h"

#include <QFuture>
#include <QObject>
#include <QPromise>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tessary {
class Configuration;
class SharedPreferences;
}  // namespace tessary

namespace tessary::services {

class BusinessContext;

struct KestrinBusinessLoginResult {
    bool success = false;  // the sign-in produced a registered space
};

// Signs the user in to a Kestrin Business instance through the identity service's device sign-in and turns
// the tokens into a registered, selected space with its company key. One helper per sign-in; `dispose` is
// final. The log never carries a token, a claim or a key: only the kind of error.
class KestrinBusinessLoginHelper : public QObject {
public:
    using FormFields = net::DesktopLoginManager::FormFields;
    using PageOpener = net::DesktopLoginManager::PageOpener;

    struct Dependencies {
        BusinessContext& business;
        Configuration& configuration;
        SharedPreferences& preferences;
    };
    // What the window does for the sign-in; unset members do nothing.
    struct Hooks {
        PageOpener defaultOpener;                                    // the desktop's handler for web addresses
        std::function<void(const QString& textKey)> notifyError;     // an error notice bar
        std::function<void(const AuthenticationResult&)> forbidden;  // a refused check of the new tokens
        std::function<void(bool skip)> setSkipForcePrompt;           // the user has just made a forced sign-in
        std::function<void()> clearCurrentUser;
    };

    KestrinBusinessLoginHelper(Dependencies dependencies, Hooks hooks, QObject* parent = nullptr);
    ~KestrinBusinessLoginHelper() override;

    // The instance domain suffixes (deployment values; empty: none).
    QString productionDomainSuffix;
    QString developmentDomainSuffix;

    // An opener of the caller's own (an in-app web view); kept only when the instance and the preference
    // "kestrinEmbeddedBrowser" allow it.
    void setPageOpener(PageOpener opener) { callerOpener_ = std::move(opener); }
    net::DesktopLoginManager& loginManager() { return manager_; }

    QFuture<KestrinBusinessLoginResult> login(const std::optional<QString>& loginHint, const QString& domain,
                                              const std::optional<QString>& existingApplicationId = std::nullopt);
    // The registered space's id; nothing when it cannot be set up.
    QFuture<std::optional<QString>> setupBusinessSpace(const std::optional<BusinessApplication>& existing,
                                                       const net::OidcCredentials& tokens);
    // Ends a pending sign-in as failed and stops the login manager.
    QFuture<void> dispose();
    bool isDisposed() const { return disposed_; }

    // The address whose configuration is asked for the domain.
    QString configurationAddress(const QString& domain, bool development) const;
    // An instance name gets the service's suffix; a full host (either suffix, an IP address, "localhost",
    // any of them with a port) is used as it stands.
    static bool isFullHost(const QString& domain, const QString& productionSuffix, const QString& developmentSuffix);

    // The extra device-authorization fields of a sign-in.
    static FormFields signInParameters(const models::ServerConfigurations& configurations,
                                       const std::optional<QString>& loginHint, const QString& publicKey);
    // Those of a new sign-in to a locked space (always the space's e-mail as hint, two-factor alone for "acr").
    static FormFields reconnectParameters(const models::ServerConfigurations& configurations, const QString& email,
                                          const QString& publicKey);
    static bool hasForcedPrompt(const FormFields& fields);

    // A verification page is opened only over https (http only on a loopback host).
    static bool isAllowedVerificationAddress(const QUrl& url);
    // `opener` behind that check; a refused address goes to `refused` instead.
    static PageOpener checkedOpener(PageOpener opener, std::function<void()> refused);

    // The company key sealed in the "private_key" claim, opened with the sign-in's private key: a base64
    // text, nothing for an empty claim or one that does not open.
    static std::optional<QString> openPrivateKeyClaim(const QString& claim, const QByteArray& privateKey);

private:
    void getTokens(bool success, const std::optional<net::OidcCredentials>& credentials);
    void complete(bool success);
    void fail(const QString& step, const QString& kind);

    Dependencies deps_;
    Hooks hooks_;
    net::DesktopLoginManager manager_;
    PageOpener callerOpener_;
    std::optional<CryptoUtils::KeyPair> keyPair_;
    std::optional<models::ServerConfigurations> serverConfigurations_;
    FormFields parameters_;
    QString instanceUrl_;
    int useEncryptionService_ = 0;
    std::optional<QString> existingApplicationId_;
    bool disposed_ = false;
    std::shared_ptr<QPromise<KestrinBusinessLoginResult>> completer_;
};

}  // namespace tessary::services
