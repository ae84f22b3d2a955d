#pragma once

#include "core/models/business/Entry.h"
#include "core/models/business/Vault.h"
#include "core/models/draevo/DraevoVault.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::store {
class EntryCacheNotifier;
}

namespace tessary::services {

// What the entries facade tells and asks the window's state while it loads: the current vault, the
// navigation's copy of a vault's offline flag, the offline-expiry warning, the root of the open Draevo vault,
// the quick-access lists and the two in-memory entry caches. Each hook may be left empty; the facade then
// does without it.
struct EntriesServiceHooks {
    // The current Kestrin vault of the window (the first loaded one when none was chosen).
    std::function<std::optional<models::Vault>()> currentVault;
    // The navigation shows whether a vault is held for offline use.
    std::function<void(const models::Vault&)> syncBusinessVault;
    std::function<void(const models::DraevoVault&)> syncDraevoVault;
    // A warning the user acknowledges (title and text are text keys).
    std::function<void(const QString& titleKey, const QString& textKey)> showWarning;
    std::function<void(const models::DecryptedEntry& root)> setDraevoVaultRoot;
    // The raw entries of a vault for the quick-access window.
    std::function<void(const QString& vaultId, const QList<models::Entry>& entries)> setQuickAccessEntries;
    std::function<void(const QString& vaultId, const QList<models::Entry>& entries)> setQuickAccessDraevoEntries;
    // The user's choice to resolve variables in entry lists.
    std::function<bool()> resolveEntriesEnabled = [] { return true; };
    std::function<QDateTime()> now = [] { return QDateTime::currentDateTime(); };

    store::EntryCacheNotifier* entryCache = nullptr;
    store::EntryCacheNotifier* globalEntriesCache = nullptr;
};

}  // namespace tessary::services
