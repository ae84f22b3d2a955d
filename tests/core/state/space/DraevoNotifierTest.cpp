#include "core/services/draevo/DraevoSpaceModels.h"
#include "core/services/draevo/DraevoStateHolders.h"
#include "core/services/draevo/DraevoUserService.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/DraevoNotifier.h"
#include "core/state/space/DraevoUserModel.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace tessary::test {
namespace {

using models::DecryptedEntry;

// A Draevo space on the stand-in with the space's notifier and user model; the entry-list loads are
// recorded with the options they were asked with.
struct DraevoStateFixture {
    DraevoStateFixture()
        : notifier({*world.service, *world.entries,
                    [this](const QString& vaultId, const services::GetAllOptions& options) {
                        loads.append({vaultId, options});
                        QList<DecryptedEntry> entries;
                        for (int i = 0; i < listSize; ++i)
                            entries.append(DecryptedEntry());
                        return QtFuture::makeReadyFuture(entries);
                    },
                    &checkout, nullptr, &applicationState, [this] { return currentVault; },
                    std::chrono::milliseconds(0)}),
          users({*world.service, userService, &usageProfile, nullptr, [this] { return world.offline; }}) {
        world.signIn();
        world.standIn.addVault(QStringLiteral("v1"), QStringLiteral("Vault"));
        for (const char* id : {"a", "b"})
            world.standIn.addEntry(QStringLiteral("v1"), QString::fromLatin1(id),
                                   Json{{"Name", std::string("Entry ") + id}, {"ConnectionType", 1}});
        currentVault = models::DraevoVault::fromJson(Json{{"id", "v1"}, {"name", "Vault"}});
        applicationState.addAppState({}, {world.space});
    }
    int requestsTo(const QString& path) const {
        int count = 0;
        for (const auto& request : world.standIn.server.requests())
            if (request.path == path)
                ++count;
        return count;
    }
    static QString resolvedPath(const QString& id) {
        return QStringLiteral("/api/connections/partial/%1/resolved-variables").arg(id);
    }

    DraevoWorld world;
    draevo::DraevoCheckoutNotifier checkout;
    draevo::DraevoUsageProfileModel usageProfile;
    draevo::DraevoUserService userService{*world.environment, *world.requests};
    state::ApplicationNotifier applicationState{[this] { return world.space.id; }};
    std::optional<models::DraevoVault> currentVault;
    QList<QPair<QString, services::GetAllOptions>> loads;
    int listSize = 1;
    state::DraevoNotifier notifier;
    state::DraevoUserModel users;
};

TEST(DraevoNotifierTest, SameIdLoadsOnceUnlessBypassed) {
    DraevoStateFixture f;
    ASSERT_TRUE(await(f.notifier.setSelectedEntryId(QStringLiteral("a"))));
    ASSERT_TRUE(f.notifier.selectedDecryptedEntry());
    EXPECT_EQ(f.notifier.selectedDecryptedEntry()->id, QStringLiteral("a"));
    EXPECT_EQ(f.notifier.selectedPartialConnection()->id, QStringLiteral("a"));
    ASSERT_TRUE(await(f.notifier.setSelectedEntryId(QStringLiteral("a"))));
    EXPECT_EQ(f.requestsTo(DraevoStateFixture::resolvedPath("a")), 1);
    ASSERT_TRUE(await(f.notifier.setSelectedEntryId(QStringLiteral("a"), true)));
    EXPECT_EQ(f.requestsTo(DraevoStateFixture::resolvedPath("a")), 2);
    EXPECT_FALSE(f.notifier.isLoading());
}

TEST(DraevoNotifierTest, AbsentIdClearsTheSelectionWithoutLoading) {
    DraevoStateFixture f;
    ASSERT_TRUE(await(f.notifier.setSelectedEntryId(QStringLiteral("a"))));
    f.world.standIn.server.clearRequests();
    ASSERT_TRUE(await(f.notifier.setSelectedEntryId(std::nullopt)));
    EXPECT_FALSE(f.notifier.selectedEntryId());
    EXPECT_TRUE(f.world.standIn.server.requests().isEmpty());
}

TEST(DraevoNotifierTest, PrivilegedAccessVaultHandsTheNodeToTheCheckout) {
    DraevoStateFixture f;
    f.currentVault = models::DraevoVault::fromJson(
        Json{{"id", "v1"}, {"name", "Vault"}, {"repositorySettings", {{"vaultType", 2}}}});
    QSignalSpy visible(&f.notifier, &state::DraevoNotifier::updateVisibleNode);
    ASSERT_TRUE(await(f.notifier.setSelectedEntryId(QStringLiteral("b"), false, std::nullopt, true)));
    ASSERT_TRUE(f.checkout.state().partialConnection);
    EXPECT_EQ(f.checkout.state().partialConnection->id, QStringLiteral("b"));
    EXPECT_FALSE(f.notifier.selectedDecryptedEntry());
    EXPECT_EQ(f.requestsTo(QStringLiteral("/api/vaults/v1/entries/b")), 0);
    EXPECT_EQ(visible.count(), 1);
}

// Clicking A then B while A's answer is slow shows B, and the loading flag follows B's load.
TEST(DraevoNotifierTest, LatestSelectionWins) {
    DraevoStateFixture f;
    f.world.standIn.server.holdAnswers("GET", DraevoStateFixture::resolvedPath("a"));
    auto slow = f.notifier.setSelectedEntryId(QStringLiteral("a"));
    ASSERT_TRUE(awaitUntil([&] { return f.world.standIn.server.heldCount() == 1; }));
    ASSERT_TRUE(await(f.notifier.setSelectedEntryId(QStringLiteral("b"))));
    EXPECT_EQ(f.notifier.selectedDecryptedEntry()->id, QStringLiteral("b"));
    EXPECT_FALSE(f.notifier.isLoading());

    f.world.standIn.server.releaseHeld();
    ASSERT_TRUE(await(slow));
    EXPECT_EQ(f.notifier.selectedEntryId(), QStringLiteral("b"));
    EXPECT_EQ(f.notifier.selectedDecryptedEntry()->id, QStringLiteral("b"));
    EXPECT_EQ(f.notifier.selectedPartialConnection()->id, QStringLiteral("b"));
    EXPECT_FALSE(f.notifier.isLoading());
}

// When the entry lists go back to the entries facade, and with what.
struct ListCase {
    const char* name;
    std::function<void(state::DraevoNotifier&)> steps;
    int cachedSize;  // how many entries each load answers
    int loads;
    bool lastSkipsCache;
    bool lastGetsRoot;
};
void PrintTo(const ListCase& c, std::ostream* os) {
    *os << c.name;
}

class DraevoEntryLists : public ::testing::TestWithParam<ListCase> {};

TEST_P(DraevoEntryLists, ReloadOnlyWhenNeeded) {
    DraevoStateFixture f;
    f.listSize = GetParam().cachedSize;
    GetParam().steps(f.notifier);
    ASSERT_EQ(f.loads.size(), GetParam().loads);
    EXPECT_EQ(f.loads.last().first, QStringLiteral("v"));
    EXPECT_EQ(f.loads.last().second.skipCache, GetParam().lastSkipsCache);
    EXPECT_EQ(f.loads.last().second.getRoot, GetParam().lastGetsRoot);
}

void current(state::DraevoNotifier& n, bool force = false, bool root = false) {
    ASSERT_TRUE(await(n.getCurrentVaultEntries(QStringLiteral("v"), force, root)));
}
void user(state::DraevoNotifier& n, bool force = false) {
    ASSERT_TRUE(await(n.getUserVaultEntries(QStringLiteral("v"), force)));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DraevoEntryLists,
    ::testing::Values(ListCase{"CachedListServed", [](auto& n) { current(n), current(n); }, 1, 1, false, false},
                      ListCase{"EmptyCachedListReloads", [](auto& n) { current(n), current(n); }, 0, 2, false, false},
                      ListCase{"ForcedSkipsTheFacadeCache", [](auto& n) { current(n), current(n, true, true); }, 1, 2,
                               true, true},
                      // The user vault's reload passes the vault id alone.
                      ListCase{"UserVaultForced", [](auto& n) { user(n), user(n, true); }, 1, 2, false, false},
                      ListCase{"ResetForgetsTheLists",
                               [](auto& n) {
                                   current(n);
                                   n.resetState();
                                   current(n);
                               },
                               1, 2, false, false}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(DraevoNotifierTest, DataSourceSettingsAreKeptUntilForced) {
    DraevoStateFixture f;
    const QString url = f.world.standIn.address();
    ASSERT_TRUE(await(f.notifier.getDatasourceInformation(url, f.world.space)));
    ASSERT_TRUE(await(f.notifier.getDatasourceInformation(url, f.world.space)));
    const int first = f.world.standIn.server.requests().size();
    ASSERT_TRUE(await(f.notifier.getDatasourceInformation(url, f.world.space, false, true)));
    EXPECT_GT(f.world.standIn.server.requests().size(), first);
    EXPECT_TRUE(f.notifier.dataSourceSettings());
}

TEST(DraevoNotifierTest, SelectEventsArePostedLaterAndDroppedByAReset) {
    DraevoStateFixture f;
    QSignalSpy selected(&f.notifier, &state::DraevoNotifier::selectEntry);
    QSignalSpy root(&f.notifier, &state::DraevoNotifier::selectRoot);
    f.notifier.dispatchSelectEntry(QStringLiteral("a"), true);
    f.notifier.dispatchSelectRoot();
    EXPECT_EQ(selected.count() + root.count(), 0);  // not at once
    ASSERT_TRUE(awaitUntil([&] { return selected.count() == 1 && root.count() == 1; }));
    const auto event = selected.first().first().value<state::DraevoSelectEntryEvent>();
    EXPECT_EQ(event.entryId, QStringLiteral("a"));
    EXPECT_TRUE(event.changeOverview);
    EXPECT_TRUE(event.refreshEntries);

    f.notifier.dispatchSelectRoot();
    f.notifier.resetState();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(root.count(), 1);
}

TEST(DraevoNotifierTest, EqualCustomImageIsHeldOnce) {
    DraevoStateFixture f;
    QSignalSpy changed(&f.notifier, &state::DraevoNotifier::changed);
    const auto image = [](const char* id, const char* md5) {
        return models::DraevoCustomImage::fromJson(Json{{"id", id}, {"imageMD5", md5}, {"name", "icon"}});
    };
    f.notifier.addCustomImageToImageList(image("1", "aa"));
    f.notifier.addCustomImageToImageList(image("1", "aa"));
    f.notifier.addCustomImageToImageList(image("1", "bb"));
    EXPECT_EQ(f.notifier.imageList().size(), 2);
    EXPECT_EQ(changed.count(), 0);
}

TEST(DraevoNotifierTest, MenuNavigationIsRememberedForTheSpace) {
    DraevoStateFixture f;
    f.notifier.navigateToMenuIndex(models::MenuIndex::pamVaults);
    EXPECT_EQ(f.notifier.menuIndex(), models::MenuIndex::pamVaults);
    EXPECT_EQ(f.applicationState.getCurrentAppState()->menuIndex, models::MenuIndex::pamVaults);
    f.notifier.navigateToMenuIndex(models::MenuIndex::vaults, false);
    EXPECT_EQ(f.applicationState.getCurrentAppState()->menuIndex, models::MenuIndex::pamVaults);
}

struct AccountProfileCase {
    const char* name;
    std::optional<int> code;
    draevo::DraevoUserService::UsageProfile expected;
};
void PrintTo(const AccountProfileCase& c, std::ostream* os) {
    *os << c.name;
}

class DraevoAccountProfile : public ::testing::TestWithParam<AccountProfileCase> {};

TEST_P(DraevoAccountProfile, EveryLoadSetsTheUserProfile) {
    DraevoStateFixture f;
    if (GetParam().code)
        f.world.standIn.account["usageProfile"] = *GetParam().code;
    const auto account = await(f.users.getCurrentUser());
    ASSERT_TRUE(account && *account);
    EXPECT_EQ(f.usageProfile.state().userProfile, GetParam().expected);
}

using DP = draevo::DraevoUserService::UsageProfile;
INSTANTIATE_TEST_SUITE_P(Codes, DraevoAccountProfile,
                         ::testing::Values(AccountProfileCase{"ItProfessional", 1, DP::ITProfessional},
                                           AccountProfileCase{"HelpDesk", 2, DP::HelpDesk},
                                           AccountProfileCase{"BusinessUser", 3, DP::BusinessUser},
                                           AccountProfileCase{"Zero", 0, DP::Default},
                                           AccountProfileCase{"Other", 9, DP::Default},
                                           AccountProfileCase{"Absent", std::nullopt, DP::Default}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(DraevoUserModelTest, AccountIsKeptUntilForced) {
    DraevoStateFixture f;
    ASSERT_TRUE(await(f.users.getCurrentUser()));
    const int first = f.world.standIn.server.requests().size();
    ASSERT_TRUE(await(f.users.getCurrentUser()));
    EXPECT_EQ(f.world.standIn.server.requests().size(), first);
    EXPECT_EQ(f.users.account()->id, QStringLiteral("user-ada"));
}

}  // namespace
}  // namespace tessary::test
