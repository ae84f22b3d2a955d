#include "core/services/business/StoreBusinessCache.h"
#include "core/store/ObjectBoxService.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tessary;
using services::StoreBusinessCache;

namespace {

models::Vault vault(const QString& id, const QString& name = QStringLiteral("Vault")) {
    return models::Vault::fromJson(Json{{"id", id.toStdString()}, {"name", name.toStdString()}});
}

models::Entry entry(const QString& id, const QString& name) {
    return models::Entry::fromJson(Json{{"id", id.toStdString()},
                                        {"data", "cipher-" + id.toStdString()},
                                        {"metadata", {{"name", name.toStdString()}, {"type", 0}}},
                                        {"version", "v1"}});
}

QStringList ids(const QList<models::Entry>& entries) {
    QStringList out;
    for (const auto& e : entries)
        out << e.id.value_or(QString());
    return out;
}

class StoreBusinessCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        store::StoreEnvironment env;
        env.now = [this] { return now; };
        stores = std::make_unique<store::ObjectBoxService>(dir.path(), env);
        stores->openObjectBoxStore(QStringLiteral("a"));
        stores->openObjectBoxStore(QStringLiteral("b"));
        cache = std::make_unique<StoreBusinessCache>(*stores);
    }

    QTemporaryDir dir;
    QDateTime now = QDateTime(QDate(2026, 3, 1), QTime(10, 0));
    std::unique_ptr<store::ObjectBoxService> stores;
    std::unique_ptr<StoreBusinessCache> cache;
};

}  // namespace

TEST_F(StoreBusinessCacheTest, EntriesRoundTripWithTheirCacheDateAndMarkTheVaultAfterwards) {
    cache->putVault(QStringLiteral("a"), vault(QStringLiteral("v1")));
    EXPECT_FALSE(cache->getVault(QStringLiteral("a"), QStringLiteral("v1"))->offlineEntriesLoaded);

    cache->putEntries(
        QStringLiteral("a"), QStringLiteral("v1"),
        {entry(QStringLiteral("e1"), QStringLiteral("One")), entry(QStringLiteral("e2"), QStringLiteral("Two"))});
    const auto stored = cache->getEntries(QStringLiteral("a"), QStringLiteral("v1"));
    ASSERT_EQ(ids(stored), (QStringList{QStringLiteral("e1"), QStringLiteral("e2")}));
    EXPECT_EQ(stored[0].data, QStringLiteral("cipher-e1"));
    EXPECT_EQ(stored[1].metadata->name, QStringLiteral("Two"));
    EXPECT_EQ(stored[0].vaultId, QStringLiteral("v1"));
    EXPECT_EQ(stored[0].offlineCreationDate.toQDateTime(), now);
    EXPECT_TRUE(cache->getVault(QStringLiteral("a"), QStringLiteral("v1"))->offlineEntriesLoaded);

    // A new list replaces the old one as a whole.
    cache->putEntries(QStringLiteral("a"), QStringLiteral("v1"),
                      {entry(QStringLiteral("e3"), QStringLiteral("Three"))});
    EXPECT_EQ(ids(cache->getEntries(QStringLiteral("a"), QStringLiteral("v1"))), QStringList{QStringLiteral("e3")});
}

TEST_F(StoreBusinessCacheTest, EntriesOfAVaultNotCachedLeaveNoFlagBehind) {
    cache->putEntries(QStringLiteral("a"), QStringLiteral("ghost"),
                      {entry(QStringLiteral("e1"), QStringLiteral("One"))});
    EXPECT_FALSE(cache->getVault(QStringLiteral("a"), QStringLiteral("ghost")));
    EXPECT_EQ(cache->getEntries(QStringLiteral("a"), QStringLiteral("ghost")).size(), 1);
}

TEST_F(StoreBusinessCacheTest, EachSpaceKeepsItsOwnCache) {
    cache->putVault(QStringLiteral("a"), vault(QStringLiteral("v1"), QStringLiteral("In A")));
    cache->putVault(QStringLiteral("b"), vault(QStringLiteral("v1"), QStringLiteral("In B")));
    cache->putEntries(QStringLiteral("a"), QStringLiteral("v1"), {entry(QStringLiteral("e1"), QStringLiteral("A"))});

    EXPECT_EQ(cache->getVault(QStringLiteral("b"), QStringLiteral("v1"))->name, QStringLiteral("In B"));
    EXPECT_FALSE(cache->getVault(QStringLiteral("b"), QStringLiteral("v1"))->offlineEntriesLoaded);
    EXPECT_TRUE(cache->getEntries(QStringLiteral("b"), QStringLiteral("v1")).isEmpty());
    EXPECT_EQ(cache->getAllVaults(QStringLiteral("a")).size(), 1);

    // A space without an open store reads empty and keeps nothing.
    cache->putVault(QStringLiteral("closed"), vault(QStringLiteral("v1")));
    EXPECT_TRUE(cache->getAllVaults(QStringLiteral("closed")).isEmpty());
    EXPECT_FALSE(cache->getVault(QStringLiteral("closed"), QStringLiteral("v1")));
}

TEST_F(StoreBusinessCacheTest, SingleEntriesAreReplacedAndDeletedWithinTheirVault) {
    cache->putEntries(QStringLiteral("a"), QStringLiteral("v1"), {entry(QStringLiteral("e1"), QStringLiteral("Old"))});
    cache->putEntries(QStringLiteral("a"), QStringLiteral("v2"),
                      {entry(QStringLiteral("e9"), QStringLiteral("Other"))});

    cache->putEntry(QStringLiteral("a"), QStringLiteral("v1"), entry(QStringLiteral("e1"), QStringLiteral("New")));
    cache->putEntry(QStringLiteral("a"), QStringLiteral("v1"), entry(QStringLiteral("e2"), QStringLiteral("Added")));
    auto v1 = cache->getEntries(QStringLiteral("a"), QStringLiteral("v1"));
    ASSERT_EQ(v1.size(), 2);
    EXPECT_EQ(v1[0].metadata->name, QStringLiteral("New"));

    cache->deleteEntry(QStringLiteral("a"), QStringLiteral("v1"), QStringLiteral("e1"));
    EXPECT_EQ(ids(cache->getEntries(QStringLiteral("a"), QStringLiteral("v1"))), QStringList{QStringLiteral("e2")});
    EXPECT_EQ(cache->getEntries(QStringLiteral("a"), QStringLiteral("v2"))[0].metadata->name, QStringLiteral("Other"));
}

TEST_F(StoreBusinessCacheTest, VaultsKeepTheirTickAndOfflineFlag) {
    models::Vault v = vault(QStringLiteral("v1"));
    models::VaultTransactionState state;
    state.tick = 42;
    v.vaultTransactionStates = state;
    v.offlineEntriesLoaded = true;
    cache->putVault(QStringLiteral("a"), v);
    const auto back = cache->getVault(QStringLiteral("a"), QStringLiteral("v1"));
    ASSERT_TRUE(back && back->vaultTransactionStates.has_value());
    EXPECT_EQ(back->vaultTransactionStates->tick, 42);
    EXPECT_TRUE(back->offlineEntriesLoaded);

    // Writing it back without a state clears the stored tick (the store reads an empty state back, tick 0).
    v.vaultTransactionStates = std::nullopt;
    cache->putVault(QStringLiteral("a"), v);
    const auto cleared = cache->getVault(QStringLiteral("a"), QStringLiteral("v1"));
    EXPECT_EQ(cleared->vaultTransactionStates->tick.value_or(0), 0);
}
