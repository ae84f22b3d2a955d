#include "core/crypto/CryptoUtils.h"
#include "core/models/draevo/UserEntity.h"
#include "core/store/LocalDatabaseService.h"
#include "core/store/ObjectBoxService.h"
#include "core/store/bindings/ModelMapper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <map>

#include <gtest/gtest.h>

namespace tessary::store {
namespace {

Json entryDocument(const QString& id, const QString& name) {
    return Json{
        {"id", id.toStdString()},
        {"audit", {{"createdBy", "u1"}, {"createdDate", "2024-03-01T10:00:00.000"}, {"modifiedOn", 7}}},
        {"data", "{\"secret\":1}"},
        {"metadata",
         {{"name", name.toStdString()},
          {"version", 3},
          {"type", 1},
          {"parentId", "p"},
          {"permissions",
           {{"users", {{"user-a", {{"roleId", "r1"}, {"viewEntries", true}}}}},
            {"groups", {{"group-b", {{"roleId", "r2"}, {"editEntries", true}}}}}}}}},
        {"attachments", {"a1", "a2"}},
        {"version", "v9"},
        {"aggregatedUserPermissions", {{"viewEntries", true}, {"viewPassword", false}}},
        {"aggregatedUserTemporaryPermissions", {{"addEntries", {{"expireInMinutes", 30}, {"value", true}}}}},
    };
}

models::Entry entry(const QString& id, const QString& name = QStringLiteral("Entry")) {
    return models::Entry::fromJson(entryDocument(id, name));
}

class ObjectBoxServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        StoreEnvironment env;
        env.isOffline = [this] { return offline; };
        env.isDraevo = [this] { return draevo; };
        env.selectedSpaceId = [this] { return selected; };
        env.cacheKey = [this] { return key; };
        env.now = [this] { return now; };
        env.vaultCachedChanged = [this](const QString& vaultId, bool cached) { changes.emplace_back(vaultId, cached); };
        env.expiredWhileOffline = [this] { ++warnings; };
        service = std::make_unique<ObjectBoxService>(dir.path(), env);
        service->openObjectBoxStore(QStringLiteral("space1"));
    }

    void cacheBusinessSettings(std::optional<int> expirationDays) {
        Json doc = {{"id", "settings"}, {"kestrinNotification", Json::object()}};
        if (expirationDays) {
            doc["offlineSettings"] = {{"expirationDays", *expirationDays}};
        }
        auto settings = models::SystemSettings::fromJson(doc);
        if (!expirationDays) {
            settings.offlineSettings = {};
        }
        service->putSystemSettings(settings);
    }

    void cacheVault(const QString& id) {
        service->putVault(models::Vault::fromJson(Json{{"id", id.toStdString()}, {"name", "Vault"}}));
    }

    QTemporaryDir dir;
    bool offline = false;
    bool draevo = false;
    std::optional<QString> selected = QStringLiteral("space1");
    std::optional<QByteArray> key;
    QDateTime now = QDateTime(QDate(2025, 6, 15), QTime(12, 0));
    std::vector<std::pair<QString, bool>> changes;
    int warnings = 0;
    std::unique_ptr<ObjectBoxService> service;
};

TEST_F(ObjectBoxServiceTest, EntriesRoundTripThroughTheCache) {
    cacheBusinessSettings(30);
    cacheVault(QStringLiteral("v1"));
    // What the settings and the vault own, which removing entries leaves alone.
    const char* const owned[] = {"OBEntry",
                                 "OBAudit",
                                 "OBEntryMetaData",
                                 "OBEntryPermissions",
                                 "OBEntryPermissionAssignment",
                                 "OBEntryPermissionRole",
                                 "OBEntryPermission",
                                 "OBEntryTemporaryPermission",
                                 "OBExpireBool"};
    std::map<std::string, qint64> before;
    for (const char* entity : owned) {
        before[entity] = service->getObjectBoxInstance()->box().count(QString::fromLatin1(entity));
    }
    std::vector<models::Entry> entries{entry(QStringLiteral("e1")), entry(QStringLiteral("e2"))};
    service->putEntries(QStringLiteral("v1"), entries);
    EXPECT_EQ(entries[0].vaultId, QStringLiteral("v1"));

    const auto read = service->getEntriesFromVaultId(QStringLiteral("v1"));
    ASSERT_EQ(read.size(), 2u);
    models::Entry expected = entry(QStringLiteral("e1"));
    EXPECT_EQ(read[0].id, expected.id);
    EXPECT_EQ(read[0].data, expected.data);
    // Absent members come back with the cache's defaults ("" and false); what was set comes back.
    EXPECT_EQ(read[0].metadata->name, expected.metadata->name);
    EXPECT_EQ(read[0].metadata->version, 3);
    EXPECT_EQ(read[0].metadata->parentId, QStringLiteral("p"));
    EXPECT_EQ(read[0].metadata->description, QString());
    const Json permissions = read[0].metadata->permissions->toJson();
    EXPECT_EQ(permissions["users"]["user-a"]["roleId"], "r1");
    EXPECT_EQ(permissions["users"]["user-a"]["viewEntries"], true);
    EXPECT_EQ(permissions["groups"]["group-b"]["editEntries"], true);
    EXPECT_EQ(permissions["groups"]["group-b"]["viewEntries"], false);
    EXPECT_EQ(read[0].aggregatedUserPermissions->viewEntries, true);
    EXPECT_EQ(read[0].aggregatedUserTemporaryPermissions->addEntries->expireInMinutes, 30);
    EXPECT_EQ(read[0].attachments, expected.attachments);
    EXPECT_EQ(read[0].audit->createdBy, expected.audit->createdBy);
    EXPECT_EQ(read[0].audit->createdDate, expected.audit->createdDate);
    EXPECT_EQ(read[0].offlineCreationDate.toQDateTime(), now);
    EXPECT_TRUE(service->getVault(QStringLiteral("v1"))->offlineEntriesLoaded);
    EXPECT_EQ(changes, (std::vector<std::pair<QString, bool>>{{QStringLiteral("v1"), true}}));

    // A second write replaces the vault's entries and leaves nothing of the old ones behind.
    std::vector<models::Entry> again{entry(QStringLiteral("e3"))};
    service->putEntries(QStringLiteral("v1"), again);
    StoreConnection& box = service->getObjectBoxInstance()->box();
    EXPECT_EQ(box.count(QStringLiteral("OBEntry")), 1);
    EXPECT_EQ(box.count(QStringLiteral("OBEntryPermissionAssignment")), 2);
    EXPECT_EQ(box.count(QStringLiteral("OBEntryPermissionRole")), 2);
    // A temporary permission carries every one of its 19 expiring rights.
    EXPECT_EQ(box.count(QStringLiteral("OBExpireBool")), 19);

    EXPECT_TRUE(service->deleteEntryById(QStringLiteral("e3"), QStringLiteral("v1")));
    EXPECT_FALSE(service->deleteEntryById(QStringLiteral("e3"), QStringLiteral("v1")));
    for (const char* entity : owned) {
        EXPECT_EQ(box.count(QString::fromLatin1(entity)), before[entity]) << entity;
    }
}

TEST_F(ObjectBoxServiceTest, OfflineWritesNothingAndOneEntryNeedsTheOfflineRight) {
    offline = true;
    std::vector<models::Entry> entries{entry(QStringLiteral("e1"))};
    service->putEntries(QStringLiteral("v1"), entries);
    EXPECT_FALSE(entries[0].vaultId);
    EXPECT_TRUE(service->getAllEntries()->empty());

    models::Entry one = entry(QStringLiteral("e1"));
    service->putEntry(QStringLiteral("v1"), one, false);
    EXPECT_TRUE(service->getAllEntries()->empty());
    service->putEntry(QStringLiteral("v1"), one, true);
    service->putEntry(QStringLiteral("v1"), one, true);
    EXPECT_EQ(service->getAllEntries()->size(), 1u);
    EXPECT_TRUE(service->getEntryFromId(QStringLiteral("e1")));
    EXPECT_FALSE(service->getEntryFromId(QStringLiteral("E1")));
}

struct ExpiryCase {
    const char* name;
    bool draevo;
    std::optional<int> days;  // business: expirationDays (none = no offline settings); draevo: offlineModeExpiration
    int ageDays;
    bool kept;
};

class ExpiryTest : public ObjectBoxServiceTest, public ::testing::WithParamInterface<ExpiryCase> {};

TEST_P(ExpiryTest, CutoffFollowsTheServerSetting) {
    const ExpiryCase& c = GetParam();
    draevo = c.draevo;
    if (c.draevo) {
        service->putDataSourceSettings(
            models::DataSourceSettings::fromJson(Json{{"dbid", "db"}, {"offlineModeExpiration", c.days.value_or(0)}}));
        service->putDraevoVault(models::DraevoVault::fromJson(Json{{"id", "v1"}}));
    } else {
        cacheBusinessSettings(c.days);
        cacheVault(QStringLiteral("v1"));
    }
    const QDateTime today = now;
    now = today.addDays(-c.ageDays);
    std::vector<models::Entry> entries{entry(QStringLiteral("e1"))};
    service->putEntries(QStringLiteral("v1"), entries);
    now = today;
    offline = true;
    const auto read = service->getEntriesFromVaultId(QStringLiteral("v1"));
    EXPECT_EQ(read.size(), c.kept ? 1u : 0u);
    EXPECT_EQ(warnings, c.kept ? 0 : 1);
    EXPECT_EQ(changes.back().second, c.kept);
    if (!c.draevo) {
        EXPECT_EQ(service->getVault(QStringLiteral("v1"))->offlineEntriesLoaded, c.kept);
    }
}

INSTANTIATE_TEST_SUITE_P(Editions, ExpiryTest,
                         ::testing::Values(ExpiryCase{"BusinessNoOfflineSettingsSixDays", false, std::nullopt, 6, true},
                                           ExpiryCase{"BusinessNoOfflineSettingsEightDays", false, std::nullopt, 8,
                                                      false},
                                           ExpiryCase{"BusinessZeroMeansAYear", false, 0, 364, true},
                                           ExpiryCase{"BusinessZeroYearPassed", false, 0, 366, false},
                                           ExpiryCase{"BusinessThreeDays", false, 3, 4, false},
                                           ExpiryCase{"DraevoZeroMeansAYear", true, 0, 300, true},
                                           ExpiryCase{"DraevoTwoDays", true, 2, 1, true},
                                           ExpiryCase{"DraevoTwoDaysPassed", true, 2, 3, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ObjectBoxServiceTest, WithoutCachedSettingsVaultReadsAreEmptyAndAllEntriesNeverExpire) {
    now = now.addYears(-3);
    std::vector<models::Entry> entries{entry(QStringLiteral("e1"))};
    service->putEntries(QStringLiteral("v1"), entries);
    now = now.addYears(3);
    EXPECT_TRUE(service->getEntriesFromVaultId(QStringLiteral("v1")).empty());
    EXPECT_EQ(service->getAllEntries()->size(), 1u);
}

TEST_F(ObjectBoxServiceTest, ExpireAllEntriesMakesEveryReadExpire) {
    cacheBusinessSettings(365);
    cacheVault(QStringLiteral("v1"));
    std::vector<models::Entry> entries{entry(QStringLiteral("e1")), entry(QStringLiteral("e2"))};
    service->putEntries(QStringLiteral("v1"), entries);
    service->expireAllEntries();
    EXPECT_TRUE(service->getEntriesFromVaultId(QStringLiteral("v1")).empty());
    EXPECT_FALSE(service->getVault(QStringLiteral("v1"))->offlineEntriesLoaded);
}

TEST_F(ObjectBoxServiceTest, DraevoDataIsEncryptedAtRestAndDecryptedOnRead) {
    draevo = true;
    key = CryptoUtils::generateKey(32);
    service->putDataSourceSettings(models::DataSourceSettings::fromJson(Json{{"dbid", "db"}}));
    std::vector<models::Entry> entries{entry(QStringLiteral("e1"))};
    service->putEntries(QStringLiteral("v1"), entries);
    const auto stored = service->getObjectBoxInstance()->box().getAll(QStringLiteral("OBEntry"));
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_FALSE(stored[0].text(QStringLiteral("data")).contains(QLatin1String("secret")));
    const auto read = service->getEntriesFromVaultId(QStringLiteral("v1"));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].data, QStringLiteral("{\"secret\":1}"));

    key = CryptoUtils::generateKey(32);  // another key: the data cannot be read back
    EXPECT_FALSE(service->getEntriesFromVaultId(QStringLiteral("v1"))[0].data);
    EXPECT_EQ(service->getEntryFromId(QStringLiteral("e1"))->data, QString());
}

TEST_F(ObjectBoxServiceTest, StoresAreSeparatePerSpace) {
    service->openObjectBoxStore(QStringLiteral("space2"));
    cacheBusinessSettings(30);
    std::vector<models::Entry> entries{entry(QStringLiteral("e1"))};
    service->putEntries(QStringLiteral("v1"), entries);
    selected = QStringLiteral("space2");
    EXPECT_TRUE(service->getAllEntries()->empty());
    EXPECT_FALSE(service->getEntryFromId(QStringLiteral("e1")));
    EXPECT_TRUE(service->getEntryFromId(QStringLiteral("e1"), QStringLiteral("space1")));
    EXPECT_TRUE(QDir(dir.filePath(QStringLiteral("objectbox_space2"))).exists());

    selected = QStringLiteral("unknown");
    EXPECT_FALSE(service->getAllEntries());
    selected.reset();
    EXPECT_FALSE(service->getObjectBoxInstance());
}

TEST_F(ObjectBoxServiceTest, VaultListsOfBothEditions) {
    std::vector<models::Vault> vaults{
        models::Vault::fromJson(Json{{"id", "a"}, {"name", "A"}, {"vaultContentType", 5}}),
        models::Vault::fromJson(Json{{"id", "b"}, {"name", "B"}}),
    };
    vaults[1].offlineEntriesLoaded = true;
    service->putBusinessVaults(vaults, false).waitForFinished();
    ASSERT_EQ(vaults.size(), 1u);  // the privileged-access vault left the list
    EXPECT_TRUE(service->getAllBusinessVaults().empty());
    service->putBusinessVaults(vaults, true).waitForFinished();
    auto cached = service->getAllBusinessVaults();
    ASSERT_EQ(cached.size(), 1u);
    EXPECT_EQ(cached[0].name, QStringLiteral("B"));
    EXPECT_TRUE(cached[0].offlineEntriesLoaded);

    service->putDraevoVaults({models::DraevoVault::fromJson(Json{{"id", "d1"}, {"name", "D"}})});
    ASSERT_EQ(service->getAllDraevoVaults().size(), 1u);
    EXPECT_EQ(service->getDraevoVault(QStringLiteral("d1"))->name, QStringLiteral("D"));
    EXPECT_FALSE(service->getVault(QStringLiteral("d1")));
}

TEST_F(ObjectBoxServiceTest, DraevoUserKeepsItsPartsAndDefaults) {
    LocalDatabaseService facade(*service);
    facade.putUserEntity(Json{{"id", "u1"},
                              {"userAccount", {{"id", "acc"}, {"email", "a@b.c"}}},
                              {"userSecurity",
                               {{"id", "sec"},
                                {"customSecurity", "<xml/>"},
                                {"hasAccessWeb", false},
                                {"customSecurityEntity", {{"tessaryOfflineMode", 2}}}}}});
    const auto user = facade.getUserEntityById(QStringLiteral("u1"));
    ASSERT_TRUE(user);
    const auto security = models::UserEntity::fromJson(*user).userSecurity;
    ASSERT_TRUE(security);
    EXPECT_EQ(security->customSecurity, QStringLiteral("<xml/>"));
    EXPECT_EQ(security->hasAccessWeb, false);
    EXPECT_EQ(security->hasAccessCli, true);  // absent rights are granted
    EXPECT_EQ(security->isEnabled, true);
    ASSERT_TRUE(security->customSecurityEntity);
    EXPECT_EQ(security->customSecurityEntity->tessaryOfflineMode, 2);
    EXPECT_EQ((*user)["userAccount"]["email"], "a@b.c");
}

TEST_F(ObjectBoxServiceTest, KeywordSearchFoldsNamesAndTrimsOnlyForKestrin) {
    cacheBusinessSettings(30);
    cacheVault(QStringLiteral("v1"));
    std::vector<models::Entry> entries{entry(QStringLiteral("e1"), QString::fromUtf8("Été server")),
                                       entry(QStringLiteral("e2"), QStringLiteral("Other"))};
    service->putEntries(QStringLiteral("v1"), entries);
    std::vector<models::Entry> orphan{entry(QStringLiteral("e3"), QStringLiteral("ete orphan"))};
    service->putEntries(QStringLiteral("gone"), orphan);
    service->putDraevoVault(models::DraevoVault::fromJson(Json{{"id", "v1"}}));

    struct Case {
        const char* keyword;
        bool draevo;
        size_t found;
    };
    for (const Case& c : {Case{"ete", false, 1}, Case{"Ete", false, 0}, Case{" ete ", false, 1}, Case{" ete ", true, 0},
                          Case{"ete", true, 1}}) {
        EXPECT_EQ(
            service->findEntriesByKeyword(QStringLiteral("space1"), c.draevo, QString::fromLatin1(c.keyword)).size(),
            c.found)
            << c.keyword << c.draevo;
    }
    const auto found = service->findEntriesByKeyword(QStringLiteral("space1"), false, QStringLiteral("ete"));
    EXPECT_EQ(found[0].vault->id, QStringLiteral("v1"));
    EXPECT_TRUE(service->findEntriesByKeyword(QStringLiteral("nowhere"), false, QStringLiteral("ete")).empty());
}

// Entry writes on the main connection while the background connection writes vault lists: every write waits
// for the other instead of failing, and each says that it was stored.
TEST_F(ObjectBoxServiceTest, WritersOnBothConnectionsLoseNothing) {
    constexpr int kRounds = 40;
    constexpr int kVaultsPerList = 40;
    std::vector<QFuture<void>> lists;
    for (int round = 0; round < kRounds; ++round) {
        std::vector<models::Vault> vaults;
        for (int i = 0; i < kVaultsPerList; ++i) {
            vaults.push_back(models::Vault::fromJson(
                Json{{"id", QStringLiteral("list%1-%2").arg(round).arg(i).toStdString()}, {"name", "V"}}));
        }
        lists.push_back(service->putBusinessVaults(vaults, true));
        const QString vaultId = QStringLiteral("v%1").arg(round);
        std::vector<models::Entry> entries{entry(vaultId + QStringLiteral("-a")),
                                           entry(vaultId + QStringLiteral("-b"))};
        EXPECT_TRUE(service->putEntries(vaultId, entries)) << round;
    }
    for (QFuture<void>& list : lists) {
        EXPECT_NO_THROW(list.waitForFinished());
    }
    StoreConnection& box = service->getObjectBoxInstance()->box();
    EXPECT_EQ(box.count(QStringLiteral("OBVault")), kRounds * kVaultsPerList);
    EXPECT_EQ(box.count(QStringLiteral("OBEntry")), kRounds * 2);
}

// Two other processes open the store this process writes, and all three write it at once.
TEST_F(ObjectBoxServiceTest, WritersInSeveralProcessesLoseNothing) {
    constexpr int kWrites = 40;
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const char* tag : {"first", "second"}) {
        auto writer = std::make_unique<QProcess>();
        writer->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        writer->start(QStringLiteral(TESSARY_STORE_WRITER),
                      {dir.path(), QStringLiteral("space1"), QLatin1String(tag), QString::number(kWrites)});
        ASSERT_TRUE(writer->waitForStarted());
        writers.push_back(std::move(writer));
    }
    for (int i = 0; i < kWrites; ++i) {
        const QString vaultId = QStringLiteral("here-%1").arg(i);
        std::vector<models::Entry> entries{entry(vaultId + QStringLiteral("-a"))};
        EXPECT_TRUE(service->putEntries(vaultId, entries)) << i;
    }
    for (auto& writer : writers) {
        ASSERT_TRUE(writer->waitForFinished(240000));
        EXPECT_EQ(writer->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(writer->exitCode(), 0);
    }
    StoreConnection& box = service->getObjectBoxInstance()->box();
    for (const char* tag : {"first", "second"}) {
        for (int i = 0; i < kWrites; ++i) {
            const QString vaultId = QStringLiteral("%1-%2").arg(QLatin1String(tag)).arg(i);
            EXPECT_EQ(box.find(StoreQuery(QStringLiteral("OBEntry")).equal(QStringLiteral("vaultId"), vaultId)).size(),
                      3u)
                << vaultId.toStdString();
        }
    }
    EXPECT_EQ(box.count(QStringLiteral("OBEntry")), kWrites * (1 + 2 * 3));
}

TEST_F(ObjectBoxServiceTest, StartUpSkipsASpaceThatCannotOpenAndOpensTheOthers) {
    // A plain file where a store folder should be: that space cannot open, the spaces after it still do.
    QFile blocker(dir.filePath(QStringLiteral("objectbox_broken")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EXPECT_FALSE(service->openObjectBoxStores({QStringLiteral("a"), QStringLiteral("broken"), QStringLiteral("b")}));
    EXPECT_EQ(service->openSpaceIds(),
              (std::vector<QString>{QStringLiteral("space1"), QStringLiteral("a"), QStringLiteral("b")}));
    EXPECT_FALSE(service->getObjectBoxInstance(QStringLiteral("broken")));
    EXPECT_TRUE(service->openObjectBoxStores({QStringLiteral("b")}));
}

TEST_F(ObjectBoxServiceTest, OpeningAnOpenSpaceDoesNothing) {
    ObjectStore* store = service->getObjectBoxInstance(QStringLiteral("space1"));
    QDir(dir.filePath(QStringLiteral("objectbox_space1"))).removeRecursively();
    service->openObjectBoxStore(QStringLiteral("space1"));
    EXPECT_EQ(service->getObjectBoxInstance(QStringLiteral("space1")), store);
    EXPECT_EQ(service->openSpaceIds().size(), 1u);
}

// A store folder the program cannot use is a cache that can be fetched again: it is replaced by an empty store,
// and the start-up walk goes on to the next space.
TEST_F(ObjectBoxServiceTest, UnusableFolderIsReplacedByAnEmptyStore) {
    auto writtenWith = [](int lastEntity, int lastIndex) {
        return [=](const QString& folder) {
            auto model = std::make_shared<StoreModel>(StoreModel::standard()->entities(), lastEntity, lastIndex,
                                                      kLastRelationId);
            ObjectStore store(folder, model);
            StoreObject audit = store.box().create(QStringLiteral("OBAudit"));
            store.box().put(audit);
        };
    };
    auto damaged = [](const std::function<void(QFile&)>& damage) {
        return [damage](const QString& folder) {
            {
                ObjectStore store(folder);
                for (int i = 0; i < 200; ++i) {
                    StoreObject audit = store.box().create(QStringLiteral("OBAudit"));
                    audit.set(QStringLiteral("createdBy"), QString(500, QLatin1Char('u')));
                    store.box().put(audit);
                }
            }
            QFile file(QDir(folder).filePath(QLatin1String(ObjectStore::kFileName)));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            damage(file);
        };
    };
    struct Case {
        const char* name;
        std::function<void(const QString&)> make;
    };
    const Case cases[] = {
        {"newer model (last entity ID)", writtenWith(kLastEntityId + 1, kLastIndexId)},
        {"other indexes (last index ID)", writtenWith(kLastEntityId, kLastIndexId + 1)},
        {"random bytes", damaged([](QFile& file) {
             QByteArray noise(64 * 1024, Qt::Uninitialized);
             for (int i = 0; i < noise.size(); ++i) {
                 noise[i] = char((i * 7919 + 13) % 251);
             }
             file.resize(0);
             file.write(noise);
         })},
        {"truncated", damaged([](QFile& file) { file.resize(file.size() / 3); })},
        {"pages overwritten", damaged([](QFile& file) {
             file.seek(4096);
             file.write(QByteArray(int(file.size()) - 4096, '\xa5'));
         })},
    };
    int n = 0;
    for (const Case& c : cases) {
        const QString spaceId = QStringLiteral("damaged%1").arg(n++);
        c.make(ObjectBoxService::storeFolder(dir.path(), spaceId));
        EXPECT_TRUE(service->openObjectBoxStores({spaceId, QStringLiteral("next") + spaceId})) << c.name;
        ObjectStore* store = service->getObjectBoxInstance(spaceId);
        ASSERT_TRUE(store) << c.name;
        EXPECT_EQ(store->box().count(QStringLiteral("OBAudit")), 0) << c.name;
        StoreObject audit = store->box().create(QStringLiteral("OBAudit"));
        EXPECT_GT(store->box().put(audit), 0) << c.name;
        EXPECT_TRUE(service->getObjectBoxInstance(QStringLiteral("next") + spaceId)) << c.name;
    }
}

TEST_F(ObjectBoxServiceTest, CleanEmptiesEveryStoreAndRemovedSpaceLosesItsFolder) {
    service->openObjectBoxStore(QStringLiteral("space2"));
    cacheBusinessSettings(30);
    std::vector<models::Entry> entries{entry(QStringLiteral("e1"))};
    service->putEntries(QStringLiteral("v1"), entries);
    service->cleanObjectBoxDatabase();
    EXPECT_EQ(service->openSpaceIds(), (std::vector<QString>{QStringLiteral("space1"), QStringLiteral("space2")}));
    EXPECT_TRUE(service->getAllEntries()->empty());
    EXPECT_FALSE(service->getSystemSettings());

    service->removeSpace(QStringLiteral("space2"));
    EXPECT_FALSE(service->getObjectBoxInstance(QStringLiteral("space2")));
    EXPECT_FALSE(QDir(dir.filePath(QStringLiteral("objectbox_space2"))).exists());
}

TEST_F(ObjectBoxServiceTest, TenThousandEntriesWriteAndReadBack) {
    cacheBusinessSettings(30);
    std::vector<models::Entry> entries;
    for (int i = 0; i < 10000; ++i) {
        entries.push_back(entry(QStringLiteral("e%1").arg(i), QStringLiteral("Entry %1").arg(i)));
    }
    service->putEntries(QStringLiteral("big"), entries);
    const auto read = service->getEntriesFromVaultId(QStringLiteral("big"));
    ASSERT_EQ(read.size(), 10000u);
    EXPECT_EQ(read[9999].metadata->name, QStringLiteral("Entry 9999"));
    EXPECT_EQ(read[0].id, QStringLiteral("e0"));
}

}  // namespace
}  // namespace tessary::store

namespace tessary::store {
namespace {

TEST_F(ObjectBoxServiceTest, FacadeRules) {
    LocalDatabaseService facade(*service);
    facade.openBusinessInstance(std::nullopt);
    EXPECT_EQ(service->openSpaceIds().size(), 1u);

    facade.putSystemSettings(
        models::SystemSettings::fromJson(Json{{"id", "s"}, {"kestrinNotification", Json::object()}}), false);
    EXPECT_FALSE(facade.getSystemSettings());
    facade.putSystemSettings(std::nullopt, true);
    EXPECT_FALSE(facade.getSystemSettings());
    facade.putSystemSettings(
        models::SystemSettings::fromJson(Json{{"id", "s"}, {"kestrinNotification", Json::object()}}), true);
    EXPECT_TRUE(facade.getSystemSettings());

    // Replacing the user replaces what it owned: one audit and one set of groups remain.
    for (const char* name : {"First", "Second"}) {
        facade.putUser(Json{{"id", "u1"},
                            {"name", name},
                            {"canAccessOffline", true},
                            {"audit", {{"createdBy", "x"}}},
                            {"groups", {{{"id", "g1"}, {"name", "Group"}}}}});
    }
    const auto user = facade.getUserById(QStringLiteral("u1"));
    ASSERT_TRUE(user);
    EXPECT_EQ(user->name, QStringLiteral("Second"));
    ASSERT_EQ(user->groups.size(), 1u);
    EXPECT_EQ(user->groups.at(0)->name, QStringLiteral("Group"));
    StoreConnection& box = service->getObjectBoxInstance()->box();
    EXPECT_EQ(box.count(QStringLiteral("OBAuthenticatedUser")), 1);
    EXPECT_EQ(box.count(QStringLiteral("OBGroup")), 1);
    EXPECT_FALSE(facade.getUserEntityById(std::nullopt));
    EXPECT_TRUE(facade.getEntriesFromVaultId(std::nullopt).empty());
}

}  // namespace
}  // namespace tessary::store

namespace tessary::store {
namespace {

models::PartialConnectionModelCollection tree(const QString& rootName, const QDateTime& madeAt) {
    Json doc = {{"id", "root-1"},
                {"name", rootName.toStdString()},
                {"repositoryId", "vault-1"},
                {"summaryModel", {{"sessions", 2}}},
                {"partialConnections",
                 {{{"id", "folder"},
                   {"name", "Folder"},
                   {"partialConnections", {{{"id", "leaf"}, {"name", "Leaf"}}}},
                   {"connectionStateInformationDetail", {{{"comment", "locked"}}}}},
                  {{"id", "other"}, {"name", "Other"}}}}};
    auto collection = models::PartialConnectionModelCollection::fromJson(doc);
    collection.offlineCreationDate = DateTime::fromQDateTime(madeAt);
    return collection;
}

TEST_F(ObjectBoxServiceTest, DraevoTreeIsCachedReplacedAndExpiredByItsVault) {
    draevo = true;
    service->putPartialConnection(tree(QStringLiteral("Root"), now), true);
    EXPECT_FALSE(service->getPartialConnectionTree(QStringLiteral("vault-1")));  // no data-source settings yet
    service->putDataSourceSettings(
        models::DataSourceSettings::fromJson(Json{{"dbid", "db"}, {"offlineModeExpiration", 7}}));

    service->putPartialConnection(tree(QStringLiteral("Root again"), now), false);  // no offline right
    auto read = service->getPartialConnectionTree(QStringLiteral("vault-1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->name, QStringLiteral("Root"));
    ASSERT_EQ(read->partialConnections.size(), 2u);
    EXPECT_EQ(read->partialConnections.at(0)->name, QStringLiteral("Folder"));
    ASSERT_EQ(read->partialConnections.at(0)->partialConnections.size(), 1u);
    EXPECT_EQ(read->partialConnections.at(0)->partialConnections.at(0)->name, QStringLiteral("Leaf"));
    ASSERT_EQ(read->partialConnections.at(0)->connectionStateInformationDetail.size(), 1u);
    EXPECT_FALSE(service->getPartialConnectionTree(QStringLiteral("vault-2")));

    // Writing the tree again leaves one tree and one copy of each node.
    service->putPartialConnection(tree(QStringLiteral("Root again"), now), true);
    StoreConnection& box = service->getObjectBoxInstance()->box();
    EXPECT_EQ(box.count(QStringLiteral("OBPartialConnectionModelCollection")), 1);
    EXPECT_EQ(box.count(QStringLiteral("OBPartialConnectionModel")), 3);
    EXPECT_EQ(box.count(QStringLiteral("OBConnectionStateInformationDetail")), 1);
    EXPECT_EQ(service->getPartialConnectionTree(QStringLiteral("vault-1"))->name, QStringLiteral("Root again"));

    // Eight days later the tree is gone, nodes included.
    now = now.addDays(8);
    EXPECT_FALSE(service->getPartialConnectionTree(QStringLiteral("vault-1")));
    EXPECT_EQ(box.count(QStringLiteral("OBPartialConnectionModelCollection")), 0);
    EXPECT_EQ(box.count(QStringLiteral("OBPartialConnectionModel")), 0);
    EXPECT_EQ(box.count(QStringLiteral("OBSummaryModel")), 0);
}

// Every member a record marks secret, planted with a marker and written through the store, is found in clear in
// none of the store's files: left out in a space without a cache key, sealed with the key in a Draevo space
// (and read back through it). The same marker in plain members is found, so the search does see the data.
TEST_F(ObjectBoxServiceTest, SecretMembersAreNeverInClearInTheStoreFiles) {
    const std::string marker = "S3CR3T-MARK";
    struct Case {
        const char* name;
        const char* spaceId;
        bool draevo;
        std::optional<QByteArray> key;
    };
    const Case cases[] = {
        {"space without a cache key", "plain-space", false, std::nullopt},
        {"Draevo space with its cache key", "draevo-space", true, QByteArray(32, '\x42')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        draevo = c.draevo;
        key = c.key;
        selected = QString::fromLatin1(c.spaceId);
        service->openObjectBoxStore(*selected);
        const StoreModel& model = service->getObjectBoxInstance()->box().model();

        // Every entity holding a secret member, written with each of them set.
        int secrets = 0;
        for (const EntityInfo& entity : model.entities()) {
            Json doc = Json::object();
            for (const PropertyInfo& p : entity.properties) {
                if (isSecretProperty(entity, p)) {
                    doc[documentKey(entity, p).toStdString()] = marker + "-" + p.name.toStdString();
                    ++secrets;
                }
            }
            if (!doc.empty()) {
                service->putDocument(entity.name, doc);
            }
        }
        EXPECT_GE(secrets, 12);  // a tree node's and a tree root's password and five sensitive custom fields

        // A cached tree whose root and nested nodes hold every secret, and a plain member with the marker.
        Json secretMembers = {{"password", marker}, {"customField1Value", "plain " + marker}};
        for (int n = 1; n <= 5; ++n) {
            secretMembers["customField" + std::to_string(n) + "ValueSensitive"] = marker + std::to_string(n);
        }
        Json node = secretMembers;
        node["id"] = "leaf";
        Json root = secretMembers;
        root.update({{"id", "root"}, {"repositoryId", "vault-1"}, {"partialConnections", {node}}});
        auto collection = models::PartialConnectionModelCollection::fromJson(root);
        collection.offlineCreationDate = DateTime::fromQDateTime(now);
        service->putDataSourceSettings(
            models::DataSourceSettings::fromJson(Json{{"dbid", "db"}, {"offlineModeExpiration", 7}}));
        service->putPartialConnection(collection, true);

        const auto read = service->getPartialConnectionTree(QStringLiteral("vault-1"));
        ASSERT_TRUE(read);
        ASSERT_EQ(read->partialConnections.size(), 1u);
        const auto& leaf = *read->partialConnections.at(0);
        if (c.key) {
            EXPECT_EQ(leaf.customField1ValueSensitive, QString::fromStdString(marker + "1"));
            EXPECT_EQ(leaf.customField5ValueSensitive, QString::fromStdString(marker + "5"));
        } else {
            EXPECT_EQ(leaf.customField5ValueSensitive.value_or(QString()), QString());
        }

        // A vault's password, which the cache adds to the vault's own members.
        models::DraevoVault vault;
        vault.id = QStringLiteral("vault-1");
        vault.masterPassword = QString::fromStdString(marker + "-vault");
        service->putDraevoVaults({vault});
        const auto readVault = service->getDraevoVault(QStringLiteral("vault-1"));
        ASSERT_TRUE(readVault);
        EXPECT_EQ(readVault->masterPassword, c.key ? vault.masterPassword : std::nullopt);

        // The database and its write-ahead log, as they are on disk now.
        QByteArray files;
        const QDir folder(ObjectBoxService::storeFolder(dir.path(), *selected));
        for (const QFileInfo& file : folder.entryInfoList(QDir::Files | QDir::Hidden)) {
            QFile in(file.filePath());
            ASSERT_TRUE(in.open(QIODevice::ReadOnly));
            files += in.readAll();
        }
        const QByteArray needle = QByteArray::fromStdString(marker);
        const QByteArray plain = QByteArray("plain ") + needle;
        EXPECT_GT(files.count(plain), 0);
        // Every copy of the marker on disk (pages may be in the log more than once) is the plain member's.
        EXPECT_EQ(files.count(needle), files.count(plain));
    }
}

}  // namespace
}  // namespace tessary::store
