#pragma once

#include "core/common/Json.h"

#include <string>
#include <string_view>

namespace tessary::record {

// The locale-independent lower-case form of a key (ASCII fast path, Unicode mapping otherwise).
std::string lowerKey(std::string_view key);

// The value under `key` in `object`: the exact key wins (even when its value is null); else the first key,
// in document order, equal to it ignoring letter case; else nullptr. For one-off lookups; the record
// reader indexes a whole object at once instead.
const Json* lookupKey(const Json& object, std::string_view key);

}  // namespace tessary::record
