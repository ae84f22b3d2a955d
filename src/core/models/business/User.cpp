#include "core/models/business/User.h"

#include "core/models/RecordDefaults.h"
#include "core/models/business/Vault.h"

namespace tessary::models {

TESSARY_RECORD_DEFINE(UserSettings, TESSARY_USER_SETTINGS, RF::ExactKeys)
TESSARY_RECORD_DEFINE(User, TESSARY_USER, RF::ExactKeys)
TESSARY_RECORD_DEFINE(Group, TESSARY_GROUP, RF::ExactKeys)
TESSARY_RECORD_DEFINE(AuthenticatedUser, TESSARY_AUTHENTICATED_USER, RF::ExactKeys)
TESSARY_RECORD_DEFINE(UserInvitationResponse, TESSARY_USER_INVITATION_RESPONSE, RF::ExactKeys)

UserSettings::UserSettings() {
    static const Json defaults = {{"theme", 0},
                                  {"entryViewMode", 2},
                                  {"lastReleaseNotesVersionSeen", ""},
                                  {"showNewReleaseNotesOnLoad", false},
                                  {"firstLogin", false},
                                  {"usageProfile", 0}};
    applyDefaults(recordInfo(), this, defaults);
}

User::User() {
    static const Json defaults = TESSARY_USER_DEFAULTS;
    applyDefaults(recordInfo(), this, defaults);
}

Group::Group() {
    static const Json defaults = {{"isOrganizationMember", false}, {"isSynchronizedToOrganization", false}};
    applyDefaults(recordInfo(), this, defaults);
}

Group Group::empty() {
    Group g;
    g.id = QString::fromLatin1(kEmptyId);
    g.name = QString();
    g.description = QString();
    g.userIds.emplace();
    return g;
}

AuthenticatedUser::AuthenticatedUser() {
    static const Json defaults = TESSARY_USER_DEFAULTS;
    applyDefaults(recordInfo(), this, defaults);
}

User AuthenticatedUser::toUser() const {
    User user;
    for (const record::Field& f : User::recordInfo().fields())
        record::setMember(User::recordInfo(), &user, f.key, record::memberValue(recordInfo(), this, f.key));
    user.deleted = deleted;
    return user;
}

}  // namespace tessary::models
