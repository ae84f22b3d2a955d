#pragma once

#include "core/store/StoreModel.h"

#include <QStringList>
#include <QVariant>

#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace tessary::store {

// One object of an entity, held generically: a value per property (null = not set), the to-one targets and
// the to-many and backlink lists that travel with it in memory. Putting an object puts its in-memory graph:
// targets and list members that are new (id 0) are stored first, and their ids are written back.
// Values: texts QString, flags bool, integers, dates (milliseconds since 1970 UTC) and to-one ids qint64,
// text lists QStringList.
class StoreObject {
public:
    StoreObject() = default;
    explicit StoreObject(const EntityInfo* entity);

    bool isValid() const { return entity_ != nullptr; }
    const EntityInfo& entity() const { return *entity_; }
    const EntityInfo* entityInfo() const { return entity_; }

    qint64 id() const;
    void setId(qint64 id);

    QVariant value(const QString& property) const;
    void set(const QString& property, const QVariant& value);
    QVariant valueAt(int index) const { return values_[size_t(index)]; }
    void setAt(int index, const QVariant& value) { values_[size_t(index)] = value; }

    // Typed reads with the cache's defaults: "" for an absent text, false, 0, an empty list.
    QString text(const QString& property) const;
    bool flag(const QString& property) const;
    qint64 integer(const QString& property) const;
    std::optional<qint64> date(const QString& property) const;
    QStringList textList(const QString& property) const;

    // To-one target of a to-one property (named as stored, e.g. "auditId"); null when none is in memory.
    StoreObject* target(const QString& property);
    const StoreObject* target(const QString& property) const;
    void setTarget(const QString& property, StoreObject target);
    void clearTarget(const QString& property);
    const std::map<int, std::shared_ptr<StoreObject>>& targets() const { return targets_; }

    // A to-many relation or a backlink by name; null when the list is not in memory (it is then left as
    // stored on put).
    std::vector<StoreObject>* links(const QString& name);
    const std::vector<StoreObject>* links(const QString& name) const;
    void setLinks(const QString& name, std::vector<StoreObject> objects);
    const std::map<QString, std::vector<StoreObject>>& allLinks() const { return links_; }

private:
    int requireProperty(const QString& property) const;

    const EntityInfo* entity_ = nullptr;
    std::vector<QVariant> values_;
    std::map<int, std::shared_ptr<StoreObject>> targets_;
    std::map<QString, std::vector<StoreObject>> links_;
};

}  // namespace tessary::store
