#include "core/store/LocalDatabaseService.h"
#include "core/store/ObjectBoxService.h"
#include "core/store/bindings/ModelMapper.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessary::store {
namespace {

// One space store with the environment's answers held in members the tests change.
class CachedRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        StoreEnvironment env;
        env.isDraevo = [this] { return draevo; };
        env.selectedSpaceId = [] { return std::optional<QString>(QStringLiteral("space")); };
        env.selectedUserId = [this] { return selectedUser; };
        env.draevoMayCacheOffline = [this] { return mayCacheOffline; };
        env.notice = [this](const QString& key) { notices << key; };
        env.cacheKey = [] { return std::optional<QByteArray>(QByteArray(32, '\x11')); };
        service = std::make_unique<ObjectBoxService>(dir.path(), env);
        service->openObjectBoxStore(QStringLiteral("space"));
    }

    StoreConnection& box() { return service->getObjectBoxInstance()->box(); }

    QTemporaryDir dir;
    bool draevo = false;
    bool mayCacheOffline = true;
    std::optional<QString> selectedUser;
    QStringList notices;
    std::unique_ptr<ObjectBoxService> service;
};

TEST_F(CachedRecordsTest, CleanAndExpireTellTheUser) {
    service->expireAllEntries();
    service->cleanObjectBoxDatabase(false);
    service->cleanObjectBoxDatabase();
    EXPECT_EQ(notices,
              (QStringList{QString::fromLatin1(kCacheExpiredNotice), QString::fromLatin1(kCacheClearedNotice)}));

    // With no store open the cleared notice still shows.
    ObjectBoxService empty(dir.filePath(QStringLiteral("none")), service->environment());
    empty.cleanObjectBoxDatabase();
    EXPECT_EQ(notices.last(), QString::fromLatin1(kCacheClearedNotice));
    EXPECT_EQ(notices.size(), 3);
}

TEST_F(CachedRecordsTest, VaultRightsDependOnHowTheVaultWasWritten) {
    models::Vault bare = models::Vault::fromJson(Json{{"id", "listed"}, {"name", "L"}});
    std::vector<models::Vault> list{bare};
    service->putBusinessVaults(list, true).waitForFinished();
    EXPECT_FALSE(service->getVault(QStringLiteral("listed"))->aggregatedUserPermissions);

    service->putVault(models::Vault::fromJson(Json{{"id", "single"}, {"name", "S"}}));
    const auto single = service->getVault(QStringLiteral("single"));
    ASSERT_TRUE(single->aggregatedUserPermissions);
    EXPECT_EQ(single->aggregatedUserPermissions->viewVault, false);
    ASSERT_TRUE(single->vaultPermissions);
    EXPECT_EQ(single->type, 1);
    EXPECT_EQ(single->version, 1);
}

TEST_F(CachedRecordsTest, DraevoVaultsAreUsableOfflineUnlessTheServerSaysOtherwise) {
    service->putDraevoVaults({models::DraevoVault::fromJson(Json{{"id", "listed"}}),
                              models::DraevoVault::fromJson(Json{{"id", "refused"}, {"isAllowedOffline", false}})});
    service->putDraevoVault(models::DraevoVault::fromJson(Json{{"id", "single"}}));
    EXPECT_EQ(service->getDraevoVault(QStringLiteral("listed"))->isAllowedOffline, true);
    EXPECT_EQ(service->getDraevoVault(QStringLiteral("refused"))->isAllowedOffline, false);
    EXPECT_EQ(service->getDraevoVault(QStringLiteral("single"))->isAllowedOffline, true);
    ASSERT_TRUE(service->getDraevoVault(QStringLiteral("single"))->repositorySettings);
}

TEST_F(CachedRecordsTest, VaultsKeepTheMembersOnlyTheCacheHolds) {
    const auto viewed = DateTime::fromQDateTime(QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7)));
    models::Vault kestrin = models::Vault::fromJson(Json{{"id", "k1"}});
    kestrin.recentlyViewedDate = viewed;
    kestrin.offlineEntriesLoaded = true;
    models::DraevoVault draevoVault = models::DraevoVault::fromJson(Json{{"id", "d1"}});
    draevoVault.recentlyViewedDate = viewed;
    draevoVault.masterPassword = QStringLiteral("sealed-password");
    draevo = true;  // the vault's password is kept sealed with the Draevo space's cache key

    for (bool list : {false, true}) {
        if (list) {
            std::vector<models::Vault> vaults{kestrin};
            service->putBusinessVaults(vaults, true).waitForFinished();
            service->putDraevoVaults({draevoVault});
        } else {
            service->putVault(kestrin);
            service->putDraevoVault(draevoVault);
        }
        const auto k = service->getVault(QStringLiteral("k1"));
        ASSERT_TRUE(k) << list;
        EXPECT_EQ(k->recentlyViewedDate->toQDateTime(), viewed.toQDateTime()) << list;
        EXPECT_TRUE(k->offlineEntriesLoaded) << list;
        const auto d = service->getAllDraevoVaults();
        ASSERT_EQ(d.size(), 1u) << list;
        EXPECT_EQ(d[0].masterPassword, QStringLiteral("sealed-password")) << list;
        EXPECT_EQ(d[0].recentlyViewedDate->toQDateTime(), viewed.toQDateTime()) << list;
        EXPECT_FALSE(d[0].offlineEntriesLoaded) << list;
    }
}

TEST_F(CachedRecordsTest, FacadeWritesOnlyTheListOfTheSelectedEdition) {
    LocalDatabaseService facade(*service);
    std::vector<models::Vault> kestrin{models::Vault::fromJson(Json{{"id", "k1"}})};
    const std::vector<models::DraevoVault> draevoVaults{models::DraevoVault::fromJson(Json{{"id", "d1"}})};
    facade.putVaults(draevoVaults);
    facade.putVaults(kestrin, true).waitForFinished();
    EXPECT_EQ(facade.getAllVaults().size(), 1u);
    EXPECT_TRUE(facade.getAllDraevoVaults().empty());

    draevo = true;
    std::vector<models::Vault> more{models::Vault::fromJson(Json{{"id", "k2"}})};
    facade.putVaults(more, true).waitForFinished();
    facade.putVaults(draevoVaults);
    EXPECT_EQ(facade.getAllVaults().size(), 1u);
    EXPECT_EQ(facade.getAllDraevoVaults().size(), 1u);
}

TEST_F(CachedRecordsTest, EntryReadsBackWithTheRightsTheCacheDoesNotKeepAsFalse) {
    service->putSystemSettings(
        models::SystemSettings::fromJson(Json{{"id", "s"}, {"kestrinNotification", Json::object()}}));
    models::Entry entry = models::Entry::fromJson(Json{{"id", "e1"},
                                                       {"audit", Json::object()},
                                                       {"metadata", {{"name", "N"}}},
                                                       {"aggregatedUserPermissions", {{"viewRecordings", true}}}});
    service->putEntry(QStringLiteral("v"), entry, true);
    const auto read = service->getEntryFromId(QStringLiteral("e1"));
    ASSERT_TRUE(read && read->aggregatedUserPermissions);
    EXPECT_EQ(read->aggregatedUserPermissions->viewRecordings, false);
    EXPECT_EQ(read->aggregatedUserPermissions->editSessionRecordingConfiguration, false);
    EXPECT_FALSE(read->aggregatedUserTemporaryPermissions);
}

TEST_F(CachedRecordsTest, SystemSettingsReadBackWithTheirDefaultParts) {
    service->putSystemSettings(
        models::SystemSettings::fromJson(Json{{"id", "s"}, {"kestrinNotification", Json::object()}}));
    const auto settings = service->getSystemSettings();
    ASSERT_TRUE(settings);
    ASSERT_TRUE(settings->kestrinNotification);
    ASSERT_TRUE(settings->kestrinNotification->nextEmergencyKeyNotification);
    EXPECT_EQ(settings->kestrinNotification->nextEmergencyKeyNotification->toQDateTime().toMSecsSinceEpoch(), 0);
    ASSERT_TRUE(settings->tessarySettings);
    EXPECT_EQ(settings->tessarySettings->forceAutoLockDuration, 30);
}

TEST_F(CachedRecordsTest, DataSourceSettingsKeepOneRecordAndFollowTheOfflineRight) {
    draevo = true;
    service->putDataSourceSettings(models::DataSourceSettings::fromJson(Json{{"dbid", "first"}}));
    service->putDataSourceSettings(models::DataSourceSettings::fromJson(
        Json{{"dbid", "second"}, {"userTemplatesArray", {{{"usageProfile", 2}}, {{"hasUserVaultAccess", false}}}}}));
    EXPECT_EQ(box().count(QStringLiteral("OBDataSourceSettings")), 1);
    const auto settings = service->getDataSourceSettings();
    EXPECT_EQ(settings->dbid, QStringLiteral("second"));
    ASSERT_EQ(settings->userTemplatesArray.size(), 2u);
    EXPECT_EQ(settings->userTemplatesArray.at(0)->usageProfile, 2);
    EXPECT_EQ(settings->userTemplatesArray.at(1)->hasUserVaultAccess, false);

    mayCacheOffline = false;
    service->putDataSourceSettings(models::DataSourceSettings::fromJson(Json{{"dbid", "third"}}));
    EXPECT_EQ(service->getDataSourceSettings()->dbid, QStringLiteral("second"));
}

TEST_F(CachedRecordsTest, LoginAccessKeepsAtMostOneRecord) {
    LocalDatabaseService facade(*service);
    facade.putLoginAccessEntity(Json{{"hasAccessPam", true}, {"ownedVaults", {"v1", "v2"}}});
    facade.putLoginAccessEntity(Json{{"hasAccessUser", true}, {"ownedVaults", {"v3"}}});
    auto access = facade.getLoginAccessEntity();
    ASSERT_TRUE(access);
    EXPECT_EQ((*access)["hasAccessUser"], true);
    EXPECT_EQ((*access)["hasAccessPam"], false);
    EXPECT_EQ((*access)["ownedVaults"], Json({"v3"}));
    EXPECT_EQ(box().count(QStringLiteral("OBDraevoLoginAccessEntity")), 1);

    mayCacheOffline = false;  // the earlier rights stay readable
    facade.putLoginAccessEntity(std::nullopt);
    EXPECT_TRUE(facade.getLoginAccessEntity());
    mayCacheOffline = true;
    facade.putLoginAccessEntity(std::nullopt);
    EXPECT_FALSE(facade.getLoginAccessEntity());
}

TEST_F(CachedRecordsTest, DraevoAccountInformationByUserId) {
    LocalDatabaseService facade(*service);
    auto account = models::DraevoAccountInfoEntity::fromJson(
        Json{{"id", "acc-1"}, {"userId", "u1"}, {"email", "a@b.c"}, {"isAdmin", true}});
    account.address = QStringLiteral("Main street");
    facade.putDraevoUser(account);
    account.email = QStringLiteral("new@b.c");
    facade.putDraevoUser(account);
    EXPECT_EQ(box().count(QStringLiteral("OBDraevoAccountInfoEntity")), 1);

    const auto read = facade.getDraevoUserById(QStringLiteral("u1"));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->id, QStringLiteral("acc-1"));
    EXPECT_EQ(read->userId, QStringLiteral("u1"));
    EXPECT_EQ(read->email, QStringLiteral("new@b.c"));
    EXPECT_EQ(read->isAdmin, true);
    EXPECT_EQ(read->address, QStringLiteral("Main street"));

    EXPECT_FALSE(facade.getDraevoUserById(std::nullopt));  // no selected user: looked up as ""
    selectedUser = QStringLiteral("u1");
    EXPECT_TRUE(facade.getDraevoUserById(std::nullopt));
}

TEST_F(CachedRecordsTest, UserLookupsWithoutAnId) {
    LocalDatabaseService facade(*service);
    facade.putUser(Json{{"id", "u1"}, {"name", "One"}});
    facade.putUserEntity(Json{{"id", ""}, {"userAccount", {{"id", "acc"}}}});
    EXPECT_FALSE(facade.getUser());  // no selected user: the query runs with "" and finds nothing
    selectedUser = QStringLiteral("u1");
    ASSERT_TRUE(facade.getUser());
    EXPECT_EQ(facade.getUser()->name, QStringLiteral("One"));
    EXPECT_EQ(facade.getUserById(std::nullopt)->name, QStringLiteral("One"));

    auto user = models::AuthenticatedUser::fromJson(Json{{"id", "u2"}, {"canAccessOffline", true}});
    user.deleted = true;
    facade.putUser(user);
    const auto read = facade.getUserById(QStringLiteral("u2"));
    ASSERT_TRUE(read);
    EXPECT_TRUE(read->deleted);
    EXPECT_EQ(read->canAccessOffline, true);
    ASSERT_TRUE(read->systemPermission);  // none sent: every right false
    EXPECT_EQ(read->systemPermission->addVaults, false);
    ASSERT_TRUE(read->audit);

    EXPECT_TRUE(facade.getUserEntity(std::nullopt));  // looked up as ""
    EXPECT_FALSE(facade.getUserEntityById(std::nullopt));
}

TEST_F(CachedRecordsTest, DraevoUserKeepsTheProfileSharedSettings) {
    auto user = models::UserEntity::fromJson(
        Json{{"id", "u1"}, {"userProfile", {{"id", "p1"}, {"fullName", "Dana"}}}, {"userSecurity", {{"id", "s1"}}}});
    user.userProfile->sharedSettingEntities.push_back(
        models::SharedSetting::fromJson(Json{{"name", "theme"}, {"value", "dark"}}));
    user.userProfile->sharedSettingEntities.push_back(models::SharedSetting::fromJson(Json{{"name", "empty"}}));
    LocalDatabaseService facade(*service);
    facade.putUserEntity(user);
    facade.putUserEntity(user);  // the same ids replace the stored parts
    EXPECT_EQ(box().count(QStringLiteral("OBSharedSetting")), 2);
    EXPECT_EQ(box().count(QStringLiteral("OBUserProfileEntity")), 1);

    const auto read = facade.getUserEntity(QStringLiteral("u1"));
    ASSERT_TRUE(read && read->userProfile);
    EXPECT_EQ(read->userProfile->fullName, QStringLiteral("Dana"));
    const auto& settings = read->userProfile->sharedSettingEntities;
    ASSERT_EQ(settings.size(), 2u);
    EXPECT_EQ(settings[0].value, QStringLiteral("dark"));
    EXPECT_EQ(settings[1].name, QStringLiteral("empty"));
    EXPECT_EQ(settings[1].value, QString(QLatin1String("")));
    ASSERT_TRUE(read->userSecurity && read->userSecurity->customSecurityEntity);
    EXPECT_EQ(read->userSecurity->customSecurityEntity->tessaryOfflineMode, 3);  // none sent: offline allowed
}

struct HolderCase {
    const char* holder;
    const char* assignment;
    const char* userPointer;
    const char* groupPointer;
};

TEST_F(CachedRecordsTest, AssignmentsPointBackAtTheListTheyAreIn) {
    for (const HolderCase& c :
         {HolderCase{"OBVaultPermissions", "OBVaultPermissionAssignment", "vaultPermissionsUserId",
                     "vaultPermissionsGroupId"},
          HolderCase{"OBEntryPermissions", "OBEntryPermissionAssignment", "permissionsUserId", "permissionsGroupId"},
          HolderCase{"OBSystemPermissions", "OBSystemPermissionAssignment", "permissionsUserId",
                     "permissionsGroupId"}}) {
        StoreObject holder = objectFromJson(
            box().model(), QLatin1String(c.holder),
            Json{{"users", {{"u1", Json::object()}, {"u2", Json::object()}}}, {"groups", {{"g1", Json::object()}}}});
        const qint64 id = box().put(holder);
        for (const StoreObject& assignment : box().getAll(QLatin1String(c.assignment))) {
            const bool user = assignment.text(QStringLiteral("key")).startsWith(QLatin1Char('u'));
            EXPECT_EQ(assignment.integer(QLatin1String(c.userPointer)), user ? id : 0) << c.holder;
            EXPECT_EQ(assignment.integer(QLatin1String(c.groupPointer)), user ? 0 : id) << c.holder;
        }
        EXPECT_EQ(box().count(QLatin1String(c.assignment)), 3) << c.holder;
    }
}

TEST(CachedEntriesLimitTest, AVaultTooBigForTheStoreKeepsItsEarlierCache) {
    QTemporaryDir dir;
    StoreEnvironment env;
    env.selectedSpaceId = [] { return std::optional<QString>(QStringLiteral("space")); };
    std::vector<std::pair<QString, bool>> marks;
    env.vaultCachedChanged = [&](const QString& vaultId, bool cached) { marks.emplace_back(vaultId, cached); };
    ObjectBoxService service(dir.path(), env, StoreModel::standard(), 1024);
    service.openObjectBoxStore(QStringLiteral("space"));
    service.putVault(models::Vault::fromJson(Json{{"id", "v"}}));
    auto entryOf = [](int i, const QString& data) {
        return models::Entry::fromJson(Json{{"id", "e" + std::to_string(i)},
                                            {"audit", Json::object()},
                                            {"data", data.toStdString()},
                                            {"metadata", {{"name", "N"}}}});
    };
    std::vector<models::Entry> small{entryOf(0, QStringLiteral("small"))};
    service.putEntries(QStringLiteral("v"), small);
    marks.clear();

    std::vector<models::Entry> huge;
    for (int i = 0; i < 400; ++i) {
        huge.push_back(entryOf(i, QString(4000, QLatin1Char('x'))));
    }
    EXPECT_NO_THROW(service.putEntries(QStringLiteral("v"), huge));
    const auto all = service.getAllEntries();
    ASSERT_TRUE(all);
    ASSERT_EQ(all->size(), 1u);
    EXPECT_EQ((*all)[0].data, QStringLiteral("small"));
    EXPECT_TRUE(marks.empty());
}

}  // namespace
}  // namespace tessary::store
