#pragma once

#include "core/host/AuthenticatorApplication.h"
#include "core/host/BusinessApplication.h"
#include "core/net/DesktopLoginManager.h"
#include "core/services/business/KestrinBusinessLoginHelper.h"

#include <QFuture>
#include <QObject>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::services {

// The new sign-in that a locked Kestrin space or an instance demanding a fresh sign-in asks for: a device
// sign-in with the space's e-mail as hint, then either the space is reconnected with the new tokens (a
// general lock) or its record is rebuilt, stored, selected and reloaded. Lives as long as the screen that
// offers it.
class LockedSpaceSignIn : public QObject {
public:
    using PageOpener = net::DesktopLoginManager::PageOpener;

    struct Hooks {
        PageOpener defaultOpener;                                 // the desktop's handler for web addresses
        std::function<void(const QString& text)> notifyError;     // an error notice bar: a text key, or a message
        std::function<void(const QString& titleKey)> showDialog;  // an error dialog
        std::function<void(const BusinessApplication&)> setCurrentApplication;  // the menu bar's current space
        std::function<void()> clearCurrentUser;
        std::function<void(const QString& userId, const std::optional<BusinessApplication>&)> loadCurrentUser;
        // Reloads the main content; `forcePromptLoginUnlocked` counts the forced sign-in as passed.
        std::function<void(ApplicationType type, bool forcePromptLoginUnlocked)> loadView;
    };

    // `reconnectOnly`: a general lock, whose token step keeps the space's record and reconnects it.
    LockedSpaceSignIn(KestrinBusinessLoginHelper::Dependencies dependencies, Hooks hooks,
                      std::optional<BusinessApplication> application, bool reconnectOnly, QObject* parent = nullptr);
    ~LockedSpaceSignIn() override;

    net::DesktopLoginManager& loginManager() { return manager_; }

    // Starts the sign-in of the selected Kestrin space; the future ends once the device sign-in started
    // (or could not). The rest runs when the tokens arrive.
    QFuture<void> login();
    // The token step (the login manager's callback).
    QFuture<void> getTokens(bool success, const std::optional<net::OidcCredentials>& credentials,
                            const std::optional<QString>& applicationId);

    // The space's display name from its address: without its last two labels when it has more.
    static QString nameFromUrl(const QString& url);

private:
    QFuture<void> reconnect(const net::OidcCredentials& credentials, const std::optional<QString>& companyKey,
                            const QString& subject);
    QFuture<void> rebuild(const net::OidcCredentials& credentials, const std::optional<QString>& companyKey,
                          const Json& claims, const Json& userInfo, const std::optional<QString>& applicationId,
                          bool hadSelection);

    KestrinBusinessLoginHelper::Dependencies deps_;
    Hooks hooks_;
    std::optional<BusinessApplication> application_;
    bool reconnectOnly_;
    net::DesktopLoginManager manager_;
    std::optional<CryptoUtils::KeyPair> keyPair_;
    QString instanceUrl_;
    int useEncryptionService_ = 0;
};

}  // namespace tessary::services
