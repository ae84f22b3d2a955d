#include "SpaceFixture.h"
#include "support/Await.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using models::Vault;

const QString kSystemVault = QString::fromLatin1(services::VaultServiceV3::kSystemVaultPathId).toLower();

QStringList namesOf(const QList<Vault>& vaults) {
    QStringList names;
    for (const Vault& vault : vaults)
        names << vault.name.value_or(QString());
    return names;
}

class VaultModelTest : public ::testing::Test {
protected:
    SpaceFixture f;
};

TEST_F(VaultModelTest, OnlineSelectorPutsOwnVaultFirstAndLeavesInactiveVaultsOut) {
    f.world.kestrin.addVault(QStringLiteral("Zeta"));
    const QString own = f.world.kestrin.addVault(QStringLiteral("Mine"), 0);
    const QString gone = f.world.kestrin.addVault(QStringLiteral("Gone"));
    f.world.kestrin.vaultDocument(gone)["state"] = 2;
    f.world.kestrin.addVault(QStringLiteral("System"), 1, kSystemVault);
    f.world.kestrin.addVault(QStringLiteral("alpha"));
    f.signInUser(false, own);

    const auto result = await(f.vaults.getSelectorVaults());
    ASSERT_TRUE(result);
    EXPECT_EQ(namesOf(*result), (QStringList{"Mine", "alpha", "System", "Zeta"}));
    // The selector keeps the service's order behind the own vault.
    EXPECT_EQ(namesOf(f.vaults.selectorVaults()), (QStringList{"Mine", "Zeta", "System", "alpha"}));
    // Written back to the cache for offline use only when the user may work offline.
    EXPECT_TRUE(store::LocalDatabaseService(f.stores).getAllVaults().empty());
}

// The selector's order rules: downloaded first (when asked), own vaults, the system vault, folded names.
struct SelectorSortCase {
    const char* name;
    std::vector<Vault> vaults;
    bool downloadedFirst;
    QStringList expected;
};
void PrintTo(const SelectorSortCase& c, std::ostream* os) {
    *os << c.name;
}

class SelectorSort : public ::testing::TestWithParam<SelectorSortCase> {};

TEST_P(SelectorSort, Orders) {
    QList<Vault> vaults(GetParam().vaults.begin(), GetParam().vaults.end());
    state::VaultModel::sortVaultSelector(vaults, GetParam().downloadedFirst);
    EXPECT_EQ(namesOf(vaults), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectorSort,
    ::testing::Values(SelectorSortCase{"FoldedNames",
                                       {SpaceFixture::vault("1", "elf"), SpaceFixture::vault("2", "Élan"),
                                        SpaceFixture::vault("3", "eagle")},
                                       false,
                                       {"eagle", "Élan", "elf"}},
                      SelectorSortCase{"OwnThenSystem",
                                       {SpaceFixture::vault("1", "a"), SpaceFixture::vault(kSystemVault, "s"),
                                        SpaceFixture::vault("3", "z", 0)},
                                       false,
                                       {"z", "s", "a"}},
                      SelectorSortCase{"DownloadedFirst",
                                       {SpaceFixture::vault("1", "a"), SpaceFixture::vault("2", "b", 1, true),
                                        SpaceFixture::vault("3", "own", 0)},
                                       true,
                                       {"b", "own", "a"}},
                      SelectorSortCase{"DownloadedIgnoredWhenNotAsked",
                                       {SpaceFixture::vault("1", "b", 1, true), SpaceFixture::vault("2", "a")},
                                       false,
                                       {"a", "b"}},
                      // Two downloaded vaults are ordered by the later rules, not by where they stood.
                      SelectorSortCase{
                          "TwoDownloadedByLaterRules",
                          {SpaceFixture::vault("1", "zulu", 1, true), SpaceFixture::vault("2", "mine", 0, true),
                           SpaceFixture::vault("3", "alpha", 1, true)},
                          true,
                          {"mine", "alpha", "zulu"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(VaultModelTest, OfflineSelectorListsDownloadedVaultsFirstBehindTheOwnVault) {
    f.signInUser(true, QStringLiteral("own"));
    f.cacheVaults({SpaceFixture::vault("b", "Alpha"), SpaceFixture::vault("a", "Zulu", 1, true),
                   SpaceFixture::vault("own", "Mine", 0)});
    f.world.offline = true;
    f.world.kestrin.clearRequests();

    const auto result = await(f.vaults.getSelectorVaults());
    ASSERT_TRUE(result);
    EXPECT_EQ(namesOf(*result), (QStringList{"Mine", "Zulu", "Alpha"}));
    EXPECT_EQ(namesOf(f.vaults.selectorVaults()), (QStringList{"Mine", "Zulu", "Alpha"}));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
}

TEST_F(VaultModelTest, EmptyCacheFallsBackToTheServerOnce) {
    f.world.kestrin.addVault(QStringLiteral("Shared"));
    f.signInUser(true);
    f.world.kestrin.clearRequests();

    const auto result = await(f.vaults.getSelectorVaults());
    ASSERT_TRUE(result);
    EXPECT_EQ(namesOf(*result), QStringList{"Shared"});
    EXPECT_EQ(f.requestsTo(f.world.kestrin, "GET", "/api/vaults"), 1);
    // The server's answer went to the cache of a user who may work offline.
    EXPECT_TRUE(awaitUntil([&] { return store::LocalDatabaseService(f.stores).getAllVaults().size() == 1; }));
}

TEST_F(VaultModelTest, EmptyServerAfterEmptyCacheMakesNoThirdCall) {
    f.signInUser(true);
    f.world.kestrin.clearRequests();

    const auto result = await(f.vaults.getSelectorVaults());
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->isEmpty());
    EXPECT_EQ(f.requestsTo(f.world.kestrin, "GET", "/api/vaults"), 1);
}

TEST_F(VaultModelTest, DraevoSpaceLeavesTheSelectorUntouched) {
    f.world.kestrin.addVault(QStringLiteral("Shared"));
    f.signInUser(false);
    ASSERT_TRUE(await(f.vaults.getSelectorVaults()));
    f.world.kestrin.clearRequests();

    for (const bool fromRegistry : {false, true}) {
        state::VaultModel::SelectorOptions options;
        if (fromRegistry)
            f.draevo = true;
        else
            options.iDraevo = true;
        const auto result = await(f.vaults.getSelectorVaults(options));
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->isEmpty());
        EXPECT_EQ(namesOf(f.vaults.selectorVaults()), QStringList{"Shared"});
    }
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
}

TEST_F(VaultModelTest, CurrentVaultDefaultsToTheFirstLoadedVaultAndKeepsIt) {
    EXPECT_FALSE(f.vaults.currentVault());
    f.world.kestrin.addVault(QStringLiteral("beta"));
    f.world.kestrin.addVault(QStringLiteral("Alpha"));
    ASSERT_TRUE(await(f.vaults.getAll()));
    ASSERT_TRUE(f.vaults.currentVault());
    EXPECT_EQ(f.vaults.currentVault()->name, QStringLiteral("Alpha"));
    f.world.kestrin.addVault(QStringLiteral("Aardvark"));
    ASSERT_TRUE(await(f.vaults.getAll()));
    EXPECT_EQ(f.vaults.currentVault()->name, QStringLiteral("Alpha"));
}

TEST_F(VaultModelTest, SetCurrentVaultEmptiesTheFolderCacheAndRemembersTheVaultForTheSpace) {
    f.applicationState.addAppState({f.world.space}, {});
    const Vault vault = SpaceFixture::vault("v", "Vault");
    f.vaults.setCurrentVault(vault);
    EXPECT_EQ(f.foldersCleared, 1);
    ASSERT_TRUE(f.applicationState.getCurrentAppState()->vault);
    EXPECT_EQ(f.applicationState.getCurrentAppState()->vault->id, QStringLiteral("v"));

    f.vaults.setCurrentVault(SpaceFixture::vault("w", "Other"), false);
    EXPECT_EQ(f.vaults.currentVault()->id, QStringLiteral("w"));
    EXPECT_EQ(f.applicationState.getCurrentAppState()->vault->id, QStringLiteral("v"));
}

struct UserVaultCase {
    const char* name;
    std::optional<std::int64_t> userVaultState;
    std::optional<bool> allowUserVault;
    bool withSettings;
    bool expected;
};
void PrintTo(const UserVaultCase& c, std::ostream* os) {
    *os << c.name;
}

class UserVaultAvailable : public ::testing::TestWithParam<UserVaultCase> {};

TEST_P(UserVaultAvailable, FollowsTheUserStateAndTheInstance) {
    SpaceFixture f;
    models::AuthenticatedUser user;
    user.userVaultState = GetParam().userVaultState;
    f.users.setCurrentUser(user);
    if (GetParam().withSettings) {
        models::SystemSettings settings;
        settings.allowUserVault = GetParam().allowUserVault;
        f.settings = settings;
    }
    EXPECT_EQ(f.vaults.isUserVaultAvailable(), GetParam().expected);
    EXPECT_EQ(f.vaults.userVaultAvailable(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, UserVaultAvailable,
                         ::testing::Values(UserVaultCase{"StateOne", 1, std::nullopt, true, true},
                                           UserVaultCase{"StateZeroSettingAbsent", 0, std::nullopt, true, false},
                                           UserVaultCase{"StateZeroAllowed", 0, true, true, true},
                                           UserVaultCase{"StateZeroRefused", 0, false, true, false},
                                           UserVaultCase{"OtherState", 2, true, true, false},
                                           UserVaultCase{"NoState", std::nullopt, true, true, false},
                                           UserVaultCase{"NoSettings", 1, std::nullopt, false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

// A slow answer for the space the user left never replaces the new space's vaults, whichever list it is.
struct LatestWinsCase {
    const char* name;
    std::function<QFuture<QList<Vault>>(state::VaultModel&)> load;
    std::function<QList<Vault>(state::VaultModel&)> published;
};
void PrintTo(const LatestWinsCase& c, std::ostream* os) {
    *os << c.name;
}

class VaultLatestWins : public ::testing::TestWithParam<LatestWinsCase> {};

TEST_P(VaultLatestWins, SlowAnswerForThePreviousSpaceIsDropped) {
    SpaceFixture f;
    f.world.kestrin.addVault(QStringLiteral("First space vault"));
    f.signInUser(false);
    f.addSecondSpace();
    f.second->addVault(QStringLiteral("Second space vault"));

    f.world.kestrin.holdAnswers("GET", QStringLiteral("/api/vaults"));
    auto slow = GetParam().load(f.vaults);
    ASSERT_TRUE(awaitUntil([&] { return f.world.kestrin.heldCount() == 1; }));

    f.switchTo(QStringLiteral("space-2"));
    f.vaults.resetVaultModel();
    f.signInUser(false);
    const auto fast = await(GetParam().load(f.vaults));
    ASSERT_TRUE(fast);
    EXPECT_EQ(namesOf(*fast), QStringList{"Second space vault"});

    f.world.kestrin.releaseHeld();
    ASSERT_TRUE(await(slow));
    EXPECT_EQ(namesOf(GetParam().published(f.vaults)), QStringList{"Second space vault"});
}

INSTANTIATE_TEST_SUITE_P(Lists, VaultLatestWins,
                         ::testing::Values(LatestWinsCase{"VaultList", [](state::VaultModel& m) { return m.getAll(); },
                                                          [](state::VaultModel& m) { return m.vaults(); }},
                                           LatestWinsCase{"Selector",
                                                          [](state::VaultModel& m) { return m.getSelectorVaults(); },
                                                          [](state::VaultModel& m) { return m.selectorVaults(); }}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(VaultModelTest, AnswerArrivingAfterAResetIsDropped) {
    f.world.kestrin.addVault(QStringLiteral("Shared"));
    f.world.kestrin.holdAnswers("GET", QStringLiteral("/api/vaults"));
    auto pending = f.vaults.getAll();
    ASSERT_TRUE(awaitUntil([&] { return f.world.kestrin.heldCount() == 1; }));
    f.vaults.resetVaultModel();
    f.world.kestrin.releaseHeld();
    ASSERT_TRUE(await(pending));
    EXPECT_TRUE(f.vaults.vaults().isEmpty());
}

TEST_F(VaultModelTest, PublicVaultsComeFromTheirOwnRoute) {
    f.world.kestrin.publicVaults = {Json{{"id", "p1"}, {"name", "Public"}, {"type", 1}}};
    const auto result = await(f.vaults.getPublicVault());
    ASSERT_TRUE(result);
    EXPECT_EQ(namesOf(*result), QStringList{"Public"});
}

}  // namespace
}  // namespace tessary::test

namespace tessary::test {
namespace {

// Where one vault comes from: the cache while offline or when it holds the vault, the instance when forced
// online or when the cache has nothing.
struct GetOneCase {
    const char* name;
    bool offline;
    bool forceGet;
    bool cached;
    std::optional<QString> expected;
    bool asksTheServer;
};
void PrintTo(const GetOneCase& c, std::ostream* os) {
    *os << c.name;
}

class VaultGetOne : public ::testing::TestWithParam<GetOneCase> {};

TEST_P(VaultGetOne, ReadsTheRightSource) {
    SpaceFixture f;
    const QString id = f.world.kestrin.addVault(QStringLiteral("Server name"));
    if (GetParam().cached)
        f.cacheVaults({SpaceFixture::vault(id, "Cached name")});
    f.world.offline = GetParam().offline;
    f.world.kestrin.clearRequests();
    const auto vault = await(f.vaults.getOne(id, GetParam().forceGet));
    ASSERT_TRUE(vault);
    EXPECT_EQ(*vault ? (*vault)->name : std::nullopt, GetParam().expected);
    EXPECT_EQ(f.requestsTo(f.world.kestrin, "GET", QStringLiteral("/api/vaults/") + id) > 0, GetParam().asksTheServer);
}

INSTANTIATE_TEST_SUITE_P(Sources, VaultGetOne,
                         ::testing::Values(GetOneCase{"OfflineCached", true, true, true, "Cached name", false},
                                           GetOneCase{"OfflineMissing", true, false, false, std::nullopt, false},
                                           GetOneCase{"OnlineCached", false, false, true, "Cached name", false},
                                           GetOneCase{"OnlineForced", false, true, true, "Server name", true},
                                           GetOneCase{"OnlineMissing", false, false, false, "Server name", true}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(VaultModelOperationsTest, ViewPermissionsKeepTheVaultsTheUserMayViewWithTheOwnVaultFirst) {
    SpaceFixture f;
    f.world.kestrin.addVault(QStringLiteral("Zeta"));
    const QString hidden = f.world.kestrin.addVault(QStringLiteral("Hidden"));
    f.world.kestrin.vaultDocument(hidden)["aggregatedUserPermissions"]["viewVault"] = false;
    const QString own = f.world.kestrin.addVault(QStringLiteral("Mine"), 0);
    f.world.kestrin.addVault(QStringLiteral("Alpha"));
    f.signInUser(false, own);
    const auto result = await(f.vaults.getSelectorVaultsWithViewPermissions());
    ASSERT_TRUE(result);
    EXPECT_EQ(namesOf(*result), (QStringList{"Mine", "Zeta", "Alpha"}));
}

TEST(VaultModelOperationsTest, SharedVaultsAreSortedWithCaseKept) {
    SpaceFixture f;
    f.world.kestrin.addVault(QStringLiteral("beta"));
    f.world.kestrin.addVault(QStringLiteral("Mine"), 0);
    f.world.kestrin.addVault(QStringLiteral("Gamma"));
    const auto result = await(f.vaults.getSharedVaults());
    ASSERT_TRUE(result);
    EXPECT_EQ(namesOf(*result), (QStringList{"Gamma", "beta"}));
    EXPECT_TRUE(f.vaults.vaults().isEmpty());
}

TEST(VaultModelOperationsTest, UserVaultFollowsTheSignedInUser) {
    SpaceFixture f;
    const QString own = f.world.kestrin.addVault(QStringLiteral("Mine"), 0);
    f.signInUser(true, own);
    const auto online = await(f.vaults.getUserVault());
    ASSERT_TRUE(online && *online);
    EXPECT_EQ((*online)->name, QStringLiteral("Mine"));

    // Offline, the cached user's vault from the cache (the user's document as the instance sent it).
    store::LocalDatabaseService(f.stores).putUser(
        Json{{"id", "user-1"}, {"name", "Ada"}, {"vaultId", own.toStdString()}});
    f.cacheVaults({SpaceFixture::vault(own, "Mine (cached)", 0)});
    f.world.offline = true;
    const auto offline = await(f.vaults.getUserVault());
    ASSERT_TRUE(offline && *offline);
    EXPECT_EQ((*offline)->name, QStringLiteral("Mine (cached)"));
    EXPECT_EQ(f.vaults.userVault()->name, QStringLiteral("Mine (cached)"));
}

TEST(VaultModelOperationsTest, CurrentVaultRefreshedFromTheServerBecomesTheSelectorVaultToo) {
    SpaceFixture f;
    const QString id = f.world.kestrin.addVault(QStringLiteral("Renamed"));
    f.cacheVaults({SpaceFixture::vault(id, "Old name")});
    ASSERT_TRUE(await(f.vaults.updateCurrentVaultFromHttp(id)));
    EXPECT_EQ(f.vaults.currentVault()->name, QStringLiteral("Renamed"));
    EXPECT_EQ(f.vaults.currentSelectedVaultFromSelector()->name, QStringLiteral("Renamed"));
    EXPECT_EQ(f.foldersCleared, 1);
}

}  // namespace
}  // namespace tessary::test
