#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/DraevoVaultModel.h"
#include "core/state/space/VaultPasswordPrompt.h"
#include "core/store/LocalDatabaseService.h"
#include "core/store/ObjectBoxService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace tessary::test {
namespace {

using models::DraevoVault;

const char* kSystemId = "00000000-0000-0000-0000-000000910ba1";

Json vaultJson(const QString& id, const QString& name, Json extra = Json::object()) {
    extra["id"] = id.toStdString();
    extra["name"] = name.toStdString();
    return extra;
}

QStringList namesOf(const QList<DraevoVault>& vaults) {
    QStringList names;
    for (const DraevoVault& vault : vaults)
        names << vault.name.value_or(QString());
    return names;
}

// A Draevo space on the stand-in with its vault model, a real store in a temporary folder, the per-space
// memory and a vault-password prompt whose typed answers the test scripts.
struct DraevoFixture {
    DraevoFixture()
        : stores(storeFolder.path(), environment()),
          prompt(
              *world.vaults, [this](const DraevoVault&) { return ask(); }, &world.context),
          model({*world.environment, *world.requests, *world.tokens, *world.service, &stores,
                 [this] { return world.offline; }, [this] { return std::optional<QString>(selected); },
                 [this] { return settings; }, [this] { return entity; },
                 [this](models::MenuIndex index) { menu << index; }, [this] { ++foldersCleared; }, &applicationState,
                 &prompt}) {
        stores.openObjectBoxStore(selected);
        world.signIn();
        world.space.isAdmin = 1;
        applicationState.addAppState({}, {world.space});
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
    }
    ~DraevoFixture() { i18n::setActiveLocalizations(nullptr); }
    store::StoreEnvironment environment() {
        store::StoreEnvironment env;
        env.isOffline = [this] { return world.offline; };
        env.isDraevo = [] { return true; };
        env.selectedSpaceId = [this] { return std::optional<QString>(selected); };
        return env;
    }
    QFuture<std::optional<QString>> ask() {
        ++prompts;
        std::optional<QString> answer;
        if (!typed.isEmpty())
            answer = typed.takeFirst();
        return QtFuture::makeReadyFuture(answer);
    }
    void load() { ASSERT_TRUE(await(model.getAllVaults(world.space))); }
    void cache(std::vector<DraevoVault> vaults) { store::LocalDatabaseService(stores).putVaults(vaults); }

    DraevoWorld world;
    QTemporaryDir storeFolder;
    store::ObjectBoxService stores;
    QString selected = QStringLiteral("draevo-1");
    std::optional<models::DataSourceSettings> settings;
    std::optional<models::UserEntity> entity;
    QList<models::MenuIndex> menu;
    int foldersCleared = 0;
    QStringList typed;  // what the user types at each prompt; nothing left means cancelled
    int prompts = 0;
    state::ApplicationNotifier applicationState{[this] { return std::optional<QString>(selected); }};
    state::VaultLoginPrompt prompt;
    state::DraevoVaultModel model;
};

// Which vaults the user sees, by role, server version and private-vault rights.
struct FilterCase {
    const char* name;
    std::int64_t isAdmin;
    QString serverVersion;
    std::optional<models::DefaultBoolean> userVaultAccess;  // the user's custom security
    bool disablePrivateVault;
    QStringList vaults;
};
void PrintTo(const FilterCase& c, std::ostream* os) {
    *os << c.name;
}

class DraevoVaultFilter : public ::testing::TestWithParam<FilterCase> {};

TEST_P(DraevoVaultFilter, ShowsTheVaultsTheUserMaySee) {
    DraevoFixture f;
    f.world.standIn.vaults = Json::array({vaultJson("shared", "Shared"),
                                          vaultJson("mine", "Mine", {{"isPrivate", true}}), vaultJson(kSystemId, "SYS"),
                                          vaultJson("pam", "Accounts", {{"repositorySettings", {{"vaultType", 2}}}})});
    f.world.space.isAdmin = GetParam().isAdmin;
    f.world.space.serverVersion = GetParam().serverVersion;
    models::DataSourceSettings settings;
    settings.disablePrivateVault = GetParam().disablePrivateVault;
    f.settings = settings;
    if (GetParam().userVaultAccess) {
        models::UserEntity entity;
        entity.userSecurity.ensure().customSecurityEntity.ensure().hasUserVaultAccess = *GetParam().userVaultAccess;
        f.entity = entity;
    }
    f.load();
    EXPECT_EQ(namesOf(f.model.vaults()), GetParam().vaults);
    EXPECT_EQ(namesOf(f.model.pamVaults()), QStringList{"Accounts"});
    EXPECT_EQ(f.model.allVaults().size(), 4);
}

using DB = models::DefaultBoolean;
INSTANTIATE_TEST_SUITE_P(
    Cases, DraevoVaultFilter,
    ::testing::Values(
        FilterCase{"Administrator", 1, "2025.3.0.1", std::nullopt, false, {"Private vault", "Shared", "System vault"}},
        FilterCase{"NotAdministrator", 0, "2025.3.0.1", std::nullopt, false, {"Private vault", "Shared"}},
        FilterCase{"OldServer", 1, "2025.2.0.0", std::nullopt, false, {"Private vault", "Shared"}},
        FilterCase{"UnknownVersionPasses", 1, "", std::nullopt, false, {"Private vault", "Shared", "System vault"}},
        FilterCase{"DefaultFollowsTheServer", 0, "2025.3.0.1", DB::Default, true, {"Shared"}},
        FilterCase{"TrueKeepsThePrivateVault", 0, "2025.3.0.1", DB::True, true, {"Private vault", "Shared"}},
        FilterCase{"FalseRemovesThePrivateVault", 0, "2025.3.0.1", DB::False, false, {"Shared"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DraevoVaultModelTest, NoVaultEmptiesBothListsBeforeTheLoadEnds) {
    DraevoFixture f;
    f.world.standIn.vaults =
        Json::array({vaultJson("a", "A"), vaultJson("p", "P", {{"repositorySettings", {{"vaultType", 2}}}})});
    f.load();
    ASSERT_EQ(f.model.vaults().size(), 1);
    f.world.standIn.vaults = Json::array();
    QSignalSpy changed(&f.model, &state::DraevoVaultModel::changed);
    f.load();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_TRUE(f.model.vaults().isEmpty());
    EXPECT_TRUE(f.model.pamVaults().isEmpty());
}

TEST(DraevoVaultModelTest, VaultWithItsOwnPasswordStaysLockedUntilTheServerAcceptsIt) {
    DraevoFixture f;
    f.world.standIn.vaults =
        Json::array({vaultJson("locked", "Locked", {{"repositorySettings", {{"masterPasswordHash", "hash"}}}}),
                     vaultJson("open", "Open")});
    f.world.standIn.vaultPasswords[QStringLiteral("locked")] = QStringLiteral("s3crét ✓");
    f.load();
    const DraevoVault locked = *f.model.getOne(QStringLiteral("locked"));
    EXPECT_EQ(locked.isLocked, true);
    EXPECT_NE(f.model.getOne(QStringLiteral("open"))->isLocked, true);

    EXPECT_EQ(await(f.model.isVaultLocked(f.model.getOne(QStringLiteral("open")))), false);
    EXPECT_EQ(await(f.model.isVaultLocked(locked, false)), true);
    EXPECT_EQ(f.prompts, 0);

    f.typed = {QStringLiteral("wrong")};
    EXPECT_EQ(await(f.model.isVaultLocked(locked)), true);
    EXPECT_EQ(await(f.model.isVaultLocked(locked)), true);  // cancelled
    f.typed = {QStringLiteral("s3crét ✓")};
    EXPECT_EQ(await(f.model.isVaultLocked(locked)), false);
    EXPECT_EQ(f.prompts, 3);
    EXPECT_EQ(f.model.unlockedVaultIds(), QStringList{"locked"});

    // Unlocked: no form any more, until the vault is locked again.
    EXPECT_EQ(await(f.model.isVaultLocked(locked)), false);
    EXPECT_EQ(f.prompts, 3);
    f.model.setCurrentVault(locked);
    f.model.lockVault();
    EXPECT_TRUE(f.model.isCurrentVaultLocked());
    EXPECT_EQ(await(f.model.isVaultLocked()), true);
    EXPECT_EQ(f.prompts, 4);
}

TEST(DraevoVaultModelTest, UnlockCallbackFollowsAnAcceptedPassword) {
    DraevoFixture f;
    f.world.standIn.vaults =
        Json::array({vaultJson("locked", "Locked", {{"repositorySettings", {{"masterPasswordHash", "h"}}}})});
    f.world.standIn.vaultPasswords[QStringLiteral("locked")] = QStringLiteral("pw");
    f.load();
    f.typed = {QStringLiteral("pw")};
    QStringList unlocked;
    const auto answer = await(f.model.isVaultLocked(f.model.getOne(QStringLiteral("locked")), true,
                                                    [&](const DraevoVault& vault) { unlocked << *vault.id; }));
    EXPECT_EQ(answer, true);  // at once, before the server answered
    EXPECT_TRUE(awaitUntil([&] { return unlocked == QStringList{"locked"}; }));
}

TEST(DraevoVaultModelTest, OfflineListsDownloadedVaultsFirstInAllThreeLists) {
    DraevoFixture f;
    const auto vault = [](const QString& id, const QString& name, bool downloaded, bool pam) {
        DraevoVault v = DraevoVault::fromJson(
            vaultJson(id, name, pam ? Json{{"repositorySettings", {{"vaultType", 2}}}} : Json::object()));
        v.offlineEntriesLoaded = downloaded;
        return v;
    };
    f.cache({vault("a", "Alpha", false, false), vault("z", "Zulu", true, false), vault("pa", "Pam A", false, true),
             vault("pz", "Pam Z", true, true)});
    f.world.offline = true;
    f.load();
    EXPECT_EQ(namesOf(f.model.vaults()), (QStringList{"Zulu", "Alpha"}));
    EXPECT_EQ(namesOf(f.model.pamVaults()), (QStringList{"Pam Z", "Pam A"}));
    EXPECT_EQ(namesOf(f.model.allVaults()), (QStringList{"Pam Z", "Zulu", "Alpha", "Pam A"}));
}

TEST(DraevoVaultModelTest, OnlineVaultsKeepTheCachedDownloadFlagAndAreCached) {
    DraevoFixture f;
    DraevoVault cached = DraevoVault::fromJson(vaultJson("b", "Beta"));
    cached.offlineEntriesLoaded = true;
    f.cache({cached});
    f.world.standIn.vaults = Json::array({vaultJson("a", "alpha"), vaultJson("b", "Beta")});
    f.load();
    EXPECT_EQ(namesOf(f.model.vaults()), (QStringList{"alpha", "Beta"}));
    EXPECT_FALSE(f.model.getOne(QStringLiteral("a"))->offlineEntriesLoaded);
    EXPECT_TRUE(f.model.getOne(QStringLiteral("b"))->offlineEntriesLoaded);
    EXPECT_EQ(store::LocalDatabaseService(f.stores).getAllDraevoVaults().size(), 2u);
}

TEST(DraevoVaultModelTest, AnswerForASpaceNoLongerCurrentIsDropped) {
    DraevoFixture f;
    f.world.standIn.vaults = Json::array({vaultJson("a", "Previous space vault")});
    f.world.standIn.server.holdAnswers("GET", QStringLiteral("/api/security/repositories"));
    auto slow = f.model.getAllVaults(f.world.space);
    ASSERT_TRUE(awaitUntil([&] { return f.world.standIn.server.heldCount() == 1; }));
    f.selected = QStringLiteral("draevo-2");
    f.world.standIn.server.releaseHeld();
    ASSERT_TRUE(await(slow));
    EXPECT_TRUE(f.model.vaults().isEmpty());
    EXPECT_TRUE(f.model.allVaults().isEmpty());
}

TEST(DraevoVaultModelTest, OnlyTheLatestLoadPublishes) {
    DraevoFixture f;
    f.cache({DraevoVault::fromJson(vaultJson("c", "Cached vault"))});
    f.world.standIn.vaults = Json::array({vaultJson("s", "Slow server vault")});
    f.world.standIn.server.holdAnswers("GET", QStringLiteral("/api/security/repositories"));
    auto slow = f.model.getAllVaults(f.world.space);
    ASSERT_TRUE(awaitUntil([&] { return f.world.standIn.server.heldCount() == 1; }));
    f.world.offline = true;  // the newer load reads the cache at once
    f.load();
    EXPECT_EQ(namesOf(f.model.vaults()), QStringList{"Cached vault"});
    f.world.standIn.server.releaseHeld();
    ASSERT_TRUE(await(slow));
    EXPECT_EQ(namesOf(f.model.vaults()), QStringList{"Cached vault"});
}

struct NavigationCase {
    const char* name;
    Json vault;
    models::MenuIndex index;
};
void PrintTo(const NavigationCase& c, std::ostream* os) {
    *os << c.name;
}

class DraevoNavigation : public ::testing::TestWithParam<NavigationCase> {};

TEST_P(DraevoNavigation, ChoosesTheMenuEntryAndRemembersTheVault) {
    DraevoFixture f;
    f.applicationState.setCurrentAppStateEntry(models::DecryptedEntry());
    QSignalSpy permissions(&f.model, &state::DraevoVaultModel::vaultPermissionsRefreshed);
    const DraevoVault vault = DraevoVault::fromJson(GetParam().vault);
    f.model.navigateToVault(vault);
    EXPECT_EQ(f.menu, QList<models::MenuIndex>{GetParam().index});
    EXPECT_EQ(f.model.currentVault()->id, vault.id);
    EXPECT_EQ(f.foldersCleared, 1);
    EXPECT_EQ(permissions.count(), 1);
    const state::AppState* state = f.applicationState.getCurrentAppState();
    ASSERT_TRUE(state && state->draevoVault);
    EXPECT_EQ(state->draevoVault->id, vault.id);
    EXPECT_FALSE(state->entry);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DraevoNavigation,
    ::testing::Values(NavigationCase{"Private", vaultJson("p", "P", {{"isPrivate", true}}),
                                     models::MenuIndex::userVault},
                      NavigationCase{"System", vaultJson(kSystemId, "S"), models::MenuIndex::systemVault},
                      NavigationCase{"Pam", vaultJson("x", "X", {{"repositorySettings", {{"vaultType", 2}}}}),
                                     models::MenuIndex::pamVaults},
                      NavigationCase{"Shared", vaultJson("v", "V"), models::MenuIndex::vaults}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DraevoVaultModelTest, NavigatingToNoVaultDoesNothing) {
    DraevoFixture f;
    f.model.navigateToVault(std::nullopt);
    EXPECT_TRUE(f.menu.isEmpty());
    EXPECT_EQ(f.foldersCleared, 0);
}

TEST(DraevoVaultModelTest, FavouriteVaultsComeFromTheServer) {
    DraevoFixture f;
    f.world.standIn.favoriteVaults = {QStringLiteral("a"), QStringLiteral("b")};
    EXPECT_EQ(await(f.model.getFavoriteVaultsStrings()), (QStringList{"a", "b"}));
}

TEST(DraevoVaultModelTest, ResetForgetsEverythingButTheVaultsReceived) {
    DraevoFixture f;
    f.world.standIn.vaults = Json::array({vaultJson("a", "A")});
    f.load();
    f.model.markUnlocked(QStringLiteral("a"));
    ASSERT_TRUE(f.model.currentVault());
    f.model.setIsCurrentVaultLocked(true);
    f.model.resetVaultModel();
    EXPECT_TRUE(f.model.vaults().isEmpty());
    EXPECT_TRUE(f.model.unlockedVaultIds().isEmpty());
    EXPECT_FALSE(f.model.currentVault());
    EXPECT_FALSE(f.model.isCurrentVaultLocked());
    EXPECT_EQ(f.model.allVaults().size(), 1);
}

}  // namespace
}  // namespace tessary::test
