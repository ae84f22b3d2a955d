#include "core/i18n/Translate.h"
#include "core/state/context/TabsNotifier.h"

#include <gtest/gtest.h>

#include <QObject>
#include <QUuid>

#include <functional>
#include <ostream>

using namespace tessary;
using namespace tessary::state;

namespace {

QStringList ids(const TabsNotifier& tabs) {
    QStringList result;
    for (const SpaceTab& tab : tabs.state().spaceTabs)
        result << tab.id;
    return result;
}

SessionEditorState session(const QString& id) {
    return SessionEditorState{id, true, {}, std::nullopt};
}

// Opens "a", "b" and "c" behind the main tab; the last one opened is selected.
void openThree(TabsNotifier& tabs) {
    for (const QString& id : {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")})
        tabs.buildSpaceTab(nullptr, id, id, TabType::Session, session(id));
}

struct Case {
    const char* name;
    std::function<void(TabsNotifier&)> act;
    QStringList ids;
    int selectedIndex;
};

void PrintTo(const Case& testCase, std::ostream* out) {
    *out << testCase.name;
}

class TabsNotifierCases : public testing::TestWithParam<Case> {};

TEST_P(TabsNotifierCases, LeavesTheTabsInOrderWithTheSelection) {
    TabsNotifier tabs(QStringLiteral("space"));
    GetParam().act(tabs);
    EXPECT_EQ(ids(tabs), GetParam().ids);
    EXPECT_EQ(tabs.state().selectedIndex, GetParam().selectedIndex);
}

const QString main = TabsNotifier::mainTabId;

const Case cases[] = {
    Case{"Initial", [](TabsNotifier&) {}, {main}, 0},
    Case{"OpenWithoutSelectKeepsSelection",
         [](TabsNotifier& t) {
             t.openTab(SpaceTab{QStringLiteral("x"), TabType::Session, std::make_shared<SpaceTabData>(), 1, {}});
         },
         {main, QStringLiteral("x")},
         0},
    Case{"ReopeningAnOpenSessionSelectsItWhereItStands",
         [](TabsNotifier& t) {
             openThree(t);
             t.buildSpaceTab(nullptr, QStringLiteral("a"), QStringLiteral("again"), TabType::Session);
         },
         {main, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         1},
    Case{"ClosingTheThirdOfFourSelectsTheMainTab",
         [](TabsNotifier& t) {
             openThree(t);
             t.closeTab(2);
         },
         {main, QStringLiteral("a"), QStringLiteral("c")},
         0},
    Case{"CloseBeyondTheEndClosesNothing",
         [](TabsNotifier& t) {
             openThree(t);
             t.closeTab(4);
         },
         {main, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         3},
    Case{"CloseByIdWinsOverPosition",
         [](TabsNotifier& t) {
             openThree(t);
             t.closeTab(1, true, false, QStringLiteral("c"));
         },
         {main, QStringLiteral("a"), QStringLiteral("b")},
         0},
    Case{"ForceFindByIdWithAnUnknownIdClosesNothing",
         [](TabsNotifier& t) {
             openThree(t);
             t.closeTab(1, true, false, QStringLiteral("gone"));
         },
         {main, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         3},
    Case{"RefusedCloseBringsTheTabBackAtTheEndSelected",
         [](TabsNotifier& t) {
             openThree(t);
             t.closeTab(1);
             t.restoreTab(QStringLiteral("a"));
         },
         {main, QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("a")},
         3},
    Case{"RestoreOnceNotTwice",
         [](TabsNotifier& t) {
             openThree(t);
             t.closeTab(1);
             t.restoreTab(QStringLiteral("a"));
             t.closeTab(3, false, false);
             t.forgetRemovedTab(QStringLiteral("a"));
             t.restoreTab(QStringLiteral("a"));
         },
         {main, QStringLiteral("b"), QStringLiteral("c")},
         0},
    Case{"RestoreOfAnUnknownIdChangesNothing",
         [](TabsNotifier& t) {
             openThree(t);
             t.restoreTab(QStringLiteral("a"));
         },
         {main, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         3},
    Case{"TwoQuickClosesAreBothRestorable",
         [](TabsNotifier& t) {
             openThree(t);
             t.closeTab(1);
             t.closeTab(1);
             t.restoreTab(QStringLiteral("a"));
             t.restoreTab(QStringLiteral("b"));
         },
         {main, QStringLiteral("c"), QStringLiteral("a"), QStringLiteral("b")},
         3},
    Case{"ANewMainViewKeepsIdsOrderAndSelection",
         [](TabsNotifier& t) {
             openThree(t);
             t.onTabSelected(2);
             QObject view;
             t.updateMainTab(&view);
         },
         {main, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")},
         2},
};

std::string caseName(const testing::TestParamInfo<Case>& param) {
    return param.param.name;
}

INSTANTIATE_TEST_SUITE_P(Operations, TabsNotifierCases, testing::ValuesIn(cases), caseName);

TEST(TabsNotifierTest, MainTabIsTheLocalizedDataSourceAndNotClosable) {
    TabsNotifier tabs(QStringLiteral("space"));
    const SpaceTab& tab = tabs.state().spaceTabs.front();
    EXPECT_EQ(tab.type, TabType::VaultView);
    EXPECT_EQ(tab.index, 0);
    EXPECT_EQ(tab.tabData->title, translate(QStringLiteral("lblDataSource")));
    EXPECT_FALSE(tab.tabData->closable);
    EXPECT_EQ(tab.tabData->value, TabsNotifier::mainTabId);
    EXPECT_EQ(tabs.tabId(), TabsNotifier::mainTabId);
}

TEST(TabsNotifierTest, TabsWithoutIdGetTwoDistinctRandomIds) {
    TabsNotifier tabs(QStringLiteral("space"));
    const SpaceTab first = tabs.buildSpaceTab(nullptr, std::nullopt, QStringLiteral("one"), TabType::Session);
    const SpaceTab second = tabs.buildSpaceTab(nullptr, std::nullopt, QStringLiteral("two"), TabType::Session);
    EXPECT_NE(first.id, second.id);
    for (const SpaceTab& tab : {first, second})
        EXPECT_EQ(QUuid::fromString(tab.id).version(), QUuid::Random) << tab.id.toStdString();
    EXPECT_EQ(first.index, 1);
    EXPECT_EQ(second.index, 2);
    EXPECT_TRUE(first.tabData->closable);
    EXPECT_FALSE(first.tabData->value);
}

TEST(TabsNotifierTest, EditorStateIsKeptOnlyForItsOwnType) {
    TabsNotifier tabs(QStringLiteral("space"));
    EXPECT_TRUE(tabs.buildSpaceTab(nullptr, QStringLiteral("s"), {}, TabType::Session, session("s")).sessionEditor);
    EXPECT_FALSE(tabs.buildSpaceTab(nullptr, QStringLiteral("t"), {}, TabType::Attachment, session("t")).sessionEditor);
}

TEST(TabsNotifierTest, CloseFromTheTabButtonAsksButAProgramCloseDoesNot) {
    TabsNotifier tabs(QStringLiteral("space"));
    openThree(tabs);
    tabs.closeTab(1, false, true);
    ASSERT_TRUE(tabs.removedTab(QStringLiteral("a")));
    EXPECT_FALSE(tabs.removedTab(QStringLiteral("a"))->sessionEditor->forceClose);
    tabs.closeTab(0, true, false, QStringLiteral("b"));
    EXPECT_TRUE(tabs.removedTab(QStringLiteral("b"))->sessionEditor->forceClose);
    // The refused close comes back, and the view sets it back to closing without asking.
    tabs.restoreTab(QStringLiteral("a"));
    tabs.updateSessionEditorState(true, QStringLiteral("a"));
    EXPECT_TRUE(tabs.state().find(QStringLiteral("a"))->sessionEditor->forceClose);
}

TEST(TabsNotifierTest, EveryOperationReplacesTheSetOnceAndANewMainViewRedrawsEveryTab) {
    TabsNotifier tabs(QStringLiteral("space"));
    openThree(tabs);
    int changes = 0;
    QObject::connect(&tabs, &TabsNotifier::changed, [&] { ++changes; });
    const SpaceTabs before = tabs.state();
    QObject view;
    tabs.updateMainTab(&view);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(tabs.state().spaceTabs.front().tabData->content, &view);
    for (int i = 0; i < before.spaceTabs.size(); ++i) {
        EXPECT_NE(tabs.state().spaceTabs[i].tabData, before.spaceTabs[i].tabData);
        EXPECT_EQ(tabs.state().spaceTabs[i].tabData->title, before.spaceTabs[i].tabData->title);
    }
    EXPECT_FALSE(tabs.state() == before);
}

}  // namespace
