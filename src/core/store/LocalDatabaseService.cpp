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

QFuture<void> LocalDatabaseService::putVaults(std::vector<models::Vault>& vaults, bool canAccessOffline) {
    if (service_.environment().isDraevo()) {
        return QtFuture::makeReadyFuture();
    }
    return service_.putBusinessVaults(vaults, canAccessOffline);
}

void LocalDatabaseService::putVaults(const std::vector<models::DraevoVault>& vaults) {
    if (service_.environment().isDraevo()) {
        service_.putDraevoVaults(vaults);
    }
}

std::optional<models::DraevoAccountInfoEntity> LocalDatabaseService::getDraevoUserById(
    const std::optional<QString>& userId) {
    return service_.getDraevoUserById(userId ? userId : service_.environment().selectedUserId());
}

std::optional<Json> LocalDatabaseService::getUserEntityById(const std::optional<QString>& userId) {
    if (!userId) {
        return std::nullopt;
    }
    return service_.getDocument(QStringLiteral("OBUserEntity"), QStringLiteral("userId"), userId);
}

}  // namespace tessary::store
