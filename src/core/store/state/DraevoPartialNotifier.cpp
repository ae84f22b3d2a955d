#include "core/store/state/DraevoPartialNotifier.h"

namespace tessary::store {

void DraevoPartialNotifier::setTree(std::optional<models::PartialConnectionModel> tree) {
    if (!tree && !state_) {
        return;
    }
    state_ = tree ? std::make_shared<const models::PartialConnectionModel>(std::move(*tree)) : nullptr;
    Q_EMIT changed();
}

const models::PartialConnectionModel* DraevoPartialNotifier::findPartialById(const models::PartialConnectionModel& tree,
                                                                             const QString& id) {
    if (tree.id == id) {
        return &tree;
    }
    for (std::size_t i = 0; i < tree.partialConnections.size(); ++i) {
        if (const models::PartialConnectionModel* child = tree.partialConnections.at(i)) {
            if (const models::PartialConnectionModel* found = findPartialById(*child, id)) {
                return found;
            }
        }
    }
    return nullptr;
}

const models::PartialConnectionModel* DraevoPartialNotifier::findPartialById(const QString& id) const {
    return state_ ? findPartialById(*state_, id) : nullptr;
}

}  // namespace tessary::store
