#include "ui/desktop/space/DesktopTabbedView.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QStackedWidget>
#include <QTabBar>

using namespace tessary;
using namespace tessary::state;

namespace {

// A session tab whose close check answers what the test holds, and records that it was asked.
struct ScriptedSession {
    bool answer = false;
    std::optional<bool> askedWithForceClose;

    SessionEditorState state(const QString& id) {
        SessionEditorState editor{id, true, {}, std::nullopt};
        editor.onClose = [this](bool forceClose, const QString&, SessionEditorState::Answer reply) {
            askedWithForceClose = forceClose;
            reply(answer);
        };
        return editor;
    }
};

struct TabbedFixture : testing::Test {
    TabsNotifier tabs{QStringLiteral("space")};
    // The pages become children of the view's stack, which deletes them.
    QLabel* mainPage = new QLabel(QStringLiteral("main"));
    QLabel* sessionPage = new QLabel(QStringLiteral("session"));
    ScriptedSession session;
    DesktopTabbedView view{tabs, new QStackedWidget()};

    void SetUp() override {
        tabs.updateMainTab(mainPage);
        tabs.buildSpaceTab(sessionPage, QStringLiteral("s"), QStringLiteral("Session"), TabType::Session,
                           session.state(QStringLiteral("s")));
    }
};

TEST_F(TabbedFixture, DrawsTheSetAndReportsThePicks) {
    ASSERT_EQ(view.tabBar()->count(), 2);
    EXPECT_EQ(view.tabBar()->tabText(1), QStringLiteral("Session"));
    EXPECT_EQ(view.tabBar()->currentIndex(), 1);
    EXPECT_EQ(view.pages()->currentWidget(), sessionPage);
    // The main tab has no close button; the session tab has one.
    EXPECT_EQ(view.tabBar()->tabButton(0, QTabBar::RightSide), nullptr);
    EXPECT_NE(view.tabBar()->tabButton(1, QTabBar::RightSide), nullptr);

    view.tabBar()->setCurrentIndex(0);
    EXPECT_EQ(tabs.state().selectedIndex, 0);
    EXPECT_EQ(view.pages()->currentWidget(), mainPage);
}

TEST_F(TabbedFixture, CloseClickAsksAndARefusalBringsTheTabBackClosingWithoutAskingLater) {
    session.answer = false;
    Q_EMIT view.tabBar()->tabCloseRequested(1);
    EXPECT_EQ(session.askedWithForceClose, false);
    ASSERT_EQ(view.tabBar()->count(), 2);
    EXPECT_EQ(view.tabBar()->currentIndex(), 1);
    EXPECT_TRUE(tabs.state().find(QStringLiteral("s"))->sessionEditor->forceClose);

    session.answer = true;
    tabs.closeTab(0, true, false, QStringLiteral("s"));
    EXPECT_EQ(session.askedWithForceClose, true);
    EXPECT_EQ(view.tabBar()->count(), 1);
    EXPECT_EQ(tabs.removedTab(QStringLiteral("s")), nullptr);
}

TEST_F(TabbedFixture, AViewReplacingAnotherOfTheSameSpaceKeepsItsOwnMainPage) {
    auto* pages = new QStackedWidget();
    auto* newMainPage = new QLabel(QStringLiteral("new main"), pages);
    pages->addWidget(newMainPage);
    tabs.updateMainTab(newMainPage);
    DesktopTabbedView replacing(tabs, pages);
    tabs.onTabSelected(0);
    EXPECT_EQ(newMainPage->parentWidget(), pages);
    EXPECT_EQ(replacing.pages()->currentWidget(), newMainPage);
    EXPECT_EQ(view.tabBar()->count(), 2);
}

}  // namespace
