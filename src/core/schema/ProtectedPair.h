#pragma once

#include <span>
#include <string_view>

namespace tessary::schema {

// A secret held twice in one record: the member holding it in plain form and the member holding its protected
// form, by key.
struct ProtectedPair {
    std::string_view plainKey;
    std::string_view protectedKey;
};

// The protected pairs of one sub-record of the entry document, named by its key there.
struct ProtectedPairsOf {
    std::string_view subRecordKey;
    std::span<const ProtectedPair> pairs;
};

}  // namespace tessary::schema
