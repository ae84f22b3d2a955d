#include "core/services/business/BusinessEntriesPollingNotifier.h"

#include "core/host/LogHelper.h"
#include "core/host/SharedPreferences.h"
#include "core/services/business/BusinessCache.h"
#include "core/services/business/BusinessEntriesService.h"

#include <QPointer>
#include <QPromise>

namespace tessary::services {

void EntriesSyncingNotifier::startSyncing(const QString& spaceId) {
    state_.append(spaceId);
    Q_EMIT changed();
}

void EntriesSyncingNotifier::stopSyncing(const QString& spaceId) {
    state_.removeAll(spaceId);
    Q_EMIT changed();
}

BusinessEntriesPollingNotifier::BusinessEntriesPollingNotifier(BusinessContext& context, SharedPreferences& preferences,
                                                               EntriesSyncingNotifier& syncing,
                                                               std::optional<QString> spaceId, QObject* parent)
    : QObject(parent), ctx_(context), preferences_(preferences), syncing_(syncing), spaceId_(std::move(spaceId)) {
    connect(&timer_, &QTimer::timeout, this, &BusinessEntriesPollingNotifier::tick);
}

BusinessEntriesPollingNotifier::~BusinessEntriesPollingNotifier() {
    stopPolling(false);
}

int BusinessEntriesPollingNotifier::intervalMinutes() const {
    return std::max(1, static_cast<int>(preferences_.getDouble(QStringLiteral("autoSyncDelay")).value_or(15.0)));
}

void BusinessEntriesPollingNotifier::startPolling() {
    if (timer_.isActive() || !spaceId_)
        return;
    start(QStringLiteral("Started"));
}

void BusinessEntriesPollingNotifier::restartPolling() {
    stopPolling(false);
    if (spaceId_)
        start(QStringLiteral("Restarted"));
}

void BusinessEntriesPollingNotifier::start(const QString& verb) {
    const double minutes = preferences_.getDouble(QStringLiteral("autoSyncDelay")).value_or(15.0);
    LogHelper::writeInLog(verb + QStringLiteral(" polling with ") + *spaceId_ + QStringLiteral(" every ") +
                          QString::number(minutes, 'f', 1) + QStringLiteral(" minutes"));
    // The first comparison comes one interval after the start.
    timer_.start(intervalMinutes() * minuteMs_);
}

void BusinessEntriesPollingNotifier::stopPolling(bool writeInLog) {
    if (writeInLog && spaceId_)
        LogHelper::writeInLog(QStringLiteral("Stopped polling on ") + *spaceId_);
    timer_.stop();
}

void BusinessEntriesPollingNotifier::tick() {
    // A cycle still running absorbs the tick: cycles never pile up behind a slow instance.
    if (!running_)
        enqueue();
}

QFuture<void> BusinessEntriesPollingNotifier::syncEntries() {
    return enqueue();
}

QFuture<void> BusinessEntriesPollingNotifier::enqueue() {
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    queued_.push_back(promise);
    if (!running_)
        runNext();
    return promise->future();
}

void BusinessEntriesPollingNotifier::runNext() {
    if (queued_.empty()) {
        running_ = false;
        return;
    }
    running_ = true;
    auto promise = queued_.front();
    queued_.pop_front();
    QPointer<BusinessEntriesPollingNotifier> self(this);
    cycle().then(ctx_.env.context, [self, promise] {
        promise->finish();
        if (self) {
            Q_EMIT self->cycleFinished();
            self->runNext();
        }
    });
}

QFuture<void> BusinessEntriesPollingNotifier::cycle() {
    if (!spaceId_)
        return QtFuture::makeReadyFuture();
    VaultServiceV3 vaults(ctx_);
    QPointer<BusinessEntriesPollingNotifier> self(this);
    return vaults.getTransactionStates(spaceId_)
        .then(ctx_.env.context,
              [self](const std::optional<TransactionStates>& answer) {
                  if (!self)
                      return QtFuture::makeReadyFuture();
                  return self->compare(answer.value_or(TransactionStates{}));
              })
        .unwrap();
}

QFuture<void> BusinessEntriesPollingNotifier::compare(const TransactionStates& states) {
    const QString spaceId = *spaceId_;
    syncing_.startSyncing(spaceId);
    if (!states.hasVaults || !ctx_.store) {
        syncing_.stopSyncing(spaceId);
        state_ = states;
        return QtFuture::makeReadyFuture();
    }
    QList<models::Vault> cached = ctx_.store->getAllVaults(spaceId);
    cached.removeIf(
        [](const models::Vault& vault) { return !vault.offlineEntriesLoaded || !vault.id || vault.id->isEmpty(); });
    QStringList changed;
    QList<models::Vault> updated;
    for (const auto& [vaultId, state] : states.vaults) {
        auto vault =
            std::find_if(cached.begin(), cached.end(), [&](const models::Vault& v) { return v.id == vaultId; });
        if (vault == cached.end())
            continue;
        const std::optional<std::int64_t> stored =
            vault->vaultTransactionStates ? vault->vaultTransactionStates->tick : std::optional<std::int64_t>();
        if (stored == state.tick)
            continue;
        changed.append(vaultId);
        models::Vault next = *vault;
        next.vaultTransactionStates = state;
        updated.append(next);
    }
    if (changed.isEmpty()) {
        syncing_.stopSyncing(spaceId);
        state_ = states;
        return QtFuture::makeReadyFuture();
    }
    BusinessEntriesService entries(ctx_);
    QPointer<BusinessEntriesPollingNotifier> self(this);
    BusinessContext* ctx = &ctx_;
    EntriesSyncingNotifier* syncing = &syncing_;
    return entries.getAllEntriesFromVaultsList(changed, spaceId)
        .then(ctx_.env.context, [self, ctx, syncing, spaceId, updated, states](const QStringList& stored) {
            // Ticks move forward only with their entries: a failed fetch, or a vault left out of the answer,
            // is tried again next cycle.
            if (ctx->store)
                for (const auto& vault : updated)
                    if (vault.id && stored.contains(*vault.id))
                        ctx->store->putVault(spaceId, vault);
            syncing->stopSyncing(spaceId);
            if (self)
                self->state_ = states;
        });
}

}  // namespace tessary::services
