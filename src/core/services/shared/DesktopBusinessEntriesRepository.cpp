#include "core/services/shared/DesktopBusinessEntriesRepository.h"

#include "core/host/OpenSearch.h"
#include "core/host/SharedPreferences.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/VaultServiceV3.h"
#include "core/services/shared/EntriesService.h"
#include "core/services/shared/TessaryServices.h"

#include <QElapsedTimer>

#include <memory>

namespace tessary::services {

using models::DecryptedEntry;

DesktopBusinessEntriesRepository::DesktopBusinessEntriesRepository(TessaryServices& services, EntriesService& entries,
                                                                   DesktopVaultView view, OpenSearch* telemetry,
                                                                   models::kestrin::TreeType treeType)
    : services_(services), entries_(entries), view_(std::move(view)), telemetry_(telemetry), treeType_(treeType) {}

bool DesktopBusinessEntriesRepository::resolvedEntriesEnabled(const SharedPreferences& preferences) {
    if (const auto flag = preferences.getBool(QStringLiteral("resolveEntriesEnabled")))
        return *flag;
    const auto value = preferences.getInt(QStringLiteral("resolveEntriesEnabled"));
    return !value || *value == 1;
}

Json DesktopBusinessEntriesRepository::performanceSpace(qint64 elapsedMs, qsizetype count, bool personal, bool cached) {
    Json space = Json::object();
    space["entriesLoadingTime"] = std::to_string(elapsedMs) + " milliseconds";
    space["entriesCount"] = count;
    space["spaceType"] = personal ? "Personal" : "Business";
    space["isUserVault"] = true;
    space["entriesRatio"] = count > 0 ? elapsedMs / count : 0;
    space["isCached"] = cached;
    return space;
}

QFuture<QList<DecryptedEntry>> DesktopBusinessEntriesRepository::getEntries(const models::Vault& vault, bool sync,
                                                                            bool rebuild) {
    using Result = QFuture<QList<DecryptedEntry>>;
    if (view_.hasNavigatorContext && !view_.hasNavigatorContext())
        return QtFuture::makeReadyFuture(QList<DecryptedEntry>());
    BusinessContext& ctx = services_.business;
    QObject* context = ctx.env.context;
    auto timer = std::make_shared<QElapsedTimer>();
    timer->start();
    const bool offline = ctx.env.isOffline();
    const auto currentVault = entries_.hooks().currentVault ? entries_.hooks().currentVault() : std::nullopt;
    const bool vaultCached = currentVault && currentVault->offlineEntriesLoaded;
    const auto user = view_.currentUser ? view_.currentUser() : std::nullopt;
    const auto app = view_.currentApp ? view_.currentApp() : std::nullopt;
    const bool personal = app && app->isAppPersonal();

    if (currentVault && view_.addQuickAccessEntity) {
        const models::LightApplication light(
            app ? app->id : std::nullopt, app ? app->name : std::nullopt,
            personal ? models::LightApplicationType::Personal : models::LightApplicationType::PasswordKestrin);
        view_.addQuickAccessEntity(*currentVault, light, user);
    }

    const QString vaultId = vault.id.value_or(QString());
    const bool skipCache = sync && !offline;
    const bool resolvedOn = view_.resolvedEntriesEnabled ? view_.resolvedEntriesEnabled() : true;
    EntriesService* facade = &entries_;
    DesktopVaultView* view = &view_;
    OpenSearch* telemetry = telemetry_;
    const models::kestrin::TreeType treeType = treeType_;

    auto globals = std::make_shared<QList<DecryptedEntry>>();
    return VaultServiceV3(ctx)
        .getGlobalEntries()
        .then(context,
              [facade, view, vaultId, skipCache, resolvedOn, context, globals](QList<DecryptedEntry> global) -> Result {
                  *globals = std::move(global);
                  if (resolvedOn) {
                      GetAllResolvedOptions options;
                      options.getRoot = true;
                      options.skipCache = skipCache;
                      options.addToQuickAccessEntity = true;
                      return facade->getAllResolved(vaultId, options)
                          .then(context, [view](QList<ResolvedDecryptedEntry> resolved) {
                              if (view->setAllResolvedEntries)
                                  view->setAllResolvedEntries(resolved);
                              EntriesService::sortResolvedEntries(resolved);
                              QList<DecryptedEntry> sorted;
                              sorted.reserve(resolved.size());
                              for (auto& item : resolved)
                                  sorted.append(std::move(item.entry));
                              return sorted;
                          });
                  }
                  if (view->setAllResolvedEntries)
                      view->setAllResolvedEntries({});
                  GetAllOptions options;
                  options.getRoot = true;
                  options.skipCache = skipCache;
                  return facade->getAll(vaultId, options).then(context, [](QList<DecryptedEntry> entries) {
                      EntriesService::sortEntries(entries);
                      return entries;
                  });
              })
        .unwrap()
        .then(context,
              [facade, view, user, treeType, rebuild, context, globals](QList<DecryptedEntry> sorted) {
                  std::optional<DecryptedEntry> root;
                  for (const DecryptedEntry& entry : sorted) {
                      if (entry.isRoot()) {
                          root = entry;
                          break;
                      }
                  }
                  facade->setEntryCache(sorted, root);
                  facade->setGlobalEntriesCache(*globals);
                  if (view->setRootEntry)
                      view->setRootEntry(root);
                  QFuture<void> nodes = view->createEntriesNodes
                                            ? view->createEntriesNodes(treeType, root, sorted, user, rebuild)
                                            : QtFuture::makeReadyFuture();
                  return nodes.then(context, [sorted] { return sorted; });
              })
        .unwrap()
        .then(context, [telemetry, timer, personal, vaultCached, user](QList<DecryptedEntry> sorted) {
            const bool cached = vaultCached && user && user->canAccessOffline == true;
            if (telemetry)
                telemetry->writePerformanceEvent(std::nullopt,
                                                 performanceSpace(timer->elapsed(), sorted.size(), personal, cached));
            return sorted;
        });
}

}  // namespace tessary::services
