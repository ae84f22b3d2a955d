#include "core/crypto/CryptoUtils.h"
#include "core/record/RecordEngine.h"
#include "core/services/draevo/StoreDraevoTreeCache.h"
#include "core/store/ObjectBoxService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

constexpr const char* kVault = "11111111-1111-1111-1111-111111111111";
constexpr const char* kOtherVault = "22222222-2222-2222-2222-222222222222";

// A signed-in world whose Draevo caches live in a real object store in the world's temporary folder.
struct Cached {
    Cached() : key(CryptoUtils::generateKey(32)) {
        world.signIn();
        world.standIn.rootCarriesVaultId = true;
        store::StoreEnvironment env;
        env.isOffline = [this] { return world.offline; };
        env.isDraevo = [] { return true; };
        env.selectedSpaceId = [this] { return world.space.id; };
        env.cacheKey = [this] { return std::optional<QByteArray>(key); };
        stores = std::make_unique<store::ObjectBoxService>(world.folder.filePath(QStringLiteral("stores")), env);
        stores->openObjectBoxStore(*world.space.id);
        cache = std::make_unique<draevo::StoreDraevoTreeCache>(*stores, [this] { return world.space.userID; });
        world.environment->cache = cache.get();

        for (const char* vault : {kVault, kOtherVault}) {
            world.standIn.addVault(QString::fromLatin1(vault), QStringLiteral("Vault"));
            stores->putDraevoVault(models::DraevoVault::fromJson({{"id", vault}, {"isAllowedOffline", true}}));
        }
        Json doc = {{"ID", "e-1"}, {"Name", "Web server"}, {"ConnectionType", 26}, {"Group", ""}};
        world.standIn.addEntry(QString::fromLatin1(kVault), QStringLiteral("e-1"), doc);
    }
    ~Cached() { world.environment->cache = nullptr; }

    qsizetype requests() const { return world.standIn.server.requests().size(); }
    void cacheSettings(int days = 7) {
        stores->putDataSourceSettings(
            models::DataSourceSettings::fromJson({{"dbid", "db"}, {"offlineModeExpiration", days}}));
    }
    // The signed-in user, cached with the given offline mode of the custom security.
    void cacheUser(int tessaryOfflineMode) {
        Json user = {
            {"id", "user-ada"},
            {"display", "Ada"},
            {"userSecurity", {{"id", "sec"}, {"customSecurityEntity", {{"tessaryOfflineMode", tessaryOfflineMode}}}}}};
        cache->putUserEntity(models::UserEntity::fromJson(user));
    }

    DraevoWorld world;
    QByteArray key;
    std::unique_ptr<store::ObjectBoxService> stores;
    std::unique_ptr<draevo::StoreDraevoTreeCache> cache;
};

}  // namespace

TEST(DraevoStoreCache, TreesAreKeptForOfflineUseUnlessTheUserMayNotWorkOffline) {
    Cached c;
    c.cacheSettings();
    const QString vault = QString::fromLatin1(kVault);
    ASSERT_TRUE(*await(c.world.entries->getPartialConnectionTree(vault)));
    const auto before = c.requests();
    const auto again = await(c.world.entries->getPartialConnectionTree(vault));
    ASSERT_TRUE(again && *again);
    EXPECT_EQ(c.requests(), before);  // answered by the store
    EXPECT_EQ((*again)->partialConnections.size(), 1u);

    c.world.offline = true;
    const auto offline = await(c.world.entries->getPartialConnectionTree(vault, false, true));
    ASSERT_TRUE(offline && *offline);
    EXPECT_EQ((*offline)->repositoryId, vault);
    c.world.offline = false;

    // A user whose custom security forbids offline use: trees are fetched but never kept.
    c.cacheUser(0);
    EXPECT_FALSE(c.cache->mayCacheOffline());
    const QString other = QString::fromLatin1(kOtherVault);
    ASSERT_TRUE(*await(c.world.entries->getPartialConnectionTree(other)));
    EXPECT_FALSE(*await(c.world.entries->getPartialConnectionTree(other, false, true)));
    c.cacheUser(3);
    EXPECT_TRUE(c.cache->mayCacheOffline());
}

TEST(DraevoStoreCache, DataSourceSettingsAreWrittenBackAndReadOffline) {
    Cached c;
    const QString server = c.world.standIn.address();
    const auto online = await(c.world.service->getDatasourceInformation(server, c.world.space, true));
    ASSERT_TRUE(online && *online);

    c.world.offline = true;
    const auto before = c.requests();
    const auto offline = await(c.world.service->getDatasourceInformation(server, c.world.space, true));
    ASSERT_TRUE(offline && *offline);
    EXPECT_EQ(c.requests(), before);
    EXPECT_EQ((*offline)->settings.dbid, QStringLiteral("stand-in"));
    EXPECT_EQ((*offline)->settings.offlineModeExpiration, 30);
    EXPECT_EQ((*offline)->systemUsageProfile, std::optional<std::int64_t>(3));  // the first user template

    // While the user may not work offline, a fresh answer leaves the cached settings as they were.
    c.world.offline = false;
    c.cacheUser(0);
    c.world.standIn.server.on("GET", QStringLiteral("/api/data-source-settings"), [](const StandInRequest&) {
        return StandInReply::json(envelope({{"dbid", "newer"}}));
    });
    ASSERT_TRUE(*await(c.world.service->getDatasourceInformation(server, c.world.space, true)));
    c.world.offline = true;
    EXPECT_EQ((*await(c.world.service->getDatasourceInformation(server, c.world.space, true)))->settings.dbid,
              QStringLiteral("stand-in"));
}

TEST(DraevoStoreCache, AccountFromTheCacheUnlessForcedOnline) {
    Cached c;
    // Nothing cached: the server answers and the account is kept.
    const auto fetched = await(c.world.service->getUserAccount());
    ASSERT_TRUE(fetched && *fetched);
    const auto requestsAfterFetch = c.requests();

    auto cachedAccount = **fetched;
    cachedAccount.userId = QStringLiteral("user-ada");
    cachedAccount.email = QStringLiteral("cached@example.test");
    c.cache->putAccount(cachedAccount);
    const auto fromCache = await(c.world.service->getUserAccount());
    ASSERT_TRUE(fromCache && *fromCache);
    EXPECT_EQ((*fromCache)->email, QStringLiteral("cached@example.test"));
    EXPECT_EQ(c.requests(), requestsAfterFetch);

    // Forced online: the server's account replaces the cached one.
    const auto forced = await(c.world.service->getUserAccount({}, {}, {}, true));
    ASSERT_TRUE(forced && *forced);
    EXPECT_EQ(c.requests(), requestsAfterFetch + 1);
    EXPECT_NE((*forced)->email, QStringLiteral("cached@example.test"));

    // Offline the cache answers even when forced; a failing server falls back to the cache.
    c.cache->putAccount(cachedAccount);
    c.world.offline = true;
    EXPECT_EQ((*await(c.world.service->getUserAccount({}, {}, {}, true)))->email,
              QStringLiteral("cached@example.test"));
    c.world.offline = false;
    c.world.standIn.revokeAccessTokens();
    c.world.standIn.refuseRefresh = true;
    EXPECT_FALSE(*await(c.world.service->getUserAccount({}, {}, {}, true)));  // forced: the cache is skipped
    EXPECT_EQ((*await(c.world.service->getUserAccount()))->email, QStringLiteral("cached@example.test"));
}

TEST(DraevoStoreCache, UserEntityFromTheCacheTheServerOnlyForActiveSpaces) {
    Cached c;
    c.world.standIn.users[QStringLiteral("user-ada")] = {{"id", "user-ada"}, {"display", "Ada Lovelace"}};

    // A pending space never asks the server.
    auto pending = c.world.space;
    pending.status = 1;
    const auto before = c.requests();
    EXPECT_FALSE(*await(c.world.service->getUserFromId(pending)));
    EXPECT_EQ(c.requests(), before);

    const auto fetched = await(c.world.service->getUserFromId());
    ASSERT_TRUE(fetched && *fetched);
    EXPECT_EQ((*fetched)->display, QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(c.world.standIn.server.requests().last().query.queryItemValue(QStringLiteral("csFromXml")),
              QStringLiteral("true"));

    // Kept: the next read and an offline read come from the store.
    c.world.standIn.users[QStringLiteral("user-ada")]["display"] = "Changed";
    EXPECT_EQ((*await(c.world.service->getUserFromId()))->display, QStringLiteral("Ada Lovelace"));
    c.world.offline = true;
    EXPECT_EQ((*await(c.world.service->getUserFromId({}, true)))->display, QStringLiteral("Ada Lovelace"));
    c.world.offline = false;
    EXPECT_EQ((*await(c.world.service->getUserFromId({}, true)))->display, QStringLiteral("Changed"));

    // Forced and refused by the server: nothing, not the cached entity.
    c.world.standIn.users.clear();
    EXPECT_FALSE(*await(c.world.service->getUserFromId({}, true)));
}

TEST(DraevoStoreCache, EntriesAreReadFromTheStoreOffline) {
    Cached c;
    c.cacheSettings();
    auto entries = await(c.world.entries->getAllEntries(QString::fromLatin1(kVault)));
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->size(), 1);
    std::vector<models::Entry> list(entries->begin(), entries->end());
    c.stores->putEntries(QString::fromLatin1(kVault), list);

    c.world.offline = true;
    const auto before = c.requests();
    const auto entry = await(c.world.entries->getEntryResolved(QString::fromLatin1(kVault), QStringLiteral("e-1")));
    ASSERT_TRUE(entry && *entry);
    ASSERT_TRUE((*entry)->connection);
    EXPECT_EQ((*entry)->connection->name, QStringLiteral("Web server"));
    EXPECT_FALSE(*await(c.world.entries->getEntryResolved(QString::fromLatin1(kVault), QStringLiteral("missing"))));
    EXPECT_EQ(c.requests(), before);
}

TEST(DraevoStoreCache, CreatedAndSavedEntriesAreKeptForOfflineReads) {
    Cached c;
    c.cacheSettings();
    models::DecryptedEntry entry;
    entry.id = QStringLiteral("e-new");
    entry.connection = record::fromJson<schema::Connection>(
        Json{{"ID", "e-new"}, {"Name", "Nouvelle entrée"}, {"ConnectionType", 26}, {"Group", ""}});
    const QString vault = QString::fromLatin1(kVault);
    ASSERT_TRUE(*await(c.world.entries->addEntry(vault, entry)));
    const auto stored = c.stores->getEntryFromId(QStringLiteral("e-new"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->vaultId, vault);

    entry.connection->name = QStringLiteral("Renommée");
    ASSERT_TRUE(*await(c.world.entries->upsertEntry(vault, entry)));
    c.world.offline = true;
    const auto offline = await(c.world.entries->getEntryResolved(vault, QStringLiteral("e-new")));
    ASSERT_TRUE(offline && *offline);
    EXPECT_EQ((*offline)->connection->name, QStringLiteral("Renommée"));
}
