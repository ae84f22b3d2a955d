#include "NavigationFixture.h"
#include "support/Await.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using models::Vault;

const QString kSystemVault = QString::fromLatin1(models::kSystemVaultId);

class KestrinNavigationTest : public ::testing::Test {
protected:
    // Vaults A, B, C, the system vault and the user's own vault; A and C are favourites.
    void SetUp() override {
        a = f.world.kestrin.addVault(QStringLiteral("A"));
        b = f.world.kestrin.addVault(QStringLiteral("B"));
        c = f.world.kestrin.addVault(QStringLiteral("C"));
        f.world.kestrin.addVault(QStringLiteral("System"), 1, kSystemVault);
        own = f.world.kestrin.addVault(QStringLiteral("Mine"), 0);
        signIn({a, c});
    }
    void signIn(const QStringList& favorites, const std::optional<QString>& landing = std::nullopt) {
        f.signInUser(true, own);
        models::AuthenticatedUser user = *f.users.currentUser();
        models::UserSettings settings;
        settings.favoriteVaultIds = std::vector<std::optional<QString>>(favorites.cbegin(), favorites.cend());
        settings.landingVaultId = landing;
        user.settings = settings;
        f.context.setCachedUser(f.spaceId(), user);
        f.users.setCurrentUser(user);
    }
    std::optional<Vault> listed(const QString& id) const {
        for (const Vault& vault : f.controller.allVaults())
            if (vault.id == id)
                return vault;
        return std::nullopt;
    }
    // The favourites the instance holds for the user.
    QStringList savedFavorites() const {
        QStringList ids;
        const Json settings = f.world.kestrin.userSettings.value(QStringLiteral("user-1"));
        if (settings.contains("favoriteVaultIds"))
            for (const auto& id : settings["favoriteVaultIds"])
                ids << QString::fromStdString(id.get<std::string>());
        return ids;
    }

    KestrinNavigationFixture f;
    QString a, b, c, own;
};

TEST_F(KestrinNavigationTest, LoadPutsFavouritesFirstAndLeavesTheSystemAndOwnVaultsOut) {
    f.load();
    const auto& nav = f.controller;
    EXPECT_EQ(namesOf(nav.favoritesVault()), (QStringList{"A", "C"}));
    EXPECT_EQ(namesOf(nav.allVaults()), (QStringList{"A", "C", "B"}));
    ASSERT_TRUE(nav.firstOtherVault());
    EXPECT_EQ(nav.firstOtherVault()->name, "B");
    EXPECT_FALSE(nav.loadingVaults());
    ASSERT_TRUE(nav.loadedApplication());
    EXPECT_EQ(std::get<BusinessApplication>(*nav.loadedApplication()).id, f.world.space.id);
    // Nothing is downloaded yet, so neither the own nor the system vault counts as held offline.
    EXPECT_FALSE(nav.isUserVaultOfflineLoaded());
    EXPECT_FALSE(nav.isSystemVaultOfflineLoaded());
}

TEST_F(KestrinNavigationTest, FavouriteToggleIsSavedOnTheInstanceAndSurvivesAReload) {
    f.load();
    ASSERT_EQ(await(f.controller.toggleVaultFavorite(listed(b))), true);
    EXPECT_EQ(namesOf(f.controller.favoritesVault()), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(namesOf(f.controller.allVaults()), (QStringList{"A", "B", "C"}));
    EXPECT_FALSE(f.controller.firstOtherVault());
    EXPECT_EQ(savedFavorites(), (QStringList{a, c, b}));

    // A new window reads the user from the instance: the favourite is still there.
    const auto fresh = await(f.users.getCurrentUser(std::nullopt, true));
    ASSERT_TRUE(fresh && *fresh);
    f.load();
    EXPECT_EQ(namesOf(f.controller.favoritesVault()), (QStringList{"A", "B", "C"}));
}

TEST_F(KestrinNavigationTest, RefusedFavouriteIsTakenBackWithANotice) {
    f.load();
    f.world.kestrin.on("PUT", QStringLiteral("/api/users/([^/]+)/settings"),
                       [](const StandInRequest&) { return StandInReply::withStatus(500); });
    EXPECT_EQ(await(f.controller.toggleVaultFavorite(listed(b))), false);
    EXPECT_EQ(namesOf(f.controller.favoritesVault()), (QStringList{"A", "C"}));
    EXPECT_EQ(namesOf(f.controller.allVaults()), (QStringList{"A", "C", "B"}));
    EXPECT_EQ(f.controller.firstOtherVault()->name, "B");
    EXPECT_EQ(f.users.currentUser()->settings->favoriteVaultIds->size(), 2u);
    EXPECT_EQ(f.notices, QStringList{"fail:TheChangeCouldNotBeSaved"});
}

TEST_F(KestrinNavigationTest, DefaultVaultIsSetAndClearedOnTheInstance) {
    f.load();
    EXPECT_FALSE(f.controller.defaultVault());
    ASSERT_EQ(await(f.controller.setDefaultBusinessVault(listed(b))), true);
    EXPECT_EQ(f.world.kestrin.userSettings.value("user-1")["landingVaultId"], b.toStdString());
    EXPECT_EQ(f.controller.defaultVault()->id, b);

    // Read back at the next load of a fresh user.
    ASSERT_TRUE(await(f.users.getCurrentUser(std::nullopt, true)));
    f.load();
    ASSERT_TRUE(f.controller.defaultVault());
    EXPECT_EQ(f.controller.defaultVault()->id, b);

    ASSERT_EQ(await(f.controller.setDefaultBusinessVault(std::nullopt)), true);
    EXPECT_FALSE(f.controller.defaultVault());
    EXPECT_TRUE(f.world.kestrin.userSettings.value("user-1")["landingVaultId"].is_null());
}

TEST_F(KestrinNavigationTest, RefusedDefaultVaultGoesBack) {
    f.load();
    f.world.kestrin.on("PUT", QStringLiteral("/api/users/([^/]+)/settings"),
                       [](const StandInRequest&) { return StandInReply::withStatus(403); });
    EXPECT_EQ(await(f.controller.setDefaultBusinessVault(listed(b))), false);
    EXPECT_FALSE(f.controller.defaultVault());
    EXPECT_FALSE(f.controller.currentUser()->settings->landingVaultId);
    EXPECT_EQ(f.notices, QStringList{"fail:TheChangeCouldNotBeSaved"});
}

// The search keeps the list's vaults whose name contains the text, whatever the letter case.
struct SearchCase {
    const char* name;
    QString text;
    QStringList expected;
};
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name;
}
class KestrinSearch : public ::testing::TestWithParam<SearchCase> {};

TEST_P(KestrinSearch, FindsByName) {
    KestrinNavigationFixture f;
    for (const char* name : {"Elan", "Élan", "Bela", "Other"})
        f.world.kestrin.addVault(QString::fromUtf8(name));
    f.signInUser(true);
    f.load();
    f.controller.searchVaults(GetParam().text, f.space());
    EXPECT_EQ(namesOf(f.controller.searchedVaults()), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, KestrinSearch,
                         ::testing::Values(SearchCase{"UpperCaseFindsPlainNotAccented", "ELA", {"Bela", "Elan"}},
                                           SearchCase{"AccentedFindsAccented", QString::fromUtf8("él"), {"Élan"}},
                                           SearchCase{"EmptyKeepsAll", "", {"Bela", "Elan", "Élan", "Other"}},
                                           SearchCase{"NothingMatches", "zz", {}}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(KestrinNavigationOrder, AccentedNameSortsAmongItsBaseLetter) {
    KestrinNavigationFixture f;
    for (const char* name : {"elf", "Élan", "eagle", "Zulu"})
        f.world.kestrin.addVault(QString::fromUtf8(name));
    f.signInUser(true);
    f.load();
    EXPECT_EQ(namesOf(f.controller.allVaults()), (QStringList{"eagle", QString::fromUtf8("Élan"), "elf", "Zulu"}));
}

TEST_F(KestrinNavigationTest, RefreshOfTheSameSpaceKeepsTheListsAndOfAnotherEmptiesThemFirst) {
    f.load();
    f.world.kestrin.holdAnswers("GET", QStringLiteral("/api/vaults"));
    f.controller.refreshVaults(f.space());
    EXPECT_EQ(namesOf(f.controller.allVaults()), (QStringList{"A", "C", "B"}));
    EXPECT_TRUE(f.controller.loadingVaults());
    f.world.kestrin.releaseHeld();
    ASSERT_TRUE(awaitUntil([&] { return !f.controller.loadingVaults(); }));

    BusinessApplication other = f.space();
    other.id = QStringLiteral("another-space");
    other.isPersonal = 1;
    f.controller.refreshVaults(other);
    EXPECT_TRUE(f.controller.allVaults().isEmpty());
    EXPECT_TRUE(f.controller.favoritesVault().isEmpty());
}

TEST_F(KestrinNavigationTest, AnOlderLoadHeldBackDoesNotOverwriteTheNewerSpace) {
    f.world.kestrin.holdAnswers("GET", QStringLiteral("/api/vaults"));
    auto older = f.controller.loadVaults(f.space());
    ASSERT_TRUE(awaitUntil([&] { return f.world.kestrin.heldCount() > 0; }));

    BusinessApplication personal = f.space();
    personal.id = QStringLiteral("personal-space");
    personal.isPersonal = 1;
    f.controller.refreshVaults(personal);
    ASSERT_TRUE(awaitUntil([&] { return !f.controller.loadingVaults(); }));
    f.world.kestrin.releaseHeld();
    ASSERT_TRUE(await(older));

    EXPECT_TRUE(f.controller.allVaults().isEmpty());
    EXPECT_FALSE(f.controller.loadingVaults());
    EXPECT_EQ(std::get<BusinessApplication>(*f.controller.loadedApplication()).id, personal.id);
}

TEST(KestrinNavigationFailure, AFailedLoadEndsTheSpinnerWithANotice) {
    KestrinNavigationFixture f;
    f.signInUser(true);
    state::DesktopMainNavigationController::Dependencies deps;
    deps.vaults = &f.vaults;
    deps.users = &f.users;
    deps.isOffline = [] { return false; };
    // The groups request breaks down in a way the group model does not absorb.
    deps.groups = [] {
        QPromise<QList<models::Group>> broken;
        broken.start();
        broken.setException(std::make_exception_ptr(std::runtime_error("no groups")));
        broken.finish();
        return broken.future();
    };
    QStringList notices;
    deps.notice = [&](const QString& key, bool) { notices << key; };
    state::DesktopMainNavigationController controller(deps);
    await(controller.loadVaults(f.space()));
    EXPECT_FALSE(controller.loadingVaults());
    EXPECT_EQ(notices, QStringList{"VaultListCouldNotBeLoaded"});
}

// ---- offline copies ----

TEST_F(KestrinNavigationTest, DownloadMarksTheVaultOnlyOnceItsEntriesWereWritten) {
    const QString d = f.addVaultWithEntry(QStringLiteral("D"));
    f.load();
    auto vaultD = listed(d);
    ASSERT_TRUE(vaultD);
    ASSERT_EQ(await(f.controller.downloadVaultDataForOffline(vaultD, false)), true);
    EXPECT_TRUE(listed(d)->offlineEntriesLoaded);
    EXPECT_EQ(f.notices, QStringList{"ok:VaultDataForOfflineDownloaded"});

    f.notices.clear();
    ASSERT_EQ(await(f.controller.downloadVaultDataForOffline(listed(d), true)), true);
    EXPECT_EQ(f.notices, QStringList{"ok:VaultDataForOfflineUpdated"});
}

TEST_F(KestrinNavigationTest, AFailedDownloadSaysSoAndLeavesTheFlag) {
    const QString d = f.addVaultWithEntry(QStringLiteral("D"));
    f.load();
    for (const char* path : {"/api/vaults/([^/]+)/entries", "/api/offline/vaults/([^/]+)/entries"})
        f.world.kestrin.on("GET", QString::fromLatin1(path),
                           [](const StandInRequest&) { return StandInReply::withStatus(500); });
    EXPECT_EQ(await(f.controller.downloadVaultDataForOffline(listed(d), false)), false);
    EXPECT_FALSE(listed(d)->offlineEntriesLoaded);
    EXPECT_EQ(f.notices, QStringList{"fail:VaultDataForOfflineFailed"});
}

TEST(KestrinBulkDownload, SkipsPrivilegedAccessVaultsAndTakesTheOwnVaultLast) {
    KestrinNavigationFixture f;
    const QString alpha = f.addVaultWithEntry(QStringLiteral("Alpha"));
    const QString pam = f.addVaultWithEntry(QStringLiteral("Accounts"));
    f.world.kestrin.vaultDocument(pam)["vaultContentType"] = 5;
    const QString own = f.world.kestrin.addVault(QStringLiteral("Mine"), 0);
    f.world.kestrin.addEntry(own, Json{{"Name", "Own server"}, {"ConnectionType", 1}});
    f.signInUser(true, own);
    f.load();
    f.world.kestrin.clearRequests();

    ASSERT_EQ(await(f.controller.downloadBusinessVaultsForOffline()), true);
    QStringList fetched;
    for (const auto& request : f.world.kestrin.requests())
        if (request.path.endsWith(QStringLiteral("/entries")))
            fetched << request.path.section('/', -2, -2);
    fetched.removeDuplicates();
    EXPECT_EQ(fetched, (QStringList{alpha, own}));
    EXPECT_TRUE(f.controller.isUserVaultOfflineLoaded());
    for (const models::Vault& vault : f.controller.allVaults())
        EXPECT_EQ(vault.offlineEntriesLoaded, vault.id == alpha) << vault.name.value_or("").toStdString();
    EXPECT_EQ(f.notices, (QStringList{"ok:lblDownloadingVaultsDataForOffline",
                                      "ok:lblDownloadedVaultsDataForOfflineSuccessfully"}));
}

TEST_F(KestrinNavigationTest, TitlesAndLogosFollowTheEdition) {
    BusinessApplication space = f.space();
    EXPECT_EQ(state::DesktopMainNavigationController::getCurrentTitle(space), "Kestrin Business");
    EXPECT_EQ(state::DesktopMainNavigationController::getCurrentLogo(space), 0xEA2E);
    space.isFree = 1;
    EXPECT_EQ(state::DesktopMainNavigationController::getCurrentTitle(space), "Kestrin Business Free");
    space.isPersonal = 1;
    EXPECT_EQ(state::DesktopMainNavigationController::getCurrentTitle(space), "Kestrin Personal");
    EXPECT_EQ(state::DesktopMainNavigationController::getCurrentLogo(space), 0xEBD4);
    DraevoApplication draevo;
    EXPECT_EQ(state::DesktopMainNavigationController::getCurrentTitle(draevo), "Server");
    EXPECT_EQ(state::DesktopMainNavigationController::getCurrentLogo(draevo), 0xEA2B);
}

}  // namespace
}  // namespace tessary::test
