#pragma once

#include "core/common/DateTime.h"
#include "core/models/DecryptedEntry.h"
#include "core/models/business/SystemSettings.h"
#include "core/models/business/User.h"
#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"

#include <QFuture>
#include <QList>

#include <optional>

namespace tessary::services {

// One recently used entry of the signed-in user, decrypted with the space's company key.
struct RecentEntry {
    QString vaultId;
    models::DecryptedEntry entry;
    std::optional<DateTime> date;
};

// The users of a Kestrin Business instance ("/users"). The signed-in user is cached per space.
class UserServiceV3 : public net::BusinessRequests {
public:
    static constexpr const char* kSystemUserId = "ffffffff-ffff-ffff-ffff-ffffffffffff";

    explicit UserServiceV3(BusinessContext& context);

    // The space's cached user unless forced or another user is named; then the space's store (offline, or
    // not forced), and the instance when forced online or when a named space's store had nothing.
    QFuture<std::optional<models::AuthenticatedUser>> getCurrentUser(
        const std::optional<BusinessApplication>& businessApp = std::nullopt, bool forceGetUser = false,
        const std::optional<QString>& userId = std::nullopt);
    // GET "/users/current"; the answer replaces the space's cached user (a failure empties it).
    QFuture<std::optional<models::AuthenticatedUser>> getUserFromHttp(
        const std::optional<BusinessApplication>& space = std::nullopt);
    // The users of the current space. A refusal whose body is 3 gives one empty element, which callers read
    // as "not allowed to list users"; any other failure an empty list.
    QFuture<QList<std::optional<models::User>>> getAll();
    // The system user answers "System" without a request; offline the store answers; online the backup
    // space (the authenticator's) is asked, and without an authenticator nothing is.
    QFuture<std::optional<models::User>> getUserById(const QString& userId);
    QFuture<bool> updateSettings(const QString& userId, const models::UserSettings& settings,
                                 const std::optional<BusinessApplication>& businessApp = std::nullopt);
    // In the server's order; entries decrypted with the current space's company key.
    QFuture<QList<RecentEntry>> getRecentEntries(const std::optional<QString>& userId);
    QFuture<bool> deleteRecentEntry(const QString& userId, const QString& vaultId, const QString& entryId);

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
