#pragma once

#include <cstdint>
#include <span>

namespace tessary::store {

// Kinds of stored property. Dates are milliseconds since 1970-01-01 UTC; a to-one property holds the id of
// its target object (0 = none); a text list is kept as one JSON array text.
enum class PropertyKind : std::uint8_t { Id, Long, Bool, Text, Date, ToOne, TextList };

// Property flags. `Unique` replaces a stored object with an equal value on put; `Index` is the value index of a
// to-one property (objects holding 0 are left out); `Owned` marks a to-one target that belongs to the object
// and goes when the object is removed (targets that point back to a holder or a parent are not owned).
// `Secret` marks a member the cache adds itself (no record flags it) that must never be stored in clear.
enum class PropertyFlag : std::uint8_t { None = 0, Unique = 1, Index = 2, Owned = 4, Secret = 8 };

constexpr PropertyFlag operator|(PropertyFlag a, PropertyFlag b) {
    return PropertyFlag(std::uint8_t(a) | std::uint8_t(b));
}
constexpr bool hasFlag(PropertyFlag set, PropertyFlag flag) {
    return (std::uint8_t(set) & std::uint8_t(flag)) != 0;
}

struct PropertyDecl {
    int id;
    const char* name;
    PropertyKind kind;
    PropertyFlag flags;
    int indexId;         // 0 when the property has no index
    const char* target;  // entity name of a to-one target, else ""
};

// A to-many relation: links from the object to any number of target objects, kept in order. `holderProperty`
// names the members' to-one property that a put points back at the object that lists them (nullptr: none).
struct ToManyDecl {
    int relationId;
    const char* name;
    const char* target;
    const char* holderProperty;
};

// A backlink stores nothing: the objects of `source` whose to-one `property` holds this object's id. The
// objects it finds belong to the object (children of a tree node, its state records).
struct BacklinkDecl {
    const char* name;
    const char* source;
    const char* property;
};

struct EntityDecl {
    int id;
    const char* name;
    int lastPropertyId;
    std::span<const PropertyDecl> properties;
    std::span<const ToManyDecl> toMany;
    std::span<const BacklinkDecl> backlinks;
};

// The cached entities of every space store, in entity-id order, and the last ids given out so far.
std::span<const EntityDecl> catalogEntities();
constexpr int kLastEntityId = 45;
constexpr int kLastIndexId = 119;
constexpr int kLastRelationId = 11;

}  // namespace tessary::store
