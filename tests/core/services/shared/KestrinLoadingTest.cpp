#include "support/facade/KestrinFacadeFixture.h"

#include "core/services/business/UserServiceV3.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

QStringList sorted(QStringList list) {
    list.sort();
    return list;
}

}  // namespace

TEST(KestrinLoading, OnlineLoadFillsTheStoreAndAnUnchangedTickAnswersFromIt) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    f.addEntry(vault, QStringLiteral("Web"));

    const auto first = f.load(vault);
    EXPECT_EQ(sorted(KestrinFacadeFixture::names(first)), (QStringList{"Db", "Web"}));
    EXPECT_EQ(f.listRequests(), 1);
    EXPECT_EQ(first[0].connection->name, QStringLiteral("Db"));
    const auto stored = f.cache.getVault(f.spaceId(), vault);
    EXPECT_TRUE(stored->offlineEntriesLoaded);
    EXPECT_EQ(stored->vaultTransactionStates->tick, 1);
    EXPECT_EQ(f.cache.getEntries(f.spaceId(), vault).size(), 2);

    f.world.kestrin.clearRequests();
    const auto second = f.load(vault);
    EXPECT_EQ(KestrinFacadeFixture::names(second), KestrinFacadeFixture::names(first));
    EXPECT_EQ(f.listRequests(), 0);
    EXPECT_EQ(f.requestsTo(QStringLiteral("/entry-states")), 1);  // states still come from the instance
    EXPECT_EQ(second[1].connection->name, first[1].connection->name);
}

TEST(KestrinLoading, AChangedTickGoesToTheServerAndReplacesTheCache) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    f.load(vault);

    f.addEntry(vault, QStringLiteral("New"));
    f.world.kestrin.bumpTick(vault);
    f.world.kestrin.clearRequests();
    EXPECT_EQ(sorted(KestrinFacadeFixture::names(f.load(vault))), (QStringList{"Db", "New"}));
    EXPECT_EQ(f.listRequests(), 1);
    EXPECT_EQ(f.cache.getEntries(f.spaceId(), vault).size(), 2);
    EXPECT_EQ(f.cache.getVault(f.spaceId(), vault)->vaultTransactionStates->tick, 2);
}

TEST(KestrinLoading, AMissingTransactionStateClearsTheStoredOneAndGoesToTheServer) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    f.load(vault);
    f.world.kestrin.on("GET", QStringLiteral("/api/transaction-states"),
                       [](const StandInRequest&) { return StandInReply::withStatus(500); });

    f.world.kestrin.clearRequests();
    EXPECT_EQ(KestrinFacadeFixture::names(f.load(vault)), QStringList{"Db"});
    EXPECT_EQ(f.listRequests(), 1);
    const auto stored = f.cache.getVault(f.spaceId(), vault);
    EXPECT_EQ(stored->vaultTransactionStates->tick.value_or(0), 0);
}

TEST(KestrinLoading, AFailedFetchLeavesTheCacheAsItWas) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    f.load(vault);
    f.world.kestrin.bumpTick(vault);
    f.world.kestrin.on("GET", QStringLiteral("/api/vaults/([^/]+)/entries"),
                       [](const StandInRequest&) { return StandInReply::withStatus(500); });

    EXPECT_TRUE(f.load(vault).isEmpty());
    EXPECT_EQ(f.cache.getEntries(f.spaceId(), vault).size(), 1);

    // Offline, the entries kept before the failure still answer.
    f.world.offline = true;
    EXPECT_EQ(KestrinFacadeFixture::names(f.load(vault)), QStringList{"Db"});
}

// Answers a real instance can give when something breaks on the way; none of them may cost cached data.
// The cut and dripped bodies begin with "[]" so that what arrives before the break reads as an empty list.
TEST(KestrinLoading, ABadAnswerLeavesTheCacheTheLoadedMarkAndTheTickAsTheyWere) {
    const QByteArray padded = "[]" + QByteArray(2000, ' ');
    const struct {
        const char* name;
        StandInReply reply;
    } cases[] = {
        {"cut 200", StandInReply::json(padded).cut(2)},
        {"drip past the limit", StandInReply::json(padded).dripped(100, 100)},
        {"wrong-shaped 200", StandInReply::json(R"({"entries":[]})")},
        {"list of no entries", StandInReply::json(R"([1,2])")},
        {"malformed 200", StandInReply::json(R"([{"id":"e1","data":)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        KestrinFacadeFixture f;
        const QString vault = f.addVault(QStringLiteral("Work"));
        f.addEntry(vault, QStringLiteral("Db"));
        f.load(vault);
        f.world.kestrin.bumpTick(vault);
        // The whole request is bounded: the dripped body would take two seconds.
        f.world.transport.setTimeoutMs(1000);
        const StandInReply bad = c.reply;
        f.world.kestrin.on("GET", QStringLiteral("/api/vaults/([^/]+)/entries"),
                           [bad](const StandInRequest&) { return bad; });

        EXPECT_TRUE(f.load(vault).isEmpty());
        const auto cached = f.cache.getEntries(f.spaceId(), vault);
        ASSERT_EQ(cached.size(), 1);
        const auto stored = f.cache.getVault(f.spaceId(), vault);
        EXPECT_TRUE(stored->offlineEntriesLoaded);
        EXPECT_EQ(stored->vaultTransactionStates->tick, 1);
    }
}

TEST(KestrinLoading, TheNewTickIsStoredOnlyWithItsEntries) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    f.load(vault);
    f.addEntry(vault, QStringLiteral("New"));
    f.world.kestrin.bumpTick(vault);
    bool failing = true;
    f.world.kestrin.on("GET", QStringLiteral("/api/vaults/([^/]+)/entries"), [&failing](const StandInRequest&) {
        return failing ? StandInReply::withStatus(500) : StandInReply::pass();
    });

    f.load(vault);
    EXPECT_EQ(f.cache.getVault(f.spaceId(), vault)->vaultTransactionStates->tick, 1);

    // The tick still differs, so the next load asks the server again instead of serving the old cache.
    failing = false;
    f.world.kestrin.clearRequests();
    EXPECT_EQ(sorted(KestrinFacadeFixture::names(f.load(vault))), (QStringList{"Db", "New"}));
    EXPECT_EQ(f.listRequests(), 1);
    EXPECT_EQ(f.cache.getEntries(f.spaceId(), vault).size(), 2);
    EXPECT_EQ(f.cache.getVault(f.spaceId(), vault)->vaultTransactionStates->tick, 2);
}

TEST(KestrinLoading, OfflineAnswersFromTheStoreWithoutAnyRequest) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    f.load(vault);

    f.world.offline = true;
    f.world.kestrin.clearRequests();
    EXPECT_EQ(KestrinFacadeFixture::names(f.load(vault)), QStringList{"Db"});
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
    EXPECT_TRUE(f.warnings.isEmpty());

    // Asked to skip the cache while offline: nothing to answer with.
    services::GetAllOptions skip;
    skip.skipCache = true;
    EXPECT_TRUE(f.load(vault, skip).isEmpty());
}

TEST(KestrinLoading, OfflineDropsExpiredEntriesWarnsAndUnmarksTheVault) {
    struct Case {
        std::optional<int> expirationDays;  // none: the settings hold no offline part
        int ageDays;
        bool expired;
    } cases[] = {{std::nullopt, 6, false}, {std::nullopt, 8, true}, {0, 364, false}, {0, 366, true}, {2, 3, true}};
    for (const auto& c : cases) {
        KestrinFacadeFixture f;
        if (c.expirationDays)
            f.world.kestrin.systemSettings["offlineSettings"] = Json{{"expirationDays", *c.expirationDays}};
        const QString vault = f.addVault(QStringLiteral("Work"));
        f.addEntry(vault, QStringLiteral("Db"));
        f.load(vault);
        await(services::SystemSettingsServiceV3(f.context).getSystemSettings());  // as signing in does

        f.world.offline = true;
        f.now = f.cachedAt.addDays(c.ageDays);
        const auto entries = f.load(vault);
        EXPECT_EQ(entries.isEmpty(), c.expired) << c.ageDays;
        EXPECT_EQ(f.warnings.size(), c.expired ? 1 : 0) << c.ageDays;
        EXPECT_EQ(f.cache.getVault(f.spaceId(), vault)->offlineEntriesLoaded, !c.expired) << c.ageDays;
        EXPECT_EQ(f.synced.size(), c.expired ? 1 : 0);
        if (c.expired) {
            EXPECT_EQ(f.warnings.front(), QStringLiteral("lblWarning/NotiticationExpiredOffline"));
        }
    }
}

TEST(KestrinLoading, OnlineWithAnExpiredCachedEntryLoadsAgainFromTheServer) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    f.load(vault);
    f.addEntry(vault, QStringLiteral("Later"));  // the tick is unchanged: only the expiry sends it to the server

    f.now = f.cachedAt.addDays(8);
    f.cachedAt = f.now;
    f.world.kestrin.clearRequests();
    EXPECT_EQ(sorted(KestrinFacadeFixture::names(f.load(vault))), (QStringList{"Db", "Later"}));
    EXPECT_EQ(f.listRequests(), 1);
    EXPECT_TRUE(f.warnings.isEmpty());
    EXPECT_EQ(f.cache.getEntries(f.spaceId(), vault).size(), 2);
}

TEST(KestrinLoading, TheUsersOfflineRightChoosesThePathAndWhetherAnythingIsKept) {
    struct Case {
        std::optional<bool> canAccessOffline;
        int offlinePathRequests;
        bool kept;
    } cases[] = {{std::nullopt, 0, true}, {true, 1, true}, {false, 0, false}};
    for (const auto& c : cases) {
        KestrinFacadeFixture f;
        const QString vault = f.addVault(QStringLiteral("Work"));
        f.addEntry(vault, QStringLiteral("Db"));
        if (c.canAccessOffline.has_value())
            f.signInUser(c.canAccessOffline);
        EXPECT_EQ(KestrinFacadeFixture::names(f.load(vault)), QStringList{"Db"});
        EXPECT_EQ(f.requestsTo(QStringLiteral("/api/offline/vaults/")), c.offlinePathRequests);
        EXPECT_EQ(f.cache.getEntries(f.spaceId(), vault).size(), c.kept ? 1 : 0);
        EXPECT_EQ(f.cache.getVault(f.spaceId(), vault)->offlineEntriesLoaded, c.kept);
    }
}

TEST(KestrinLoading, UnchangedTickWithAnEmptyLoadedVaultAnswersEmptyWithoutAFetch) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Empty"));
    EXPECT_TRUE(f.load(vault).isEmpty());
    ASSERT_TRUE(f.cache.getVault(f.spaceId(), vault)->offlineEntriesLoaded);
    f.world.kestrin.clearRequests();
    EXPECT_TRUE(f.load(vault).isEmpty());
    EXPECT_EQ(f.listRequests(), 0);
}

TEST(KestrinLoading, RootOnlyWhenAskedAndBrokenShortcutsDropped) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    const QString target = f.addEntry(vault, QStringLiteral("Target"));
    const QString good = f.addEntry(vault, QStringLiteral("Good link"), Json::object(), 2);
    const QString broken = f.addEntry(vault, QStringLiteral("Dead link"), Json::object(), 2);
    f.world.kestrin.entry(vault, good)->entry["metadata"]["targetEntryId"] = target.toStdString();
    f.world.kestrin.entry(vault, broken)->entry["metadata"]["targetEntryId"] = "gone";

    services::GetAllOptions withRoot;
    withRoot.getRoot = true;
    withRoot.skipCache = true;
    const auto all = f.load(vault, withRoot);
    EXPECT_EQ(sorted(KestrinFacadeFixture::names(all)), (QStringList{"Good link", "Target", "[Root]"}));
    EXPECT_EQ(sorted(KestrinFacadeFixture::names(f.load(vault, {std::nullopt, false, true, false}))),
              (QStringList{"Good link", "Target"}));
}

TEST(KestrinLoading, TheSystemVaultHidesTemplatesAndImagesFromTheList) {
    KestrinFacadeFixture f;
    const QString vault =
        f.addVault(QStringLiteral("System"), 3, QStringLiteral("00000000-0000-0000-0000-000000910ba1"));
    f.addEntry(vault, QStringLiteral("Plain"));
    f.addEntry(vault, QStringLiteral("Template"), Json{{"SharedTemplate", true}});
    f.addEntry(vault, QStringLiteral("Logo"), Json{{"ConnectionType", 126}});

    EXPECT_EQ(KestrinFacadeFixture::names(f.load(vault)).size(), 3);  // another vault is current
    f.currentVault = f.cache.getVault(f.spaceId(), vault);
    EXPECT_EQ(KestrinFacadeFixture::names(f.load(vault)), QStringList{"Plain"});

    // The whole-store listing hides them only while a type-3 vault is current.
    const auto everything = await(f.facade.getAllDatabaseEntries()).value();
    EXPECT_EQ(KestrinFacadeFixture::names(everything), QStringList{"Plain"});
    f.currentVault.reset();
    EXPECT_EQ(await(f.facade.getAllDatabaseEntries()).value().size(), 3);
}

TEST(KestrinLoading, DatabaseEntriesSpanVaultsAndNeverAskTheServer) {
    KestrinFacadeFixture f;
    const QString a = f.addVault(QStringLiteral("A"));
    const QString b = f.addVault(QStringLiteral("B"));
    f.addEntry(a, QStringLiteral("In A"));
    f.addEntry(b, QStringLiteral("In B"));
    services::GetAllOptions withRoot;
    withRoot.getRoot = true;
    f.load(a, withRoot);
    f.load(b);

    f.world.kestrin.clearRequests();
    const auto all = await(f.facade.getAllDatabaseEntries()).value();
    EXPECT_EQ(sorted(KestrinFacadeFixture::names(all)), (QStringList{"In A", "In B"}));  // the root is left out
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
}

TEST(KestrinLoading, SingleEntriesAndStates) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    const QString id = f.addEntry(vault, QStringLiteral("Db"));

    const auto one = await(f.facade.getEntry(vault, id)).value();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->connection->name, QStringLiteral("Db"));
    EXPECT_FALSE(await(f.facade.getEntry(vault, QStringLiteral("missing"))).value());
    EXPECT_TRUE(await(f.facade.getEntryState(vault)).has_value());

    f.world.offline = true;
    f.world.kestrin.clearRequests();
    EXPECT_FALSE(await(f.facade.getEntry(vault, id)).value());
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
}

TEST(KestrinLoading, PersonalSpacesFetchNoEntryStates) {
    KestrinFacadeFixture f;
    f.services.setIsPersonal(true);
    const QString vault = f.addVault(QStringLiteral("Mine"));
    f.addEntry(vault, QStringLiteral("Db"));
    EXPECT_EQ(KestrinFacadeFixture::names(f.load(vault)), QStringList{"Db"});
    EXPECT_EQ(f.requestsTo(QStringLiteral("/entry-states")), 0);
    EXPECT_EQ(f.requestsTo(QStringLiteral("/transaction-states")), 1);

    // The resolved load leaves the change ticks alone on a Personal space too.
    f.world.kestrin.clearRequests();
    EXPECT_EQ(await(f.facade.getAllResolved(vault)).value().size(), 1);
    EXPECT_EQ(f.requestsTo(QStringLiteral("/transaction-states")), 0);
    EXPECT_EQ(f.listRequests(), 0);
}

TEST(KestrinLoading, ResolvedOfflineExpiryWithoutWritesStillWarns) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    f.load(vault);

    f.world.offline = true;
    f.now = f.cachedAt.addDays(30);
    services::GetAllResolvedOptions options;
    options.skipPutCache = true;
    EXPECT_TRUE(await(f.facade.getAllResolved(vault, options)).value().isEmpty());
    EXPECT_EQ(f.warnings.size(), 1);
    EXPECT_TRUE(f.cache.getVault(f.spaceId(), vault)->offlineEntriesLoaded);

    options.skipPutCache = false;
    EXPECT_TRUE(await(f.facade.getAllResolved(vault, options)).value().isEmpty());
    EXPECT_EQ(f.warnings.size(), 2);
    EXPECT_FALSE(f.cache.getVault(f.spaceId(), vault)->offlineEntriesLoaded);
}
