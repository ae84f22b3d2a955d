#include "core/services/draevo/DraevoUserService.h"

#include "core/host/LogHelper.h"
#include "core/net/HttpResponse.h"
#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"

namespace tessary::draevo {

DraevoUserService::DraevoUserService(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<QList<models::DraevoUserListItem>> DraevoUserService::list(const QString& path) {
    using Users = QList<models::DraevoUserListItem>;
    const auto space = env_.currentSpace();
    const auto url = space && !env_.isOffline() ? call::url(*space, path) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(Users());
    return requests_.getSigned(*space, *url, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) {
            Users users;
            if (!answer || answer->status != 200)
                return users;
            const Json body = answer->json();
            const Json* data = DraevoResponse::dataArray(body);
            if (!data)
                return users;
            for (const Json& item : *data) {
                auto user = item.is_object() ? record::tryFromJson<models::DraevoUserListItem>(item) : std::nullopt;
                if (!user)
                    return Users();  // a list the client cannot read counts as a failure
                users.append(std::move(*user));
            }
            return users;
        });
}

QFuture<QList<models::DraevoUserListItem>> DraevoUserService::getUserListItem(
    const std::optional<QString>& vaultId, std::function<void(const QList<models::DraevoUserListItem>&)> onList) {
    QString path = QStringLiteral("api/security/users/list?adminOnly=false");
    if (vaultId)
        path += QStringLiteral("&repositoryId=") + call::component(*vaultId);
    return list(path).then(env_.context, [onList](const QList<models::DraevoUserListItem>& users) {
        if (onList && !users.isEmpty())
            onList(users);
        return users;
    });
}

QFuture<QList<models::DraevoUserListItem>> DraevoUserService::getUsersList() {
    return list(QStringLiteral("api/security/users/list"));
}

QFuture<std::optional<Json>> DraevoUserService::getUserWebSettings(const std::optional<DraevoApplication>& given) {
    const auto space = given ? given : env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/user-web-settings")) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(std::optional<Json>());
    return requests_.getSigned(*space, *url, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](DraevoAnswer answer) { return answeredObjectData(answer); });
}

QFuture<std::optional<models::DraevoLoginAccessEntity>> DraevoUserService::getUserAccess(const QString& serverUrl,
                                                                                         const QString& accessToken) {
    using Result = std::optional<models::DraevoLoginAccessEntity>;
    const auto url = DraevoHttpRequests::getCleanUrl(serverUrl, QStringLiteral("api/login/access"));
    if (!url)
        return QtFuture::makeReadyFuture(Result());
    return requests_.get(*url, call::jsonHeaders(accessToken, call::kAcceptAny))
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200) {
                LogHelper::writeInLog(QStringLiteral("Error getting user access, ") +
                                      (answer ? net::bodyExcerpt(answer->body) : QStringLiteral("null")));
                return std::nullopt;
            }
            const auto data = answeredObjectData(answer);
            return data ? record::tryFromJson<models::DraevoLoginAccessEntity>(*data) : std::nullopt;
        });
}

DraevoUserService::UsageProfile DraevoUserService::effectiveProfile(std::optional<UsageProfile> user,
                                                                    std::optional<UsageProfile> system) {
    const UsageProfile own = user.value_or(UsageProfile::Default);
    if (own != UsageProfile::Default)
        return own;
    return system.value_or(UsageProfile::Default);
}

DraevoUserService::UsageProfile DraevoUserService::profileOfTemplate(int number) {
    switch (number) {
        case 1:
            return UsageProfile::ITProfessional;
        case 2:
            return UsageProfile::HelpDesk;
        case 3:
            return UsageProfile::BusinessUser;
        default:
            return UsageProfile::Default;
    }
}

}  // namespace tessary::draevo
