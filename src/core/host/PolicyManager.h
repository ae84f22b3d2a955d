#pragma once

#include "core/host/Policies.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <variant>

namespace tessary {

class PolicySource;

// A policy's typed value: a flag for the boolean policies, a number for the integer ones.
using PolicyState = std::variant<bool, std::int64_t>;

// Reads the group policies once per window and answers every later question from that cache, so a policy
// changed by the administrator takes effect at the next start. The machine scope wins over the user scope.
// Administrative-template files are a Windows facility and are not written here.
class PolicyManager {
public:
    explicit PolicyManager(const PolicySource& source);

    // Reads all nine policies, in table order, into the cache.
    void loadAllPolicies();

    // The cached value, or nothing before loading.
    std::optional<PolicyState> isPolicyCached(Policies policy) const;
    // The cached value with nothing read as false / 0, for callers that only ask "is it on".
    bool cachedFlag(Policies policy) const;
    std::int64_t cachedNumber(Policies policy) const;

    // Reads the source now; the cache is not touched. A boolean policy is on for exactly "1" or "true"
    // (case-sensitive); an integer policy is the decimal value of its text, 0 when absent or unreadable.
    PolicyState isPolicyEnabled(Policies policy) const;
    // The raw value as text: the machine scope's when it has one, else the user scope's, else nothing.
    std::optional<QString> readPolicyValue(Policies policy) const;

private:
    const PolicySource& source_;
    std::array<std::optional<PolicyState>, kPolicyTable.size()> cache_{};
};

}  // namespace tessary
