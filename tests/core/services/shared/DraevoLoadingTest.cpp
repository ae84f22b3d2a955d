#include "core/crypto/CryptoUtils.h"
#include "core/net/BusinessEnvironment.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/StoreBusinessCache.h"
#include "core/services/shared/EntriesService.h"
#include "core/services/shared/TessaryServices.h"
#include "core/store/ObjectBoxService.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

using namespace tessary;
using namespace tessary::test;

namespace {

// A signed-in Draevo space over its stand-in, its store in a temporary folder, the local cache key in secure
// storage, and the facade on a registry that says the current space is a Draevo server.
struct DraevoFacadeFixture {
    DraevoFacadeFixture()
        : businessEnvironment{*world.host->registry, world.host->preferences, *world.tokenHelper,
                              world.transport,       &world.context,          [this] { return world.offline; }},
          business(businessEnvironment),
          stores(storeFolder.path(), storeEnvironment()),
          services(business, &stores, world.environment.get(), world.entries.get()),
          facade(services) {
        world.signIn();
        world.host->secureStorage.write(QStringLiteral("draevoKey"),
                                        QString::fromLatin1(CryptoUtils::generateKey(32).toBase64()));
        stores.openObjectBoxStore(spaceId());
        services.setIsDraevo(true);
        auto& hooks = facade.hooks();
        hooks.now = [this] { return now; };
        hooks.showWarning = [this](const QString&, const QString& text) { warnings << text; };
        hooks.syncDraevoVault = [this](const models::DraevoVault& vault) { synced << vault.id.value_or(QString()); };
        hooks.setDraevoVaultRoot = [this](const models::DecryptedEntry& root) { this->root = root; };
    }

    store::StoreEnvironment storeEnvironment() {
        store::StoreEnvironment env;
        env.isDraevo = [] { return true; };
        env.isOffline = [this] { return world.offline; };
        env.selectedSpaceId = [this] { return std::optional<QString>(spaceId()); };
        return env;
    }

    QString spaceId() const { return *world.space.id; }

    // A vault on the server that the vault list already cached, allowed offline or not.
    void addVault(const QString& id, std::optional<bool> allowedOffline = true) {
        world.standIn.addVault(id, QStringLiteral("Vault ") + id);
        models::DraevoVault vault;
        vault.id = id;
        vault.isAllowedOffline = allowedOffline;
        stores.putDraevoVault(vault, spaceId());
    }
    void addEntry(const QString& vaultId, const QString& id, Json document) {
        document["ID"] = id.toStdString();
        world.standIn.addEntry(vaultId, id, document);
    }
    void setExpirationDays(int days) {
        models::DataSourceSettings settings;
        settings.offlineModeExpiration = days;
        stores.putDataSourceSettings(settings, spaceId());
    }
    int listRequests() const {
        int count = 0;
        for (const auto& request : world.standIn.server.requests())
            if (request.method == "GET" && request.path.endsWith(QStringLiteral("/entries")))
                ++count;
        return count;
    }
    QList<models::DecryptedEntry> load(const QString& vaultId, services::GetAllOptions options = {}) {
        return await(facade.getAll(vaultId, options)).value();
    }
    static QStringList names(const QList<models::DecryptedEntry>& entries) {
        QStringList out;
        for (const auto& entry : entries)
            out << entry.connection->name.value_or(QString()) + QLatin1Char('@') +
                       entry.connection->group.value_or(QString());
        return out;
    }

    DraevoWorld world;
    net::BusinessEnvironment businessEnvironment;
    services::BusinessContext business;
    QTemporaryDir storeFolder;
    store::ObjectBoxService stores;
    services::TessaryServices services;
    services::EntriesService facade;
    QDateTime now = QDateTime::currentDateTime();
    QStringList warnings;
    QStringList synced;
    std::optional<models::DecryptedEntry> root;
};

}  // namespace

TEST(DraevoLoading, AnOfflineVaultIsCachedEncryptedAndThenAnsweredFromTheStore) {
    DraevoFacadeFixture f;
    f.addVault(QStringLiteral("v1"));
    f.addEntry(QStringLiteral("v1"), QStringLiteral("e1"), {{"Name", "Server"}, {"ConnectionType", 1}});

    EXPECT_EQ(DraevoFacadeFixture::names(f.load(QStringLiteral("v1"))), QStringList{"Server@"});
    EXPECT_EQ(f.listRequests(), 1);
    EXPECT_TRUE(f.stores.getDraevoVault(QStringLiteral("v1"), f.spaceId())->offlineEntriesLoaded);
    // What the store holds is not the document in the clear.
    auto* store = f.stores.getObjectBoxInstance(f.spaceId());
    ASSERT_TRUE(store);
    const auto raw = services::StoreBusinessCache::readEntries(*store, QStringLiteral("v1"));
    ASSERT_EQ(raw.size(), 1);
    EXPECT_FALSE(raw[0].data.value_or(QString()).contains(QStringLiteral("Server")));

    f.world.standIn.server.clearRequests();
    EXPECT_EQ(DraevoFacadeFixture::names(f.load(QStringLiteral("v1"))), QStringList{"Server@"});
    EXPECT_EQ(f.listRequests(), 0);

    services::GetAllOptions skip;
    skip.skipCache = true;
    f.load(QStringLiteral("v1"), skip);
    EXPECT_EQ(f.listRequests(), 1);
}

// Answers a real server can give when something breaks on the way; none of them may cost cached data. The
// cut and dripped bodies begin with "[]" so that what arrives before the break reads as an empty list.
TEST(DraevoLoading, ABadAnswerLeavesTheCacheAndTheLoadedMarkAsTheyWere) {
    const QByteArray padded = "[]" + QByteArray(2000, ' ');
    const struct {
        const char* name;
        StandInReply reply;
    } cases[] = {
        {"cut 200", StandInReply::json(padded).cut(2)},
        {"drip past the limit", StandInReply::json(padded).dripped(100, 100)},
        {"wrong-shaped 200", StandInReply::json(R"({"data":[]})")},
        {"list with one element that is no entry", StandInReply::json(R"([{"id":"e1"},1])")},
        {"malformed 200", StandInReply::json(R"([{"id":"e1","data":)")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DraevoFacadeFixture f;
        f.addVault(QStringLiteral("v1"));
        f.addEntry(QStringLiteral("v1"), QStringLiteral("e1"), {{"Name", "Server"}, {"ConnectionType", 1}});
        f.addEntry(QStringLiteral("v1"), QStringLiteral("e2"), {{"Name", "Db"}, {"ConnectionType", 1}});
        f.load(QStringLiteral("v1"));
        // The whole request is bounded: the dripped body would take two seconds.
        f.world.environment->timeoutMs = 1000;
        const StandInReply bad = c.reply;
        f.world.standIn.server.on("GET", QStringLiteral("/api/vaults/v1/entries"),
                                  [bad](const StandInRequest&) { return bad; });

        services::GetAllOptions skip;
        skip.skipCache = true;
        EXPECT_TRUE(f.load(QStringLiteral("v1"), skip).isEmpty());
        auto* store = f.stores.getObjectBoxInstance(f.spaceId());
        ASSERT_TRUE(store);
        EXPECT_EQ(services::StoreBusinessCache::readEntries(*store, QStringLiteral("v1")).size(), 2);
        EXPECT_TRUE(f.stores.getDraevoVault(QStringLiteral("v1"), f.spaceId())->offlineEntriesLoaded);
        EXPECT_EQ(f.load(QStringLiteral("v1")).size(), 2);
    }
}

TEST(DraevoLoading, AVaultNotAllowedOfflineIsNeverCached) {
    struct Case {
        std::optional<bool> allowed;
        bool cached;
    } cases[] = {{false, false}, {true, true}};
    for (const auto& c : cases) {
        DraevoFacadeFixture f;
        f.addVault(QStringLiteral("v1"), c.allowed);
        f.addEntry(QStringLiteral("v1"), QStringLiteral("e1"), {{"Name", "Server"}});
        f.load(QStringLiteral("v1"));
        EXPECT_EQ(f.stores.getDraevoVault(QStringLiteral("v1"), f.spaceId())->offlineEntriesLoaded, c.cached);
        f.world.standIn.server.clearRequests();
        f.load(QStringLiteral("v1"));
        EXPECT_EQ(f.listRequests(), c.cached ? 0 : 1);
    }
}

TEST(DraevoLoading, OfflineExpiryWarnsUnlessTheCallerOptsOut) {
    for (const bool optOut : {false, true}) {
        DraevoFacadeFixture f;
        f.setExpirationDays(2);
        f.addVault(QStringLiteral("v1"));
        f.addEntry(QStringLiteral("v1"), QStringLiteral("e1"), {{"Name", "Server"}});
        f.load(QStringLiteral("v1"));

        f.world.offline = true;
        f.world.standIn.server.clearRequests();
        EXPECT_EQ(f.load(QStringLiteral("v1")).size(), 1);  // still within two days
        f.now = f.now.addDays(3);
        services::GetAllOptions options;
        options.skipEntriesExpiredFlag = optOut;
        EXPECT_TRUE(f.load(QStringLiteral("v1"), options).isEmpty());
        EXPECT_EQ(f.warnings.size(), optOut ? 0 : 1);
        EXPECT_EQ(f.stores.getDraevoVault(QStringLiteral("v1"), f.spaceId())->offlineEntriesLoaded, optOut);
        EXPECT_EQ(f.synced.size(), optOut ? 0 : 1);
        EXPECT_EQ(f.listRequests(), 0);
    }
}

TEST(DraevoLoading, AMissingVaultGoesToTheServerWithoutCaching) {
    DraevoFacadeFixture f;
    f.world.standIn.addVault(QStringLiteral("v9"), QStringLiteral("Unknown"));
    f.addEntry(QStringLiteral("v9"), QStringLiteral("e1"), {{"Name", "Server"}});
    EXPECT_EQ(f.load(QStringLiteral("v9")).size(), 1);
    EXPECT_TRUE(f.stores.getEntryFromId(QStringLiteral("e1"), f.spaceId()) == std::nullopt);

    f.world.offline = true;
    EXPECT_TRUE(f.load(QStringLiteral("v9")).isEmpty());
}

TEST(DraevoLoading, RootHandedOverShortcutsCopiedAndFoldersLinked) {
    DraevoFacadeFixture f;
    f.addVault(QStringLiteral("v1"));
    f.addEntry(QStringLiteral("v1"), QStringLiteral("r"), {{"Name", "[Root]"}, {"ConnectionType", 92}});
    f.addEntry(QStringLiteral("v1"), QStringLiteral("f1"), {{"Name", "Top"}, {"Group", "Top"}, {"ConnectionType", 25}});
    f.addEntry(QStringLiteral("v1"), QStringLiteral("f2"),
               {{"Name", "Sub"}, {"Group", "Other\\Sub"}, {"ConnectionType", 25}});
    f.addEntry(QStringLiteral("v1"), QStringLiteral("s"), {{"Name", "Shared"}, {"Group", "Top;Other\\Sub"}});

    const auto entries = f.load(QStringLiteral("v1"));
    EXPECT_EQ(DraevoFacadeFixture::names(entries),
              (QStringList{"Top@Top", "Sub@Other\\Sub", "Shared@Top", "Shared@Other\\Sub"}));
    ASSERT_TRUE(f.root);
    EXPECT_EQ(f.root->id, QStringLiteral("r"));
    EXPECT_TRUE(entries[2].isShortcutDraevo && entries[3].isShortcutDraevo);
    EXPECT_EQ(entries[2].metadata->parentId, QStringLiteral("f1"));
    EXPECT_EQ(entries[3].metadata->parentId, QStringLiteral("f2"));

    services::GetAllOptions withRoot;
    withRoot.getRoot = true;
    EXPECT_EQ(f.load(QStringLiteral("v1"), withRoot).size(), 5);
}

TEST(DraevoLoading, DatabaseEntriesOfEveryVaultFromTheStoreOnly) {
    DraevoFacadeFixture f;
    f.addVault(QStringLiteral("v1"));
    f.addVault(QStringLiteral("v2"));
    f.addEntry(QStringLiteral("v1"), QStringLiteral("r"), {{"Name", "[Root]"}, {"ConnectionType", 92}});
    f.addEntry(QStringLiteral("v1"), QStringLiteral("a"), {{"Name", "A"}});
    f.addEntry(QStringLiteral("v2"), QStringLiteral("b"), {{"Name", "B"}, {"Group", "X;Y"}});
    services::GetAllOptions withRoot;
    withRoot.getRoot = true;
    f.load(QStringLiteral("v1"), withRoot);
    f.load(QStringLiteral("v2"));

    f.world.standIn.server.clearRequests();
    f.root.reset();
    const auto all = await(f.facade.getAllDatabaseEntries()).value();
    EXPECT_EQ(DraevoFacadeFixture::names(all), (QStringList{"A@", "B@X", "B@Y"}));
    EXPECT_TRUE(f.root);
    EXPECT_TRUE(f.world.standIn.server.requests().isEmpty());
}

TEST(DraevoLoading, QuickAccessGetsTheRawCachedEntriesWithoutAWarning) {
    DraevoFacadeFixture f;
    f.addVault(QStringLiteral("v1"));
    f.addEntry(QStringLiteral("v1"), QStringLiteral("e1"), {{"Name", "Server"}});
    f.load(QStringLiteral("v1"));
    QList<models::Entry> handed;
    f.facade.hooks().setQuickAccessDraevoEntries = [&](const QString&, const QList<models::Entry>& entries) {
        handed = entries;
    };

    f.world.offline = true;
    await(f.facade.getDraevoEncryptedEntriesForQuickAccess(QStringLiteral("v1")));
    EXPECT_EQ(handed.size(), 1);
    f.now = f.now.addDays(30);
    handed.clear();
    await(f.facade.getDraevoEncryptedEntriesForQuickAccess(QStringLiteral("v1")));
    EXPECT_TRUE(handed.isEmpty());
    EXPECT_TRUE(f.warnings.isEmpty());
    EXPECT_FALSE(f.stores.getDraevoVault(QStringLiteral("v1"), f.spaceId())->offlineEntriesLoaded);
}

TEST(DraevoLoading, SingleEntriesNeverAskWhileOffline) {
    DraevoFacadeFixture f;
    f.addVault(QStringLiteral("v1"));
    f.addEntry(QStringLiteral("v1"), QStringLiteral("e1"), {{"Name", "Server"}});
    const auto one = await(f.facade.getEntry(QStringLiteral("v1"), QStringLiteral("e1"))).value();
    ASSERT_TRUE(one);
    EXPECT_EQ(one->connection->name, QStringLiteral("Server"));

    f.world.offline = true;
    f.world.standIn.server.clearRequests();
    EXPECT_FALSE(await(f.facade.getEntry(QStringLiteral("v1"), QStringLiteral("e1"))).value());
    EXPECT_TRUE(f.world.standIn.server.requests().isEmpty());
}

TEST(DraevoLoading, WithoutALocalKeyNothingIsCached) {
    DraevoFacadeFixture f;
    f.world.host->secureStorage.remove(QStringLiteral("draevoKey"));
    f.addVault(QStringLiteral("v1"));
    f.addEntry(QStringLiteral("v1"), QStringLiteral("e1"), {{"Name", "Server"}});
    EXPECT_EQ(f.load(QStringLiteral("v1")).size(), 1);
    EXPECT_FALSE(f.stores.getDraevoVault(QStringLiteral("v1"), f.spaceId())->offlineEntriesLoaded);
    auto* store = f.stores.getObjectBoxInstance(f.spaceId());
    EXPECT_TRUE(services::StoreBusinessCache::readEntries(*store, QStringLiteral("v1")).isEmpty());
}
