#pragma once

#include "core/common/Json.h"
#include "core/host/DraevoApplication.h"
#include "core/services/draevo/DraevoDeviceSignIn.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <memory>
#include <optional>

namespace tessary::draevo {
struct DraevoEnvironment;
class DraevoService;
class DraevoTokenService;
}  // namespace tessary::draevo

namespace tessary::state {

class ApplicationNotifier;
class DraevoUserModel;
class DraevoVaultModel;

// The accounts of one Draevo server, as the account pane and the account chooser show them: the view's own
// account and the others of the same server, switching between them, signing one off, and adding another
// through the server's device sign-in. One device sign-in runs at a time: a new one cancels the running
// one, and so does the end of the view that owns this object.
class DraevoAccounts : public QObject {
    Q_OBJECT

public:
    // What the window does around the accounts; each is optional.
    struct Hooks {
        std::function<void(const QUrl&)> openUrl;  // the desktop's handler for web addresses
        // The menu bar's current application becomes the account, with the application type Draevo.
        std::function<void(const DraevoApplication&)> setCurrentApplication;
        // A finished sign-in: reload the space list and switch the window to the selected row.
        std::function<void(const DraevoApplication&)> connectionSucceeded;
        // The pane's switch: the window opens the account's space.
        std::function<void(const DraevoApplication&)> selectItem;
        // The pane's sign-off, done by the menu bar.
        std::function<void(const DraevoApplication&)> logoutDraevo;
        std::function<void()> refreshSpaces;
        // No Draevo account left: the menu bar has no current application and shows the start page.
        std::function<void()> showStartPage;
        // The chosen account's sign-in is known to be bad: the reconnect form for it.
        std::function<void(const DraevoApplication&)> openReconnect;
        std::function<void()> openUserSettings;
        // Waits before a new account is handed to the menu bar (350 ms by default).
        std::function<void(std::function<void()>)> pause;
    };

    // The pane hands a new account to the menu bar and closes; the chooser stays open.
    enum class Mode { Pane, Chooser };

    struct Dependencies {
        Mode mode;
        draevo::DraevoEnvironment& environment;
        draevo::DraevoService& server;
        draevo::DraevoTokenService& tokens;
        DraevoUserModel* users = nullptr;
        DraevoVaultModel* vaults = nullptr;
        ApplicationNotifier* applications = nullptr;
        QString applicationVersion;
        std::optional<int> pollPeriodMs;  // nothing: the server's interval
    };

    DraevoAccounts(Dependencies dependencies, Hooks hooks, QObject* parent = nullptr);
    ~DraevoAccounts() override;

    // Reads the registry: the row of `account`'s user on its server and the other users of that server.
    void load(const std::optional<DraevoApplication>& account);
    bool isLoaded() const { return loaded_; }
    const std::optional<DraevoApplication>& currentAccount() const { return current_; }
    const QList<DraevoApplication>& otherAccounts() const { return others_; }
    // The name the current account's avatar is drawn from: the signed-in user's display name once the pane
    // has read the account information, else the account's "display".
    QString avatarName() const;
    // The server the accounts belong to: the current account's address, else the empty text.
    QString serverUrl() const;

    // Adds an account: the device authorization, the verification page in the browser, then the polling.
    void addAnotherAccount();
    void cancelSignIn();
    bool isSigningIn() const { return signIn_.isPolling() || requesting_; }
    draevo::DraevoDeviceSignIn& signIn() { return signIn_; }

    // The pane: the window switches to the account; the menu bar signs it off.
    void selectFromPane(const DraevoApplication& account);
    void logOffFromPane(const DraevoApplication& account);
    // The chooser: switches itself, or signs the account off.
    void selectAnotherAccount(const DraevoApplication& account);
    // Takes its own copy: the reload it runs replaces the list a caller's reference may point into.
    void logOff(DraevoApplication account, bool isCurrent);
    void navigateToUserSettings();

    // The page the user approves the sign-in on, with the client's name, platform and version; nothing
    // unless it is an http or https address.
    static std::optional<QUrl> verificationAddress(const Json& deviceAnswer, const QString& clientId,
                                                   const QString& clientName, const QString& platform,
                                                   const QString& version);
    // The platform the server is told about.
    static QString platformName();

Q_SIGNALS:
    void changed();
    // A notice for the user: a text key (or a composed text), an error or a success, for so long.
    void notice(const QString& message, bool error, int durationMs);
    void closeRequested();

private:
    void registerAccount(const QString& serverUrl, const Json& tokens);
    void finishRegistering(const DraevoApplication& account);
    bool offline() const;

    Dependencies deps_;
    Hooks hooks_;
    draevo::DraevoDeviceSignIn signIn_;
    std::optional<DraevoApplication> viewAccount_;
    std::optional<DraevoApplication> current_;
    QList<DraevoApplication> others_;
    bool loaded_ = false;
    bool requesting_ = false;
    quint64 generation_ = 0;  // a new sign-in or cancel leaves older answers unheard
};

}  // namespace tessary::state
