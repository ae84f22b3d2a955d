#pragma once

#include "core/record/EnumTable.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessary::models {

// The text form of an enumeration value: the type name, a point and the member name
// ("ConnectionType.Group"). A code the table does not hold gives the empty text.
QString enumText(const record::EnumTable& table, std::int64_t code);

template <class E>
QString enumText(E value) {
    return enumText(tessaryEnumTable(value), static_cast<std::int64_t>(value));
}

// The member name alone (the part after the point), or the empty text.
QString enumName(const record::EnumTable& table, std::int64_t code);

// The value whose text form (or bare member name) is `text`; nothing when the table has no such member.
std::optional<std::int64_t> enumFromText(const record::EnumTable& table, const QString& text);

}  // namespace tessary::models
