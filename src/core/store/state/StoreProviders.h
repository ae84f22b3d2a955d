#pragma once

#include "core/store/EntryCacheNotifier.h"
#include "core/store/state/BusinessMessagesNotifier.h"
#include "core/store/state/DraevoPartialNotifier.h"
#include "core/store/state/GroupModel.h"

#include <QObject>

namespace tessary::store {

// The state holders of the store family for one window's provider container: each is made on first use, kept
// while the container lives (never disposed when unwatched), owned by the container and named after its
// provider, so the container reports it under that name.
class StoreProviders : public QObject {
    Q_OBJECT

public:
    // `fetchGroups` reads the groups of the current instance for the group model.
    explicit StoreProviders(GroupModel::Fetch fetchGroups, QObject* parent = nullptr);

    EntryCacheNotifier& entryCacheNotifier();              // "entryCacheNotifierProvider"
    BusinessMessagesNotifier& businessMessagesNotifier();  // "businessMessagesNotifierProvider"
    DraevoPartialNotifier& draevoPartialNotifier();        // "draevoPartialNotifierProvider"
    GroupModel& groupModel();                              // "groupModelProvider"

    // The providers made so far, in the order they were first used.
    QStringList createdProviders() const;

private:
    template <typename T, typename... Args>
    T& lazy(T*& slot, const char* name, Args&&... args);

    GroupModel::Fetch fetchGroups_;
    EntryCacheNotifier* entryCache_ = nullptr;
    BusinessMessagesNotifier* businessMessages_ = nullptr;
    DraevoPartialNotifier* draevoPartial_ = nullptr;
    GroupModel* groups_ = nullptr;
    QStringList created_;
};

}  // namespace tessary::store
