#pragma once

#include <QFuture>
#include <QString>

#include <functional>

namespace tessary::services {
class EntriesService;
}
namespace tessary::store {
class ObjectBoxService;
}

namespace tessary::state {

// Copies one vault of the current space to the device: the entries facade fetches the vault's entries past
// the cache, with its root, and writes them to the space's store. The answer is true only when the store
// then holds the vault as downloaded, so a fetch that failed is never taken for an offline copy. Nothing is
// fetched while offline.
using VaultDownload = std::function<QFuture<bool>(const QString& vaultId)>;
VaultDownload makeVaultDownload(services::EntriesService& entries, store::ObjectBoxService& stores,
                                std::function<bool()> isOffline, std::function<bool()> isDraevo);

}  // namespace tessary::state
