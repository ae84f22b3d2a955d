#pragma once

#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"
#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"

#include <QFuture>
#include <QList>

#include <optional>

namespace tessary::services {

// The users of a Kestrin Business instance ("/users"). The signed-in user is cached per space.
class UserServiceV3 : public net::BusinessRequests {
public:
    static constexpr const char* kSystemUserId = "ffffffff-ffff-ffff-ffff-ffffffffffff";

    explicit UserServiceV3(BusinessContext& context);

    // The space's cached user unless forced; offline only the cache answers; online the instance answers when
    // forced or when a space is named (a miss of the cache).
    QFuture<std::optional<models::AuthenticatedUser>> getCurrentUser(
        const std::optional<BusinessApplication>& businessApp = std::nullopt, bool forceGetUser = false);
    // GET "/users/current"; the answer replaces the space's cached user (a failure empties it).
    QFuture<std::optional<models::AuthenticatedUser>> getUserFromHttp(
        const std::optional<BusinessApplication>& space = std::nullopt);
    QFuture<QList<models::User>> getAll();
    // The system user answers "System" without a request.
    QFuture<std::optional<models::User>> getUserById(const QString& userId);

private:
    BusinessContext& ctx_;
};

// The user groups of an instance ("/groups").
class GroupServiceV3 : public net::BusinessRequests {
public:
    explicit GroupServiceV3(BusinessContext& context);
    QFuture<QList<models::Group>> getAll();

private:
    BusinessContext& ctx_;
};

// The system settings of an instance ("/system-settings"), cached per space.
class SystemSettingsServiceV3 : public net::BusinessRequests {
public:
    explicit SystemSettingsServiceV3(BusinessContext& context);

    // The space's cached settings unless forced; offline the cache (or nothing) without a request; otherwise
    // the cache is emptied and refilled from the instance (a failure leaves it empty).
    QFuture<std::optional<models::SystemSettings>> getSystemSettings(
        const std::optional<BusinessApplication>& businessApplication = std::nullopt, bool forceHttpCall = false);

private:
    BusinessContext& ctx_;
};

}  // namespace tessary::services
