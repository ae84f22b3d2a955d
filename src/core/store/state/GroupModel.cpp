#include "core/store/state/GroupModel.h"

#include "core/store/ObjectBoxService.h"

#include <algorithm>

namespace tessary::store {

namespace {

// The filter modes: the test on a named group, and whether a group without a name stays.
struct FilterMode {
    const char* name;
    bool (*keeps)(const QString& name, const QString& text);
    bool namelessStays;
};
const FilterMode kFilterModes[] = {
    {"Contains", [](const QString& n, const QString& t) { return n.contains(t); }, false},
    {"StartsWith", [](const QString& n, const QString& t) { return n.startsWith(t); }, false},
    {"DoesNotContains", [](const QString& n, const QString& t) { return !n.contains(t); }, false},
    {"EndsWith", [](const QString& n, const QString& t) { return n.endsWith(t); }, false},
    {"Equals", [](const QString& n, const QString& t) { return n == t; }, false},
    {"NotEqual", [](const QString& n, const QString& t) { return n != t; }, true},
};

}  // namespace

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
    const auto found = std::find_if(std::begin(kFilterModes), std::end(kFilterModes),
                                    [&](const FilterMode& m) { return mode == QLatin1String(m.name); });
    if (found == std::end(kFilterModes)) {
        return groups;
    }
    const QString needle = text.toLower().trimmed();
    QList<models::Group> kept;
    for (const models::Group& group : groups) {
        const bool keep = group.name ? found->keeps(group.name->toLower().trimmed(), needle) : found->namelessStays;
        if (keep) {
            kept.append(group);
        }
    }
    return kept;
}

void GroupModel::sortByName(QList<models::Group>& groups) {
    std::stable_sort(groups.begin(), groups.end(), [](const models::Group& a, const models::Group& b) {
        return ObjectBoxService::foldForSearch(a.name.value_or(QString())) <
               ObjectBoxService::foldForSearch(b.name.value_or(QString()));
    });
}

}  // namespace tessary::store
