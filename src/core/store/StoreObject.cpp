#include "core/store/StoreObject.h"

#include "core/store/StoreError.h"

namespace tessary::store {

StoreObject::StoreObject(const EntityInfo* entity) : entity_(entity) {
    values_.resize(entity->properties.size());
    values_[0] = qint64(0);
}

qint64 StoreObject::id() const {
    return values_.empty() ? 0 : values_[0].toLongLong();
}

void StoreObject::setId(qint64 id) {
    values_[0] = id;
}

int StoreObject::requireProperty(const QString& property) const {
    const int index = entity_->propertyIndex(property);
    if (index < 0) {
        throw StoreError(StoreError::Kind::Other, QStringLiteral("%1 has no property %2").arg(entity_->name, property));
    }
    return index;
}

QVariant StoreObject::value(const QString& property) const {
    return values_[size_t(requireProperty(property))];
}

void StoreObject::set(const QString& property, const QVariant& value) {
    values_[size_t(requireProperty(property))] = value;
}

QString StoreObject::text(const QString& property) const {
    return value(property).toString();
}

bool StoreObject::flag(const QString& property) const {
    return value(property).toBool();
}

qint64 StoreObject::integer(const QString& property) const {
    return value(property).toLongLong();
}

std::optional<qint64> StoreObject::date(const QString& property) const {
    const QVariant v = value(property);
    if (v.isNull()) {
        return std::nullopt;
    }
    return v.toLongLong();
}

QStringList StoreObject::textList(const QString& property) const {
    return value(property).toStringList();
}

StoreObject* StoreObject::target(const QString& property) {
    auto it = targets_.find(requireProperty(property));
    return it == targets_.end() ? nullptr : it->second.get();
}

const StoreObject* StoreObject::target(const QString& property) const {
    auto it = targets_.find(requireProperty(property));
    return it == targets_.end() ? nullptr : it->second.get();
}

void StoreObject::setTarget(const QString& property, StoreObject target) {
    const int index = requireProperty(property);
    if (entity_->properties[size_t(index)].kind != PropertyKind::ToOne) {
        throw StoreError(StoreError::Kind::Other,
                         QStringLiteral("%1.%2 is not a to-one relation").arg(entity_->name, property));
    }
    values_[size_t(index)] = target.id();
    targets_[index] = std::make_shared<StoreObject>(std::move(target));
}

void StoreObject::clearTarget(const QString& property) {
    const int index = requireProperty(property);
    targets_.erase(index);
    values_[size_t(index)] = qint64(0);
}

std::vector<StoreObject>* StoreObject::links(const QString& name) {
    auto it = links_.find(name);
    return it == links_.end() ? nullptr : &it->second;
}

const std::vector<StoreObject>* StoreObject::links(const QString& name) const {
    auto it = links_.find(name);
    return it == links_.end() ? nullptr : &it->second;
}

void StoreObject::setLinks(const QString& name, std::vector<StoreObject> objects) {
    if (entity_->toManyIndex(name) < 0 && entity_->backlinkIndex(name) < 0) {
        throw StoreError(StoreError::Kind::Other, QStringLiteral("%1 has no relation %2").arg(entity_->name, name));
    }
    links_[name] = std::move(objects);
}

}  // namespace tessary::store
