#include "core/services/draevo/DraevoMobileEntries.h"

#include "core/host/StartupKeys.h"

#include "core/host/TessarySecureStorage.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/store/DraevoEntriesParser.h"
#include "core/store/EntryCacheNotifier.h"
#include "core/store/ObjectBoxService.h"

#include <algorithm>

namespace tessary::draevo {
namespace {

using Built = std::vector<std::optional<models::DecryptedEntry>>;

}  // namespace

DraevoMobileEntries::DraevoMobileEntries(DraevoEnvironment& environment, DraevoHttpRequests& requests,
                                         store::ObjectBoxService& store, store::EntryCacheNotifier& entryCache,
                                         Hooks hooks)
    : env_(environment), requests_(requests), store_(store), entryCache_(entryCache), hooks_(std::move(hooks)) {}

qint64 DraevoMobileEntries::offlineDays(const std::optional<models::DataSourceSettings>& settings) {
    if (!settings)
        return 7;
    const qint64 days = settings->offlineModeExpiration.value_or(0);
    return days == 0 ? 365 : days;
}

void DraevoMobileEntries::dropExpired(const QString& vaultId, std::vector<models::Entry>& entries) {
    const QDateTime cutoff = hooks_.now().addDays(-offlineDays(store_.getDataSourceSettings()));
    const auto expired = [&](const models::Entry& entry) { return entry.offlineCreationDate.toQDateTime() < cutoff; };
    const auto kept = std::remove_if(entries.begin(), entries.end(), expired);
    if (kept == entries.end())
        return;
    entries.erase(kept, entries.end());
    if (auto vault = store_.getDraevoVault(vaultId)) {
        vault->offlineEntriesLoaded = false;
        if (hooks_.syncVault)
            hooks_.syncVault(*vault);
        store_.putDraevoVault(*vault);
    }
    if (hooks_.warnExpired)
        hooks_.warnExpired();
}

QFuture<std::vector<models::Entry>> DraevoMobileEntries::getEntriesWithIsolate(const QString& vaultId) {
    using Entries = std::vector<models::Entry>;
    const auto space = env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/vaults/") + call::component(vaultId) +
                                                   QStringLiteral("/entries?includeSubFolder=true"))
                           : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(Entries());
    return requests_.getSigned(*space, *url)
        .then(env_.context,
              [](DraevoAnswer answer) {
                  if (!answer || answer->status != 200)
                      return QtFuture::makeReadyFuture(Entries());
                  return store::DraevoEntriesParser::parseInBackground(QString::fromUtf8(answer->body));
              })
        .unwrap()
        .onFailed(env_.context, [] { return Entries(); });
}

QFuture<Built> DraevoMobileEntries::publish(const QString& vaultId, std::vector<models::Entry> entries) {
    const auto key = StartupKeys::draevoKey(env_.storage);
    return store::DraevoEntriesParser::parseDecryptedEntriesInBackground(store_, vaultId, std::move(entries), key)
        .then(env_.context, [this](const Built& built) {
            std::vector<models::DecryptedEntry> next;
            next.reserve(built.size() + 1);
            if (hooks_.vaultRoot)
                if (auto root = hooks_.vaultRoot())
                    next.push_back(std::move(*root));
            for (const auto& entry : built)
                if (entry)
                    next.push_back(*entry);
            entryCache_.replaceAll(std::move(next));
            return built;
        });
}

QFuture<Built> DraevoMobileEntries::getAllMobileEntries(const QString& vaultId, bool forceServer) {
    const bool offline = env_.isOffline();
    std::optional<std::vector<models::Entry>> cached;
    if (!(forceServer && !offline))
        cached = store_.getEntriesFromVaultId(vaultId);
    const auto vault = store_.getDraevoVault(vaultId);
    bool usable = false;
    if (cached && vault) {
        const bool allowed = vault->isAllowedOffline != false;
        usable = allowed && (!cached->empty() || vault->offlineEntriesLoaded);
    }
    if (!usable && !offline) {
        return getEntriesWithIsolate(vaultId)
            .then(env_.context,
                  [this, vaultId](std::vector<models::Entry> fetched) { return publish(vaultId, std::move(fetched)); })
            .unwrap();
    }
    if (!cached)
        return QtFuture::makeReadyFuture(Built());
    if (offline)
        dropExpired(vaultId, *cached);
    return publish(vaultId, std::move(*cached));
}

}  // namespace tessary::draevo
