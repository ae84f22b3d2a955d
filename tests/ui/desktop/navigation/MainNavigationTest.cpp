#include "DraevoNavigationFixture.h"
#include "NavigationFixture.h"
#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "core/services/draevo/DraevoStateHolders.h"
#include "support/Await.h"
#include "support/EnglishTexts.h"
#include "support/FakeScheduler.h"
#include "support/Screenshots.h"
#include "ui/desktop/navigation/DesktopMainNavigation.h"
#include "ui/desktop/navigation/DesktopMainNavigationVaultListItem.h"
#include "ui/desktop/navigation/NavigationTile.h"
#include "ui/kit/Theme.h"

#include <gtest/gtest.h>

#include <QEnterEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

namespace tessary {
namespace {

using models::MenuIndex;
using test::namesOf;

const QString kSystemVault = QString::fromLatin1(models::kSystemVaultId);

QStringList actionsOf(QMenu* menu) {
    QStringList keys;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            keys << action->objectName();
    delete menu;
    return keys;
}

// What the column tells the window, recorded; the state the window holds, set by each test.
struct WindowSide {
    NavigationInputs inputs(std::function<std::optional<state::NavigationSpace>()> space) {
        NavigationInputs in;
        in.currentApplication = std::move(space);
        in.isOffline = [this] { return offline; };
        in.menuIndex = [this] { return index; };
        in.navigateToMenuIndex = [this](MenuIndex to) { index = to; };
        in.currentVaultId = [this] { return currentVault; };
        in.userVaultAvailable = [this] { return userVaultAvailable; };
        in.hasAdminPermission = [this] { return adminPermission; };
        in.openVault = [this](const models::Vault& vault) { currentVault = vault.id; };
        in.openDraevoVault = [this](const models::DraevoVault& vault) { currentVault = vault.id; };
        in.openUrl = [this](const QUrl& url) { opened << url; };
        in.canAddVaults = [this] { return canAddVaults; };
        in.forumUrl = QStringLiteral("https://forum.example.test");
        in.scheduler = &clock;
        return in;
    }
    bool offline = false;
    MenuIndex index = MenuIndex::empty;
    std::optional<QString> currentVault;
    bool userVaultAvailable = true;
    bool adminPermission = false;
    bool canAddVaults = false;
    QList<QUrl> opened;
    test::FakeScheduler clock;
};

// A Kestrin space on the stand-in with vaults A, B (favourite), C, a privileged-access vault and the system
// vault, and the column over its loaded lists.
class KestrinColumnTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = f.addVaultWithEntry(QStringLiteral("Alpha"));
        b = f.world.kestrin.addVault(QStringLiteral("Bravo"));
        f.world.kestrin.addVault(QStringLiteral("Charlie"));
        pam = f.world.kestrin.addVault(QStringLiteral("Privileged"));
        f.world.kestrin.vaultDocument(pam)["vaultContentType"] = 5;
        f.world.kestrin.addVault(QStringLiteral("System"), 1, kSystemVault);
        signIn(false, {b});
    }
    void signIn(bool administrator, const QStringList& favorites) {
        f.signInUser(true, QStringLiteral("own"));
        models::AuthenticatedUser user = *f.users.currentUser();
        user.isAdministrator = administrator;
        models::UserSettings settings;
        settings.favoriteVaultIds = std::vector<std::optional<QString>>(favorites.cbegin(), favorites.cend());
        user.settings = settings;
        f.context.setCachedUser(f.spaceId(), user);
        f.users.setCurrentUser(user);
    }
    void open(std::optional<BusinessApplication> space = std::nullopt) {
        f.load();
        shown = space ? *space : f.space();
        column = std::make_unique<DesktopMainNavigation>(
            f.controller, side.inputs([this] { return std::optional<state::NavigationSpace>(shown); }));
        column->resize(column->width(), 760);
        theme.applyTo(column.get());
        column->show();
    }
    void settle() {
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    }
    NavigationTile* row(const QString& id) const {
        for (NavigationTile* tile : column->vaultRows())
            if (tile->property("vaultId").toString() == id)
                return tile;
        return nullptr;
    }
    QStringList entries() const {
        QStringList keys;
        for (NavigationTile* tile : column->findChildren<NavigationTile*>())
            if (tile->objectName() != QStringLiteral("vaultRow") && tile->isVisibleTo(column.get()))
                keys << tile->property("key").toString();
        return keys;
    }

    test::EnglishTexts english;
    test::KestrinNavigationFixture f;
    WindowSide side;
    kit::Theme theme{kit::ThemeMode::Light};
    BusinessApplication shown;
    std::unique_ptr<DesktopMainNavigation> column;
    QString a, b, pam;
};

TEST_F(KestrinColumnTest, FavouritesComeFirstUnderTheirHeadingsAndTheSystemVaultStaysApart) {
    open();
    EXPECT_EQ(column->headings(), (QStringList{"lblFavorites", "lblAllVaults"}));
    QStringList names;
    for (NavigationTile* tile : column->vaultRows())
        names << tile->options().label;
    EXPECT_EQ(names, (QStringList{"Bravo", "Alpha", "Charlie", "Privileged"}));
    EXPECT_EQ(column->width(), DesktopMainNavigation::kOpenWidth);
    test::saveScreenshot(*column, QStringLiteral("nav-kestrin-open-light"));
}

TEST_F(KestrinColumnTest, SearchFindsAnyCaseAndClearingShowsTheListWithHeadings) {
    open();
    column->activateWindow();
    column->searchField()->setFocus();
    QTest::keyClicks(column->searchField(), QStringLiteral("RAV"));
    settle();
    EXPECT_EQ(column->headings(), QStringList{"lblAllVaults"});
    ASSERT_EQ(column->vaultRows().size(), 1);
    EXPECT_EQ(column->vaultRows().first()->options().label, "Bravo");
    // The field survives the rebuilds its own typing causes.
    EXPECT_EQ(column->window()->focusWidget(), column->searchField());
    column->searchField()->findChild<QAction*>(QStringLiteral("clearSearch"))->trigger();
    settle();
    EXPECT_EQ(column->headings(), (QStringList{"lblFavorites", "lblAllVaults"}));
    EXPECT_EQ(column->vaultRows().size(), 4);
}

TEST_F(KestrinColumnTest, APrivilegedAccessVaultIsDisabledWithItsTooltipAndEmptyMenu) {
    open();
    NavigationTile* tile = row(pam);
    ASSERT_TRUE(tile);
    EXPECT_FALSE(tile->options().enabled);
    EXPECT_EQ(tile->toolTip(), "Not supported yet");
    EXPECT_TRUE(actionsOf(tile->buildMenu()).isEmpty());
    EXPECT_EQ(actionsOf(row(a)->buildMenu()),
              (QStringList{"lblSetAsDefault", "lblAddToFavorites", "lblDownloadVaultDataForOffline"}));
    EXPECT_EQ(actionsOf(row(b)->buildMenu()),
              (QStringList{"lblSetAsDefault", "lblRemoveFromFavorites", "lblDownloadVaultDataForOffline"}));
}

TEST_F(KestrinColumnTest, AClickOpensTheVaultAndHighlightsIt) {
    open();
    row(a)->tap();
    EXPECT_EQ(side.index, MenuIndex::vaults);
    EXPECT_EQ(side.currentVault, a);
    column->rebuild();
    EXPECT_TRUE(row(a)->isSelected());
    EXPECT_FALSE(row(b)->isSelected());
}

TEST_F(KestrinColumnTest, OfflineRowsWithoutACopyAreDimmedAndThoseWithOneKeepTheirMenu) {
    open();
    ASSERT_EQ(test::await(f.controller.downloadVaultDataForOffline(f.controller.allVaults()[1], false)), true);
    side.offline = true;
    column->rebuild();
    EXPECT_TRUE(row(a)->options().enabled);
    EXPECT_FALSE(row(b)->options().enabled);
    EXPECT_EQ(actionsOf(row(a)->buildMenu()).last(), "lblUpdateVaultDataOffline");
    EXPECT_TRUE(actionsOf(row(b)->buildMenu()).isEmpty());
    EXPECT_FALSE(column->entry("Favorites")->options().enabled);
    EXPECT_FALSE(column->entry("Reports")->options().enabled);
}

// Which entries the column shows, by kind of space, rights and offline state.
struct ContentsCase {
    const char* name;
    bool personal;
    bool administrator;
    bool adminPermission;
    bool offline;
    QStringList entries;
};
void PrintTo(const ContentsCase& c, std::ostream* os) {
    *os << c.name;
}
class KestrinContents : public KestrinColumnTest, public ::testing::WithParamInterface<ContentsCase> {};

TEST_P(KestrinContents, ShowsTheEntriesThatApply) {
    const ContentsCase& c = GetParam();
    signIn(c.administrator, {});
    side.adminPermission = c.adminPermission;
    side.offline = c.offline;
    BusinessApplication space = f.space();
    space.isPersonal = c.personal ? 1 : 0;
    open(space);
    EXPECT_EQ(entries(), c.entries);
    EXPECT_EQ(column->findChild<DesktopMainNavigationVaultListItem*>() != nullptr, !c.personal);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, KestrinContents,
    ::testing::Values(
        ContentsCase{"Personal",
                     true,
                     false,
                     false,
                     false,
                     {"lblFavoriteEntries", "lblPrivateVault", "lblAdministration", "lblReports", "lblHelp"}},
        ContentsCase{
            "Administrator",
            false,
            true,
            false,
            false,
            {"lblFavoriteEntries", "lblPrivateVault", "lblSystemVault", "lblAdministration", "lblReports", "lblHelp"}},
        ContentsCase{"OneAdministrationPermission",
                     false,
                     false,
                     true,
                     false,
                     {"lblFavoriteEntries", "lblPrivateVault", "lblAdministration", "lblReports", "lblHelp"}},
        ContentsCase{"NoAdministration",
                     false,
                     false,
                     false,
                     false,
                     {"lblFavoriteEntries", "lblPrivateVault", "lblReports", "lblHelp"}},
        ContentsCase{
            "Offline",
            false,
            true,
            false,
            true,
            {"lblFavoriteEntries", "lblPrivateVault", "lblSystemVault", "lblAdministration", "lblReports", "lblHelp"}}),
    [](const auto& param) { return std::string(param.param.name); });

// The header's menu, by width, network and rights.
struct HeaderCase {
    const char* name;
    bool slim;
    bool offline;
    bool canAddVaults;
    QStringList items;
};
void PrintTo(const HeaderCase& c, std::ostream* os) {
    *os << c.name;
}
class HeaderMenu : public KestrinColumnTest, public ::testing::WithParamInterface<HeaderCase> {};

TEST_P(HeaderMenu, OffersWhatApplies) {
    side.offline = GetParam().offline;
    side.canAddVaults = GetParam().canAddVaults;
    open();
    f.controller.setIsSlimMenu(GetParam().slim);
    column->rebuild();
    auto* header = column->findChild<DesktopMainNavigationVaultListItem*>();
    ASSERT_TRUE(header);
    EXPECT_EQ(actionsOf(header->buildMenu()), GetParam().items);
    EXPECT_EQ(header->menuButton() != nullptr, !GetParam().items.isEmpty());
    if (!GetParam().slim && !GetParam().offline && GetParam().canAddVaults) {
        QMenu* menu = header->buildMenu();
        menu->adjustSize();
        test::saveScreenshot(*menu, QStringLiteral("vault-list-header-menu"));
        delete menu;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeaderMenu,
    ::testing::Values(
        HeaderCase{"Online", false, false, true, {"lblRefresh", "lblAddRepository", "lblDownloadVaultsDataForOffline"}},
        HeaderCase{"WithoutAddPermission", false, false, false, {"lblRefresh", "lblDownloadVaultsDataForOffline"}},
        HeaderCase{"Offline", false, true, true, {}}, HeaderCase{"Slim", true, false, true, {}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(KestrinColumnTest, AddVaultOpensTheInstancesAdministrationPage) {
    side.canAddVaults = true;
    open();
    QMenu* menu = column->findChild<DesktopMainNavigationVaultListItem*>()->buildMenu();
    menu->findChild<QAction*>(QStringLiteral("lblAddRepository"))->trigger();
    delete menu;
    ASSERT_EQ(side.opened.size(), 1);
    EXPECT_EQ(side.opened.first().scheme(), "https");
    EXPECT_EQ(side.opened.first().path(), "/administration/vaults");
}

TEST_F(KestrinColumnTest, SlimColumnShowsIconsWithTheirLabelsAsTooltips) {
    theme.setMode(kit::ThemeMode::Dark);
    f.controller.setIsSlimMenu(true);
    open();
    EXPECT_EQ(column->width(), DesktopMainNavigation::kSlimWidth);
    EXPECT_EQ(column->entry("Favorites")->toolTip(), "Favorites");
    EXPECT_EQ(row(a)->toolTip(), "Alpha");
    EXPECT_EQ(column->searchField()->width(), 85);
    EXPECT_EQ(column->searchField()->placeholderText(), "Search");
    test::saveScreenshot(*column, QStringLiteral("nav-kestrin-slim-dark"));
}

TEST_F(KestrinColumnTest, FoldingTheListKeepsOnlyItsHeader) {
    open();
    f.controller.setVaultExpanded(false);
    settle();
    EXPECT_TRUE(column->vaultRows().isEmpty());
    EXPECT_TRUE(column->findChild<DesktopMainNavigationVaultListItem*>());
}

// The toggle button shows 150 ms after the pointer came and hides 350 ms after it left, unless it left
// onto the button.
TEST_F(KestrinColumnTest, HoverShowsTheToggleOnTheFakeClock) {
    open();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(column.get(), &enter);
    side.clock.advance(100);
    QCoreApplication::sendEvent(column.get(), &leave);
    EXPECT_FALSE(f.controller.showMainNavigationToggle());
    side.clock.advance(50);
    EXPECT_TRUE(f.controller.showMainNavigationToggle());
    side.clock.advance(299);
    EXPECT_TRUE(f.controller.showMainNavigationToggle());
    side.clock.advance(1);
    EXPECT_FALSE(f.controller.showMainNavigationToggle());

    QCoreApplication::sendEvent(column.get(), &enter);
    side.clock.advance(150);
    QCoreApplication::sendEvent(column.get(), &leave);
    f.controller.setIsHoverMainNavigationToggle(true);
    side.clock.advance(400);
    EXPECT_TRUE(f.controller.showMainNavigationToggle());
    EXPECT_FALSE(f.controller.isHoverMainMenu());
}

// ---- Draevo ----

class DraevoColumnTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.addVaults();
        f.world.standIn.vaults.push_back(
            test::vaultJson("pam", "Accounts", {{"repositorySettings", {{"vaultType", 2}}}}));
    }
    void open() {
        f.load();
        column = std::make_unique<DesktopMainNavigation>(f.controller, inputs());
        column->resize(column->width(), 700);
        theme.applyTo(column.get());
        column->show();
    }
    NavigationInputs inputs() {
        NavigationInputs in = side.inputs([this] { return std::optional<state::NavigationSpace>(f.world.space); });
        in.draevoPrivateVault = [this] { return f.model.userVault(); };
        in.draevoSystemVault = [this] { return f.model.systemVault(); };
        in.unlockDraevoVault = [this](const models::DraevoVault& vault) {
            return f.model.isVaultLocked(vault).then([](bool locked) { return !locked; });
        };
        return in;
    }
    NavigationTile* row(const QString& id) const {
        for (NavigationTile* tile : column->vaultRows())
            if (tile->property("vaultId").toString() == id)
                return tile;
        return nullptr;
    }

    test::EnglishTexts english;
    test::DraevoNavigationFixture f;
    WindowSide side;
    kit::Theme theme{kit::ThemeMode::Light};
    std::unique_ptr<DesktopMainNavigation> column;
};

TEST_F(DraevoColumnTest, RowMenusFollowTheVaultAndTheUsersOfflineRights) {
    f.world.standIn.vaults[2]["isAllowedOffline"] = false;  // Gamma
    open();
    ASSERT_EQ(namesOf(f.controller.allDraevoVaults()), (QStringList{"Accounts", "Alpha", "Beta", "Gamma"}));
    EXPECT_EQ(actionsOf(row("a")->buildMenu()),
              (QStringList{"lblSetAsDefault", "lblAddToFavorites", "lblDownloadVaultDataForOffline"}));
    EXPECT_EQ(actionsOf(row("g")->buildMenu()), (QStringList{"lblSetAsDefault", "lblAddToFavorites"}));
    // A privileged-access vault is never the default.
    EXPECT_EQ(actionsOf(row("pam")->buildMenu()), (QStringList{"lblAddToFavorites", "lblDownloadVaultDataForOffline"}));
    test::saveScreenshot(*column, QStringLiteral("nav-draevo-open"));

    models::UserEntity entity;
    entity.userSecurity.ensure().customSecurityEntity.ensure().tessaryOfflineMode = 0;
    f.entity = entity;
    f.load();
    column->rebuild();
    EXPECT_EQ(actionsOf(row("a")->buildMenu()), (QStringList{"lblSetAsDefault", "lblAddToFavorites"}));
    // Offline, the vault with a copy opens but its menu is empty; without any copy the list is unreachable.
    f.controller.syncVaultCached("a", true);
    side.offline = true;
    column->rebuild();
    ASSERT_TRUE(row("a"));
    EXPECT_TRUE(row("a")->options().enabled);
    EXPECT_FALSE(row("b")->options().enabled);
    EXPECT_TRUE(actionsOf(row("a")->buildMenu()).isEmpty());
    f.controller.syncVaultCached("a", false);
    column->rebuild();
    EXPECT_TRUE(column->vaultRows().isEmpty());
    EXPECT_TRUE(column->findChild<QWidget*>(QStringLiteral("noVaultAccessible")));
}

TEST_F(DraevoColumnTest, APasswordVaultLeftLockedChangesNothing) {
    f.world.standIn.setVaultPassword("b", "beta-pass");
    open();
    side.index = MenuIndex::vaults;
    side.currentVault = QStringLiteral("a");
    f.typed = {};  // cancelled
    ASSERT_TRUE(test::await(column->openDraevoVault(*f.listed("b"))));
    EXPECT_EQ(side.currentVault, "a");
    f.typed = {"wrong"};
    ASSERT_TRUE(test::await(column->openDraevoVault(*f.listed("b"))));
    EXPECT_EQ(side.currentVault, "a");
    EXPECT_EQ(side.index, MenuIndex::vaults);

    ASSERT_TRUE(test::await(column->openDraevoVault(*f.listed("pam"))));
    EXPECT_EQ(side.index, MenuIndex::pamVaults);
    EXPECT_EQ(side.currentVault, "pam");
}

// A notification's vault opens unless it is already current; what covers the window closes either way.
TEST_F(DraevoColumnTest, ALaunchIntentOpensItsVaultOnce) {
    int dismissed = 0;
    int privateOpened = 0;
    NavigationInputs in = inputs();
    in.dismissOverlays = [&] { ++dismissed; };
    in.openPrivateVault = [&] { ++privateOpened; };
    f.load();
    column = std::make_unique<DesktopMainNavigation>(f.controller, in);
    draevo::AppLaunchIntentController intents;
    side.currentVault = QStringLiteral("a");
    side.index = MenuIndex::vaults;

    intents.emitIntent({QStringLiteral("draevo-1"), std::nullopt, QStringLiteral("a"), false});
    column->followLaunchIntent(intents);
    EXPECT_EQ(side.currentVault, "a");
    EXPECT_EQ(dismissed, 1);
    EXPECT_TRUE(intents.state().has_value());  // the entry part is still to be used

    intents.emitIntent({QStringLiteral("draevo-1"), std::nullopt, QStringLiteral("g"), false});
    column->followLaunchIntent(intents);
    ASSERT_TRUE(test::awaitUntil([&] { return side.currentVault == QStringLiteral("g"); }));

    intents.emitIntent({QStringLiteral("draevo-1"), std::nullopt, QStringLiteral("mine"), false});
    column->followLaunchIntent(intents);
    EXPECT_EQ(privateOpened, 1);
    EXPECT_EQ(dismissed, 3);
}

TEST_F(DraevoColumnTest, ANonAdministratorSeesNoSystemGroupAndHelpAlone) {
    f.world.space.isAdmin = 0;
    open();
    QStringList keys;
    for (NavigationTile* tile : column->findChildren<NavigationTile*>())
        if (tile->objectName() != QStringLiteral("vaultRow"))
            keys << tile->property("key").toString();
    EXPECT_EQ(keys, (QStringList{"lblFavoriteEntries", "lblPrivateVault", "lblHelp"}));
}

}  // namespace
}  // namespace tessary
