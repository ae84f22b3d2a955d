#include "core/store/StoreModel.h"

namespace tessary::store {

namespace {

template <typename List>
int indexByName(const List& list, const QString& name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) {
            return int(i);
        }
    }
    return -1;
}

}  // namespace

int EntityInfo::propertyIndex(const QString& propertyName) const {
    return indexByName(properties, propertyName);
}

int EntityInfo::toManyIndex(const QString& relationName) const {
    return indexByName(toMany, relationName);
}

int EntityInfo::backlinkIndex(const QString& backlinkName) const {
    return indexByName(backlinks, backlinkName);
}

StoreModel::StoreModel(std::vector<EntityInfo> entities, int lastEntityId, int lastIndexId, int lastRelationId)
    : entities_(std::move(entities)),
      lastEntityId_(lastEntityId),
      lastIndexId_(lastIndexId),
      lastRelationId_(lastRelationId) {}

std::shared_ptr<const StoreModel> StoreModel::standard() {
    static const std::shared_ptr<const StoreModel> model = [] {
        std::vector<EntityInfo> entities;
        for (const EntityDecl& decl : catalogEntities()) {
            EntityInfo entity;
            entity.id = decl.id;
            entity.name = QString::fromLatin1(decl.name);
            entity.lastPropertyId = decl.lastPropertyId;
            for (const PropertyDecl& p : decl.properties) {
                entity.properties.push_back(
                    {p.id, QString::fromLatin1(p.name), p.kind, p.flags, p.indexId, QString::fromLatin1(p.target)});
            }
            for (const ToManyDecl& r : decl.toMany) {
                entity.toMany.push_back({r.relationId, QString::fromLatin1(r.name), QString::fromLatin1(r.target),
                                         r.holderProperty ? QString::fromLatin1(r.holderProperty) : QString()});
            }
            for (const BacklinkDecl& b : decl.backlinks) {
                entity.backlinks.push_back(
                    {QString::fromLatin1(b.name), QString::fromLatin1(b.source), QString::fromLatin1(b.property)});
            }
            entities.push_back(std::move(entity));
        }
        return std::make_shared<const StoreModel>(std::move(entities), kLastEntityId, kLastIndexId, kLastRelationId);
    }();
    return model;
}

const EntityInfo* StoreModel::entity(const QString& name) const {
    for (const EntityInfo& e : entities_) {
        if (e.name == name) {
            return &e;
        }
    }
    return nullptr;
}

const EntityInfo* StoreModel::entityById(int id) const {
    for (const EntityInfo& e : entities_) {
        if (e.id == id) {
            return &e;
        }
    }
    return nullptr;
}

}  // namespace tessary::store
