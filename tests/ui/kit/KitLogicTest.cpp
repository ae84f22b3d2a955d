#include "KitFixture.h"

#include "ui/kit/Avatar.h"
#include "ui/kit/DropdownLogic.h"
#include "ui/kit/FeatureViews.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/MarkdownText.h"
#include "ui/kit/PagerLogic.h"
#include "ui/kit/PasswordStrengthBar.h"
#include "ui/kit/SettingsLogic.h"
#include "ui/kit/SplitView.h"
#include "ui/kit/Theme.h"
#include "ui/kit/ThemeHelper.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::kit;

namespace {

struct AvatarCase {
    QString text;
    QRgb color;
};

class AvatarColors : public testing::TestWithParam<AvatarCase> {};

TEST_P(AvatarColors, SumOfCodePointsModuloEighteen) {
    EXPECT_EQ(ThemeHelper::avatarColor(GetParam().text).rgba(), GetParam().color) << GetParam().text.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Names, AvatarColors,
                         testing::Values(AvatarCase{QString(), 0xFF000000}, AvatarCase{QStringLiteral("A"), 0xFFE67E22},
                                         AvatarCase{QStringLiteral("abc"), 0xFF27AE60},
                                         AvatarCase{QStringLiteral("cba"), 0xFF27AE60},
                                         AvatarCase{QString::fromUtf8("\xC3\xA9"), 0xFF7F8C8D},
                                         AvatarCase{QString::fromUcs4(U"\U0001F600"), 0xFFF1C40F},
                                         AvatarCase{QStringLiteral("John Smith"), 0xFFE74C3C}));

struct InitialsCase {
    QString name;
    QString initials;
};

class Initials : public testing::TestWithParam<InitialsCase> {};

TEST_P(Initials, FirstTwoWordsSplitAtSingleSpaces) {
    EXPECT_EQ(avatarInitials(GetParam().name), GetParam().initials);
}

INSTANTIATE_TEST_SUITE_P(Names, Initials,
                         testing::Values(InitialsCase{QStringLiteral("john smith"), QStringLiteral("JS")},
                                         InitialsCase{QStringLiteral("Jean Paul Sartre"), QStringLiteral("JP")},
                                         InitialsCase{QStringLiteral("admin"), QStringLiteral("A")},
                                         InitialsCase{QStringLiteral(" John"), QStringLiteral("J")},
                                         InitialsCase{QStringLiteral("  John"), QString()},
                                         InitialsCase{QStringLiteral("John  Smith"), QStringLiteral("J")},
                                         InitialsCase{QString(), QString()}));

TEST(Avatar, GravatarPathHashesTheAddressUnchanged) {
    EXPECT_EQ(gravatarPath(QStringLiteral("someone@example.org")),
              QStringLiteral("/avatar/a70eaed09677478b42b11fc7a04f4c87?d=404"));
    EXPECT_NE(gravatarPath(QStringLiteral("Someone@example.org")), gravatarPath(QStringLiteral("someone@example.org")));
}

TEST(ThemeHelper, SmallHelpers) {
    EXPECT_EQ(ThemeHelper::treeFontSize(0), 12);
    EXPECT_EQ(ThemeHelper::treeFontSize(1), 14);
    EXPECT_EQ(ThemeHelper::treeFontSize(2), 16);
    EXPECT_TRUE(ThemeHelper::creditCardIcon(QStringLiteral("visa")).has_value());
    EXPECT_FALSE(ThemeHelper::creditCardIcon(QStringLiteral("Visa")).has_value());
    EXPECT_EQ(ThemeHelper::creditCardIcon(QStringLiteral("maestro")),
              ThemeHelper::creditCardIcon(QStringLiteral("mastercard")));
    EXPECT_EQ(ThemeHelper::shapeRadius(ThemeHelper::Shape::RoundTile), 8);
    const auto small = ThemeHelper::treeRowMetrics(0);
    const auto medium = ThemeHelper::treeRowMetrics(1);
    const auto large = ThemeHelper::treeRowMetrics(2);
    EXPECT_TRUE(small.dense);
    EXPECT_EQ(small.verticalDensity, -4);
    EXPECT_TRUE(medium.dense);
    EXPECT_EQ(medium.verticalDensity, -3);
    EXPECT_FALSE(large.dense);
    EXPECT_EQ(large.verticalDensity, -3);
    EXPECT_LT(small.rowHeight, medium.rowHeight);
    EXPECT_LT(medium.rowHeight, large.rowHeight);
    EXPECT_TRUE(Theme::navigation().isDark());
    EXPECT_EQ(ThemeHelper::shapeRadius(ThemeHelper::Shape::HalfRoundTile), 4);
}

TEST(Pager, StateChanges) {
    SimplePagerState s = PagerLogic::init(2, 95);
    EXPECT_EQ(s, (SimplePagerState{2, 10, 95}));
    EXPECT_EQ(PagerLogic::lastPage(s).currentPage, 10);
    EXPECT_EQ(PagerLogic::lastPage(PagerLogic::init(1, 100)).currentPage, 10);
    EXPECT_EQ(PagerLogic::lastPage(SimplePagerState{}).currentPage, 1);
    EXPECT_EQ(PagerLogic::nextPage(SimplePagerState{}).currentPage, 1);
    EXPECT_EQ(PagerLogic::previousPage(s).currentPage, 1);
    EXPECT_EQ(PagerLogic::firstPage(s).currentPage, 1);
}

struct ButtonsCase {
    std::optional<int> current;
    int pages;
    bool hasPrevious;
    bool hasNext;
    PagerButtons expected;
};

class PagerButtonsTable : public testing::TestWithParam<ButtonsCase> {};

TEST_P(PagerButtonsTable, ActiveButtons) {
    const ButtonsCase& c = GetParam();
    EXPECT_EQ(PagerLogic::buttons(SimplePagerState{c.current, 10, 50}, c.pages, c.hasPrevious, c.hasNext), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, PagerButtonsTable,
                         testing::Values(ButtonsCase{1, 5, true, true, {false, false, true, true}},
                                         ButtonsCase{5, 5, true, true, {true, true, false, false}},
                                         ButtonsCase{3, 5, true, false, {true, true, false, false}},
                                         ButtonsCase{0, 0, true, true, {false, false, false, false}},
                                         ButtonsCase{std::nullopt, 5, true, true, {false, false, true, false}}));

TEST(Pager, Texts) {
    EXPECT_EQ(PagerLogic::simplePageText(SimplePagerState{3, 10, 50}, 5), QStringLiteral("3 / 5"));
    EXPECT_EQ(PagerLogic::simplePageText(SimplePagerState{0, 10, 0}, 0), QStringLiteral("1"));
    EXPECT_EQ(PagerLogic::tablePageText(0, 20, 45), QStringLiteral("1 / 3"));
    EXPECT_EQ(PagerLogic::tablePageText(20, 20, 45), QStringLiteral("2 / 3"));
    EXPECT_EQ(PagerLogic::tablePageText(40, 20, 45), QStringLiteral("3 / 3"));
    EXPECT_EQ(PagerLogic::tablePageText(0, 20, 0), QString());
}

struct SnippetCase {
    QString text;
    int selectionStart;
    const char* snippet;
    SnippetResult expected;
};

class Snippets : public testing::TestWithParam<SnippetCase> {};

TEST_P(Snippets, InsertAndPlaceTheCursor) {
    const SnippetCase& c = GetParam();
    for (const MarkdownSnippet& snippet : markdownSnippets) {
        if (QLatin1String(snippet.name) == QLatin1String(c.snippet)) {
            EXPECT_EQ(MarkdownText::insert(c.text, c.selectionStart, snippet), c.expected);
            return;
        }
    }
    FAIL() << "no snippet " << c.snippet;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, Snippets,
    testing::Values(SnippetCase{QStringLiteral("abc"), -1, "bold", {QStringLiteral("abc****"), 5}},
                    SnippetCase{QStringLiteral("abc"), -1, "listItem", {QStringLiteral("abc- "), 3}},
                    SnippetCase{QStringLiteral("abc"), 1, "listItem", {QStringLiteral("a- bc"), 3}},
                    SnippetCase{QStringLiteral("abc"), 1, "bold", {QStringLiteral("a****bc"), 3}},
                    SnippetCase{QStringLiteral("x"), 1, "codeBlock", {QStringLiteral("x\n```javascript\n\n```"), 16}},
                    SnippetCase{QString(), -1, "codeBlock", {QStringLiteral("```javascript\n\n```"), 3}},
                    SnippetCase{QStringLiteral("ab"), 2, "link", {QStringLiteral("ab[](https://)"), 3}}));

TEST(MarkdownText, HeadingsAndImages) {
    EXPECT_EQ(MarkdownText::headingPrefix(2), QStringLiteral("## "));
    EXPECT_EQ(MarkdownText::headingPrefix(6), QStringLiteral("###### "));
    EXPECT_EQ(MarkdownText::withImage(QStringLiteral("t"), QStringLiteral("map"), QStringLiteral("42")),
              QStringLiteral("t![map](image:42)"));
    EXPECT_EQ(MarkdownText::withImage(QStringLiteral("t"), QString(), QStringLiteral("42")), QStringLiteral("t"));
}

struct StrikeCase {
    QString input;
    QString expected;
};

class StrikeRewriting : public testing::TestWithParam<StrikeCase> {};

TEST_P(StrikeRewriting, PlainTildesForTheRenderer) {
    EXPECT_EQ(MarkdownText::rewriteStrike(GetParam().input), GetParam().expected) << GetParam().input.toStdString();
}

const QString m = QString(MarkdownText::htmlStrikeMarker());

INSTANTIATE_TEST_SUITE_P(
    Cases, StrikeRewriting,
    testing::Values(
        StrikeCase{QStringLiteral("a ~~ gone ~~ b"), QStringLiteral("a ~~gone~~ b")},
        StrikeCase{QStringLiteral("~~~x~~"), QStringLiteral("~~~x~~")},
        StrikeCase{QStringLiteral("<del>old</del>"), QStringLiteral("~~") + m + QStringLiteral("old~~")},
        StrikeCase{QStringLiteral("<S class=\"x\">old</S>"), QStringLiteral("~~") + m + QStringLiteral("old~~")},
        StrikeCase{QStringLiteral("<strike>a\nb</strike>"), QStringLiteral("~~") + m + QStringLiteral("a\nb~~")},
        StrikeCase{QStringLiteral("<s>mixed</del>"), QStringLiteral("~~") + m + QStringLiteral("mixed~~")},
        StrikeCase{QStringLiteral("<span>keep</span>"), QStringLiteral("<span>keep</span>")}));

TEST(MarkdownText, CandidateKeys) {
    EXPECT_EQ(MarkdownText::candidateKeys(QStringLiteral("image:my%20map.png")),
              (QStringList{QStringLiteral("my%20map.png"), QStringLiteral("my map.png")}));
    EXPECT_EQ(MarkdownText::candidateKeys(QStringLiteral("image: docs/a.png ")),
              (QStringList{QStringLiteral("docs/a.png"), QStringLiteral("a.png")}));
    EXPECT_EQ(MarkdownText::candidateKeys(QStringLiteral("image:")), QStringList());
}

TEST(MarkdownText, OnlyWebAndMailLinksAreSafe) {
    EXPECT_TRUE(MarkdownText::isSafeLink(QUrl(QStringLiteral("https://example.org"))));
    EXPECT_TRUE(MarkdownText::isSafeLink(QUrl(QStringLiteral("HTTP://example.org"))));
    EXPECT_TRUE(MarkdownText::isSafeLink(QUrl(QStringLiteral("mailto:a@b.c"))));
    EXPECT_FALSE(MarkdownText::isSafeLink(QUrl(QStringLiteral("file:///etc/passwd"))));
    EXPECT_FALSE(MarkdownText::isSafeLink(QUrl(QStringLiteral("javascript:alert(1)"))));
    EXPECT_FALSE(MarkdownText::isSafeLink(QUrl(QStringLiteral("ostrel://Open?DataSource=1"))));
}

struct SplitCase {
    double width;
    double available;
    double min;
    double ratio;
    double expected;
};

class SplitClamp : public testing::TestWithParam<SplitCase> {};

TEST_P(SplitClamp, KeepsTheLeftPaneInItsBounds) {
    const SplitCase& c = GetParam();
    EXPECT_DOUBLE_EQ(SplitLogic::clamp(c.width, c.available, c.min, c.ratio), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitClamp,
                         testing::Values(SplitCase{100, 2000, 300, 0.3, 300}, SplitCase{900, 2000, 300, 0.3, 600},
                                         SplitCase{400, 2000, 300, 0.3, 400}, SplitCase{400, 800, 300, 0.3, 240},
                                         SplitCase{350, 1000, 575, 0.65, 575}, SplitCase{350, 800, 575, 0.65, 520}));

TEST(SplitLogic, DragsStayInBoundsAndNarrowWindowsAreFixed) {
    EXPECT_DOUBLE_EQ(SplitLogic::drag(400, 50, 2000, 300, 0.3), 450);
    EXPECT_DOUBLE_EQ(SplitLogic::drag(580, 50, 2000, 300, 0.3), 600);
    EXPECT_DOUBLE_EQ(SplitLogic::drag(300, -50, 2000, 300, 0.3), 300);
    EXPECT_DOUBLE_EQ(SplitLogic::drag(240, 80, 800, 300, 0.3), 240);
}

QList<DropdownEntry> abc() {
    return {{QStringLiteral("A"), QStringLiteral("Alpha")},
            {QStringLiteral("B"), QStringLiteral("Beta")},
            {QStringLiteral("C"), QStringLiteral("Gamma")}};
}

TEST(DropdownLogic, MultiSelectRules) {
    const auto entries = abc();
    const QString all = allItemsValue;
    const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};
    const QStringList everything{all, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
    EXPECT_EQ(DropdownLogic::toggle(ab, entries, QStringLiteral("C")), everything);
    EXPECT_EQ(DropdownLogic::toggle(everything, entries, QStringLiteral("B")),
              (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(DropdownLogic::toggle(ab, entries, QStringLiteral("A")), QStringList{QStringLiteral("B")});
    EXPECT_EQ(DropdownLogic::selectAll(entries, true), everything);
    EXPECT_EQ(DropdownLogic::selectAll(entries, false), QStringList());
    EXPECT_EQ(DropdownLogic::removeChip(everything, QStringLiteral("B")),
              (QStringList{QStringLiteral("A"), QStringLiteral("C")}));
    EXPECT_EQ(DropdownLogic::removeChip(everything, all), QStringList());
    EXPECT_TRUE(DropdownLogic::isChecked({all}, QStringLiteral("Z")));
}

TEST(DropdownLogic, FilterAndSearchField) {
    const auto entries = abc();
    EXPECT_EQ(DropdownLogic::filter(entries, QStringLiteral("AMM")).size(), 1);
    EXPECT_EQ(DropdownLogic::filter(entries, QStringLiteral("a")).size(), 3);
    EXPECT_EQ(DropdownLogic::filter(entries, QStringLiteral("zzz")).size(), 0);
    EXPECT_EQ(DropdownLogic::filter(entries, QString()).size(), 3);
    EXPECT_FALSE(DropdownLogic::showSearch(true, 1));
    EXPECT_TRUE(DropdownLogic::showSearch(true, 2));
    EXPECT_FALSE(DropdownLogic::showSearch(false, 5));
    EXPECT_EQ(DropdownLogic::displayLabel({dropdownTitleValue, QStringLiteral("Section")}), QStringLiteral("SECTION"));
}

TEST(SettingsLogic, VaultExclusionsPerSpace) {
    Json options = Json::object();
    ASSERT_TRUE(SettingsLogic::toggleVaultExclusion(options, QStringLiteral("s1"), QStringLiteral("v1")));
    EXPECT_EQ(options["disabledVaultsId"], Json::parse(R"([{"s1": ["v1"]}])"));
    EXPECT_FALSE(SettingsLogic::isVaultOffered(options, QStringLiteral("s1"), QStringLiteral("v1")));
    SettingsLogic::toggleVaultExclusion(options, QStringLiteral("s2"), QStringLiteral("v9"));
    SettingsLogic::toggleVaultExclusion(options, QStringLiteral("s1"), QStringLiteral("v1"));
    EXPECT_EQ(options["disabledVaultsId"], Json::parse(R"([{"s1": []}, {"s2": ["v9"]}])"));
    EXPECT_TRUE(SettingsLogic::isVaultOffered(options, QStringLiteral("s1"), QStringLiteral("v1")));
    Json unloaded;
    EXPECT_FALSE(SettingsLogic::toggleVaultExclusion(unloaded, QStringLiteral("s1"), QStringLiteral("v1")));
    EXPECT_TRUE(unloaded.is_null());
}

TEST(SettingsLogic, StartUpValues) {
    for (const auto& [required, shown] :
         std::vector<std::pair<int, int>>{{90, 30}, {300, 300}, {600, 30}, {0, 30}, {60, 60}})
        EXPECT_EQ(SettingsLogic::forcedLockDelaySeconds(required), shown) << required;
    EXPECT_EQ(SettingsLogic::emergencyKitVersion(std::nullopt), 0);
    EXPECT_EQ(SettingsLogic::notificationPreferencesUrl(QStringLiteral("https://srv")),
              QStringLiteral("https://srv/notification-preferences"));
}

TEST(PasswordStrength, SegmentsColoursAndLabels) {
    using Q = PasswordQuality;
    EXPECT_EQ(PasswordStrength::litSegments(Q::PopularPassword),
              (std::array<bool, 5>{true, false, false, false, false}));
    EXPECT_EQ(PasswordStrength::color(Q::Forbidden).rgba(), 0xFFEEEEEEu);
    EXPECT_EQ(PasswordStrength::litSegments(Q::Weak), (std::array<bool, 5>{true, true, false, false, false}));
    EXPECT_EQ(PasswordStrength::litSegments(Q::Good), (std::array<bool, 5>{true, true, true, false, false}));
    EXPECT_EQ(PasswordStrength::litSegments(Q::Strong), (std::array<bool, 5>{true, true, true, true, false}));
    EXPECT_EQ(PasswordStrength::litSegments(Q::Perfect), (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(PasswordStrength::color(Q::VeryStrong), PasswordStrength::color(Q::Perfect));
    EXPECT_EQ(PasswordStrength::color(Q::VeryWeak).rgba(), 0xFFFF0000u);
    EXPECT_TRUE(PasswordStrength::labelKey(Q::NoRating).isEmpty());
}

TEST(Feedback, OfflineTextAndLoadingLogo) {
    EXPECT_EQ(offlineBannerKey(true, false), QStringLiteral("lblOfflineModeEnabled"));
    EXPECT_EQ(offlineBannerKey(false, true), QStringLiteral("CurrentDataSourceIsUnreachable"));
    EXPECT_EQ(offlineBannerKey(true, true), QStringLiteral("NoInternetDetected"));
    EXPECT_EQ(offlineBannerKey(false, false), QStringLiteral("NoInternetDetected"));
    EXPECT_EQ(loadingLogoFile(LoadingProduct::KestrinBusiness, false, false, false),
              QStringLiteral("svg/logo_business_2025_light.svg"));
    EXPECT_EQ(loadingLogoFile(LoadingProduct::KestrinBusiness, false, false, true),
              QStringLiteral("svg/logo_business_2025_dark.svg"));
    EXPECT_EQ(loadingLogoFile(LoadingProduct::KestrinBusiness, true, true, false),
              QStringLiteral("svg/logo_personal_2025_light.svg"));
    EXPECT_EQ(loadingLogoFile(LoadingProduct::Draevo, false, false, false),
              QStringLiteral("svg/logo_server_2025_light.svg"));
}

TEST(FeatureViews, MembersSortByLowerCasedName) {
    EXPECT_EQ(sortedMemberNames({QStringLiteral("bob"), QStringLiteral("Alice"), QStringLiteral("carol")}),
              (QStringList{QStringLiteral("Alice"), QStringLiteral("bob"), QStringLiteral("carol")}));
}

}  // namespace
