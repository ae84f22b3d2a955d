#include "core/host/AppUtils.h"
#include "core/state/frame/FrameFixture.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "core/state/space/OfflineNotifier.h"
#include "support/FakeNetworkMonitor.h"
#include "support/Screenshots.h"
#include "ui/desktop/menubar/DesktopMenuBar.h"
#include "ui/desktop/menubar/SpaceRow.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QTest>

using namespace tessary;
using state::DesktopMenuBarController;

namespace {

const QStringList kAllItems{"home",     "authenticator", "personal", "business", "draevo",
                            "addSpace", "lock",          "tools",    "settings"};

struct MenuBarFixture : test::FrameFixture {
    MenuBarFixture() {
        menuBar.signOutHooks().confirm = [](const QString&, const QStringList&, auto answer) { answer(false); };
    }

    DesktopMenuBar& bar() {
        if (!bar_) {
            DesktopMenuBar::Hooks hooks;
            hooks.openAddSpace = [this](AddSpacePreset preset) { addRequests.append(int(preset)); };
            hooks.reconnect = [this](const DesktopMenuBar::Space& space) {
                reconnects.append(std::visit(
                    [](const auto& held) -> QString {
                        if constexpr (requires { held.id; })
                            return held.id.value_or(QString());
                        else
                            return {};
                    },
                    space));
            };
            bar_ = std::make_unique<DesktopMenuBar>(menuBar, offline, preferences, lockState, hooks);
            bar_->resize(DesktopMenuBar::kWidth, 720);
        }
        return *bar_;
    }
    QStringList presentItems() {
        bar().rebuild();
        QStringList present;
        for (const QString& name : kAllItems)
            if (bar().item(name))
                present.append(name);
        return present;
    }
    QStringList selectedItems() {
        bar().rebuild();
        QStringList selected;
        for (const QString& name : kAllItems)
            if (DesktopMenuBarIcon* icon = bar().item(name); icon && icon->isSelected())
                selected.append(name);
        return selected;
    }
    void setLockAvailable(bool available) {
        AppUtils utils(preferences);
        LockingOptions options = utils.getLockingOptions();
        options.usePIN = available;
        utils.setLockingOptions(options);
        menuBar.checkBiometrics();
    }
    QList<SpaceRow*> rowsOf(SpaceGroup group) {
        panel.reset(bar().makeGroupPanel(group));
        return panel->findChildren<SpaceRow*>();
    }

    DesktopMenuBarController menuBar{registry, preferences};
    test::FakeNetworkMonitor monitor;
    state::OfflineNotifier offline{preferences, monitor, {}};
    AppLockStateNotifier lockState{preferences};
    std::unique_ptr<DesktopMenuBar> bar_;
    std::unique_ptr<QWidget> panel;
    QList<int> addRequests;
    QStringList reconnects;
};

struct PresenceCase {
    const char* name;
    int personal, business, draevo;
    bool lock;
    QStringList expected;
};

struct PresenceTest : MenuBarFixture, ::testing::WithParamInterface<PresenceCase> {};

TEST_P(PresenceTest, GroupsAppearForNonEmptyListsAndLockForAnUnlockMethod) {
    const PresenceCase& c = GetParam();
    for (int i = 0; i < c.personal; ++i)
        add(kestrin(QStringLiteral("p%1").arg(i), true));
    for (int i = 0; i < c.business; ++i)
        add(kestrin(QStringLiteral("b%1").arg(i)));
    for (int i = 0; i < c.draevo; ++i)
        add(draevo(QStringLiteral("d%1").arg(i)));
    menuBar.loadSpaces();
    setLockAvailable(c.lock);
    EXPECT_EQ(presentItems(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PresenceTest,
    ::testing::Values(
        PresenceCase{"NoSpaces", 0, 0, 0, false, {"home", "authenticator", "addSpace", "tools", "settings"}},
        PresenceCase{
            "EveryKindAndLock",
            1,
            2,
            1,
            true,
            {"home", "authenticator", "personal", "business", "draevo", "addSpace", "lock", "tools", "settings"}},
        PresenceCase{
            "BusinessOnly", 0, 1, 0, false, {"home", "authenticator", "business", "addSpace", "tools", "settings"}},
        PresenceCase{"PersonalAndDraevoWithLock",
                     2,
                     0,
                     1,
                     true,
                     {"home", "authenticator", "personal", "draevo", "addSpace", "lock", "tools", "settings"}}),
    [](const auto& row) { return std::string(row.param.name); });

struct SelectionCase {
    const char* name;
    ApplicationType type;
    const char* current;  // "p", "b", "d" or none
    QStringList expected;
};

struct SelectionTest : MenuBarFixture, ::testing::WithParamInterface<SelectionCase> {};

TEST_P(SelectionTest, OneItemIsSelectedByTypeAndSpace) {
    const SelectionCase& c = GetParam();
    add(kestrin(QStringLiteral("p"), true));
    add(kestrin(QStringLiteral("b")));
    add(draevo(QStringLiteral("d")));
    menuBar.loadSpaces();
    const QString current = QString::fromLatin1(c.current);
    if (current == QStringLiteral("p"))
        menuBar.setCurrentApplication(kestrin(current, true));
    else if (current == QStringLiteral("b"))
        menuBar.setCurrentApplication(kestrin(current));
    else if (current == QStringLiteral("d"))
        menuBar.setCurrentApplication(draevo(current));
    menuBar.setCurrentApplicationType(c.type);
    EXPECT_EQ(selectedItems(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SelectionTest,
    ::testing::Values(SelectionCase{"StartPage", ApplicationType::Startup, "", {"home"}},
                      SelectionCase{"Authenticator", ApplicationType::Authenticator, "", {"authenticator"}},
                      SelectionCase{"Personal", ApplicationType::PasswordKestrin, "p", {"personal"}},
                      SelectionCase{"Business", ApplicationType::PasswordKestrin, "b", {"business"}},
                      SelectionCase{"Draevo", ApplicationType::Draevo, "d", {"draevo"}},
                      SelectionCase{"Tools", ApplicationType::Tools, "", {"tools"}},
                      SelectionCase{"Settings", ApplicationType::Settings, "", {"settings"}},
                      SelectionCase{"KestrinTypeWithoutSpace", ApplicationType::PasswordKestrin, "", {}}),
    [](const auto& row) { return std::string(row.param.name); });

TEST_F(MenuBarFixture, ScreenButtonsLeaveTheSpaceForTheirScreen) {
    add(kestrin(QStringLiteral("b")));
    menuBar.loadSpaces();
    const struct {
        const char* item;
        ApplicationType type;
    } cases[] = {{"home", ApplicationType::Startup},
                 {"tools", ApplicationType::Tools},
                 {"settings", ApplicationType::Settings},
                 {"authenticator", ApplicationType::Authenticator}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        menuBar.onSelectItem(kestrin(QStringLiteral("b")));
        bar().rebuild();
        bar().item(QString::fromLatin1(c.item))->click();
        EXPECT_FALSE(menuBar.currentSpaceId());
        EXPECT_EQ(menuBar.currentApplicationType(), c.type);
    }
}

TEST_F(MenuBarFixture, AGroupTapSelectsItsOnlySpaceAndIgnoresSeveral) {
    add(kestrin(QStringLiteral("b")));
    add(draevo(QStringLiteral("d1")));
    add(draevo(QStringLiteral("d2")));
    menuBar.loadSpaces();
    bar().rebuild();

    bar().item(QStringLiteral("draevo"))->click();
    EXPECT_FALSE(menuBar.currentSpaceId()) << "two Draevo spaces: the panel chooses";
    EXPECT_EQ(menuBar.currentApplicationType(), ApplicationType::Startup);

    bar().item(QStringLiteral("business"))->click();
    EXPECT_EQ(menuBar.currentSpaceId(), QStringLiteral("b"));
    EXPECT_EQ(menuBar.currentApplicationType(), ApplicationType::PasswordKestrin);
    const std::optional<SelectedApplicationContext> selected = registry.getSelectedApplicationContext();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->id, QStringLiteral("b"));

    // A row of the panel selects its space.
    const QList<SpaceRow*> rows = rowsOf(SpaceGroup::Draevo);
    ASSERT_EQ(rows.size(), 2);
    QTest::mouseClick(rows[1], Qt::LeftButton);
    EXPECT_EQ(menuBar.currentSpaceId(), QStringLiteral("d2"));
    EXPECT_EQ(menuBar.currentApplicationType(), ApplicationType::Draevo);
    EXPECT_TRUE(rowsOf(SpaceGroup::Draevo)[1]->isSelected());
    EXPECT_FALSE(rowsOf(SpaceGroup::Draevo)[0]->isSelected());
}

struct RowCase {
    const char* name;
    SpaceGroup group;
    int status;
    bool offline;
    bool reconnect;
    bool logout;
};

struct RowButtonsTest : MenuBarFixture, ::testing::WithParamInterface<RowCase> {};

TEST_P(RowButtonsTest, HoverButtonsFollowStatusAndOnlineState) {
    const RowCase& c = GetParam();
    if (c.group == SpaceGroup::Draevo) {
        DraevoApplication space = draevo(QStringLiteral("s"));
        space.status = c.status;
        add(space);
    } else {
        BusinessApplication space = kestrin(QStringLiteral("s"), c.group == SpaceGroup::Personal);
        space.status = c.status;
        add(space);
    }
    menuBar.loadSpaces();
    offline.setForceOffline(c.offline);
    const QList<SpaceRow*> rows = rowsOf(c.group);
    ASSERT_EQ(rows.size(), 1);
    SpaceRow* row = rows.front();
    EXPECT_EQ(row->reconnectButton() != nullptr, c.reconnect);
    EXPECT_EQ(row->logoutButton() != nullptr, c.logout);
    if (row->logoutButton()) {
        EXPECT_TRUE(row->logoutButton()->isHidden()) << "shown only while hovered";
        row->setHovered(true);
        EXPECT_FALSE(row->logoutButton()->isHidden());
    }
    EXPECT_EQ(panel->findChild<QWidget*>(QStringLiteral("addToGroup")) != nullptr, !c.offline);

    // The context menu of a one-space group offers the same, online only.
    QMenu* menu = bar().contextMenu(c.group);
    Q_EMIT menu->aboutToShow();
    QStringList actions;
    for (QAction* action : menu->actions())
        actions.append(action->objectName());
    QStringList expected;
    if (!c.offline && c.reconnect)
        expected.append(QStringLiteral("reconnect"));
    if (!c.offline)
        expected.append(QStringLiteral("logoff"));
    EXPECT_EQ(actions, expected);
    if (!c.offline && c.reconnect) {
        menu->actions().front()->trigger();
        EXPECT_EQ(reconnects, QStringList{QStringLiteral("s")});
    }
    delete menu;
}

INSTANTIATE_TEST_SUITE_P(Table, RowButtonsTest,
                         ::testing::Values(RowCase{"PersonalActive", SpaceGroup::Personal, 0, false, true, true},
                                           RowCase{"PersonalOtherStatus", SpaceGroup::Personal, 1, false, true, true},
                                           RowCase{"BusinessActive", SpaceGroup::Business, 0, false, true, true},
                                           RowCase{"BusinessPending", SpaceGroup::Business, 1, false, false, true},
                                           RowCase{"BusinessDeploying", SpaceGroup::Business, 2, false, false, true},
                                           RowCase{"DraevoActive", SpaceGroup::Draevo, 0, false, true, true},
                                           RowCase{"DraevoPending", SpaceGroup::Draevo, 1, false, false, true},
                                           RowCase{"BusinessOffline", SpaceGroup::Business, 0, true, false, false},
                                           RowCase{"PersonalOffline", SpaceGroup::Personal, 0, true, false, false}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(MenuBarFixture, TheContextMenuOfSeveralSpacesIsEmpty) {
    add(kestrin(QStringLiteral("p1"), true));
    add(kestrin(QStringLiteral("p2"), true));
    menuBar.loadSpaces();
    QMenu* menu = bar().contextMenu(SpaceGroup::Personal);
    Q_EMIT menu->aboutToShow();
    EXPECT_TRUE(menu->actions().isEmpty());
    delete menu;
}

TEST(DesktopMenuBarRules, AddSpaceIsEnabledOnlineOrWhenOnlyTheSpaceIsUnreachable) {
    const struct {
        bool offline, unreachable, force, noNetwork, enabled;
    } cases[] = {
        {false, false, false, false, true},  // online
        {true, true, false, false, true},    // offline only because the space cannot be reached
        {true, true, false, true, false},    // no network as well
        {true, false, false, true, false},   // no network
        {true, false, true, false, false},   // forced offline
        {true, true, true, false, false},    // forced offline while unreachable
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesktopMenuBar::isAddSpaceEnabled(c.offline, c.unreachable, c.force, c.noNetwork), c.enabled)
            << c.offline << c.unreachable << c.force << c.noNetwork;
}

TEST_F(MenuBarFixture, AddButtonsOpenTheDialogWithTheirPreset) {
    add(kestrin(QStringLiteral("p"), true));
    add(kestrin(QStringLiteral("b")));
    add(draevo(QStringLiteral("d")));
    menuBar.loadSpaces();
    bar().rebuild();
    bar().item(QStringLiteral("addSpace"))->click();
    menuBar.requestAddSpace();
    for (SpaceGroup group : {SpaceGroup::Personal, SpaceGroup::Business, SpaceGroup::Draevo}) {
        rowsOf(group);
        panel->findChild<QPushButton*>(QStringLiteral("addToGroup"))->click();
    }
    EXPECT_EQ(addRequests,
              (QList<int>{int(AddSpacePreset::None), int(AddSpacePreset::None), int(AddSpacePreset::Personal),
                          int(AddSpacePreset::Business), int(AddSpacePreset::Draevo)}));

    offline.setForceOffline(true);
    bar().rebuild();
    EXPECT_FALSE(bar().item(QStringLiteral("addSpace"))->isEnabled());
    offline.setForceOffline(false);
    offline.setIsCurrentSpaceUnreachable(true);
    bar().rebuild();
    EXPECT_TRUE(bar().item(QStringLiteral("addSpace"))->isEnabled());
}

TEST_F(MenuBarFixture, TheLockButtonLocksTheApplication) {
    setLockAvailable(true);
    bar().rebuild();
    ASSERT_TRUE(bar().item(QStringLiteral("lock")));
    bar().item(QStringLiteral("lock"))->click();
    EXPECT_TRUE(AppUtils(preferences).getLockingOptions().appIsLocked);
    EXPECT_TRUE(lockState.isLocked());
}

TEST_F(MenuBarFixture, RowLogOutSignsTheSpaceOutAfterConfirmation) {
    add(kestrin(QStringLiteral("b")));
    menuBar.loadSpaces();
    QStringList asked;
    menuBar.signOutHooks().confirm = [&asked](const QString& key, const QStringList&, auto answer) {
        asked.append(key);
        answer(true);
    };
    const QList<SpaceRow*> rows = rowsOf(SpaceGroup::Business);
    rows.front()->setHovered(true);
    static_cast<QPushButton*>(rows.front()->logoutButton())->click();
    EXPECT_EQ(asked, QStringList{QStringLiteral("DisconnectWarningXAccounts")});
    EXPECT_TRUE(registry.getAllBusinessApplications().empty());
}

TEST_F(MenuBarFixture, Screenshots) {
    BusinessApplication business = kestrin(QStringLiteral("b"));
    business.email = QStringLiteral("jane.doe@acme.example");
    business.url = QStringLiteral("acme.kestrin.example");
    add(business);
    BusinessApplication pending = kestrin(QStringLiteral("b2"));
    pending.email = QStringLiteral("ops@contoso.example");
    pending.url = QStringLiteral("contoso.kestrin.example");
    pending.status = 1;
    add(pending);
    DraevoApplication server = draevo(QStringLiteral("d"));
    server.display = QStringLiteral("Jane Doe");
    add(server);
    menuBar.loadSpaces();
    setLockAvailable(true);
    menuBar.onSelectItem(business);

    QWidget window;
    auto* row = new QHBoxLayout(&window);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    // The bar stands on the navigation theme's dark fill, as in the window's frame.
    window.setObjectName(QStringLiteral("shotWindow"));
    window.setAttribute(Qt::WA_StyledBackground);
    window.setStyleSheet(QStringLiteral("#shotWindow { background: #0C111D; }"));
    bar().setParent(&window);
    row->addWidget(&bar());
    auto* rest = new QWidget(&window);
    rest->setMinimumWidth(380);
    row->addWidget(rest, 1);
    window.resize(460, 640);
    window.show();
    bar().rebuild();
    QApplication::processEvents();
    test::saveScreenshot(window, QStringLiteral("menu-bar"));

    // The pop-up panel of the Business group, drawn beside the bar.
    DesktopMenuBarIcon* group = bar().item(QStringLiteral("business"));
    ASSERT_TRUE(group);
    group->openPopup();
    ASSERT_TRUE(group->popupPanel());
    const QList<SpaceRow*> rows = group->popupPanel()->findChildren<SpaceRow*>();
    ASSERT_EQ(rows.size(), 2);
    rows.front()->setHovered(true);
    QApplication::processEvents();
    QPixmap picture = window.grab();
    {
        QPainter painter(&picture);
        const QPoint at = group->mapTo(&window, QPoint(group->width() + 4, 0));
        painter.drawPixmap(at, group->popupPanel()->grab());
    }
    test::saveScreenshot(picture, QStringLiteral("menu-bar-popup"));
    group->closePopup();
    bar().setParent(nullptr);
}

}  // namespace
