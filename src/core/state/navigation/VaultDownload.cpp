#include "core/state/navigation/VaultDownload.h"

#include "core/services/shared/EntriesService.h"
#include "core/store/LocalDatabaseService.h"

#include <QCoreApplication>

namespace tessary::state {

VaultDownload makeVaultDownload(services::EntriesService& entries, store::ObjectBoxService& stores,
                                std::function<bool()> isOffline, std::function<bool()> isDraevo) {
    return [&entries, &stores, isOffline = std::move(isOffline),
            isDraevo = std::move(isDraevo)](const QString& vaultId) -> QFuture<bool> {
        if (isOffline && isOffline())
            return QtFuture::makeReadyFuture(false);
        services::GetAllOptions options;
        options.skipCache = true;
        options.getRoot = true;
        const bool draevo = isDraevo && isDraevo();
        return entries.getAll(vaultId, options)
            .then(QCoreApplication::instance(), [&stores, vaultId, draevo](const auto&) {
                store::LocalDatabaseService database(stores);
                if (draevo) {
                    const auto vault = database.getDraevoVaultById(vaultId);
                    return vault && vault->offlineEntriesLoaded;
                }
                const auto vault = database.getVaultById(vaultId);
                return vault && vault->offlineEntriesLoaded;
            });
    };
}

}  // namespace tessary::state
