#pragma once

#include <nlohmann/json.hpp>

namespace tessary {

// Insertion-ordered JSON: documents keep their key order, so "the first key that matches" is well defined
// and written documents come out in the order the record tables give.
using Json = nlohmann::ordered_json;

}  // namespace tessary
