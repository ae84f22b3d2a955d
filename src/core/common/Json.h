#pragma once

#include <nlohmann/json.hpp>

#include <optional>

namespace tessary {

// Insertion-ordered JSON: documents keep their key order, so "the first key that matches" is well defined
// and written documents come out in the order the record tables give.
using Json = nlohmann::ordered_json;

// The document the bytes hold, or nothing when they are not JSON; never throws.
template <typename Bytes>
std::optional<Json> tryParseJson(const Bytes& bytes) {
    Json json = Json::parse(bytes.begin(), bytes.end(), nullptr, false);
    if (json.is_discarded())
        return std::nullopt;
    return json;
}

}  // namespace tessary
