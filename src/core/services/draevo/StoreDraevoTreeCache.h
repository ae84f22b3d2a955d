#pragma once

#include "core/services/draevo/DraevoTreeCache.h"

#include <functional>

namespace tessary::store {
class ObjectBoxService;
}

namespace tessary::draevo {

// The Draevo caches kept in the object store of the selected space. Trees, login access and data-source
// settings are written only while the signed-in user may work offline: when the cached user's custom
// security says "no offline use" (tessaryOfflineMode 0) those writes are dropped and the earlier records stay
// readable. A missing user, security part or custom security does not forbid the write.
class StoreDraevoTreeCache : public DraevoTreeCache {
public:
    // `signedInUserId` names the user whose cached custom security gates the writes.
    StoreDraevoTreeCache(store::ObjectBoxService& store, std::function<std::optional<QString>()> signedInUserId);

    std::optional<models::DraevoVault> getVaultById(const QString& vaultId) override;
    void putVault(const models::DraevoVault& vault) override;
    std::optional<models::PartialConnectionModel> getPartialConnectionTree(const QString& vaultId) override;
    void putPartialConnection(const models::PartialConnectionModelCollection& tree) override;

    std::optional<models::UserEntity> getUserEntity(const QString& userId) override;
    void putUserEntity(const models::UserEntity& user) override;
    std::optional<models::DraevoAccountInfoEntity> getAccount(const QString& userId) override;
    void putAccount(const models::DraevoAccountInfoEntity& account) override;
    std::optional<models::DraevoLoginAccessEntity> getLoginAccess() override;
    void putLoginAccess(const models::DraevoLoginAccessEntity& access) override;
    std::optional<models::DataSourceSettings> getDataSourceSettings() override;
    void putDataSourceSettings(const models::DataSourceSettings& settings) override;
    std::optional<models::Entry> getEntryFromId(const QString& entryId) override;
    void putEntry(const QString& vaultId, models::Entry entry) override;

    // False only when the signed-in user's cached custom security forbids offline use.
    bool mayCacheOffline();

private:
    store::ObjectBoxService& store_;
    std::function<std::optional<QString>()> signedInUserId_;
};

}  // namespace tessary::draevo
