#pragma once

#include "core/common/Json.h"
#include "core/host/BusinessApplication.h"
#include "core/models/DecryptedEntry.h"
#include "core/models/business/UsageProfile.h"
#include "core/models/business/User.h"
#include "core/models/business/Vault.h"
#include "core/models/enums/AppEnums.h"
#include "core/services/shared/ResolvedDecryptedEntry.h"

#include <QFuture>
#include <QList>

#include <functional>
#include <optional>

namespace tessary {
class OpenSearch;
class SharedPreferences;
}  // namespace tessary

namespace tessary::services {

class EntriesService;
class TessaryServices;

// What the desktop vault view of a Kestrin space lends the repository: its state (the signed-in user and the
// space), where it keeps the resolved list and the root, its tree builder, and the quick-access model.
struct DesktopVaultView {
    std::function<bool()> hasNavigatorContext = [] { return true; };
    std::function<std::optional<models::AuthenticatedUser>()> currentUser;
    std::function<std::optional<BusinessApplication>()> currentApp;
    std::function<void(const QList<ResolvedDecryptedEntry>& entries)> setAllResolvedEntries;
    std::function<void(const std::optional<models::DecryptedEntry>& root)> setRootEntry;
    std::function<QFuture<void>(models::kestrin::TreeType type, const std::optional<models::DecryptedEntry>& root,
                                const QList<models::DecryptedEntry>& entries,
                                const std::optional<models::AuthenticatedUser>& user, bool rebuild)>
        createEntriesNodes;
    std::function<void(const models::Vault& vault, const models::LightApplication& space,
                       const std::optional<models::AuthenticatedUser>& user)>
        addQuickAccessEntity;
    // The user's choice of resolved entry lists (see `resolvedEntriesEnabled` below).
    std::function<bool()> resolvedEntriesEnabled = [] { return true; };
};

// Loads the entries of one Kestrin Business or Kestrin Personal vault for the desktop vault view and one kind
// of tree: resolved or plain entries by the user's setting, sorted for display with the root; the entry
// caches, the view's state, the quick-access model and the tree are filled after the load, in that order;
// a performance event of the load goes to the usage telemetry.
class DesktopBusinessEntriesRepository {
public:
    DesktopBusinessEntriesRepository(TessaryServices& services, EntriesService& entries, DesktopVaultView view,
                                     OpenSearch* telemetry, models::kestrin::TreeType treeType);

    // `sync`: the user asked for a fresh copy (ignored offline). Returns the sorted list, root included; with
    // resolved lists on, the entries of the sorted resolved list.
    QFuture<QList<models::DecryptedEntry>> getEntries(const models::Vault& vault, bool sync, bool rebuild = false);

    models::kestrin::TreeType treeType() const { return treeType_; }

    // The preference "resolveEntriesEnabled": on when unset or 1.
    static bool resolvedEntriesEnabled(const SharedPreferences& preferences);
    // The performance record of one load.
    static Json performanceSpace(qint64 elapsedMs, qsizetype count, bool personal, bool cached);

private:
    TessaryServices& services_;
    EntriesService& entries_;
    DesktopVaultView view_;
    OpenSearch* telemetry_;
    models::kestrin::TreeType treeType_;
};

}  // namespace tessary::services
