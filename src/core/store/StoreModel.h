#pragma once

#include "core/store/EntityDecl.h"

#include <QString>

#include <memory>
#include <vector>

namespace tessary::store {

struct PropertyInfo {
    int id = 0;
    QString name;
    PropertyKind kind = PropertyKind::Long;
    PropertyFlag flags = PropertyFlag::None;
    int indexId = 0;
    QString target;
    bool is(PropertyFlag flag) const { return hasFlag(flags, flag); }
};

struct ToManyInfo {
    int relationId = 0;
    QString name;
    QString target;
    QString holderProperty;  // the members' to-one back to the holder, or empty
};

struct BacklinkInfo {
    QString name;
    QString source;
    QString property;
};

struct EntityInfo {
    int id = 0;
    QString name;
    int lastPropertyId = 0;
    std::vector<PropertyInfo> properties;  // the id property first
    std::vector<ToManyInfo> toMany;
    std::vector<BacklinkInfo> backlinks;

    int propertyIndex(const QString& name) const;  // -1 when unknown
    int toManyIndex(const QString& name) const;
    int backlinkIndex(const QString& name) const;
};

// The model a store is opened with: the entities and the last entity, index and relation ids. Built from the
// entity tables; tests build variants of it to exercise schema changes.
class StoreModel {
public:
    StoreModel() = default;
    StoreModel(std::vector<EntityInfo> entities, int lastEntityId, int lastIndexId, int lastRelationId);

    // The model of the space stores (built once, shared).
    static std::shared_ptr<const StoreModel> standard();

    const std::vector<EntityInfo>& entities() const { return entities_; }
    const EntityInfo* entity(const QString& name) const;
    const EntityInfo* entityById(int id) const;
    int lastEntityId() const { return lastEntityId_; }
    int lastIndexId() const { return lastIndexId_; }
    int lastRelationId() const { return lastRelationId_; }

private:
    std::vector<EntityInfo> entities_;
    int lastEntityId_ = 0;
    int lastIndexId_ = 0;
    int lastRelationId_ = 0;
};

}  // namespace tessary::store
