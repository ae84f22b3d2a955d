#include "ui/kit/SettingsLogic.h"

namespace tessary::kit {

bool SettingsLogic::toggleVaultExclusion(Json& options, const QString& spaceId, const QString& vaultId) {
    if (!options.is_object())
        return false;
    const std::string space = spaceId.toStdString();
    const std::string vault = vaultId.toStdString();
    Json& lists = options["disabledVaultsId"];
    if (!lists.is_array())
        lists = Json::array();
    for (Json& map : lists) {
        if (!map.is_object() || !map.contains(space))
            continue;
        Json& ids = map[space];
        if (!ids.is_array())
            ids = Json::array();
        Json kept = Json::array();
        bool found = false;
        for (const Json& id : ids) {
            if (id.is_string() && id.get<std::string>() == vault)
                found = true;
            else
                kept.push_back(id);
        }
        if (found)
            ids = kept;
        else
            ids.push_back(vault);
        return true;
    }
    lists.push_back(Json{{space, Json::array({vault})}});
    return true;
}

bool SettingsLogic::isVaultOffered(const Json& options, const QString& spaceId, const QString& vaultId) {
    if (!options.is_object() || !options.contains("disabledVaultsId") || !options["disabledVaultsId"].is_array())
        return true;
    const std::string space = spaceId.toStdString();
    for (const Json& map : options["disabledVaultsId"]) {
        if (!map.is_object() || !map.contains(space))
            continue;
        for (const Json& id : map[space]) {
            if (id.is_string() && id.get<std::string>() == vaultId.toStdString())
                return false;
        }
        return true;
    }
    return true;
}

int SettingsLogic::forcedLockDelaySeconds(int requiredSeconds) {
    switch (requiredSeconds) {
        case 60:
        case 120:
        case 180:
        case 240:
        case 300:
            return requiredSeconds;
        default:
            return 30;
    }
}

QString SettingsLogic::notificationPreferencesUrl(const QString& serverUrl) {
    return serverUrl + QStringLiteral("/notification-preferences");
}

}  // namespace tessary::kit
