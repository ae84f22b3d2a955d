#pragma once

#include "core/host/BusinessApplication.h"
#include "core/services/business/BusinessEntriesPollingNotifier.h"
#include "core/common/Family.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tessary {
class SharedPreferences;
}

namespace tessary::services {

class BusinessContext;
class EntriesSyncingNotifier;

// One entries-polling notifier per space id, made on first use and kept for the life of the family.
class BusinessEntriesPollingNotifierFamily
    : public state::Family<std::optional<QString>, BusinessEntriesPollingNotifier> {
public:
    BusinessEntriesPollingNotifierFamily(BusinessContext& context, SharedPreferences& preferences,
                                         EntriesSyncingNotifier& syncing);

    BusinessEntriesPollingNotifier& notifier(const std::optional<QString>& spaceId) { return get(spaceId); }
};

// The ids of the Kestrin Business spaces whose entries are polled, in the order they joined. Only the
// operations below change it; each change is told once, with the set before and after.
class GlobalBusinessPollingIds : public QObject {
    Q_OBJECT
public:
    // Reads the registry's Kestrin spaces.
    using Registry = std::function<std::vector<BusinessApplication>()>;

    GlobalBusinessPollingIds(SharedPreferences& preferences, Registry registry,
                             BusinessEntriesPollingNotifierFamily* family = nullptr, QObject* parent = nullptr);

    const QStringList& state() const { return state_; }

    // Set when the space's cached user is known: whether that user may work offline (spaces whose user may
    // not are never polled). Unset, every user counts as unknown.
    std::function<std::optional<bool>(const BusinessApplication& space)> cachedUserCanAccessOffline;

    // The set rebuilt from the registry while "useEntriesAutoSync" is on or unset: every space in use (not
    // pending or deploying) whose cached user, if any, may work offline.
    void syncPollingWithDatabase();
    // Empties the set: all polling stops.
    void cancelPolling();
    // The polling of every polled space restarted (after the interval changed).
    void refreshPolling();
    // One cycle now for a space.
    void syncEntries(const QString& spaceId);

Q_SIGNALS:
    void changed(const QStringList& previous, const QStringList& current);

private:
    void setState(const QStringList& wanted);

    SharedPreferences& preferences_;
    Registry registry_;
    BusinessEntriesPollingNotifierFamily* family_;
    QStringList state_;
};

// Makes the polling follow the set: a space id that joins it starts its notifier's polling, one that leaves
// it stops it. At creation the spaces already in the set start, and the set is rebuilt from the registry
// unless the application is offline.
class BusinessPollingIdsObserver : public QObject {
    Q_OBJECT
public:
    BusinessPollingIdsObserver(GlobalBusinessPollingIds& ids, BusinessEntriesPollingNotifierFamily& family,
                               const std::function<bool()>& isOffline, QObject* parent = nullptr);

private:
    void follow(const QStringList& previous, const QStringList& current);

    BusinessEntriesPollingNotifierFamily& family_;
};

}  // namespace tessary::services
