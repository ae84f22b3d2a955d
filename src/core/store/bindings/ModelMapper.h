#pragma once

#include "core/common/Json.h"
#include "core/store/StoreObject.h"

#include <QByteArray>

#include <optional>

namespace tessary::store {

// Maps the written form of a service record (its JSON document) to a new, unsaved graph of stored objects and
// back, by property name, for every entity: one mapper instead of a hand-written `from`/`fromOB` per record.
//  - a property takes the document key of the same name (the entity's natural key takes "id");
//  - a to-one property "xId" holds the record under key "x";
//  - a to-many relation holds the array under its name, or, for a map of role records keyed by user or group
//    key, one assignment per map entry ("key" and its role);
//  - absent texts become "", absent flags false, absent numbers 0; dates are milliseconds since 1970 UTC and
//    come back in local wall-clock form; members the cache does not keep are dropped;
//  - a member the entity's record (the record named as the entity without "OB") marks secret is never stored
//    in clear: a text is sealed with `sealKey`, the space's cache key, and anything else, or any secret without
//    a key, is left out. Reading unseals with the same key; without it a secret reads as absent.
StoreObject objectFromJson(const StoreModel& model, const QString& entity, const Json& document,
                           const std::optional<QByteArray>& sealKey = std::nullopt);
Json jsonFromObject(const StoreObject& object, const std::optional<QByteArray>& sealKey = std::nullopt);

// Whether the property holds a member its entity's record marks secret.
bool isSecretProperty(const EntityInfo& entity, const PropertyInfo& property);

// The document key of a property ("id" for the entity's natural key, "x" for a to-one "xId").
QString documentKey(const EntityInfo& entity, const PropertyInfo& property);

// Dates between the record form and the stored milliseconds.
std::optional<qint64> millisFromText(const Json& value);
Json textFromMillis(std::optional<qint64> millis);

}  // namespace tessary::store
