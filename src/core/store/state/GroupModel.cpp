#include "core/store/state/GroupModel.h"

#include "core/common/NameFilter.h"
#include "core/common/NameOrder.h"

#include <algorithm>

namespace tessary::store {

GroupModel::GroupModel(Fetch fetch, QObject* parent) : QObject(parent), fetch_(std::move(fetch)) {}

QFuture<QList<models::Group>> GroupModel::getAll(bool forceRefresh, bool isOffline) {
    if (isOffline || !forceRefresh || !fetch_) {
        return QtFuture::makeReadyFuture(groups_);
    }
    return fetch_().then(this, [this](const QList<models::Group>& fetched) {
        groups_ = filter(fetched, filterText_, filterMode_);
        sortByName(groups_);
        Q_EMIT changed();
        return groups_;
    });
}

QList<models::Group> GroupModel::filter(const QList<models::Group>& groups, const QString& text, const QString& mode) {
    return NameFilter::apply(groups, text, mode, [](const models::Group& group) { return group.name; });
}

void GroupModel::sortByName(QList<models::Group>& groups) {
    std::stable_sort(groups.begin(), groups.end(), [](const models::Group& a, const models::Group& b) {
        return NameOrder::foldedLess(a.name.value_or(QString()), b.name.value_or(QString()));
    });
}

}  // namespace tessary::store
