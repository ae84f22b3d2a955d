#pragma once

#include "core/models/business/Entry.h"
#include "core/models/draevo/DataSourceSettings.h"
#include "core/models/draevo/DraevoAccountInfoEntity.h"
#include "core/models/draevo/DraevoLoginAccessEntity.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/models/draevo/PartialConnectionModel.h"
#include "core/models/draevo/UserEntity.h"

#include <QString>

#include <optional>

namespace tessary::draevo {

// The part of a space's object store the Draevo services read and write: the cached vault records (whether
// a vault may be used offline), one cached tree per vault, the signed-in user, the account information, the
// data-source settings and single cached entries. Reads answer while offline; fresh server answers are
// written back. A cache that keeps only trees answers nothing for the rest and drops its writes.
class DraevoTreeCache {
public:
    virtual ~DraevoTreeCache() = default;

    virtual std::optional<models::DraevoVault> getVaultById(const QString& vaultId) = 0;
    // Writes a cached vault record back (its master password after a vault login).
    virtual void putVault(const models::DraevoVault& /*vault*/) {}
    virtual std::optional<models::PartialConnectionModel> getPartialConnectionTree(const QString& vaultId) = 0;
    virtual void putPartialConnection(const models::PartialConnectionModelCollection& tree) = 0;

    virtual std::optional<models::UserEntity> getUserEntity(const QString& /*userId*/) { return std::nullopt; }
    virtual void putUserEntity(const models::UserEntity& /*user*/) {}
    // The account information of the user with this id.
    virtual std::optional<models::DraevoAccountInfoEntity> getAccount(const QString& /*userId*/) {
        return std::nullopt;
    }
    virtual void putAccount(const models::DraevoAccountInfoEntity& /*account*/) {}
    // The signed-in user's login access rights (one record per space).
    virtual std::optional<models::DraevoLoginAccessEntity> getLoginAccess() { return std::nullopt; }
    virtual void putLoginAccess(const models::DraevoLoginAccessEntity& /*access*/) {}
    virtual std::optional<models::DataSourceSettings> getDataSourceSettings() { return std::nullopt; }
    virtual void putDataSourceSettings(const models::DataSourceSettings& /*settings*/) {}
    // A cached entry with its data in plain text.
    virtual std::optional<models::Entry> getEntryFromId(const QString& /*entryId*/) { return std::nullopt; }
    // Keeps an entry the server answered with (created or saved) in the vault's cache.
    virtual void putEntry(const QString& /*vaultId*/, models::Entry /*entry*/) {}
};

}  // namespace tessary::draevo
