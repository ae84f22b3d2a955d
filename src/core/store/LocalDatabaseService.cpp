#include "core/store/LocalDatabaseService.h"

namespace tessary::store {

void LocalDatabaseService::openBusinessInstance(const std::optional<QString>& spaceId) {
    if (spaceId) {
        service_.openObjectBoxStore(*spaceId);
    }
}

void LocalDatabaseService::putSystemSettings(const std::optional<models::SystemSettings>& settings,
                                             bool canAccessOffline) {
    if (settings && canAccessOffline) {
        service_.putSystemSettings(*settings);
    }
}

std::optional<Json> LocalDatabaseService::getUserEntityById(const std::optional<QString>& userId) {
    if (!userId) {
        return std::nullopt;
    }
    return service_.getDocument(QStringLiteral("OBUserEntity"), QStringLiteral("userId"), userId);
}

}  // namespace tessary::store
