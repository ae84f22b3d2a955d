#pragma once

#include "core/host/AuthenticatorApplication.h"
#include "core/host/BusinessApplication.h"
#include "core/host/DraevoApplication.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QStringList>

#include <functional>
#include <optional>
#include <variant>

namespace tessary {
class AppDatabase;
class SharedPreferences;
}  // namespace tessary

namespace tessary::state {

// The current space of the main window: the registered spaces by kind, the space and screen the main content
// shows, and whether an app lock is available. The left menu bar, the navigation panel, the header, the status
// bar and the start page read it; every switch of space or screen goes through its two setters, space first.
class DesktopMenuBarController : public QObject {
    Q_OBJECT

public:
    using CurrentApplication =
        std::variant<std::monostate, BusinessApplication, DraevoApplication, AuthenticatorApplication>;

    struct Hooks {
        // Gives every space without one its per-space state (Kestrin spaces Business first, then Draevo).
        std::function<void(const QList<BusinessApplication>&, const QList<DraevoApplication>&)> addAppState;
        // The space being left shows its administration page: that page ends its keep-alive.
        std::function<void(const QString& spaceId)> leaveAdministration;
        // Starts loading the main content for a type, without waiting (the frame's view loader).
        std::function<void(ApplicationType)> loadView;
    };

    // What signing a space out of this device reaches outside the registry. The window wires them; tests
    // answer them. Unset members do nothing (the confirmation refuses).
    struct SignOutHooks {
        // A yes/no question titled "lblWarning"; `answer` gets true only for yes.
        std::function<void(const QString& contentKey, const QStringList& values, std::function<void(bool)> answer)>
            confirm;
        // A notice bar: success or error, the text (a key or a ready text; it goes through the translation).
        std::function<void(bool success, const QString& text, int seconds)> notify;
        // The space's secrets on this device: tokens, company key, identity-service session.
        std::function<void(const QString& spaceId, ApplicationType type)> deleteTokens;
        // The stored access token of a space, when it has tokens.
        std::function<std::optional<QString>(const QString& spaceId)> accessToken;
        // The Draevo server's sign-out of this device; its answer is not used.
        std::function<void(const QString& serverUrl, const QString& accessToken, const QString& uid)> disconnectDraevo;
        std::function<void(bool value)> updatePersonalSync;
        std::function<void()> reloadBackupSettings;
        std::function<void(const QString& spaceId)> discardAdministration;
        // Makes a space current (none: the authenticator).
        std::function<void(const CurrentApplication& space)> selectItem;
        std::function<void()> syncBusinessPolling;
        std::function<void()> syncDraevoPolling;
        std::function<bool()> isOffline;
        // The sign-in that reconnects a Kestrin Personal space in place (the window's Kestrin sign-in).
        std::function<void(const BusinessApplication& space)> signInPersonal;
    };

    DesktopMenuBarController(AppDatabase& registry, SharedPreferences& preferences, Hooks hooks = {},
                             QObject* parent = nullptr);

    void setHooks(Hooks hooks) { hooks_ = std::move(hooks); }
    Hooks& hooks() { return hooks_; }
    SignOutHooks& signOutHooks() { return signOut_; }

    const QList<DraevoApplication>& draevoApplications() const { return draevo_; }
    const QList<BusinessApplication>& businessApplications() const { return business_; }
    const QList<BusinessApplication>& personalApplications() const { return personal_; }
    ApplicationType currentApplicationType() const { return type_; }
    const CurrentApplication& currentApplication() const { return current_; }
    const std::optional<BusinessApplication>& reconnectingPersonalApplication() const { return reconnecting_; }
    void setReconnectingPersonalApplication(std::optional<BusinessApplication> space);
    bool isLockAvailable() const { return lockAvailable_; }

    // The current space's id; nothing without a current space.
    std::optional<QString> currentSpaceId() const;
    const BusinessApplication* currentKestrin() const { return std::get_if<BusinessApplication>(&current_); }
    const DraevoApplication* currentDraevo() const { return std::get_if<DraevoApplication>(&current_); }

    // Reads the three lists again from the registry, each in the registry's order; notifies.
    void loadSpaces();
    void refreshSpaces() { loadSpaces(); }
    // After a form connected a space.
    void onSpaceConnected() { refreshSpaces(); }
    // A PIN, biometrics or the account password is configured; notifies.
    void checkBiometrics();

    // The current space, or none to leave the spaces for a screen; notifies.
    void setCurrentApplication(CurrentApplication space);
    // What the main content shows; starts loading it without waiting; notifies.
    void setCurrentApplicationType(ApplicationType type);
    // An updated registry row replaces the stored copy; a space not in its list changes nothing. No notice.
    void setBusinessApp(const BusinessApplication& space);
    void setDraevoApp(const DraevoApplication& space);
    void setAuthenticatorApp(const AuthenticatorApplication& space);

    // Signs a space out of this device after the user confirmed: its registry row, then its secrets; the
    // next space of its kind (or the start page) follows when it was current. Personal and Draevo: true only
    // when the authenticator's backup link to the space was removed; Business: true once confirmed.
    QFuture<bool> logoutPersonal(const BusinessApplication& space);
    QFuture<bool> logoutBusiness(const BusinessApplication& space);
    QFuture<bool> logoutDraevo(const DraevoApplication& space);
    // Signs a Kestrin Personal space in again, remembering it as the space being reconnected; any other
    // space is left alone (false).
    bool reconnectPersonal(const BusinessApplication& space);
    // The current space becomes `space` and the main content its kind; none: the authenticator. The selected
    // context of the registry follows.
    void onSelectItem(const CurrentApplication& space);

    // The product and version line of the status bar.
    QString spaceVersion() const;

    // The settings view's empty state asks the left menu bar to add a space.
    void requestAddSpace() { Q_EMIT addSpaceRequested(); }

Q_SIGNALS:
    void changed();
    void addSpaceRequested();

private:
    enum class SpaceKind { Personal, Business, Draevo };
    // The authenticator link of step one to the end; the shared body of the three sign-outs.
    struct SignOut;
    QFuture<bool> signOut(const SignOut& what);
    bool removeSpace(const SignOut& what, std::optional<AuthenticatorApplication> authenticator, bool linked);
    void selectAfterSignOut(SpaceKind kind, const QString& removedId);
    void notify(bool success, const QString& text, int seconds) const;

    AppDatabase& registry_;
    SharedPreferences& preferences_;
    Hooks hooks_;
    SignOutHooks signOut_;
    QList<DraevoApplication> draevo_;
    QList<BusinessApplication> business_;
    QList<BusinessApplication> personal_;
    ApplicationType type_ = ApplicationType::Startup;
    CurrentApplication current_;
    std::optional<BusinessApplication> reconnecting_;
    bool lockAvailable_ = false;
};

}  // namespace tessary::state
