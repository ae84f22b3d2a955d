#include "core/common/NameFilter.h"
#include "core/common/NameOrder.h"

#include <gtest/gtest.h>

#include <QList>
#include <QStringList>

#include <algorithm>

namespace tessary {
namespace {

TEST(NameOrderTest, AccentedNamesSortAmongTheirBaseLetters) {
    QStringList names{"elf", "Bea", "Élan", "Adam", "eagle", "Ábel"};
    std::stable_sort(names.begin(), names.end(), NameOrder::foldedLess);
    EXPECT_EQ(names, (QStringList{"Ábel", "Adam", "Bea", "eagle", "Élan", "elf"}));
}

TEST(NameOrderTest, PlainOrderKeepsAccentsAfterTheLatinAlphabet) {
    EXPECT_TRUE(NameOrder::plainLess(QStringLiteral("Zulu"), QStringLiteral("élan")));
    EXPECT_TRUE(NameOrder::plainLess(QStringLiteral("alpha"), QStringLiteral("Beta")));
}

struct FilterCase {
    const char* mode;
    std::optional<QString> name;
    QString text;
    bool kept;
};
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.mode << " " << c.name.value_or(QStringLiteral("<none>")).toStdString() << " / " << c.text.toStdString();
}

class NameFilterTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NameFilterTest, Keeps) {
    EXPECT_EQ(NameFilter::keeps(GetParam().name, GetParam().text, QString::fromLatin1(GetParam().mode)),
              GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Modes, NameFilterTest,
                         ::testing::Values(FilterCase{"Contains", QStringLiteral(" Robot One "), "BOT", true},
                                           FilterCase{"Contains", std::nullopt, "", false},
                                           FilterCase{"Contains", QStringLiteral("Robot"), "", true},
                                           FilterCase{"StartsWith", QStringLiteral("Robot"), "rob", true},
                                           FilterCase{"StartsWith", QStringLiteral("Robot"), "bot", false},
                                           FilterCase{"DoesNotContains", QStringLiteral("Robot"), "x", true},
                                           FilterCase{"DoesNotContains", std::nullopt, "x", false},
                                           FilterCase{"EndsWith", QStringLiteral("Robot"), "BOT ", true},
                                           FilterCase{"Equals", QStringLiteral("Robot"), " robot", true},
                                           FilterCase{"Equals", QStringLiteral("Robots"), "robot", false},
                                           FilterCase{"NotEqual", std::nullopt, "robot", true},
                                           FilterCase{"NotEqual", QStringLiteral("Robot"), "robot", false},
                                           FilterCase{"Whatever", std::nullopt, "robot", true}));

TEST(NameFilterApplyTest, UnknownModeKeepsTheListAsItIs) {
    const QList<std::optional<QString>> names{QStringLiteral("b"), std::nullopt, QStringLiteral("a")};
    const auto nameOf = [](const std::optional<QString>& name) { return name; };
    EXPECT_EQ(NameFilter::apply(names, QStringLiteral("a"), QStringLiteral("Other"), nameOf), names);
    EXPECT_EQ(NameFilter::apply(names, QStringLiteral("a"), QStringLiteral("Contains"), nameOf),
              (QList<std::optional<QString>>{QStringLiteral("a")}));
}

}  // namespace
}  // namespace tessary
