#include "core/store/state/StoreProviders.h"

namespace tessary::store {

StoreProviders::StoreProviders(GroupModel::Fetch fetchGroups, QObject* parent)
    : QObject(parent), fetchGroups_(std::move(fetchGroups)) {}

template <typename T, typename... Args>
T& StoreProviders::lazy(T*& slot, const char* name, Args&&... args) {
    if (!slot) {
        slot = new T(std::forward<Args>(args)..., this);
        slot->setObjectName(QLatin1String(name));
        created_ << slot->objectName();
    }
    return *slot;
}

EntryCacheNotifier& StoreProviders::entryCacheNotifier() {
    return lazy(entryCache_, "entryCacheNotifierProvider");
}

BusinessMessagesNotifier& StoreProviders::businessMessagesNotifier() {
    return lazy(businessMessages_, "businessMessagesNotifierProvider");
}

DraevoPartialNotifier& StoreProviders::draevoPartialNotifier() {
    return lazy(draevoPartial_, "draevoPartialNotifierProvider");
}

GroupModel& StoreProviders::groupModel() {
    return lazy(groups_, "groupModelProvider", fetchGroups_);
}

QStringList StoreProviders::createdProviders() const {
    return created_;
}

}  // namespace tessary::store
