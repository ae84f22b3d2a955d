#include "core/state/space/UserModel.h"

#include "core/common/NameFilter.h"
#include "core/common/NameOrder.h"
#include "core/host/LogHelper.h"
#include "core/state/space/UsageProfileModel.h"
#include "core/store/LocalDatabaseService.h"

#include <algorithm>

namespace tessary::state {

UserModel::UserModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)), userService_(deps_.business) {}

bool UserModel::offline() const {
    return deps_.isOffline && deps_.isOffline();
}

std::optional<QString> UserModel::spaceNow() const {
    return deps_.currentSpaceId ? deps_.currentSpaceId() : std::nullopt;
}

void UserModel::sortUsers(QList<models::User>& users) {
    std::stable_sort(users.begin(), users.end(), [](const models::User& a, const models::User& b) {
        return NameOrder::foldedLess(a.name.value_or(QString()), b.name.value_or(QString()));
    });
}

QList<models::User> UserModel::readList(const QList<std::optional<models::User>>& answer) {
    QList<models::User> users;
    for (const auto& user : answer) {
        if (!user) {
            LogHelper::writeInLog(QStringLiteral("UserModel: the instance refused to list its users"));
            return {};
        }
        users.append(*user);
    }
    return users;
}

QList<models::User> UserModel::applyFiltersApplicationUsers(const QList<models::User>& users) const {
    return NameFilter::apply(users, filterText_, filterOperator_, [](const models::User& user) { return user.name; });
}

QFuture<QList<models::User>> UserModel::loadList(std::function<QList<models::User>(QList<models::User>)> shape,
                                                 bool becomesCache) {
    const quint64 generation = ++listGeneration_;
    const auto space = spaceNow();
    return userService_.getAll().then(this, [this, generation, space, shape = std::move(shape),
                                             becomesCache](const QList<std::optional<models::User>>& answer) {
        if (generation != listGeneration_ || space != spaceNow())
            return users_;
        users_ = shape(readList(answer));
        usersAreCache_ = becomesCache;
        if (becomesCache)
            cache_ = users_;
        Q_EMIT changed();
        return users_;
    });
}

QFuture<QList<models::User>> UserModel::getAll(bool forceRefresh, bool isOffline) {
    if (!cache_.isEmpty() && (isOffline || !forceRefresh))
        return QtFuture::makeReadyFuture(cache_);
    return loadList(
        [](QList<models::User> users) {
            sortUsers(users);
            return users;
        },
        true);
}

QFuture<QList<models::User>> UserModel::getUsers() {
    users_.clear();
    usersAreCache_ = false;
    return loadList(
        [](QList<models::User> users) {
            users.removeIf([](const models::User& user) { return user.userType != 0; });
            return users;
        },
        false);
}

QFuture<QList<models::User>> UserModel::getApplicationUsers() {
    if (usersAreCache_)
        cache_.clear();
    users_.clear();
    usersAreCache_ = false;
    return loadList(
        [this](QList<models::User> users) {
            users.removeIf([](const models::User& user) { return user.userType != 1; });
            users = applyFiltersApplicationUsers(users);
            sortUsers(users);
            return users;
        },
        false);
}

void UserModel::cacheUser(const models::AuthenticatedUser& user) {
    if (deps_.stores && !offline())
        store::LocalDatabaseService(*deps_.stores).putUser(user);
}

QFuture<std::optional<models::AuthenticatedUser>> UserModel::getCurrentUser(
    const std::optional<BusinessApplication>& businessApp, bool forceGetUser, const std::optional<QString>& userId) {
    if (currentUser_ && !forceGetUser) {
        if (currentUser_->id)
            currentUserId_ = currentUser_->id;
        return QtFuture::makeReadyFuture(currentUser_);
    }
    const quint64 generation = ++userGeneration_;
    const auto space = spaceNow();
    return userService_.getCurrentUser(businessApp, forceGetUser, userId)
        .then(this, [this, generation, space, forceGetUser](const std::optional<models::AuthenticatedUser>& answer) {
            if (generation != userGeneration_ || space != spaceNow())
                return currentUser_;
            const bool personal = deps_.isPersonal && deps_.isPersonal();
            if (answer && answer->settings.has_value() && !personal && deps_.usageProfile) {
                const auto profile = answer->settings->usageProfile;
                const auto previous = currentUser_ && currentUser_->settings.has_value()
                                          ? currentUser_->settings->usageProfile
                                          : std::nullopt;
                if (profile != previous)
                    deps_.usageProfile->updateUserprofile(UsageProfileModel::fromCode(profile));
            }
            const bool same = currentUser_.has_value() == answer.has_value() && (!answer || *currentUser_ == *answer);
            currentUser_ = answer;
            if (answer && forceGetUser)
                cacheUser(*answer);
            if (currentUser_ && currentUser_->id)
                currentUserId_ = currentUser_->id;
            if (!same)
                Q_EMIT changed();
            return currentUser_;
        });
}

void UserModel::setCurrentUser(const std::optional<models::AuthenticatedUser>& user) {
    // A load still running was asked for the user this one replaces.
    ++userGeneration_;
    currentUser_ = user;
    if (const auto space = spaceNow())
        deps_.business.setCachedUser(*space, user);
    if (user)
        cacheUser(*user);
}

void UserModel::reset() {
    ++listGeneration_;
    ++userGeneration_;
    users_.clear();
    cache_.clear();
    usersAreCache_ = false;
    currentUser_.reset();
    currentUserId_.reset();
}

}  // namespace tessary::state
