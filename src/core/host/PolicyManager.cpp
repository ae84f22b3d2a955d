#include "core/host/PolicyManager.h"

#include "core/platform/PolicySource.h"

namespace tessary {

PolicyManager::PolicyManager(const PolicySource& source) : source_(source) {}

void PolicyManager::loadAllPolicies() {
    for (const auto& metadata : kPolicyTable)
        cache_[static_cast<std::size_t>(metadata.policy)] = isPolicyEnabled(metadata.policy);
}

std::optional<PolicyState> PolicyManager::isPolicyCached(Policies policy) const {
    return cache_[static_cast<std::size_t>(policy)];
}

bool PolicyManager::cachedFlag(Policies policy) const {
    const auto value = isPolicyCached(policy);
    if (!value)
        return false;
    if (const bool* flag = std::get_if<bool>(&*value))
        return *flag;
    return std::get<std::int64_t>(*value) > 0;
}

std::int64_t PolicyManager::cachedNumber(Policies policy) const {
    const auto value = isPolicyCached(policy);
    if (!value)
        return 0;
    if (const std::int64_t* number = std::get_if<std::int64_t>(&*value))
        return *number;
    return std::get<bool>(*value) ? 1 : 0;
}

PolicyState PolicyManager::isPolicyEnabled(Policies policy) const {
    const auto text = readPolicyValue(policy);
    if (policyMetadata(policy).type == PolicyType::Bool)
        return text && (*text == QLatin1String("1") || *text == QLatin1String("true"));
    bool ok = false;
    const std::int64_t number = text.value_or(QStringLiteral("0")).toLongLong(&ok, 10);
    return ok ? number : std::int64_t{0};
}

std::optional<QString> PolicyManager::readPolicyValue(Policies policy) const {
    const QString key = policyKey(policy);
    if (const auto machine = source_.fetch(true, key))
        return machine->toText();
    if (const auto user = source_.fetch(false, key))
        return user->toText();
    return std::nullopt;
}

}  // namespace tessary
