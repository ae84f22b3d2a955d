#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/host/StringHelper.h"
#include "core/state/frame/DesktopMenuBarController.h"

#include <QPointer>
#include <QPromise>

#include <memory>

namespace tessary::state {

// One sign-out: the kind, the space's id and name, the row delete and the error text when it fails.
struct DesktopMenuBarController::SignOut {
    SpaceKind kind;
    QString id;
    QString name;
    std::function<bool()> deleteRow;
    QString cannotDisconnectText;
    std::function<void()> serverSignOut = {};
};

void DesktopMenuBarController::notify(bool success, const QString& text, int seconds) const {
    if (signOut_.notify)
        signOut_.notify(success, text, seconds);
}

QFuture<bool> DesktopMenuBarController::signOut(const SignOut& what) {
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    const auto done = [promise](bool result) {
        promise->addResult(result);
        promise->finish();
    };
    // The questions may be answered later (an in-window dialog): the controller may be gone by then.
    const auto ask = [self = QPointer<DesktopMenuBarController>(this), done](
                         const QString& key, const QStringList& values, std::function<void()> onYes) {
        if (!self || !self->signOut_.confirm)
            return done(false);
        self->signOut_.confirm(key, values, [self, done, onYes](bool yes) {
            if (!yes || !self)
                return done(false);
            onYes();
        });
    };
    std::optional<AuthenticatorApplication> authenticator = registry_.getAuthenticatorApplication();
    const bool linked = authenticator && !authenticator->personalIdentifier.value_or(QString()).isEmpty() &&
                        authenticator->personalIdentifier == what.id && authenticator->useBackup == 1 &&
                        authenticator->usePersonalSync == 1;
    const auto remove = [this, what, authenticator, linked, done] { done(removeSpace(what, authenticator, linked)); };
    ask(QStringLiteral("DisconnectWarningXAccounts"), {QStringLiteral("1")}, [ask, linked, remove] {
        if (linked)
            ask(QStringLiteral("DisconnectKestrinWarning"), {}, remove);
        else
            remove();
    });
    return promise->future();
}

bool DesktopMenuBarController::removeSpace(const SignOut& what, std::optional<AuthenticatorApplication> authenticator,
                                           bool linked) {
    if (what.serverSignOut)
        what.serverSignOut();

    const bool removed = what.deleteRow();
    bool linkRemoved = false;
    if (removed) {
        // The backup link goes only with the space itself: a space still registered keeps its backups.
        if (linked) {
            authenticator->personalIdentifier = QString();
            authenticator->usePersonalSync = 0;
            authenticator->useBackup = 0;
            if (what.kind != SpaceKind::Personal && signOut_.updatePersonalSync)
                signOut_.updatePersonalSync(false);
            if (!registry_.updateAuthenticatorApplication(*authenticator))
                LogHelper::log(QStringLiteral("Error updating authenticator app to logoff from ") + what.name +
                               QLatin1Char('.'));
            linkRemoved = true;
        }
        if (signOut_.deleteTokens)
            signOut_.deleteTokens(
                what.id, what.kind == SpaceKind::Draevo ? ApplicationType::Draevo : ApplicationType::PasswordKestrin);
        notify(true, QStringLiteral("Disconnected"), 2);
        selectAfterSignOut(what.kind, what.id);
        notify(true, QStringLiteral("DataSourceSuccessfullyRemoved"), 2);
    } else {
        notify(false, what.cannotDisconnectText, 3);
    }
    if (signOut_.reloadBackupSettings)
        signOut_.reloadBackupSettings();
    if (what.kind == SpaceKind::Business && signOut_.discardAdministration)
        signOut_.discardAdministration(what.id);
    refreshSpaces();
    return what.kind == SpaceKind::Business ? true : linkRemoved;
}

void DesktopMenuBarController::selectAfterSignOut(SpaceKind kind, const QString& removedId) {
    const ApplicationType kindType =
        kind == SpaceKind::Draevo ? ApplicationType::Draevo : ApplicationType::PasswordKestrin;
    const bool wasCurrent = currentSpaceId() == removedId && type_ == kindType;
    if (!wasCurrent) {
        const bool offline = signOut_.isOffline && signOut_.isOffline();
        if (kind == SpaceKind::Business && !offline && signOut_.syncBusinessPolling)
            signOut_.syncBusinessPolling();
        if (kind == SpaceKind::Draevo && !offline && signOut_.syncDraevoPolling)
            signOut_.syncDraevoPolling();
        return;
    }
    const auto select = [this](const CurrentApplication& space) {
        if (signOut_.selectItem)
            signOut_.selectItem(space);
        else
            onSelectItem(space);
    };
    if (kind == SpaceKind::Draevo) {
        const std::vector<DraevoApplication> remaining = registry_.getAllDraevoApplications();
        if (!remaining.empty()) {
            const DraevoApplication& next = remaining.front();
            registry_.setSelectedApplicationContext(next.id, next.serverUrl, next.userID,
                                                    static_cast<int>(ApplicationType::Draevo));
            select(next);
            return;
        }
    } else {
        std::vector<BusinessApplication> remaining;
        if (kind == SpaceKind::Personal) {
            remaining = registry_.getAllBusinessPersonalApplications();
        } else {
            for (const BusinessApplication& space : registry_.getAllBusinessApplications())
                if (space.isPersonal != 1)
                    remaining.push_back(space);
        }
        if (!remaining.empty()) {
            const BusinessApplication& next = remaining.front();
            registry_.setSelectedApplicationContext(next.id, next.url, next.userId,
                                                    static_cast<int>(ApplicationType::PasswordKestrin));
            if (kind == SpaceKind::Personal) {
                setCurrentApplication(next);
                setCurrentApplicationType(ApplicationType::PasswordKestrin);
            } else {
                select(next);
            }
            return;
        }
    }
    // Only spaces of the removed space's own kind follow it: without one, the start page.
    registry_.setSelectedApplicationContext(QString(), QString(), QString(),
                                            static_cast<int>(ApplicationType::Startup));
    setCurrentApplication(std::monostate());
    setCurrentApplicationType(ApplicationType::Startup);
}

bool DesktopMenuBarController::reconnectPersonal(const BusinessApplication& space) {
    if (space.isPersonal != 1)
        return false;
    setReconnectingPersonalApplication(space);
    if (signOut_.signInPersonal)
        signOut_.signInPersonal(space);
    return true;
}

void DesktopMenuBarController::onSelectItem(const CurrentApplication& space) {
    if (const BusinessApplication* kestrin = std::get_if<BusinessApplication>(&space)) {
        registry_.setSelectedApplicationContext(kestrin->id, kestrin->url, kestrin->userId,
                                                static_cast<int>(ApplicationType::PasswordKestrin));
        setCurrentApplication(space);
        setCurrentApplicationType(ApplicationType::PasswordKestrin);
    } else if (const DraevoApplication* draevo = std::get_if<DraevoApplication>(&space)) {
        registry_.setSelectedApplicationContext(draevo->id, draevo->serverUrl, draevo->userID,
                                                static_cast<int>(ApplicationType::Draevo));
        setCurrentApplication(space);
        setCurrentApplicationType(ApplicationType::Draevo);
    } else {
        registry_.setSelectedApplicationContext(QString(), QString(), QString(),
                                                static_cast<int>(ApplicationType::Authenticator));
        setCurrentApplication(std::monostate());
        setCurrentApplicationType(ApplicationType::Authenticator);
    }
}

QFuture<bool> DesktopMenuBarController::logoutPersonal(const BusinessApplication& space) {
    return signOut({SpaceKind::Personal, space.id.value_or(QString()), space.name.value_or(QString()),
                    [this, space] { return registry_.deleteBusinessApplication(space); },
                    QStringLiteral("Cannot disconnect Quorvane Kestrin Business (") +
                        StringHelper::utf8Decode(space.name) + QStringLiteral("). Please try again.")});
}

QFuture<bool> DesktopMenuBarController::logoutBusiness(const BusinessApplication& space) {
    return signOut({SpaceKind::Business, space.id.value_or(QString()), space.name.value_or(QString()),
                    [this, space] { return registry_.deleteBusinessApplication(space); },
                    QStringLiteral("Cannot disconnect Quorvane Kestrin Business (") +
                        StringHelper::utf8Decode(space.name) + QStringLiteral("). Please try again.")});
}

QFuture<bool> DesktopMenuBarController::logoutDraevo(const DraevoApplication& space) {
    return signOut({SpaceKind::Draevo, space.id.value_or(QString()), space.name.value_or(QString()),
                    [this, space] { return registry_.deleteDraevoApplication(space); },
                    QStringLiteral("Cannot disconnect ") + space.serverName.value_or(QString()) +
                        QStringLiteral(". Please try again."),
                    [this, space] {
                        // Only a space that can be named to its server, and has tokens to sign with.
                        const QString serverUrl = space.serverUrl.value_or(QString());
                        const QString uid = space.uid.value_or(QString());
                        const std::optional<QString> token =
                            signOut_.accessToken ? signOut_.accessToken(space.id.value_or(QString())) : std::nullopt;
                        if (!serverUrl.isEmpty() && !uid.isEmpty() && token && signOut_.disconnectDraevo)
                            signOut_.disconnectDraevo(serverUrl, *token, uid);
                    }});
}

}  // namespace tessary::state
