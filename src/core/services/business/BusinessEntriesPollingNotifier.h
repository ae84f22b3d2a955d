#pragma once

#include "core/services/business/BusinessContext.h"
#include "core/services/business/VaultServiceV3.h"

#include <QFuture>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <deque>
#include <functional>
#include <optional>

namespace tessary {
class SharedPreferences;
}

namespace tessary::services {

// The spaces whose entries are being synchronised at the moment.
class EntriesSyncingNotifier : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    const QStringList& state() const { return state_; }
    void startSyncing(const QString& spaceId);
    void stopSyncing(const QString& spaceId);
    bool isSyncing(const QString& spaceId) const { return state_.contains(spaceId); }

Q_SIGNALS:
    void changed();

private:
    QStringList state_;
};

// Keeps one space's cached vaults up to date: every "autoSyncDelay" minutes (15 by default) it reads the
// change ticks of all vaults, and fetches in one request the entries of the cached vaults whose tick
// changed. A vault's new tick is stored only after its entries are, so a failed fetch is retried on the next
// cycle. Cycles of one space run one at a time; a cycle asked for while one runs follows it.
class BusinessEntriesPollingNotifier : public QObject {
    Q_OBJECT
public:
    BusinessEntriesPollingNotifier(BusinessContext& context, SharedPreferences& preferences,
                                   EntriesSyncingNotifier& syncing, std::optional<QString> spaceId,
                                   QObject* parent = nullptr);
    ~BusinessEntriesPollingNotifier() override;

    const std::optional<QString>& businessApplicationId() const { return spaceId_; }
    bool isPolling() const { return timer_.isActive(); }
    // The interval in whole minutes; tests shorten one minute.
    int intervalMinutes() const;
    void setMinuteMs(int ms) { minuteMs_ = ms; }

    void startPolling();
    void restartPolling();
    void stopPolling(bool writeInLog = true);
    // One cycle now (after the running one, if any).
    QFuture<void> syncEntries();

    // The last processed ticks.
    const std::optional<TransactionStates>& state() const { return state_; }

Q_SIGNALS:
    void cycleFinished();

private:
    void start(const QString& verb);
    void tick();
    QFuture<void> enqueue();
    void runNext();
    QFuture<void> cycle();
    QFuture<void> compare(const TransactionStates& states);

    BusinessContext& ctx_;
    SharedPreferences& preferences_;
    EntriesSyncingNotifier& syncing_;
    std::optional<QString> spaceId_;
    QTimer timer_;
    int minuteMs_ = 60 * 1000;
    bool running_ = false;
    std::deque<std::shared_ptr<QPromise<void>>> queued_;
    std::optional<TransactionStates> state_;
};

}  // namespace tessary::services
