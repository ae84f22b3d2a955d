#pragma once

#include "core/host/DraevoApplication.h"
#include "core/models/business/UsageProfile.h"
#include "core/models/draevo/DraevoLoginAccessEntity.h"
#include "core/models/draevo/InstanceInformation.h"
#include "core/services/draevo/DraevoStateHolders.h"
#include "core/services/draevo/DraevoUserService.h"

#include <QFuture>

#include <optional>
#include <variant>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoService;
class DraevoTokenService;

// Which entry families and features the Draevo screens show: the user's own profile unless it is Default,
// then the data source's system profile, else Default. A business user gets the reduced record, every other
// profile the IT-professional one.
struct DraevoUsageProfileState {
    using Profile = DraevoUserService::UsageProfile;
    using Record = std::variant<models::ITProfessionalUsageProfile, models::BusinessUserUsageProfile>;

    std::optional<Profile> userProfile;
    std::optional<Profile> systemProfile;
    std::optional<Record> current;  // nothing until a profile was given

    bool isBusinessUser() const {
        return current && std::holds_alternative<models::BusinessUserUsageProfile>(*current);
    }
};

class DraevoUsageProfileModel : public StateHolder<DraevoUsageProfileState> {
public:
    void updateUserprofile(DraevoUserService::UsageProfile profile);
    void updateSystemProfile(DraevoUserService::UsageProfile profile);

private:
    void recompute(DraevoUsageProfileState next);
};

// The private instance information of the space's server, fetched on first use and kept (a failed fetch
// keeps nothing, so the next call asks again); fetched again when forced. Tells no listener.
class DraevoPrivateWebInstanceInfoModel {
public:
    explicit DraevoPrivateWebInstanceInfoModel(DraevoService& service) : service_(service) {}

    QFuture<std::optional<models::DraevoPrivateWebInstanceInfo>> getDraevoPrivateWebInstanceInfo(
        const DraevoApplication& space, bool forceHttpCall = false);
    const std::optional<models::DraevoPrivateWebInstanceInfo>& cached() const { return cached_; }

private:
    DraevoService& service_;
    std::optional<models::DraevoPrivateWebInstanceInfo> cached_;
};

// The login access rights of the signed-in user, held for synchronous reads. Loaded when none are held or
// when forced: from the space's cache while offline, else from the server with the space's token; fresh
// rights are held and cached.
class DraevoLoginAccessModel : public StateHolder<std::optional<models::DraevoLoginAccessEntity>> {
public:
    DraevoLoginAccessModel(DraevoEnvironment& environment, DraevoUserService& users, DraevoTokenService& tokens);

    QFuture<std::optional<models::DraevoLoginAccessEntity>> getCurrentLoginAccessEntity(
        const std::optional<DraevoApplication>& space = {}, bool forceHttpCall = false);

private:
    DraevoEnvironment& env_;
    DraevoUserService& users_;
    DraevoTokenService& tokens_;
};

}  // namespace tessary::draevo
