#pragma once

#include "core/common/Json.h"
#include "core/host/DraevoApplication.h"
#include "core/models/draevo/DraevoLoginAccessEntity.h"
#include "core/models/draevo/DraevoUserListItem.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// Who may do what on a Draevo server: the users of the data source, the signed-in user's web settings and
// login access rights, and the usage profile the screens follow. Stateless.
class DraevoUserService {
public:
    enum class UsageProfile { Default, ITProfessional, HelpDesk, BusinessUser };

    DraevoUserService(DraevoEnvironment& environment, DraevoHttpRequests& requests);

    // The users (of one vault when given); empty offline, without a space or on failure. `onList` receives a
    // successful list (the signed-in user model keeps it).
    QFuture<QList<models::DraevoUserListItem>> getUserListItem(
        const std::optional<QString>& vaultId = {},
        std::function<void(const QList<models::DraevoUserListItem>&)> onList = {});
    QFuture<QList<models::DraevoUserListItem>> getUsersList();
    QFuture<std::optional<Json>> getUserWebSettings(const std::optional<DraevoApplication>& space = {});
    QFuture<std::optional<models::DraevoLoginAccessEntity>> getUserAccess(const QString& serverUrl,
                                                                          const QString& accessToken);

    // The profile in force: the user's unless it is Default, then the system's, else Default.
    static UsageProfile effectiveProfile(std::optional<UsageProfile> user, std::optional<UsageProfile> system);
    // The usage-profile number of a data-source template: 1 IT professional, 2 help desk, 3 business user.
    static UsageProfile profileOfTemplate(int number);

private:
    QFuture<QList<models::DraevoUserListItem>> list(const QString& path);

    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
};

}  // namespace tessary::draevo
