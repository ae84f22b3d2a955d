#pragma once

#include "core/models/business/EntryPermission.h"
#include "core/models/business/Vault.h"
#include "core/net/BusinessRequests.h"
#include "core/record/Record.h"
#include "core/services/business/BusinessContext.h"

#include <QFuture>
#include <QList>

#include <memory>
#include <optional>

namespace tessary::models {

// A predefined role of entry rights. A missing "permission" gives no permission object.
#define TESSARY_ENTRY_ROLE(X)            \
    X(Text, id, "id", F::None, void)     \
    X(Text, name, "name", F::None, void) \
    X(Record, permission, "permission", F::None, EntryPermission)

struct EntryRole {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRY_ROLE)
    TESSARY_RECORD(EntryRole)
};

// A predefined role of vault rights.
#define TESSARY_VAULT_ROLE(X)            \
    X(Text, id, "id", F::None, void)     \
    X(Text, name, "name", F::None, void) \
    X(Record, permission, "permission", F::None, VaultPermission)

struct VaultRole {
    TESSARY_RECORD_MEMBERS(TESSARY_VAULT_ROLE)
    TESSARY_RECORD(VaultRole)
};

}  // namespace tessary::models

namespace tessary::services {

// The predefined entry and vault roles of an instance ("/roles"), fetched once and kept for the life of the
// service (the registry keeps one). The entry roles are answered as a copy of the cache; the vault roles as
// the cached list itself, which callers share.
class RolesService : public net::BusinessRequests {
public:
    using VaultRoles = std::shared_ptr<QList<models::VaultRole>>;

    explicit RolesService(BusinessContext& context);

    // A failure answers an empty list and leaves the cache as it was.
    QFuture<QList<models::EntryRole>> getAllEntryRoles(bool forceRefresh = false);
    // A failure caches an empty list, which later calls answer until one is forced.
    QFuture<VaultRoles> getAllVaultRoles(bool forceRefresh = false);

    // The vault roles as the permission checks look them up: role id to rights.
    static QMap<QString, models::VaultPermission> roleTable(const QList<models::VaultRole>& roles);

private:
    BusinessContext& ctx_;
    std::shared_ptr<std::optional<QList<models::EntryRole>>> entryRoles_;
    std::shared_ptr<VaultRoles> vaultRoles_;
};

}  // namespace tessary::services
