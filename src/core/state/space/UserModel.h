#pragma once

#include "core/host/BusinessApplication.h"
#include "core/models/business/User.h"
#include "core/services/business/UserServiceV3.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace tessary::store {
class ObjectBoxService;
}

namespace tessary::state {

class UsageProfileModel;

// The signed-in Kestrin user and the user lists of the current Kestrin space, with its own user client.
// Only the latest load of each kind publishes: an answer that comes back after a newer load started, or after
// the user moved to another space, is dropped, so a slow answer for the previous space never replaces the
// current space's users.
class UserModel : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        services::BusinessContext& business;
        store::ObjectBoxService* stores = nullptr;  // the spaces' caches, for the signed-in user
        std::function<bool()> isOffline;
        std::function<bool()> isPersonal;                        // the registry's Kestrin Personal flag
        std::function<std::optional<QString>()> currentSpaceId;  // the selected space
        UsageProfileModel* usageProfile = nullptr;
    };

    explicit UserModel(Dependencies dependencies, QObject* parent = nullptr);

    // The list last loaded, as screens read it.
    const QList<models::User>& users() const { return users_; }
    const std::optional<models::AuthenticatedUser>& currentUser() const { return currentUser_; }
    const std::optional<QString>& currentUserId() const { return currentUserId_; }
    void setCurrentUserId(std::optional<QString> id) { currentUserId_ = std::move(id); }

    QString filterText() const { return filterText_; }
    QString filterOperator() const { return filterOperator_; }

    // Every user, sorted; served from the cache when it holds users and either offline or not forced.
    QFuture<QList<models::User>> getAll(bool forceRefresh = false, bool isOffline = false);
    // The people (type 0), in the server's order; the cache of `getAll` is left alone.
    QFuture<QList<models::User>> getUsers();
    // The application users (type 1), filtered and sorted. The list it replaces is emptied in place, and
    // after `getAll` that list is the cache, so the next `getAll` asks the server again.
    QFuture<QList<models::User>> getApplicationUsers();

    // Loads the user when none is held or when forced. A new user's own usage profile is handed to the
    // usage-profile model (never on Kestrin Personal).
    QFuture<std::optional<models::AuthenticatedUser>> getCurrentUser(
        const std::optional<BusinessApplication>& businessApp = std::nullopt, bool forceGetUser = false,
        const std::optional<QString>& userId = std::nullopt);
    // Replaces the user without telling listeners; cached for offline use while online.
    void setCurrentUser(const std::optional<models::AuthenticatedUser>& user);

    QList<models::User> applyFiltersApplicationUsers(const QList<models::User>& users) const;
    static void sortUsers(QList<models::User>& users);

    // Forgets the lists and the user of the space left; loads still running are dropped.
    void reset();

Q_SIGNALS:
    void changed();

private:
    // A user list as the client answers it; a refusal (one empty element) gives an empty list.
    static QList<models::User> readList(const QList<std::optional<models::User>>& answer);
    bool offline() const;
    std::optional<QString> spaceNow() const;
    void cacheUser(const models::AuthenticatedUser& user);
    QFuture<QList<models::User>> loadList(std::function<QList<models::User>(QList<models::User>)> shape,
                                          bool becomesCache);

    Dependencies deps_;
    services::UserServiceV3 userService_;
    QList<models::User> users_;
    QList<models::User> cache_;
    bool usersAreCache_ = false;  // the users list and the cache are one list (after `getAll`)
    std::optional<models::AuthenticatedUser> currentUser_;
    std::optional<QString> currentUserId_;
    QString filterText_;
    QString filterOperator_ = QStringLiteral("Contains");
    quint64 listGeneration_ = 0;
    quint64 userGeneration_ = 0;
};

}  // namespace tessary::state
