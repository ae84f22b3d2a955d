#include "core/services/draevo/DraevoSpaceModels.h"

#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoService.h"
#include "core/services/draevo/DraevoTokenService.h"
#include "core/services/draevo/DraevoTreeCache.h"

namespace tessary::draevo {

void DraevoUsageProfileModel::updateUserprofile(DraevoUserService::UsageProfile profile) {
    DraevoUsageProfileState next = state();
    next.userProfile = profile;
    recompute(std::move(next));
}

void DraevoUsageProfileModel::updateSystemProfile(DraevoUserService::UsageProfile profile) {
    DraevoUsageProfileState next = state();
    next.systemProfile = profile;
    recompute(std::move(next));
}

void DraevoUsageProfileModel::recompute(DraevoUsageProfileState next) {
    const auto effective = DraevoUserService::effectiveProfile(next.userProfile, next.systemProfile);
    if (effective == DraevoUserService::UsageProfile::BusinessUser)
        next.current = models::BusinessUserUsageProfile();
    else
        next.current = models::ITProfessionalUsageProfile();
    publish(std::move(next));
}

QFuture<std::optional<models::DraevoPrivateWebInstanceInfo>>
DraevoPrivateWebInstanceInfoModel::getDraevoPrivateWebInstanceInfo(const DraevoApplication& space, bool forceHttpCall) {
    if (cached_ && !forceHttpCall)
        return QtFuture::makeReadyFuture(cached_);
    return service_.getPrivateServerInformation(space).then(
        [this](const std::optional<models::DraevoPrivateWebInstanceInfo>& info) {
            cached_ = info;
            return cached_;
        });
}

DraevoLoginAccessModel::DraevoLoginAccessModel(DraevoEnvironment& environment, DraevoUserService& users,
                                               DraevoTokenService& tokens)
    : env_(environment), users_(users), tokens_(tokens) {}

QFuture<std::optional<models::DraevoLoginAccessEntity>> DraevoLoginAccessModel::getCurrentLoginAccessEntity(
    const std::optional<DraevoApplication>& given, bool forceHttpCall) {
    using Result = std::optional<models::DraevoLoginAccessEntity>;
    if (state() && !forceHttpCall)
        return QtFuture::makeReadyFuture(state());
    if (env_.isOffline()) {
        const Result cached = env_.cache ? env_.cache->getLoginAccess() : std::nullopt;
        if (cached)
            publish(cached);
        return QtFuture::makeReadyFuture(state());
    }
    const auto space = given ? given : env_.currentSpace();
    if (!space)
        return QtFuture::makeReadyFuture(state());
    const QString serverUrl = space->serverUrl.value_or(QString());
    DraevoUserService* users = &users_;
    return tokens_.accessToken(*space)
        .then(env_.context, [users, serverUrl](const QString& token) { return users->getUserAccess(serverUrl, token); })
        .unwrap()
        .then(env_.context, [this](const Result& access) {
            if (access) {
                publish(access);
                if (env_.cache)
                    env_.cache->putLoginAccess(*access);
            }
            return state();
        });
}

}  // namespace tessary::draevo
