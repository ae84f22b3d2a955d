#include "core/models/business/SystemPermission.h"

#include "core/models/RecordDefaults.h"
#include "core/models/business/User.h"

#include <algorithm>

namespace tessary::models {

TESSARY_RECORD_DEFINE(SystemPermission, TESSARY_SYSTEM_PERMISSION, RF::ExactKeys)
TESSARY_RECORD_DEFINE(SystemPermissions, TESSARY_SYSTEM_PERMISSIONS, RF::ExactKeys)

namespace {

const Json* mapEntry(const Json& map, const QString& key) {
    if (!map.is_object())
        return nullptr;
    const auto found = map.find(key.toStdString());
    return found == map.end() ? nullptr : &*found;
}

bool entryCounts(const Json* entry) {
    return entry && entry->is_object() && SystemPermission::fromJson(*entry).hasAdminRight();
}

}  // namespace

SystemPermission::SystemPermission() {
    setAllFlags(recordInfo(), this, false);
}

bool SystemPermission::hasAdminRight() const {
    for (const record::Field& f : recordInfo().fields()) {
        if (f.key == "manageGlobalImages")
            continue;
        if (static_cast<const std::optional<bool>*>(f.in(this))->value_or(false))
            return true;
    }
    return false;
}

bool SystemPermissions::userHasAtLeastOneAdminPermission(const std::optional<QString>& userId,
                                                         const std::vector<std::optional<Group>>& userGroups) const {
    if (userId) {
        if (const Json* own = mapEntry(users, *userId))
            return entryCounts(own);
    }
    for (const auto& group : userGroups) {
        if (!group || !group->userIds)
            continue;
        const auto& ids = *group->userIds;
        if (std::find(ids.begin(), ids.end(), userId) == ids.end())
            continue;
        if (!group->id)
            return false;
        return entryCounts(mapEntry(groups, *group->id));
    }
    return false;
}

}  // namespace tessary::models
