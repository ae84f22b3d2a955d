#include "core/crypto/CryptoUtils.h"
#include "core/store/LocalDatabaseService.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessary::store {
namespace {

models::Entry namedEntry(const char* id, const char* name) {
    return models::Entry::fromJson(
        Json{{"id", id}, {"audit", Json::object()}, {"data", "{\"Name\":\"x\"}"}, {"metadata", {{"name", name}}}});
}

// One Kestrin and one Draevo space store, the Kestrin one selected at first.
class CacheKeywordSearchTest : public ::testing::Test {
protected:
    void SetUp() override {
        StoreEnvironment env;
        env.isDraevo = [this] { return draevo; };
        env.selectedSpaceId = [this] { return std::optional<QString>(draevo ? draevoSpace.id : kestrinSpace.id); };
        env.cacheKey = [this] { return key; };
        service = std::make_unique<ObjectBoxService>(dir.path(), env);
        facade = std::make_unique<LocalDatabaseService>(*service);

        kestrinSpace = {QStringLiteral("k"),     QStringLiteral("Kestrin"), QStringLiteral("host"), false, false,
                        QStringLiteral("user-k")};
        draevoSpace = {QStringLiteral("d"),     QStringLiteral("Draevo"), QStringLiteral("https://d"), true, false,
                       QStringLiteral("user-d")};
        service->openObjectBoxStore(kestrinSpace.id);
        service->openObjectBoxStore(draevoSpace.id);
    }

    void fillKestrin() {
        draevo = false;
        service->putSystemSettings(
            models::SystemSettings::fromJson(Json{{"id", "s"}, {"kestrinNotification", Json::object()}}));
        service->putVault(models::Vault::fromJson(Json{{"id", "v1"}, {"name", "One"}}));
        service->putVault(models::Vault::fromJson(Json{{"id", "v2"}, {"name", "Two"}}));
        facade->putUser(Json{{"id", "user-k"}, {"name", "Kim"}});
        std::vector<models::Entry> first{namedEntry("e1", "Mail server"), namedEntry("e2", "Mail backup"),
                                         namedEntry("e3", "Other")};
        service->putEntries(QStringLiteral("v1"), first);
        std::vector<models::Entry> second{namedEntry("e4", "mail relay")};
        service->putEntries(QStringLiteral("v2"), second);
    }

    void fillDraevo() {
        draevo = true;
        key = CryptoUtils::generateKey(32);
        service->putDataSourceSettings(models::DataSourceSettings::fromJson(Json{{"dbid", "db"}}));
        service->putDraevoVault(models::DraevoVault::fromJson(Json{{"id", "private"}, {"name", ""}}));
        service->putDraevoVault(models::DraevoVault::fromJson(
            Json{{"id", "system"}, {"idString", "00000000-0000-0000-0000-000000910ba1"}, {"name", "System"}}));
        service->putDraevoUser(models::DraevoAccountInfoEntity::fromJson(Json{{"id", "acc"}, {"userId", "user-d"}}));
        auto tree = models::PartialConnectionModelCollection::fromJson(
            Json{{"id", "root"}, {"name", "Root"}, {"repositoryId", "private"}});
        tree.offlineCreationDate = DateTime::fromQDateTime(QDateTime::currentDateTime());
        service->putPartialConnection(tree, true);
        std::vector<models::Entry> mine{namedEntry("d1", "mail")};
        service->putEntries(QStringLiteral("private"), mine);
        std::vector<models::Entry> system{namedEntry("d2", "mail system")};
        service->putEntries(QStringLiteral("system"), system);
    }

    QTemporaryDir dir;
    bool draevo = false;
    std::optional<QByteArray> key;
    SearchSpace kestrinSpace;
    SearchSpace draevoSpace;
    std::unique_ptr<ObjectBoxService> service;
    std::unique_ptr<LocalDatabaseService> facade;
};

TEST_F(CacheKeywordSearchTest, KestrinMatchesBecomeOneQuickAccessEntityPerVault) {
    fillKestrin();
    const Json entities = facade->getAllQuickAccessEntriesForAppAndKeyword(kestrinSpace, QStringLiteral("mail"));
    ASSERT_EQ(entities.size(), 2u);
    const Json& first = entities[0];
    std::vector<std::string> keys;
    for (auto it = first.begin(); it != first.end(); ++it) {
        keys.push_back(it.key());
    }
    EXPECT_EQ(keys, (std::vector<std::string>{"entries", "partialConnectionModel", "vault", "draevoVault", "source",
                                              "application", "draevoUser", "user"}));
    EXPECT_EQ(first["vault"]["id"], "v1");
    ASSERT_EQ(first["entries"].size(), 2u);
    EXPECT_EQ(first["entries"][0]["id"], "e1");
    EXPECT_EQ(first["entries"][1]["id"], "e2");
    EXPECT_EQ(first["source"], "Locale");
    EXPECT_EQ(first["application"],
              (Json{{"applicationId", "k"}, {"applicationName", "Kestrin"}, {"applicationType", "PasswordKestrin"}}));
    EXPECT_EQ(first["user"]["name"], "Kim");
    EXPECT_TRUE(first["draevoVault"].is_null());
    EXPECT_EQ(entities[1]["vault"]["id"], "v2");

    kestrinSpace.personal = true;
    EXPECT_EQ(facade->getAllQuickAccessEntriesForAppAndKeyword(
                  kestrinSpace, QStringLiteral("mail"))[0]["application"]["applicationType"],
              "Personal");
    EXPECT_TRUE(facade->getAllQuickAccessEntriesForAppAndKeyword(kestrinSpace, QStringLiteral("nothing")).empty());
}

TEST_F(CacheKeywordSearchTest, KestrinRowsCarryTheDecryptedEntryAndSkipWhatCannotBeRead) {
    fillKestrin();
    const auto rows = facade->getAllEntriesForAppAndKeyword(
        kestrinSpace, QStringLiteral("mail"), [](const models::Entry& entry) -> std::optional<models::DecryptedEntry> {
            if (entry.id == QStringLiteral("e2")) {
                return std::nullopt;
            }
            models::DecryptedEntry decrypted;
            decrypted.id = entry.id;
            return decrypted;
        });
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].entry.id, QStringLiteral("e1"));
    EXPECT_EQ(rows[0].decryptedEntry->id, QStringLiteral("e1"));
    EXPECT_EQ(rows[1].vault->id, QStringLiteral("v2"));
    EXPECT_EQ(rows[0].spaceAddress, QStringLiteral("host"));
    EXPECT_EQ(rows[0].applicationType, QStringLiteral("PasswordKestrin"));
    EXPECT_EQ(rows[0].source, QStringLiteral("Locale"));
}

TEST_F(CacheKeywordSearchTest, DraevoMatchesNamePrivateVaultsAndLeaveTheSystemVaultOut) {
    fillDraevo();
    const auto translate = [](const QString& textKey) -> QString {
        return QStringLiteral("[") + textKey + QStringLiteral("]");
    };
    const Json entities =
        facade->getAllQuickAccessEntriesForAppAndKeyword(draevoSpace, QStringLiteral("mail"), translate);
    ASSERT_EQ(entities.size(), 1u);
    EXPECT_EQ(entities[0]["draevoVault"]["name"], "[lblPrivateVault]");
    EXPECT_EQ(entities[0]["partialConnectionModel"]["name"], "Root");
    EXPECT_EQ(entities[0]["draevoUser"]["userId"], "user-d");
    EXPECT_EQ(entities[0]["application"]["applicationType"], "Draevo");
    EXPECT_TRUE(entities[0]["vault"].is_null());
    EXPECT_TRUE(entities[0]["user"].is_null());

    const auto rows = facade->getAllEntriesForAppAndKeyword(draevoSpace, QStringLiteral("mail"), {}, translate);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].entry.data, QStringLiteral("{\"Name\":\"x\"}"));  // decrypted with the cache key
    EXPECT_EQ(rows[0].draevoVault->name, QStringLiteral("[lblPrivateVault]"));
    EXPECT_EQ(rows[0].applicationType, QStringLiteral("Draevo"));
    EXPECT_FALSE(rows[0].decryptedEntry);
}

TEST(SearchSpaceTest, SpacesOfBothRegistries) {
    BusinessApplication kestrin;
    kestrin.id = QStringLiteral("k");
    kestrin.name = QStringLiteral("K");
    kestrin.url = QStringLiteral("host");
    kestrin.userId = QStringLiteral("u");
    kestrin.isPersonal = 1;
    const SearchSpace k = SearchSpace::of(kestrin);
    EXPECT_EQ(k.lightApplicationType(), QStringLiteral("Personal"));
    EXPECT_EQ(k.address, QStringLiteral("host"));
    EXPECT_EQ(k.userId, QStringLiteral("u"));

    DraevoApplication draevoSpace;
    draevoSpace.id = QStringLiteral("d");
    draevoSpace.serverName = QStringLiteral("Server");
    draevoSpace.serverUrl = QStringLiteral("https://d");
    draevoSpace.userID = QStringLiteral("du");
    const SearchSpace d = SearchSpace::of(draevoSpace);
    EXPECT_TRUE(d.draevo);
    EXPECT_EQ(d.name, QStringLiteral("Server"));
    EXPECT_EQ(d.userId, QStringLiteral("du"));
    EXPECT_EQ(d.lightApplicationType(), QStringLiteral("Draevo"));
}

}  // namespace
}  // namespace tessary::store
