#include "DraevoNavigationFixture.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

class DraevoNavigationTest : public ::testing::Test {
protected:
    void SetUp() override { f.addVaults(); }
    DraevoNavigationFixture f;
};

TEST_F(DraevoNavigationTest, LoadPutsServerFavouritesFirstWithoutPrivateAndSystemVaults) {
    f.world.standIn.favoriteVaults = {"g"};
    f.load();
    EXPECT_EQ(namesOf(f.controller.favoritesDraevoVault()), QStringList{"Gamma"});
    EXPECT_EQ(namesOf(f.controller.allDraevoVaults()), (QStringList{"Gamma", "Alpha", "Beta"}));
    EXPECT_EQ(f.controller.firstOtherDraevoVault()->name, "Alpha");
    EXPECT_FALSE(f.controller.loadingVaults());
}

TEST_F(DraevoNavigationTest, AllFavouritesMakeTheFirstTheFirstOtherUntilAToggle) {
    f.world.standIn.favoriteVaults = {"a", "b", "g"};
    f.load();
    EXPECT_EQ(f.controller.firstOtherDraevoVault()->name, "Alpha");
    // Removing and adding again re-reads the server's favourites: all favourites, no first other vault.
    ASSERT_EQ(await(f.controller.toggleDraevoVaultFavorite(f.listed("b"))), true);
    EXPECT_EQ(f.controller.firstOtherDraevoVault()->name, "Beta");
    ASSERT_EQ(await(f.controller.toggleDraevoVaultFavorite(f.listed("b"))), true);
    EXPECT_EQ(namesOf(f.controller.favoritesDraevoVault()), (QStringList{"Alpha", "Beta", "Gamma"}));
    EXPECT_FALSE(f.controller.firstOtherDraevoVault());
}

TEST_F(DraevoNavigationTest, FavouriteToggleIsKeptByTheServerAndSortsAccentsAfterPlainLetters) {
    f.world.standIn.vaults.push_back(vaultJson("e", QString::fromUtf8("Élan")));
    f.world.standIn.vaults.push_back(vaultJson("z", "Zulu"));
    f.world.standIn.favoriteVaults = {"z"};
    f.load();
    ASSERT_EQ(await(f.controller.toggleDraevoVaultFavorite(f.listed("e"))), true);
    EXPECT_EQ(f.world.standIn.favoriteVaults, (QStringList{"z", "e"}));
    EXPECT_EQ(namesOf(f.controller.favoritesDraevoVault()), (QStringList{"Zulu", QString::fromUtf8("Élan")}));
    EXPECT_EQ(namesOf(f.controller.allDraevoVaults()).mid(2), (QStringList{"Alpha", "Beta", "Gamma"}));
}

TEST_F(DraevoNavigationTest, OfflineShowsNeitherFavouritesNorDefault) {
    f.world.standIn.favoriteVaults = {"g"};
    f.world.standIn.webSettings["landingVaultId"] = "a";
    f.load();
    ASSERT_EQ(f.controller.defaultDraevoVault()->id, "a");
    f.world.offline = true;
    f.load();
    EXPECT_TRUE(f.controller.favoritesDraevoVault().isEmpty());
    ASSERT_FALSE(f.controller.allDraevoVaults().isEmpty());
    EXPECT_EQ(f.controller.firstOtherDraevoVault()->id, f.controller.allDraevoVaults().first().id);
}

TEST_F(DraevoNavigationTest, DefaultVaultIsSavedInTheWebSettingsAndCleared) {
    f.load();
    EXPECT_FALSE(f.controller.defaultDraevoVault());
    ASSERT_EQ(await(f.controller.setDefaultDraevoVault(f.listed("b"))), true);
    EXPECT_EQ(f.world.standIn.webSettings["landingVaultId"], "b");
    // Other web settings travel unchanged.
    EXPECT_EQ(f.world.standIn.webSettings["usageProfile"], 3);
    f.load();
    EXPECT_EQ(f.controller.defaultDraevoVault()->id, "b");
    ASSERT_EQ(await(f.controller.setDefaultDraevoVault(std::nullopt)), true);
    EXPECT_TRUE(f.world.standIn.webSettings["landingVaultId"].is_null());
    EXPECT_FALSE(f.controller.defaultDraevoVault());
}

TEST_F(DraevoNavigationTest, SearchFindsByContainedTextInDraevoLists) {
    f.load();
    f.controller.searchVaults("MM", f.world.space);
    EXPECT_EQ(namesOf(f.controller.searchedDraevoVaults()), QStringList{"Gamma"});
    EXPECT_TRUE(f.controller.searchedVaults().isEmpty());
}

// The vault password form: the text is tried once and emptied; a refusal marks the form invalid.
struct PasswordCase {
    const char* name;
    QString typed;
    bool opened;
};
void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << c.name;
}
class VaultPassword : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(VaultPassword, OpensOnlyWithTheRightPassword) {
    DraevoNavigationFixture f;
    f.addVaults();
    f.world.standIn.setVaultPassword("b", "open sesame");
    f.load();
    f.controller.setVaultPasswordText(GetParam().typed);
    EXPECT_EQ(await(f.controller.loginInVault(f.listed("b"))), GetParam().opened);
    EXPECT_TRUE(f.controller.vaultPasswordText().isEmpty());
    EXPECT_EQ(f.controller.isVaultPasswordInvalid(), !GetParam().opened);
    EXPECT_EQ(f.model.unlockedVaultIds().contains("b"), GetParam().opened);
}

INSTANTIATE_TEST_SUITE_P(Cases, VaultPassword,
                         ::testing::Values(PasswordCase{"Right", "open sesame", true},
                                           PasswordCase{"Wrong", "guess", false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(DraevoNavigationTest, BulkDownloadSkipsLockedVaultsSilentlyAndAsksForThePrivateVault) {
    f.world.standIn.setVaultPassword("b", "beta-pass");
    f.world.standIn.setVaultPassword("mine", "mine-pass");
    f.world.standIn.vaults[2]["isAllowedOffline"] = false;  // Gamma
    f.load();
    f.typed = {"mine-pass"};
    ASSERT_EQ(await(f.controller.downloadDraevoVaultsForOffline()), true);
    // Beta waits for its password and is not asked for; Gamma may not go offline; the private vault asks.
    EXPECT_EQ(f.fetched, (QStringList{"a", "mine"}));
    EXPECT_EQ(f.prompts, 1);
    EXPECT_EQ(f.stored, QStringList{"mine"});
    EXPECT_TRUE(f.listed("a")->offlineEntriesLoaded);
    EXPECT_FALSE(f.listed("b")->offlineEntriesLoaded);
    EXPECT_EQ(f.notices, (QStringList{"ok:lblDownloadingVaultsDataForOffline",
                                      "ok:lblDownloadedVaultsDataForOfflineSuccessfully"}));
}

TEST_F(DraevoNavigationTest, SingleDownloadOfAVaultNotAllowedOfflineDoesNothing) {
    f.world.standIn.vaults[0]["isAllowedOffline"] = false;  // Beta
    f.load();
    EXPECT_EQ(await(f.controller.downloadDraevoVaultDataForOffline(f.listed("b"), false)), false);
    EXPECT_EQ(await(f.controller.downloadDraevoVaultDataForOffline(f.listed("a"), false)), true);
    EXPECT_EQ(f.fetched, QStringList{"a"});
    EXPECT_EQ(f.notices, QStringList{"ok:VaultDataForOfflineDownloaded"});
}

TEST_F(DraevoNavigationTest, OfflineModeZeroForbidsDownloads) {
    EXPECT_TRUE(f.controller.canDownloadOffline(true));
    models::UserEntity entity;
    entity.userSecurity.ensure().customSecurityEntity.ensure().tessaryOfflineMode = 0;
    f.entity = entity;
    f.load();
    EXPECT_FALSE(f.controller.canDownloadOffline(true));
}

TEST_F(DraevoNavigationTest, DeveloperSwitchAsksEveryTenthTapAndAConfirmedSwitchRestartsTheCount) {
    f.confirmAnswer = false;
    for (int tap = 0; tap < 20; ++tap)
        ASSERT_TRUE(await(f.controller.toggledevMode()));
    EXPECT_EQ(f.confirmations, 2);
    EXPECT_EQ(f.controller.devModeTapCount(), 20);
    EXPECT_FALSE(f.world.preferences.getBool("devActivated").value_or(false));

    f.confirmAnswer = true;
    for (int tap = 0; tap < 10; ++tap)
        ASSERT_TRUE(await(f.controller.toggledevMode()));
    EXPECT_EQ(f.confirmations, 3);
    EXPECT_EQ(f.controller.devModeTapCount(), 0);
    EXPECT_TRUE(f.world.preferences.getBool("devActivated").value_or(false));
    EXPECT_TRUE(f.world.preferences.getBool("useDev").value_or(false));
    EXPECT_EQ(f.developerSections, QList<bool>{true});
}

}  // namespace
}  // namespace tessary::test
