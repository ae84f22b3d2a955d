#include "DraevoNavigationFixture.h"
#include "NavigationFixture.h"
#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "support/Await.h"
#include "support/EnglishTexts.h"
#include "support/Screenshots.h"
#include "ui/desktop/navigation/DesktopVaultTitleTile.h"
#include "ui/kit/Theme.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QMenu>
#include <QPainter>
#include <QWidgetAction>

namespace tessary {
namespace {

QStringList itemsOf(QMenu* menu) {
    QStringList keys;
    for (QAction* action : menu->actions())
        if (!action->isSeparator())
            keys << action->objectName() + (action->isEnabled() ? "" : " (disabled)");
    return keys;
}

QCheckBox* switchOf(QMenu* menu) {
    auto* item = menu->findChild<QWidgetAction*>(QStringLiteral("lblDefaultRepository"));
    return item ? item->defaultWidget()->findChild<QCheckBox*>() : nullptr;
}

// A Kestrin space with vaults A and B; the selector shows B while the vault model's current vault is A.
class KestrinTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        a = f.world.kestrin.addVault(QStringLiteral("Alpha"));
        b = f.world.kestrin.addVault(QStringLiteral("Bravo"));
        f.signInUser(true);
        f.load();
        shown = f.controller.allVaults()[1];
        shown->description = QStringLiteral("Shared credentials");
    }
    std::unique_ptr<DesktopVaultTitleTile> tile() {
        DesktopVaultTitleTile::Inputs inputs;
        inputs.kestrinVault = [this] { return shown; };
        inputs.isOffline = [this] { return offline; };
        inputs.userId = [] { return std::optional<QString>(QStringLiteral("user-1")); };
        inputs.mayManage = [this](const models::Vault&) { return manage; };
        inputs.instanceUrl = QStringLiteral("kestrin.example.test");
        inputs.openUrl = [this](const QUrl& url) { opened << url; };
        auto made = std::make_unique<DesktopVaultTitleTile>(f.controller, inputs);
        theme.applyTo(made.get());
        return made;
    }
    int settingsSaves() const { return f.requestsTo(f.world.kestrin, "PUT", "/api/users/user-1/settings"); }

    test::EnglishTexts english;
    test::KestrinNavigationFixture f;
    kit::Theme theme{kit::ThemeMode::Light};
    std::optional<models::Vault> shown;
    bool offline = false;
    bool manage = true;
    QList<QUrl> opened;
    QString a, b;
};

TEST_F(KestrinTileTest, TheSwitchMakesTheVaultOnScreenTheDefaultWithOneSave) {
    auto t = tile();
    EXPECT_EQ(t->title(), "Bravo");
    EXPECT_EQ(t->subtitle(), "Shared credentials");
    f.world.kestrin.clearRequests();
    ASSERT_EQ(test::await(t->setDefault(true)), true);
    EXPECT_EQ(f.world.kestrin.userSettings.value("user-1")["landingVaultId"], b.toStdString());
    EXPECT_EQ(settingsSaves(), 1);
    t->rebuild();
    EXPECT_TRUE(t->defaultSwitch());

    std::unique_ptr<QMenu> menu(t->buildMenu());
    EXPECT_EQ(itemsOf(menu.get()),
              (QStringList{"lblDefaultRepository", "lblAddToFavorites", "lblVaultPermissionEdit"}));
    ASSERT_TRUE(switchOf(menu.get()));
    EXPECT_TRUE(switchOf(menu.get())->isChecked());
    t->resize(420, 72);
    test::saveScreenshot(*t, QStringLiteral("vault-title-tile"));
    menu->adjustSize();
    test::saveScreenshot(*menu, QStringLiteral("vault-title-tile-menu"));
}

TEST_F(KestrinTileTest, ARefusedSaveTurnsTheSwitchBack) {
    auto t = tile();
    f.world.kestrin.on("PUT", QStringLiteral("/api/users/([^/]+)/settings"),
                       [](const test::StandInRequest&) { return test::StandInReply::withStatus(500); });
    EXPECT_EQ(test::await(t->setDefault(true)), false);
    EXPECT_FALSE(t->defaultSwitch());
    EXPECT_FALSE(f.controller.defaultVault());
}

TEST_F(KestrinTileTest, UnknownVaultStillHasItsMenu) {
    shown.reset();
    auto t = tile();
    EXPECT_EQ(t->title(), "Unknown vault");
    EXPECT_EQ(t->subtitle(), "Vault");
    std::unique_ptr<QMenu> menu(t->buildMenu());
    EXPECT_EQ(itemsOf(menu.get()), (QStringList{"lblDefaultRepository", "lblAddToFavorites"}));
}

// The permissions item: only online, with the right to manage, and never for the restricted preset.
struct PermissionCase {
    const char* name;
    Json own;
    bool manage;
    bool offline;
    QStringList items;
};
void PrintTo(const PermissionCase& c, std::ostream* os) {
    *os << c.name;
}
class TilePermissions : public KestrinTileTest, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(TilePermissions, ShowWhatApplies) {
    shown->vaultPermissions.ensure().users = Json{{"user-1", GetParam().own}};
    manage = GetParam().manage;
    offline = GetParam().offline;
    auto t = tile();
    std::unique_ptr<QMenu> menu(t->buildMenu());
    EXPECT_EQ(itemsOf(menu.get()), GetParam().items);
    if (GetParam().offline) {
        EXPECT_FALSE(switchOf(menu.get())->isEnabled());
        EXPECT_EQ(test::await(t->setDefault(true)), false);
    }
}

const Json kRestricted = Json{{"viewVault", true}};
const Json kManager = Json{{"viewVault", true}, {"manageVault", true}};
INSTANTIATE_TEST_SUITE_P(
    Cases, TilePermissions,
    ::testing::Values(
        PermissionCase{
            "Manager", kManager, true, false, {"lblDefaultRepository", "lblAddToFavorites", "lblVaultPermissionEdit"}},
        PermissionCase{"RestrictedPreset", kRestricted, true, false, {"lblDefaultRepository", "lblAddToFavorites"}},
        PermissionCase{"MayNotManage", kManager, false, false, {"lblDefaultRepository", "lblAddToFavorites"}},
        PermissionCase{"Offline", kManager, true, true, {"lblDefaultRepository", "lblAddToFavorites (disabled)"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(KestrinTileTest, ThePermissionsItemOpensTheAdministrationPage) {
    auto t = tile();
    std::unique_ptr<QMenu> menu(t->buildMenu());
    menu->findChild<QAction*>(QStringLiteral("lblVaultPermissionEdit"))->trigger();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_EQ(opened.first().toString(), "https://kestrin.example.test/administration/vaults");
}

// ---- Draevo ----

class DraevoTileTest : public ::testing::Test {
protected:
    void SetUp() override {
        f.addVaults();
        f.load();
    }
    std::unique_ptr<DesktopVaultTitleTile> tile() {
        DesktopVaultTitleTile::Inputs inputs;
        inputs.draevo = true;
        inputs.draevoVault = [this] { return shown; };
        inputs.isOffline = [] { return false; };
        return std::make_unique<DesktopVaultTitleTile>(f.controller, inputs);
    }
    test::EnglishTexts english;
    test::DraevoNavigationFixture f;
    std::optional<models::DraevoVault> shown;
};

TEST_F(DraevoTileTest, TheSystemVaultShowsNeitherAvatarNorMenu) {
    shown = models::DraevoVault::systemVault();
    auto t = tile();
    EXPECT_EQ(t->title(), "System vault");
    EXPECT_FALSE(t->hasMenu());
    EXPECT_FALSE(t->findChild<QWidget*>(QStringLiteral("vaultMenuButton")));
}

TEST_F(DraevoTileTest, TheOfflineMarkNeedsAVaultAllowedOffline) {
    shown = f.listed("a");
    shown->offlineEntriesLoaded = true;
    EXPECT_TRUE(tile()->showsOfflineMark());
    shown->isAllowedOffline = false;
    EXPECT_FALSE(tile()->showsOfflineMark());
    // The Draevo tile never offers the permissions page.
    shown->isAllowedOffline = true;
    auto t = tile();
    std::unique_ptr<QMenu> menu(t->buildMenu());
    EXPECT_EQ(itemsOf(menu.get()), (QStringList{"lblDefaultRepository", "lblAddToFavorites"}));
}

TEST_F(DraevoTileTest, TheSwitchSavesTheDefaultInTheWebSettings) {
    shown = f.listed("g");
    auto t = tile();
    ASSERT_EQ(test::await(t->setDefault(true)), true);
    EXPECT_EQ(f.world.standIn.webSettings["landingVaultId"], "g");
    ASSERT_EQ(test::await(t->setDefault(false)), true);
    EXPECT_TRUE(f.world.standIn.webSettings["landingVaultId"].is_null());
}

}  // namespace
}  // namespace tessary
