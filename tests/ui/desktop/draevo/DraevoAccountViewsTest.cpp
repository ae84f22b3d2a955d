#include "core/host/AppDatabase.h"
#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "support/Await.h"
#include "support/EnglishTexts.h"
#include "support/Screenshots.h"
#include "support/draevo/DraevoWorld.h"
#include "ui/desktop/draevo/DesktopDraevoAccountRow.h"
#include "ui/desktop/draevo/DesktopDraevoAccountView.h"
#include "ui/desktop/draevo/DesktopDraevoChooseAnAccountView.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Theme.h"

#include <gtest/gtest.h>

#include <QPushButton>

namespace tessary::test {
namespace {

using state::DraevoAccounts;

// The stand-in server with two accounts of the same server registered (ada current, grace), English texts.
struct ViewsFixture : testing::Test {
    test::EnglishTexts english;  // first, so the texts outlive every widget of the fixture
    void SetUp() override {
        world.signIn();
        DraevoApplication ada = world.space;
        ada.display = QStringLiteral("Ada Lovelace");
        ada.fullName = QStringLiteral("Ada Lovelace");
        ada.email = QStringLiteral("ada@example.test");
        world.host->registry->updateDraevoApplication(ada);
        world.space = ada;
        DraevoApplication grace;
        grace.id = QStringLiteral("draevo-2");
        grace.serverUrl = world.standIn.address();
        grace.userID = QStringLiteral("user-grace");
        grace.display = QStringLiteral("Grace Hopper");
        world.host->registry->createDraevoApplication(grace);
    }

    std::unique_ptr<DraevoAccounts> accounts(DraevoAccounts::Mode mode) {
        return std::make_unique<DraevoAccounts>(
            DraevoAccounts::Dependencies{mode, *world.environment, *world.service, *world.tokens, nullptr, nullptr,
                                         nullptr, QStringLiteral("2026.1"), 20},
            DraevoAccounts::Hooks{});
    }
    DesktopDraevoAccountList::Options options() {
        return {false, [this] { return world.offline; }};
    }

    DraevoWorld world;
};

// Offline or online: which buttons and rows each view shows.
struct PresenceCase {
    const char* name;
    bool chooser;
    bool offline;
    bool addRow;
    bool buttons;
};

class AccountViewPresence : public ViewsFixture, public testing::WithParamInterface<PresenceCase> {};

TEST_P(AccountViewPresence, ShowsWhatTheStateAllows) {
    const PresenceCase& c = GetParam();
    world.offline = c.offline;
    std::unique_ptr<QWidget> view;
    DesktopDraevoAccountList* list = nullptr;
    if (c.chooser) {
        auto* chooser =
            new DesktopDraevoChooseAnAccountView(world.space, accounts(DraevoAccounts::Mode::Chooser), options());
        list = &chooser->list();
        view.reset(chooser);
    } else {
        auto* pane = new DesktopDraevoAccountView(world.space.userID, world.space, accounts(DraevoAccounts::Mode::Pane),
                                                  options());
        list = &pane->list();
        view.reset(pane);
    }
    view->show();
    ASSERT_TRUE(awaitUntil([&] { return list->accounts().isLoaded() && list->rows().size() == 2; }));
    EXPECT_EQ(list->shimmerCount(), 0);
    EXPECT_EQ(list->addAccountRow() != nullptr, c.addRow);
    EXPECT_TRUE(list->useAnotherAccountLabel());  // another account exists
    const auto rows = list->rows();
    EXPECT_EQ(rows[0]->title(), QStringLiteral("Ada Lovelace"));  // "fullName" in the chooser, "display" in the pane
    EXPECT_EQ(rows[1]->title(), QStringLiteral("Grace Hopper"));
    for (auto* row : rows) {
        row->showButtons(true);
        EXPECT_EQ(row->buttonsShown(), c.buttons);
        EXPECT_EQ(row->settingsButton() != nullptr, !c.chooser);
    }
}

INSTANTIATE_TEST_SUITE_P(DraevoAccountViews, AccountViewPresence,
                         testing::Values(PresenceCase{"PaneOnline", false, false, true, true},
                                         PresenceCase{"PaneOffline", false, true, false, false},
                                         PresenceCase{"ChooserOnline", true, false, true, true},
                                         PresenceCase{"ChooserOffline", true, true, true, false}),
                         [](const testing::TestParamInfo<PresenceCase>& c) { return std::string(c.param.name); });

TEST_F(ViewsFixture, ThePaneOfflineWithoutOtherAccountsHidesTheLabel) {
    world.host->registry->deleteDraevoApplication(
        *world.host->registry->getDraevoApplication(QStringLiteral("draevo-2")));
    world.offline = true;
    DesktopDraevoAccountView pane(world.space.userID, world.space, accounts(DraevoAccounts::Mode::Pane), options());
    ASSERT_TRUE(awaitUntil([&] { return pane.list().accounts().isLoaded(); }));
    EXPECT_FALSE(pane.list().useAnotherAccountLabel());
    EXPECT_FALSE(pane.list().addAccountRow());
}

// Both views opened over a window as the user meets them; a switch closes them through the window's hooks.
TEST_F(ViewsFixture, OpenedOverTheWindowTheyCloseAfterASwitch) {
    for (const bool chooser : {false, true}) {
        SCOPED_TRACE(chooser ? "chooser" : "pane");
        QWidget window;
        window.resize(1000, 640);
        window.show();
        QStringList switched;
        DraevoAccounts::Hooks hooks;
        hooks.selectItem = [&](const DraevoApplication& a) { switched << a.id.value_or(""); };
        hooks.setCurrentApplication = hooks.selectItem;
        hooks.openUrl = [](const QUrl&) {};
        const DraevoAccounts::Dependencies deps{DraevoAccounts::Mode::Pane,
                                                *world.environment,
                                                *world.service,
                                                *world.tokens,
                                                nullptr,
                                                nullptr,
                                                nullptr,
                                                QStringLiteral("2026.1"),
                                                20};
        DesktopDraevoAccountList* list =
            chooser ? &DesktopDraevoChooseAnAccountView::open(&window, world.space, deps, hooks, options())->list()
                    : &DesktopDraevoAccountView::open(&window, deps, hooks, options())->list();
        ASSERT_TRUE(awaitUntil([&] { return list->rows().size() == 2; }));
        ASSERT_TRUE(kit::DialogHost::of(&window).isOpen());
        list->rows()[0]->showButtons(true);
        QCoreApplication::processEvents();
        saveScreenshot(kit::DialogHost::of(&window).composite(),
                       chooser ? QStringLiteral("draevo-choose-account") : QStringLiteral("draevo-account-pane"));
        list->rows()[1]->tap();
        EXPECT_EQ(switched, QStringList{QStringLiteral("draevo-2")});
        EXPECT_TRUE(awaitUntil([&] { return !kit::DialogHost::of(&window).isOpen(); }));
    }
}

TEST_F(ViewsFixture, ClosingTheChooserStopsItsSignIn) {
    world.standIn.pendingPolls = 1 << 30;
    auto chooser = std::make_unique<DesktopDraevoChooseAnAccountView>(
        world.space, accounts(DraevoAccounts::Mode::Chooser), options());
    ASSERT_TRUE(awaitUntil(
        [&] { return chooser->list().addAccountRow() != nullptr && chooser->list().accounts().isLoaded(); }));
    chooser->list().accounts().addAnotherAccount();
    ASSERT_TRUE(awaitUntil([&] { return world.standIn.devicePolls >= 1; }));
    chooser.reset();
    awaitUntil([] { return false; }, std::chrono::milliseconds(150));
    const int polls = world.standIn.devicePolls;
    awaitUntil([] { return false; }, std::chrono::milliseconds(150));
    EXPECT_EQ(world.standIn.devicePolls, polls);
}

}  // namespace
}  // namespace tessary::test
