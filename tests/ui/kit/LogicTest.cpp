#include "KitFixture.h"

#include "ui/kit/NumberFieldLogic.h"
#include "ui/kit/TextCase.h"

#include <gtest/gtest.h>

using namespace tessary::kit;
using tessary::kit::test::FakeScheduler;

namespace {

TEST(Debouncer, RunsOnlyTheLastActionOneDelayAfterTheLastCall) {
    FakeScheduler clock;
    Debouncer debouncer(500, &clock);
    QStringList ran;
    debouncer.run([&] { ran << QStringLiteral("a"); });
    clock.advance(200);
    debouncer.run([&] { ran << QStringLiteral("b"); });
    clock.advance(200);
    debouncer.run([&] { ran << QStringLiteral("c"); });
    clock.advance(499);
    EXPECT_TRUE(ran.isEmpty());
    clock.advance(1);
    EXPECT_EQ(ran, QStringList{QStringLiteral("c")});
    clock.advance(5000);
    EXPECT_EQ(ran.size(), 1);
}

TEST(Debouncer, CancelDropsThePendingActionAndStaysUsable) {
    FakeScheduler clock;
    Debouncer debouncer(250, &clock);
    int runs = 0;
    debouncer.run([&] { ++runs; });
    debouncer.cancel();
    clock.advance(1000);
    EXPECT_EQ(runs, 0);
    debouncer.dispose();  // nothing pending: no effect
    debouncer.run([&] { ++runs; });
    clock.advance(250);
    EXPECT_EQ(runs, 1);
}

TEST(Debouncer, DestructionCancels) {
    FakeScheduler clock;
    int runs = 0;
    {
        Debouncer debouncer(100, &clock);
        debouncer.run([&] { ++runs; });
    }
    clock.advance(1000);
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(clock.pending(), 0u);
}

struct ClampCase {
    const char* text;
    std::int64_t min;
    std::optional<std::int64_t> max;
    const char* expected;
};

class NumberClamp : public testing::TestWithParam<ClampCase> {};

TEST_P(NumberClamp, BringsTypedTextIntoTheBounds) {
    const ClampCase& c = GetParam();
    EXPECT_EQ(NumberFieldLogic::clampText(QString::fromLatin1(c.text), c.min, c.max), QString::fromLatin1(c.expected));
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberClamp,
                         testing::Values(ClampCase{"150", 0, 100, "100"}, ClampCase{"0", 1, 30, "1"},
                                         ClampCase{"", 1, 30, ""}, ClampCase{"42", 0, std::nullopt, "42"},
                                         ClampCase{"99999999999", -2147483648LL, 2147483647LL, "2147483647"},
                                         ClampCase{"99999999999999999999999", 0, 65535, "65535"}));

struct StepCase {
    const char* text;
    bool up;
    std::int64_t min;
    std::optional<std::int64_t> max;
    std::optional<const char*> expected;
};

class NumberStep : public testing::TestWithParam<StepCase> {};

TEST_P(NumberStep, MovesByOneInsideTheBounds) {
    const StepCase& c = GetParam();
    const auto result = c.up ? NumberFieldLogic::stepUp(QString::fromLatin1(c.text), c.max)
                             : NumberFieldLogic::stepDown(QString::fromLatin1(c.text), c.min);
    if (c.expected)
        EXPECT_EQ(result, std::optional<QString>(QString::fromLatin1(*c.expected)));
    else
        EXPECT_EQ(result, std::nullopt);
}

INSTANTIATE_TEST_SUITE_P(Cases, NumberStep,
                         testing::Values(StepCase{"", true, 0, std::nullopt, "1"}, StepCase{"", false, -1, 60, "-1"},
                                         StepCase{"", false, 0, 60, std::nullopt},
                                         StepCase{"30", true, 1, 30, std::nullopt},
                                         StepCase{"1", false, 1, 30, std::nullopt}, StepCase{"5", true, 1, 30, "6"}));

TEST(TextCase, CapitalizesWords) {
    EXPECT_EQ(capitalizeWords(QStringLiteral("add new source")), QStringLiteral("Add New Source"));
    EXPECT_EQ(capitalizeWords(QStringLiteral("a")), QStringLiteral("a"));
    EXPECT_EQ(capitalizeWords(QStringLiteral("vault")), QStringLiteral("Vault"));
    EXPECT_EQ(capitalizeWords(QStringLiteral("two  blanks")), QStringLiteral("Two Blanks"));
}

}  // namespace
