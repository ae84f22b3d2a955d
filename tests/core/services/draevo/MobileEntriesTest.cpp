#include "core/crypto/CryptoUtils.h"
#include "core/services/draevo/DraevoMobileEntries.h"
#include "core/store/EntryCacheNotifier.h"
#include "core/store/ObjectBoxService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

constexpr const char* kVault = "11111111-1111-1111-1111-111111111111";

// The phone's entry list of one vault over a real store, with the hooks' calls counted.
struct Mobile {
    Mobile() {
        world.signIn();
        world.host->secureStorage.write(QStringLiteral("draevoKey"),
                                        QString::fromLatin1(CryptoUtils::generateKey(32).toBase64()));
        store::StoreEnvironment env;
        env.isOffline = [this] { return world.offline; };
        env.isDraevo = [] { return true; };
        env.selectedSpaceId = [this] { return world.space.id; };
        env.cacheKey = [this] { return world.entries->getEncryptionKey(); };
        stores = std::make_unique<store::ObjectBoxService>(world.folder.filePath(QStringLiteral("stores")), env);
        stores->openObjectBoxStore(*world.space.id);
        stores->putDataSourceSettings(
            models::DataSourceSettings::fromJson({{"dbid", "db"}, {"offlineModeExpiration", 7}}));
        stores->putDraevoVault(models::DraevoVault::fromJson({{"id", kVault}, {"isAllowedOffline", true}}));

        draevo::DraevoMobileEntries::Hooks hooks;
        hooks.syncVault = [this](const models::DraevoVault& vault) { synced.append(vault); };
        hooks.warnExpired = [this] { ++warnings; };
        hooks.vaultRoot = [] {
            models::DecryptedEntry root;
            root.id = QStringLiteral("root");
            return std::optional<models::DecryptedEntry>(root);
        };
        hooks.now = [this] { return now; };
        mobile = std::make_unique<draevo::DraevoMobileEntries>(*world.environment, *world.requests, *stores, entryCache,
                                                               hooks);

        Json doc = {{"ID", "e-1"}, {"Name", "Serveur web"}, {"ConnectionType", 26}};
        world.standIn.addEntry(QString::fromLatin1(kVault), QStringLiteral("e-1"), doc);
    }
    qsizetype requests() const { return world.standIn.server.requests().size(); }
    std::vector<std::optional<models::DecryptedEntry>> load(bool force = false) {
        return *await(mobile->getAllMobileEntries(QString::fromLatin1(kVault), force));
    }

    DraevoWorld world;
    std::unique_ptr<store::ObjectBoxService> stores;
    store::EntryCacheNotifier entryCache;
    std::unique_ptr<draevo::DraevoMobileEntries> mobile;
    QList<models::DraevoVault> synced;
    int warnings = 0;
    QDateTime now = QDateTime::currentDateTime();
};

}  // namespace

TEST(DraevoMobileEntries, ServerFirstThenTheCacheThenForced) {
    Mobile m;
    // Nothing cached and the vault never loaded: the server answers, the store keeps the entries encrypted.
    auto first = m.load();
    ASSERT_EQ(first.size(), 1u);
    ASSERT_TRUE(first[0] && first[0]->connection);
    EXPECT_EQ(first[0]->connection->name, QStringLiteral("Serveur web"));
    const auto all = m.entryCache.getAllEntries();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].id, QStringLiteral("root"));
    const auto stored = m.stores->getEntryFromId(QStringLiteral("e-1"));
    ASSERT_TRUE(stored);

    // A usable cache: no request.
    const auto before = m.requests();
    auto second = m.load();
    ASSERT_EQ(second.size(), 1u);
    ASSERT_TRUE(second[0] && second[0]->connection);
    EXPECT_EQ(second[0]->connection->name, QStringLiteral("Serveur web"));
    EXPECT_EQ(m.requests(), before);

    // Forced: the server again.
    EXPECT_EQ(m.load(true).size(), 1u);
    EXPECT_EQ(m.requests(), before + 1);
}

TEST(DraevoMobileEntries, OfflineLeavesExpiredEntriesOutAndTellsTheUser) {
    Mobile m;
    ASSERT_EQ(m.load().size(), 1u);
    m.world.offline = true;
    const auto before = m.requests();
    EXPECT_EQ(m.load().size(), 1u);
    EXPECT_EQ(m.warnings, 0);

    m.now = m.now.addDays(8);  // past the server's seven days
    EXPECT_TRUE(m.load().empty());
    EXPECT_EQ(m.warnings, 1);
    ASSERT_EQ(m.synced.size(), 1);
    EXPECT_FALSE(m.synced[0].offlineEntriesLoaded);
    EXPECT_FALSE(m.stores->getDraevoVault(QString::fromLatin1(kVault))->offlineEntriesLoaded);
    EXPECT_EQ(m.requests(), before);
    EXPECT_EQ(draevo::DraevoMobileEntries::offlineDays(std::nullopt), 7);
    EXPECT_EQ(
        draevo::DraevoMobileEntries::offlineDays(models::DataSourceSettings::fromJson({{"offlineModeExpiration", 0}})),
        365);
}

TEST(DraevoMobileEntries, AFailedFetchGivesAnEmptyList) {
    Mobile m;
    m.world.standIn.server.on("GET", QStringLiteral("/api/vaults/([^/]+)/entries"),
                              [](const StandInRequest&) { return StandInReply::json("not a list"); });
    EXPECT_TRUE(m.load().empty());
    EXPECT_TRUE(*await(m.mobile->getEntriesWithIsolate(QString::fromLatin1(kVault))) == std::vector<models::Entry>());
}
