#pragma once

#include "core/record/RecordInfo.h"

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>
#include <utility>

namespace tessary::record {

// The members the clean form keeps although they are empty, named by key. Every member of a record kind gets its
// mark once, on the first record of that kind pruned with the rule, so pruning asks nothing per member afterwards.
// Copies share the marks; a rule may be used from several threads at once.
class KeepRule {
public:
    using Predicate = std::function<bool(std::string_view key)>;

    KeepRule() = default;  // keeps nothing
    template <class F>
    requires std::predicate<const F&, std::string_view> KeepRule(F rule) : state_(make(Predicate(std::move(rule)))) {}

    explicit operator bool() const { return state_ != nullptr; }
    // Whether the rule keeps the member named `key` (for carried objects, which have no member table).
    bool operator()(std::string_view key) const;
    // One mark per member of `info`'s table, in table order (non-zero: kept); nullptr when the rule keeps nothing.
    const char* marks(const RecordInfo& info) const;

private:
    struct State;
    static std::shared_ptr<State> make(Predicate rule);
    std::shared_ptr<State> state_;
};

}  // namespace tessary::record
