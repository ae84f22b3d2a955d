#pragma once

#include "core/models/draevo/PartialConnectionModel.h"

#include <QObject>

#include <memory>

namespace tessary::store {

// The tree of the current Draevo vault (its root node), or nothing before a vault is shown. Each change
// publishes a new shared state, so a reader holding the earlier tree keeps it whole.
class DraevoPartialNotifier : public QObject {
    Q_OBJECT

public:
    explicit DraevoPartialNotifier(QObject* parent = nullptr) : QObject(parent) {}

    std::shared_ptr<const models::PartialConnectionModel> state() const { return state_; }
    void setTree(std::optional<models::PartialConnectionModel> tree);
    void clear() { setTree(std::nullopt); }

    // The first node with that id, depth first (the node itself, then its children in order); null when none.
    static const models::PartialConnectionModel* findPartialById(const models::PartialConnectionModel& tree,
                                                                 const QString& id);
    const models::PartialConnectionModel* findPartialById(const QString& id) const;

Q_SIGNALS:
    void changed();

private:
    std::shared_ptr<const models::PartialConnectionModel> state_;
};

}  // namespace tessary::store
