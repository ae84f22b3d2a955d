#include "core/host/PolicyManager.h"
#include "core/platform/PolicySource.h"

#include <gtest/gtest.h>

#include <map>

using namespace tessary;

namespace {

// The policy scopes as plain data; the file-backed source has its own tests.
class FakePolicySource : public PolicySource {
public:
    std::map<QString, PolicyValue> machine;
    std::map<QString, PolicyValue> user;
    mutable int userReads = 0;

    std::optional<PolicyValue> fetch(bool isMachine, const QString& name) const override {
        if (!isMachine)
            ++userReads;
        const auto& scope = isMachine ? machine : user;
        const auto found = scope.find(name);
        return found == scope.end() ? std::nullopt : std::optional(found->second);
    }
};

TEST(PolicyManager, TypedValueRules) {
    struct Case {
        const char* name;
        Policies policy;
        std::optional<PolicyValue> machine;
        std::optional<PolicyValue> user;
        PolicyState expected;
    };
    const Case cases[] = {
        {"machine wins", Policies::forceLockOnIdle, PolicyValue::fromInteger(60), PolicyValue::fromInteger(120),
         std::int64_t{60}},
        {"user text true", Policies::disableAnalytics, std::nullopt, PolicyValue::fromText(QStringLiteral("true")),
         true},
        {"capital True is off", Policies::disableAnalytics, std::nullopt, PolicyValue::fromText(QStringLiteral("True")),
         false},
        {"one is on", Policies::disableOnboarding, PolicyValue::fromInteger(1), std::nullopt, true},
        {"two is off", Policies::disableOnboarding, PolicyValue::fromInteger(2), std::nullopt, false},
        {"non-numeric int", Policies::enableClipboardTimeLimit, PolicyValue::fromText(QStringLiteral("soon")),
         std::nullopt, std::int64_t{0}},
        {"int not clamped", Policies::enableClipboardTimeLimit, PolicyValue::fromText(QStringLiteral("900")),
         std::nullopt, std::int64_t{900}},
        {"binary reads as off", Policies::forceWindowsHello, PolicyValue::fromBinary(QByteArray("\1", 1)),
         PolicyValue::fromInteger(1), false},
        {"binary int reads 0", Policies::forceLockOnIdle, PolicyValue::fromBinary(QByteArray("\1", 1)), std::nullopt,
         std::int64_t{0}},
        {"absent bool", Policies::disableAutoUpdater, std::nullopt, std::nullopt, false},
        {"absent int", Policies::forceLockOnIdle, std::nullopt, std::nullopt, std::int64_t{0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FakePolicySource source;
        if (c.machine)
            source.machine.emplace(policyKey(c.policy), *c.machine);
        if (c.user)
            source.user.emplace(policyKey(c.policy), *c.user);
        PolicyManager manager(source);
        EXPECT_EQ(manager.isPolicyEnabled(c.policy), c.expected);
        if (c.machine) {
            EXPECT_EQ(source.userReads, 0);  // a machine value of any kind keeps the user scope unread
        }
    }
}

TEST(PolicyManager, CacheIsFilledOnceAndNotRefreshed) {
    FakePolicySource source;
    PolicyManager manager(source);
    EXPECT_FALSE(manager.isPolicyCached(Policies::disableAnalytics));
    EXPECT_FALSE(manager.cachedFlag(Policies::disableAnalytics));
    source.machine.emplace(QStringLiteral("disableAnalytics"), PolicyValue::fromText(QStringLiteral("1")));
    source.machine.emplace(QStringLiteral("forceLockOnIdle"), PolicyValue::fromInteger(30));
    manager.loadAllPolicies();
    EXPECT_EQ(manager.isPolicyCached(Policies::disableAnalytics), PolicyState(true));
    EXPECT_EQ(manager.cachedNumber(Policies::forceLockOnIdle), 30);
    EXPECT_EQ(manager.isPolicyCached(Policies::disableUpdateMenu), PolicyState(false));
    source.machine.clear();
    EXPECT_TRUE(manager.cachedFlag(Policies::disableAnalytics));
    EXPECT_EQ(manager.isPolicyEnabled(Policies::disableAnalytics), PolicyState(false));
}

TEST(PolicyManager, TableOrderAndKeys) {
    for (std::size_t i = 0; i < kPolicyTable.size(); ++i)
        EXPECT_EQ(static_cast<std::size_t>(kPolicyTable[i].policy), i);
    EXPECT_EQ(policyKey(Policies::enableForceUpdateEntryBeforeEdit),
              QStringLiteral("enableForceUpdateEntryBeforeEdit"));
    EXPECT_STREQ(policyMetadata(Policies::forceLockOnIdle).presentationId, "INPUT_DEC_FORCELOCKONIDLE");
}

}  // namespace
