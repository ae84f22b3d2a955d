#include "ServiceFixture.h"

#include "core/services/business/BusinessEntriesPollingNotifier.h"
#include "core/services/business/BusinessEntriesService.h"
#include "support/Await.h"

#include <gtest/gtest.h>

#include <functional>

using namespace tessary;
using namespace tessary::test;
using services::BusinessEntriesPollingNotifier;
using services::EntriesSyncingNotifier;

namespace {

struct PollingFixture : ServiceFixture {
    PollingFixture() : notifier(context, world.preferences, syncing, world.space.id) {
        cachedVault = world.kestrin.addVault(QStringLiteral("Cached"));
        otherVault = world.kestrin.addVault(QStringLiteral("Online only"));
        cache(cachedVault, true);
        cache(otherVault, false);
    }
    void cache(const QString& vaultId, bool offline) {
        models::Vault vault;
        vault.id = vaultId;
        vault.offlineEntriesLoaded = offline;
        models::VaultTransactionState state;
        state.tick = world.kestrin.vault(vaultId)->tick;
        vault.vaultTransactionStates = state;
        store.putVault(*world.space.id, vault);
    }
    std::optional<std::int64_t> storedTick(const QString& vaultId) {
        const auto vault = store.getVault(*world.space.id, vaultId);
        return vault && vault->vaultTransactionStates ? vault->vaultTransactionStates->tick : std::nullopt;
    }
    int streamedRequests() const {
        int count = 0;
        for (const auto& request : world.kestrin.requests())
            count += request.path == QStringLiteral("/api/autofill/from-vaults-list/streamed");
        return count;
    }
    EntriesSyncingNotifier syncing;
    BusinessEntriesPollingNotifier notifier;
    QString cachedVault;
    QString otherVault;
};

}  // namespace

TEST(Polling, ChangedTickRefreshesOnlyCachedVaults) {
    PollingFixture f;
    f.world.kestrin.addEntry(f.cachedVault, Json{{"Name", "New"}, {"ConnectionType", 1}});
    f.world.kestrin.bumpTick(f.cachedVault);
    f.world.kestrin.bumpTick(f.otherVault);
    ASSERT_TRUE(await(f.notifier.syncEntries()));
    EXPECT_EQ(f.streamedRequests(), 1);
    const auto entries = f.store.getEntries(*f.world.space.id, f.cachedVault);
    EXPECT_EQ(entries.size(), 2);  // root and the new entry, still encrypted
    EXPECT_EQ(f.storedTick(f.cachedVault), f.world.kestrin.vault(f.cachedVault)->tick);
    EXPECT_TRUE(f.store.getEntries(*f.world.space.id, f.otherVault).isEmpty());
    EXPECT_FALSE(f.syncing.isSyncing(*f.world.space.id));
}

TEST(Polling, UnchangedTicksSendNoBulkRequest) {
    PollingFixture f;
    ASSERT_TRUE(await(f.notifier.syncEntries()));
    EXPECT_EQ(f.streamedRequests(), 0);
    EXPECT_FALSE(f.syncing.isSyncing(*f.world.space.id));
}

TEST(Polling, FailedBulkFetchKeepsTheOldTickForTheNextCycle) {
    PollingFixture f;
    const auto before = f.storedTick(f.cachedVault);
    f.world.kestrin.bumpTick(f.cachedVault);
    f.world.kestrin.on("POST", QStringLiteral("/api/autofill/from-vaults-list/streamed"),
                       [](const StandInRequest&) { return StandInReply::withStatus(500); });
    ASSERT_TRUE(await(f.notifier.syncEntries()));
    EXPECT_EQ(f.storedTick(f.cachedVault), before);
    EXPECT_FALSE(f.syncing.isSyncing(*f.world.space.id));
    // The next cycle asks again.
    ASSERT_TRUE(await(f.notifier.syncEntries()));
    EXPECT_EQ(f.streamedRequests(), 2);
}

TEST(Polling, ABadBulkAnswerKeepsTheVaultsEntriesAndTick) {
    const auto records = [](const QString& vaultId, const Json& entries) {
        return QByteArray::fromStdString(
            Json::array({Json{{"vaultId", vaultId.toStdString()}, {"entries", entries}}}).dump());
    };
    const struct {
        const char* name;
        std::function<StandInReply(const QString& vaultId)> reply;
    } cases[] = {
        // Cut right after a whole record that holds no entries: what arrived reads as an emptied vault.
        {"cut 200",
         [&](const QString& id) {
             const QByteArray whole = records(id, Json::object());
             return StandInReply::json(whole + QByteArray(2000, ' ')).cut(static_cast<int>(whole.size()));
         }},
        {"entries that are no map", [&](const QString& id) { return StandInReply::json(records(id, Json::array())); }},
        {"an element that is no entry",
         [&](const QString& id) {
             return StandInReply::json(records(id, Json{{"1", Json{{"entry", 5}}}}));
         }},
        {"malformed 200", [&](const QString&) { return StandInReply::json(R"([{"vaultId":)"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PollingFixture f;
        f.world.kestrin.addEntry(f.cachedVault, Json{{"Name", "Kept"}, {"ConnectionType", 1}});
        f.world.kestrin.bumpTick(f.cachedVault);
        ASSERT_TRUE(await(f.notifier.syncEntries()));
        const auto kept = f.store.getEntries(*f.world.space.id, f.cachedVault);
        ASSERT_FALSE(kept.isEmpty());
        const auto tick = f.storedTick(f.cachedVault);

        f.world.kestrin.bumpTick(f.cachedVault);
        const StandInReply bad = c.reply(f.cachedVault);
        f.world.kestrin.on("POST", QStringLiteral("/api/autofill/from-vaults-list/streamed"),
                           [bad](const StandInRequest&) { return bad; });
        ASSERT_TRUE(await(f.notifier.syncEntries()));
        EXPECT_EQ(f.store.getEntries(*f.world.space.id, f.cachedVault).size(), kept.size());
        EXPECT_EQ(f.storedTick(f.cachedVault), tick);
    }
}

TEST(Polling, CyclesOfOneSpaceRunOneAtATime) {
    PollingFixture f;
    f.world.kestrin.bumpTick(f.cachedVault);
    int concurrent = 0;
    int peak = 0;
    QObject::connect(&f.syncing, &EntriesSyncingNotifier::changed, [&] {
        concurrent = static_cast<int>(f.syncing.state().count(*f.world.space.id));
        peak = std::max(peak, concurrent);
    });
    auto first = f.notifier.syncEntries();
    auto second = f.notifier.syncEntries();
    ASSERT_TRUE(await(first));
    ASSERT_TRUE(await(second));
    EXPECT_EQ(peak, 1);
    // The second cycle found the tick already stored.
    EXPECT_EQ(f.streamedRequests(), 1);
}

TEST(Polling, StartsOnceWithTheConfiguredInterval) {
    PollingFixture f;
    EXPECT_EQ(f.notifier.intervalMinutes(), 15);
    f.world.preferences.setDouble(QStringLiteral("autoSyncDelay"), 5.0);
    EXPECT_EQ(f.notifier.intervalMinutes(), 5);
    f.notifier.setMinuteMs(20);
    f.world.kestrin.bumpTick(f.cachedVault);
    f.notifier.startPolling();
    f.notifier.startPolling();
    EXPECT_TRUE(f.notifier.isPolling());
    // Nothing is processed at the start; the first cycle comes one interval later.
    EXPECT_EQ(f.world.kestrin.requests().size(), 0);
    ASSERT_TRUE(awaitUntil([&] { return f.streamedRequests() == 1; }));
    f.notifier.stopPolling();
    EXPECT_FALSE(f.notifier.isPolling());
    // Stopping does not interrupt a running cycle; one more queued cycle ends after it.
    ASSERT_TRUE(await(f.notifier.syncEntries()));

    BusinessEntriesPollingNotifier none(f.context, f.world.preferences, f.syncing, std::nullopt);
    none.startPolling();
    EXPECT_FALSE(none.isPolling());
}

TEST(Polling, StreamedAnswerIsParsedInChunks) {
    Json records = Json::array();
    for (int i = 0; i < 450; ++i)
        records.push_back(Json{{"vaultId", "v" + std::to_string(i % 3)}, {"entries", Json::object()}});
    const auto chunks = services::BusinessEntriesService::chunkUp(records);
    ASSERT_EQ(chunks.size(), 3);
    EXPECT_EQ(chunks[0].size(), 200);
    EXPECT_EQ(chunks[2].size(), 50);

    // The same vault in two chunks gets both lists; twice in one chunk only the later one.
    Json answer = Json::array();
    auto entryJson = [](const char* id) { return Json{{"entry", Json{{"id", id}, {"data", "x"}}}}; };
    answer.push_back(Json{{"vaultId", "a"}, {"entries", Json{{"1", entryJson("e1")}}}});
    answer.push_back(Json{{"vaultId", "a"}, {"entries", Json{{"2", entryJson("e2")}}}});
    for (int i = 0; i < 198; ++i)
        answer.push_back(Json{{"vaultId", "filler"}, {"entries", Json::object()}});
    answer.push_back(Json{{"vaultId", "a"}, {"entries", Json{{"3", entryJson("e3")}}}});
    const auto parsed = services::BusinessEntriesService::parseVaultEntries(QByteArray::fromStdString(answer.dump()));
    ASSERT_TRUE(parsed);
    ASSERT_EQ(parsed->front().first, QStringLiteral("a"));
    ASSERT_EQ(parsed->front().second.size(), 2);
    EXPECT_EQ(parsed->front().second[0].id, QStringLiteral("e2"));
    EXPECT_EQ(parsed->front().second[1].id, QStringLiteral("e3"));
    EXPECT_FALSE(services::BusinessEntriesService::parseVaultEntries("{}"));
}
