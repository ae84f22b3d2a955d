#pragma once

#include "core/models/business/User.h"
#include "core/store/CacheKeywordSearch.h"
#include "core/store/ObjectBoxService.h"

namespace tessary::store {

// The door through which services reach the cache of a space: forwards to the store service and adds the few
// decisions of its own (null ids, offline rights, the edition switch). Holds nothing but the service.
class LocalDatabaseService {
public:
    explicit LocalDatabaseService(ObjectBoxService& service) : service_(service) {}

    void openBusinessInstance(const std::optional<QString>& spaceId);
    void expireEntries() { service_.expireAllEntries(); }

    // Whether the store took the write (see ObjectBoxService).
    bool putEntries(const std::optional<QString>& vaultId, std::vector<models::Entry>& entries) {
        return service_.putEntries(vaultId, entries);
    }
    bool putEntry(const std::optional<QString>& vaultId, models::Entry& entry, bool mayCacheOffline) {
        return service_.putEntry(vaultId, entry, mayCacheOffline);
    }
    // Whether anything was removed is not told.
    void deleteEntryById(const std::optional<QString>& entryId, const std::optional<QString>& vaultId) {
        service_.deleteEntryById(entryId, vaultId);
    }
    std::vector<models::Entry> getEntriesFromVaultId(const std::optional<QString>& vaultId) {
        return service_.getEntriesFromVaultId(vaultId.value_or(QString()));
    }
    std::optional<std::vector<models::Entry>> getAllEntries() { return service_.getAllEntries(); }
    std::optional<models::Entry> getEntryFromId(const std::optional<QString>& entryId,
                                                const std::optional<QString>& appId = std::nullopt) {
        return service_.getEntryFromId(entryId, appId);
    }

    // The vault list of the selected space's edition (a list of the other edition writes nothing). Kestrin
    // Business: privileged-access vaults leave the given list, and the rest is written for a user with the
    // offline right on the background connection, not waited for (the future tells when it is done).
    QFuture<void> putVaults(std::vector<models::Vault>& vaults, bool canAccessOffline);
    void putVaults(const std::vector<models::DraevoVault>& vaults);
    std::vector<models::Vault> getAllVaults() { return service_.getAllBusinessVaults(); }
    std::vector<models::DraevoVault> getAllDraevoVaults() { return service_.getAllDraevoVaults(); }

    void putVault(const models::Vault& vault) { service_.putVault(vault); }
    void putDraevoVault(const models::DraevoVault& vault) { service_.putDraevoVault(vault); }
    std::optional<models::Vault> getVaultById(const std::optional<QString>& vaultId) {
        return service_.getVault(vaultId.value_or(QString()));
    }
    std::optional<models::DraevoVault> getDraevoVaultById(const std::optional<QString>& vaultId) {
        return service_.getDraevoVault(vaultId.value_or(QString()));
    }

    // Kestrin Business settings are cached only for a signed-in user who may work offline.
    void putSystemSettings(const std::optional<models::SystemSettings>& settings, bool canAccessOffline);
    std::optional<models::SystemSettings> getSystemSettings() { return service_.getSystemSettings(); }
    void putDataSourceSettings(const models::DataSourceSettings& settings) { service_.putDataSourceSettings(settings); }
    std::optional<models::DataSourceSettings> getDataSourceSettings() { return service_.getDataSourceSettings(); }

    // The signed-in Kestrin Business user, by the server's user id; a null id asks for the user of the selected
    // space context ("" when there is none).
    void putUser(const Json& userDocument) {
        service_.putDocument(QStringLiteral("OBAuthenticatedUser"), userDocument);
    }
    void putUser(const models::AuthenticatedUser& user) { service_.putUser(user); }
    std::optional<models::AuthenticatedUser> getUserById(const std::optional<QString>& userId) {
        return service_.getUserById(userId);
    }
    std::optional<models::AuthenticatedUser> getUser() { return getUserById(std::nullopt); }
    // A cached Draevo user. `getUserEntity` looks a null id up as ""; `getUserEntityById` answers nothing for
    // a null id without asking the store.
    void putUserEntity(const Json& userDocument) { service_.putDocument(QStringLiteral("OBUserEntity"), userDocument); }
    void putUserEntity(const models::UserEntity& user) { service_.putUserEntity(user); }
    std::optional<models::UserEntity> getUserEntity(const std::optional<QString>& userId) {
        return service_.getUserEntity(userId);
    }
    std::optional<Json> getUserEntityById(const std::optional<QString>& userId);

    // The signed-in Draevo user's account information; a null id asks for the user of the selected space
    // context.
    void putDraevoUser(const models::DraevoAccountInfoEntity& account) { service_.putDraevoUser(account); }
    std::optional<models::DraevoAccountInfoEntity> getDraevoUserById(const std::optional<QString>& userId);
    void putLoginAccessEntity(const std::optional<Json>& loginAccess) { service_.putLoginAccessEntity(loginAccess); }
    std::optional<Json> getLoginAccessEntity() { return service_.getLoginAccessEntity(); }

    // The keyword search of one space's cache: quick-access entities (a JSON array, the answer the main window
    // sends to the quick-access window) and the rows of the multi-space search. `translate` names private
    // Draevo vaults; `decrypt` reads Kestrin Business entries with the space's company key.
    Json getAllQuickAccessEntriesForAppAndKeyword(const SearchSpace& space, const QString& keyword,
                                                  const CacheKeywordSearch::Translate& translate = {}) {
        return CacheKeywordSearch(service_, translate).quickAccessEntities(space, keyword);
    }
    std::vector<CacheSearchRow> getAllEntriesForAppAndKeyword(const SearchSpace& space, const QString& keyword,
                                                              const CacheKeywordSearch::DecryptEntry& decrypt,
                                                              const CacheKeywordSearch::Translate& translate = {}) {
        return CacheKeywordSearch(service_, translate).customEntries(space, keyword, decrypt);
    }

    void putPartialConnection(const models::PartialConnectionModelCollection& tree, bool mayCacheOffline) {
        service_.putPartialConnection(tree, mayCacheOffline);
    }
    std::optional<models::PartialConnectionModel> getPartialConnectionTree(const QString& repositoryId) {
        return service_.getPartialConnectionTree(repositoryId);
    }

private:
    ObjectBoxService& service_;
};

}  // namespace tessary::store
