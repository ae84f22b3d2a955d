#pragma once

#include "core/models/business/UsageProfile.h"
#include "core/models/enums/SetupEnums.h"

#include <QObject>

#include <cstdint>
#include <optional>
#include <variant>

namespace tessary::state {

// Which entry families and features the Kestrin screens offer, from the user's own usage profile and the
// instance's. A user whose own profile is Default follows the instance; a business user (or Default with no
// instance profile) gets the reduced record, everyone else the IT-professional one. The records are the same
// the Draevo twin holds.
class UsageProfileModel : public QObject {
    Q_OBJECT

public:
    using Profile = models::kestrin::UsageProfile;
    using Record = std::variant<models::ITProfessionalUsageProfile, models::BusinessUserUsageProfile>;

    using QObject::QObject;

    // The integer the user and instance settings carry: 1 IT professional, 2 business user, anything else
    // Default.
    static Profile fromCode(std::optional<std::int64_t> code);

    const std::optional<Record>& profile() const { return record_; }
    bool isBusinessUser() const {
        return record_ && std::holds_alternative<models::BusinessUserUsageProfile>(*record_);
    }
    std::optional<Profile> userProfile() const { return user_; }
    std::optional<Profile> systemProfile() const { return system_; }

    void updateUserprofile(Profile profile);
    void updateSystemProfile(Profile profile);
    void refreshViews() { Q_EMIT viewsRefreshed(); }

Q_SIGNALS:
    // The record in force changed.
    void changed();
    // After every recomputation: views that depend on the profile rebuild.
    void viewsRefreshed();

private:
    void recompute(Profile profileInForce);

    std::optional<Record> record_;
    std::optional<Profile> user_;
    std::optional<Profile> system_;
};

}  // namespace tessary::state
