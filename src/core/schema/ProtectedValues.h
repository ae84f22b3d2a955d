#pragma once

#include "core/schema/Connection.h"
#include "core/schema/ProtectedPair.h"

#include <span>
#include <string_view>

namespace tessary::schema {

// The text that stands in a protected member for a value the server left out of the entry.
inline constexpr std::string_view kWithheldValue = "[#XX#]";

// Every sub-record of the entry document that holds protected pairs, with its pairs.
std::span<const ProtectedPairsOf> protectedPairs();

// Moves each protected value of a record into its plain twin and clears the protected member. Only a value that is
// present and is not the withheld mark moves; a pair whose protected member holds nothing is left as it is.
void moveProtectedToPlain(const record::RecordInfo& info, void* record, std::span<const ProtectedPair> pairs);
// The same for every sub-record of an entry document that has pairs.
void moveProtectedToPlain(Connection& connection);

}  // namespace tessary::schema
