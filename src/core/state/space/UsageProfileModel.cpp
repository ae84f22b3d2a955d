#include "core/state/space/UsageProfileModel.h"

namespace tessary::state {

UsageProfileModel::Profile UsageProfileModel::fromCode(std::optional<std::int64_t> code) {
    if (code == 1)
        return Profile::ITProfessional;
    if (code == 2)
        return Profile::BusinessUser;
    return Profile::Default;
}

void UsageProfileModel::updateUserprofile(Profile profile) {
    user_ = profile;
    recompute(profile != Profile::Default ? profile : system_.value_or(Profile::Default));
}

void UsageProfileModel::updateSystemProfile(Profile profile) {
    system_ = profile;
    // A user who chose Default earlier counts as an IT professional once the instance's profile changes.
    Profile user = user_.value_or(Profile::Default);
    if (user_ == Profile::Default)
        user = Profile::ITProfessional;
    recompute(user != Profile::Default ? user : profile);
}

void UsageProfileModel::recompute(Profile profileInForce) {
    Record next = profileInForce == Profile::ITProfessional ? Record(models::ITProfessionalUsageProfile())
                                                            : Record(models::BusinessUserUsageProfile());
    const bool same = record_ && *record_ == next;
    record_ = std::move(next);
    if (!same)
        Q_EMIT changed();
    Q_EMIT viewsRefreshed();
}

}  // namespace tessary::state
