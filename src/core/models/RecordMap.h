#pragma once

#include "core/common/Json.h"
#include "core/record/Record.h"

#include <QString>

#include <optional>
#include <utility>
#include <vector>

namespace tessary::models {

// Typed access to a map member (an object of id to record, as `EntryPermissions::users` holds it).

// The record under `id`; nothing when the map has no such id or holds null there.
template <class T>
std::optional<T> mapItem(const Json& map, const QString& id) {
    if (!map.is_object())
        return std::nullopt;
    const auto found = map.find(id.toStdString());
    if (found == map.end() || !found->is_object())
        return std::nullopt;
    return T::fromJson(*found);
}

// Sets `id` to the written form of `value` (creating the map when absent), or to null without a value.
template <class T>
void setMapItem(Json& map, const QString& id, const std::optional<T>& value) {
    if (!map.is_object())
        map = Json::object();
    map[id.toStdString()] = value ? value->toJson() : Json(nullptr);
}

// Every id of the map, in document order, with its record (nothing where the map holds null).
template <class T>
std::vector<std::pair<QString, std::optional<T>>> mapItems(const Json& map) {
    std::vector<std::pair<QString, std::optional<T>>> items;
    if (!map.is_object())
        return items;
    for (const auto& [id, value] : map.items())
        items.emplace_back(QString::fromStdString(id),
                           value.is_object() ? std::optional<T>(T::fromJson(value)) : std::nullopt);
    return items;
}

}  // namespace tessary::models
