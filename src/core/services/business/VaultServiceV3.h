#pragma once

#include "core/models/DecryptedEntry.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"
#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/CopyRequest.h"

#include <QFuture>
#include <QList>
#include <QMap>

#include <optional>
#include <utility>
#include <vector>

namespace tessary::services {

// The change ticks of a space: one per vault, and the system's.
struct TransactionStates {
    std::vector<std::pair<QString, models::VaultTransactionState>> vaults;  // in the answer's order
    std::optional<models::VaultTransactionState> system;
    bool hasVaults = false;

    static std::optional<TransactionStates> fromJson(const Json& json);
};

// The vaults of a Kestrin Business instance ("/vaults"): the space's vaults filtered for the menus and
// selectors, one vault (cached unless it is a privileged-access vault), the public vaults, the global
// entries of the system vault and the change ticks the polling compares.
class VaultServiceV3 : public net::BusinessRequests {
public:
    static constexpr const char* kSystemVaultPathId = "00000000-0000-0000-0000-000000910BA1";

    explicit VaultServiceV3(BusinessContext& context);

    QFuture<std::optional<models::Vault>> getOne(const std::optional<QString>& vaultId);
    // Kestrin Personal drops the default and system vaults; Business drops the user's own vault when the
    // settings allow user vaults but the user may not have one. `userVaultAvailable` decides that (the vault
    // model's rule); without it the user's `userVaultState` decides (1 yes, 0 the settings, else no).
    QFuture<QList<models::Vault>> getAll(const std::optional<BusinessApplication>& app = std::nullopt);
    QFuture<QList<models::Vault>> getSelectorVaultsByApplication(const BusinessApplication& app,
                                                                 const std::optional<models::AuthenticatedUser>& user);
    QFuture<QList<models::Vault>> getPublicVaults();
    QFuture<QList<models::DecryptedEntry>> getGlobalEntries();
    // The entries made in (or moved to) the destination vault, each written to the space's store there;
    // nothing on failure. The metadata keys of every entry sent are cleared first: the instance gives the
    // new entries their own keys.
    QFuture<std::optional<QList<models::Entry>>> copyEntryBusiness(models::CopyRequest request);
    QFuture<std::optional<QList<models::Entry>>> moveEntryBusiness(models::MoveRequest request);
    // A global template kept in the system vault; the entry answered, or nothing.
    QFuture<std::optional<models::Entry>> putGlobalTemplateEntry(const QString& templateId, const models::Entry& entry);
    // Nothing when the request failed.
    QFuture<std::optional<TransactionStates>> getTransactionStates(const std::optional<QString>& appId);

    static bool isUserVaultAvailable(const models::SystemSettings& settings, const models::AuthenticatedUser& user);

private:
    QFuture<std::optional<QList<models::Entry>>> vaultOperation(const QString& operation, models::CopyRequest request);

    BusinessContext& ctx_;
};

}  // namespace tessary::services
