// The Kestrin road of the entries facade: store or server by the vault's change tick, the offline state and
// the offline expiry period; fresh answers written back; entries decrypted with the company key.
#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/services/business/BusinessCache.h"
#include "core/services/business/BusinessEntriesService.h"
#include "core/services/business/EntryCrypto.h"
#include "core/services/business/StoreBusinessCache.h"
#include "core/services/business/UserServiceV3.h"
#include "core/services/business/VaultServiceV3.h"
#include "core/services/draevo/DraevoEntriesService.h"
#include "core/services/shared/EntriesService.h"
#include "core/services/shared/EntryListRules.h"
#include "core/services/shared/TessaryServices.h"
#include "core/store/ObjectBoxService.h"

#include <QtConcurrent>

namespace tessary::services {

using models::DecryptedEntry;
using models::Entry;
using models::EntryState;

namespace {

constexpr qsizetype kParallelFrom = 200;
constexpr std::int64_t kRootConnectionType = 92;
constexpr std::int64_t kSystemVaultType = 3;
const QString kWarningTitle = QStringLiteral("lblWarning");
const QString kExpiredText = QStringLiteral("NotiticationExpiredOffline");

// Every entry built, in the raw list's order; an entry that does not decrypt comes with an empty document.
QList<DecryptedEntry> buildAll(const QList<Entry>& raw, const std::optional<QByteArray>& key,
                               const QList<EntryState>* states, const std::optional<QString>& vaultId,
                               const std::optional<QString>& vaultName) {
    auto one = [&](const Entry& entry) {
        return EntryCrypto::buildEntryWithDecryptedData(entry, key, vaultId, vaultName, states);
    };
    if (raw.size() < kParallelFrom) {
        QList<DecryptedEntry> built;
        built.reserve(raw.size());
        for (const Entry& entry : raw)
            built.append(one(entry));
        return built;
    }
    return QtConcurrent::blockingMapped<QList<DecryptedEntry>>(raw, one);
}

void logStoreFailure(const char* what, const std::exception& error) {
    LogHelper::writeInLog(QStringLiteral("Entries cache: ") + QString::fromLatin1(what) + QStringLiteral(" failed: ") +
                          QString::fromUtf8(error.what()));
}

}  // namespace

struct EntriesService::KestrinLoad {
    QString spaceId;
    std::optional<QByteArray> key;
    std::optional<models::Vault> vault;
    std::optional<QList<Entry>> raw;
    bool repeat = false;  // online, a cached entry had expired: load again past the cache
    // The server's new change tick of the vault, stored only once its entries are: after a failed fetch the
    // old tick still sends the next load to the server instead of serving the stale cache.
    std::optional<models::VaultTransactionState> newTick;
};

bool EntriesService::offline() const {
    return ctx_.env.isOffline();
}

std::optional<std::int64_t> EntriesService::kestrinConfiguredDays(
    const QString& spaceId, const std::optional<models::SystemSettings>& settings) const {
    std::optional<models::SystemSettings> known = settings;
    // Started offline, the settings were never fetched in this run: the copy the store kept still rules.
    if (!known && services_ && services_->stores && !spaceId.isEmpty())
        known = services_->stores->getSystemSettings(spaceId);
    if (!known || !known->offlineSettings)
        return std::nullopt;
    return known->offlineSettings->expirationDays;
}

void EntriesService::hideSystemVaultItems(QList<DecryptedEntry>& entries) const {
    if (!hooks_.currentVault)
        return;
    const auto vault = hooks_.currentVault();
    if (vault && vault->isSystemVault())
        EntryListRules::removeSystemVaultItems(entries);
}

QFuture<std::shared_ptr<EntriesService::KestrinLoad>> EntriesService::loadKestrin(const QString& vaultId,
                                                                                  bool skipCacheGiven,
                                                                                  bool skipPutCache, bool getRoot,
                                                                                  bool resolved) {
    using Result = QFuture<std::shared_ptr<KestrinLoad>>;
    auto load = std::make_shared<KestrinLoad>();
    const bool isOffline = offline();
    const bool personal = personalSpace();
    const auto space = ctx_.env.registry.getBusinessApplication();
    load->spaceId = space && space->id ? *space->id : QString();
    load->key = ctx_.companyKey(space ? space->id : std::nullopt);
    BusinessCache* cache = ctx_.store;
    QObject* context = ctx_.env.context;

    // A store that cannot be read: the server while online (nothing written), else what was read.
    auto fallback = [this, load, vaultId, getRoot, isOffline, personal]() -> Result {
        if (isOffline || personal) {
            if (!load->raw)
                load->raw = QList<Entry>();
            return QtFuture::makeReadyFuture(load);
        }
        return BusinessEntriesService(ctx_)
            .fetchEntries(vaultId, getRoot, false)
            .then(ctx_.env.context, [load](std::optional<QList<Entry>> answer) {
                load->raw = answer.value_or(QList<Entry>());
                return load;
            });
    };

    try {
        if (cache)
            load->vault = cache->getVault(load->spaceId, vaultId);
    } catch (const std::exception& error) {
        logStoreFailure("reading the vault", error);
        return fallback();
    }

    // The server's change tick against the stored one: a changed or missing tick sends the load past the cache.
    QFuture<bool> tickChecked = QtFuture::makeReadyFuture(skipCacheGiven);
    if (!isOffline && (!resolved || !personal)) {
        tickChecked =
            VaultServiceV3(ctx_)
                .getTransactionStates(load->spaceId)
                .then(context, [load, vaultId, cache, skipCacheGiven](std::optional<TransactionStates> states) {
                    std::optional<models::VaultTransactionState> found;
                    if (states) {
                        for (const auto& [id, state] : states->vaults) {
                            if (id.compare(vaultId, Qt::CaseInsensitive) == 0) {
                                found = state;
                                break;
                            }
                        }
                    }
                    const auto& stored = load->vault ? load->vault->vaultTransactionStates
                                                     : record::Box<models::VaultTransactionState>();
                    const std::optional<std::int64_t> storedTick =
                        stored.has_value() ? stored->tick : std::optional<std::int64_t>();
                    if (found && found->tick == storedTick)
                        return skipCacheGiven;
                    if (found) {
                        load->newTick = *found;
                        return true;
                    }
                    // No tick at all: forgetting the stored one only makes the cache less trusted, so it is
                    // done at once.
                    if (load->vault && cache) {
                        load->vault->vaultTransactionStates = std::nullopt;
                        try {
                            cache->putVault(load->spaceId, *load->vault);
                        } catch (const std::exception& error) {
                            logStoreFailure("writing the vault", error);
                        }
                    }
                    return true;
                });
    }

    return tickChecked
        .then(context,
              [this, load, vaultId, cache, isOffline, skipPutCache, getRoot, fallback](bool skipCache) -> Result {
                  std::optional<QList<Entry>> cached = QList<Entry>();
                  try {
                      if (cache && load->vault && load->vault->offlineEntriesLoaded) {
                          // Past the cache there is no cached list at all (not an empty one).
                          cached = skipCache ? std::nullopt
                                             : std::optional<QList<Entry>>(cache->getEntries(load->spaceId, vaultId));
                          load->vault = cache->getVault(load->spaceId, vaultId);
                      }
                  } catch (const std::exception& error) {
                      logStoreFailure("reading the entries", error);
                      return fallback();
                  }
                  const auto user = ctx_.cachedUser(load->spaceId);
                  const bool loaded = load->vault && load->vault->offlineEntriesLoaded;
                  const bool fromCache = isOffline || (cached && (!user || user->canAccessOffline != false) &&
                                                       (!cached->isEmpty() || loaded));

                  if (fromCache) {
                      return SystemSettingsServiceV3(ctx_).getSystemSettings().then(
                          ctx_.env.context, [this, load, vaultId, cache, cached, isOffline,
                                             skipPutCache](std::optional<models::SystemSettings> settings) mutable {
                              QList<Entry> list = cached.value_or(QList<Entry>());
                              const qint64 days =
                                  EntryListRules::expiryDays(kestrinConfiguredDays(load->spaceId, settings));
                              const QDateTime now = hooks_.now();
                              if (isOffline) {
                                  if (EntryListRules::removeExpired(list, now, days) > 0) {
                                      auto vault = cache ? cache->getVault(load->spaceId, vaultId) : std::nullopt;
                                      if (vault && !skipPutCache) {
                                          vault->offlineEntriesLoaded = false;
                                          if (hooks_.syncBusinessVault)
                                              hooks_.syncBusinessVault(*vault);
                                          cache->putVault(load->spaceId, *vault);
                                          load->vault = vault;
                                      }
                                      if (hooks_.showWarning)
                                          hooks_.showWarning(kWarningTitle, kExpiredText);
                                  }
                              } else if (std::any_of(list.cbegin(), list.cend(), [&](const Entry& entry) {
                                             return EntryListRules::isExpired(entry, now, days);
                                         })) {
                                  load->repeat = true;
                                  return load;
                              }
                              load->raw = std::move(list);
                              return load;
                          });
                  }

                  // Users who may work offline read the offline path of the instance.
                  const bool offlinePath = user && user->canAccessOffline == true;
                  // A user without the offline right gets nothing kept on disk to read offline later.
                  const bool mayKeep = !skipPutCache && cache && !(user && user->canAccessOffline == false);
                  return BusinessEntriesService(ctx_)
                      .fetchEntries(vaultId, getRoot, offlinePath)
                      .then(ctx_.env.context, [load, vaultId, cache, mayKeep](std::optional<QList<Entry>> answer) {
                          if (answer && mayKeep) {
                              try {
                                  if (cache->putEntries(load->spaceId, vaultId, *answer) && load->newTick) {
                                      // Read again: storing the entries set the vault's loaded mark.
                                      if (auto vault = cache->getVault(load->spaceId, vaultId)) {
                                          vault->vaultTransactionStates = *load->newTick;
                                          cache->putVault(load->spaceId, *vault);
                                          load->vault = vault;
                                      }
                                  }
                              } catch (const std::exception& error) {
                                  logStoreFailure("writing the entries", error);
                              }
                          }
                          load->raw = answer.value_or(QList<Entry>());
                          return load;
                      });
              })
        .unwrap();
}

QFuture<QList<DecryptedEntry>> EntriesService::getAll(const QString& vaultId, const GetAllOptions& options) {
    if (options.draevoApplication || draevoSpace())
        return getAllDraevo(vaultId, options);
    return getAllKestrin(vaultId, options);
}

QFuture<QList<DecryptedEntry>> EntriesService::getAllKestrin(const QString& vaultId, const GetAllOptions& options) {
    using Result = QFuture<QList<DecryptedEntry>>;
    QObject* context = ctx_.env.context;
    return loadKestrin(vaultId, options.skipCache, false, options.getRoot, false)
        .then(context,
              [this, vaultId, options, context](std::shared_ptr<KestrinLoad> load) -> Result {
                  if (load->repeat) {
                      GetAllOptions again = options;
                      again.skipCache = true;
                      return getAll(vaultId, again);
                  }
                  if (!load->raw)
                      return QtFuture::makeReadyFuture(QList<DecryptedEntry>());
                  QFuture<QList<EntryState>> states = QtFuture::makeReadyFuture(QList<EntryState>());
                  if (!offline() && !personalSpace())
                      states = BusinessEntriesService(ctx_).getEntryStates(vaultId);
                  const std::optional<QString> vaultName = load->vault ? load->vault->name : std::nullopt;
                  return states
                      .then(context,
                            [load, vaultId, vaultName](QList<EntryState> entryStates) {
                                return QtConcurrent::run(
                                    [raw = *load->raw, key = load->key, entryStates, vaultId, vaultName] {
                                        return buildAll(raw, key, &entryStates, vaultId, vaultName);
                                    });
                            })
                      .unwrap()
                      .then(context, [this](QList<DecryptedEntry> entries) {
                          EntryListRules::removeBrokenShortcuts(entries);
                          hideSystemVaultItems(entries);
                          return entries;
                      });
              })
        .unwrap();
}

QFuture<QList<ResolvedDecryptedEntry>> EntriesService::getAllResolved(const QString& vaultId,
                                                                      const GetAllResolvedOptions& options) {
    using Result = QFuture<QList<ResolvedDecryptedEntry>>;
    if (draevoSpace())
        return QtFuture::makeReadyFuture(QList<ResolvedDecryptedEntry>());
    QObject* context = ctx_.env.context;
    return loadKestrin(vaultId, options.skipCache, options.skipPutCache, options.getRoot, true)
        .then(context,
              [this, vaultId, options, context](std::shared_ptr<KestrinLoad> load) -> Result {
                  if (load->repeat) {
                      GetAllResolvedOptions again = options;
                      again.skipCache = true;
                      return getAllResolved(vaultId, again);
                  }
                  if (!load->raw)
                      return QtFuture::makeReadyFuture(QList<ResolvedDecryptedEntry>());
                  if (options.addToQuickAccessEntity && hooks_.setQuickAccessEntries)
                      hooks_.setQuickAccessEntries(vaultId, *load->raw);
                  QFuture<QList<EntryState>> states = QtFuture::makeReadyFuture(QList<EntryState>());
                  if (!offline() && !personalSpace())
                      states = BusinessEntriesService(ctx_).getEntryStates(vaultId);
                  return states
                      .then(context,
                            [load](QList<EntryState> entryStates) {
                                return QtConcurrent::run([raw = *load->raw, key = load->key, entryStates] {
                                    auto bulk = EntryCrypto::buildDecryptedEntries(raw, key.value_or(QByteArray()),
                                                                                   entryStates);
                                    if (bulk.failed > 0)
                                        LogHelper::writeInLog(QString::number(bulk.failed) +
                                                              QStringLiteral(" entries could not be read."));
                                    return bulk.entries;
                                });
                            })
                      .unwrap()
                      .then(context, [this, load](QList<DecryptedEntry> entries) {
                          EntryListRules::removeBrokenShortcuts(entries);
                          hideSystemVaultItems(entries);
                          const std::optional<QString> vaultName = load->vault ? load->vault->name : std::nullopt;
                          const bool resolve = hooks_.resolveEntriesEnabled ? hooks_.resolveEntriesEnabled() : true;
                          const auto needsFull = [](const DecryptedEntry& entry) {
                              return ResolvedDecryptedEntry::needsFullForm(entry.metadata ? entry.metadata->name
                                                                                          : std::nullopt);
                          };
                          // The lookup list copies every document: built only when some name reads a parent.
                          const schema::EntryList all = std::any_of(entries.cbegin(), entries.cend(), needsFull)
                                                            ? ResolvedDecryptedEntry::listOf(entries)
                                                            : schema::EntryList();
                          QList<ResolvedDecryptedEntry> resolved;
                          resolved.reserve(entries.size());
                          for (const DecryptedEntry& entry : std::as_const(entries))
                              resolved.append(needsFull(entry)
                                                  ? ResolvedDecryptedEntry::fullForm(entry, vaultName, all, resolve)
                                                  : ResolvedDecryptedEntry::light(entry, vaultName));
                          return resolved;
                      });
              })
        .unwrap();
}

QFuture<QList<DecryptedEntry>> EntriesService::getAllDatabaseEntries() {
    if (draevoSpace())
        return getAllDatabaseEntriesDraevo();
    const auto space = ctx_.env.registry.getBusinessApplication();
    const QString spaceId = space && space->id ? *space->id : QString();
    const auto key = ctx_.companyKey(space ? space->id : std::nullopt);
    QList<Entry> raw;
    try {
        if (services_ && services_->stores) {
            if (store::ObjectStore* store = services_->stores->getObjectBoxInstance(spaceId))
                raw = StoreBusinessCache::readEntries(*store, std::nullopt);
        } else if (ctx_.store) {
            for (const models::Vault& vault : ctx_.store->getAllVaults(spaceId))
                raw.append(ctx_.store->getEntries(spaceId, vault.id.value_or(QString())));
        }
    } catch (const std::exception& error) {
        logStoreFailure("reading every entry", error);
    }
    const qint64 days = EntryListRules::expiryDays(kestrinConfiguredDays(spaceId, ctx_.cachedSettings(spaceId)));
    raw.removeIf([&](const Entry& entry) { return EntryListRules::isExpired(entry, hooks_.now(), days); });
    if (raw.isEmpty())
        return QtFuture::makeReadyFuture(QList<DecryptedEntry>());
    const bool systemVaultCurrent = [&] {
        const auto vault = hooks_.currentVault ? hooks_.currentVault() : std::nullopt;
        return vault && vault->type == kSystemVaultType;
    }();
    return QtConcurrent::run([raw, key] { return buildAll(raw, key, nullptr, std::nullopt, std::nullopt); })
        .then(ctx_.env.context, [systemVaultCurrent](QList<DecryptedEntry> entries) {
            EntryListRules::removeBrokenShortcuts(entries);
            entries.removeIf([](const DecryptedEntry& entry) {
                return entry.metadata && entry.metadata->connectionType == kRootConnectionType;
            });
            if (systemVaultCurrent)
                EntryListRules::removeSystemVaultItems(entries);
            return entries;
        });
}

QFuture<std::optional<DecryptedEntry>> EntriesService::getEntry(const QString& vaultId, const QString& entryId) {
    using Result = std::optional<DecryptedEntry>;
    if (offline())
        return QtFuture::makeReadyFuture(Result());
    const bool draevo = draevoSpace();
    QFuture<Result> request;
    if (draevo) {
        if (!services_ || !services_->draevoServices.entriesService)
            return QtFuture::makeReadyFuture(Result());
        draevo::EntryResolveOptions options;
        options.resolveVariable = false;
        request = services_->draevoServices.entriesService->getEntryResolved(vaultId, entryId, options);
    } else {
        request = BusinessEntriesService(ctx_).getEntry(vaultId, entryId);
    }
    return request.onFailed(ctx_.env.context, [draevo](const std::exception& error) {
        LogHelper::writeInLog((draevo ? QStringLiteral("Error while trying to update DRAEVO entry: ")
                                      : QStringLiteral("Error while trying to update Business/Personal entry: ")) +
                              QString::fromUtf8(error.what()));
        return Result();
    });
}

QFuture<QList<EntryState>> EntriesService::getEntryState(const QString& vaultId) {
    return BusinessEntriesService(ctx_).getEntryStates(vaultId);
}

}  // namespace tessary::services
