#include "core/services/business/GlobalBusinessPollingIds.h"

#include "core/host/SharedPreferences.h"
#include "core/services/business/BusinessEntriesPollingNotifier.h"

#include <QSet>

namespace tessary::services {

BusinessEntriesPollingNotifierFamily::BusinessEntriesPollingNotifierFamily(BusinessContext& context,
                                                                           SharedPreferences& preferences,
                                                                           EntriesSyncingNotifier& syncing)
    : Family(state::Lifetime::Kept, [&context, &preferences, &syncing](const std::optional<QString>& spaceId) {
          return std::make_unique<BusinessEntriesPollingNotifier>(context, preferences, syncing, spaceId);
      }) {}

GlobalBusinessPollingIds::GlobalBusinessPollingIds(SharedPreferences& preferences, Registry registry,
                                                   BusinessEntriesPollingNotifierFamily* family, QObject* parent)
    : QObject(parent), preferences_(preferences), registry_(std::move(registry)), family_(family) {}

void GlobalBusinessPollingIds::syncPollingWithDatabase() {
    if (!preferences_.getBool(QStringLiteral("useEntriesAutoSync")).value_or(true) || !registry_)
        return;
    const auto spaces = registry_();
    // A space left out leaves out every registry row with its id.
    QSet<QString> excluded;
    for (const auto& space : spaces) {
        if (!space.id)
            continue;
        const bool busy = space.status == 1 || space.status == 2;
        const auto mayWorkOffline = cachedUserCanAccessOffline ? cachedUserCanAccessOffline(space) : std::nullopt;
        if (busy || mayWorkOffline == false)
            excluded.insert(*space.id);
    }
    QStringList wanted;
    for (const auto& space : spaces) {
        if (space.id && !excluded.contains(*space.id) && !wanted.contains(*space.id))
            wanted.append(*space.id);
    }
    setState(wanted);
}

void GlobalBusinessPollingIds::cancelPolling() {
    setState({});
}

void GlobalBusinessPollingIds::setState(const QStringList& wanted) {
    if (QSet<QString>(wanted.begin(), wanted.end()) == QSet<QString>(state_.begin(), state_.end()))
        return;
    // The ids kept stay where they were; new ones follow in registry order.
    QStringList next;
    for (const QString& id : state_) {
        if (wanted.contains(id))
            next.append(id);
    }
    for (const QString& id : wanted) {
        if (!next.contains(id))
            next.append(id);
    }
    const QStringList previous = std::exchange(state_, next);
    Q_EMIT changed(previous, state_);
}

void GlobalBusinessPollingIds::refreshPolling() {
    if (!family_)
        return;
    for (const QString& id : state_)
        family_->notifier(id).restartPolling();
}

void GlobalBusinessPollingIds::syncEntries(const QString& spaceId) {
    if (family_)
        family_->notifier(spaceId).syncEntries();
}

BusinessPollingIdsObserver::BusinessPollingIdsObserver(GlobalBusinessPollingIds& ids,
                                                       BusinessEntriesPollingNotifierFamily& family,
                                                       const std::function<bool()>& isOffline, QObject* parent)
    : QObject(parent), family_(family) {
    connect(&ids, &GlobalBusinessPollingIds::changed, this, &BusinessPollingIdsObserver::follow);
    follow({}, ids.state());
    if (!isOffline || !isOffline())
        ids.syncPollingWithDatabase();
}

void BusinessPollingIdsObserver::follow(const QStringList& previous, const QStringList& current) {
    for (const QString& id : current) {
        if (!previous.contains(id))
            family_.notifier(id).startPolling();
    }
    for (const QString& id : previous) {
        if (!current.contains(id))
            family_.notifier(id).stopPolling();
    }
}

}  // namespace tessary::services
