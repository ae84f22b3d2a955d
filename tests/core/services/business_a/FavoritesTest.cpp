#include "../business/ServiceFixture.h"

#include "core/host/PreferenceService.h"
#include "core/services/business/BusinessFavoritesService.h"
#include "support/Await.h"
#include "support/business/KestrinFavoriteRoutes.h"
#include "support/business/TestJwt.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::BusinessFavoritesService;
using services::FavoriteFolder;
using services::FavoriteItemPayload;

namespace {

struct FavoritesFixture : ServiceFixture {
    FavoritesFixture() {
        addFavoriteRoutes(world.kestrin, server);
        world.kestrin.currentUser["id"] = "user-1";
    }

    static FavoriteFolder folder(const QString& name, const QStringList& ids) {
        FavoriteFolder f;
        f.name = name;
        f.iDList = ids.join(QLatin1Char(';'));
        for (const QString& id : ids) {
            FavoriteItemPayload payload;
            payload.id = id;
            payload.name = QStringLiteral("entry ") + id;
            payload.connectionType = schema::ConnectionType::RDPConfigured;
            payload.repository = QStringLiteral("vault-1");
            payload.isPrivate = false;
            f.payloads.append(payload);
        }
        return f;
    }

    Json lastBody() const { return Json::parse(server.saved.last().toStdString()); }

    // The document inside a saved body, decrypted with the company key.
    Json documentOf(const Json& body) const {
        const auto plain = CryptoUtils::decryptBase64(QString::fromStdString(body["data"].get<std::string>()),
                                                      world.kestrin.companyKey);
        return plain ? Json::parse(plain->toStdString()) : Json();
    }

    // Puts a document (its plain text) on the server as a Business envelope.
    void putDocument(const std::string& document) {
        Json envelope = Json::object();
        envelope["data"] =
            CryptoUtils::encryptToBase64(QByteArray::fromStdString(document), world.kestrin.companyKey)->toStdString();
        server.document = QByteArray::fromStdString(envelope.dump());
    }

    FavoritesOnServer server;
    BusinessFavoritesService favorites{context};
};

}  // namespace

TEST(Favorites, SavedWholeUnderANewCacheIdAndReadBack) {
    FavoritesFixture f;
    const QList<FavoriteFolder> folders{
        FavoritesFixture::folder(QStringLiteral("Daily"), {QStringLiteral("e1"), QStringLiteral("e2")}),
        FavoritesFixture::folder(QStringLiteral("Empty"), {})};
    ASSERT_TRUE(await(f.favorites.saveFavorite(folders, false)).value_or(false));
    ASSERT_TRUE(await(f.favorites.saveFavorite(folders, false)).value_or(false));
    ASSERT_EQ(f.server.saved.size(), 2);
    const Json first = Json::parse(f.server.saved[0].toStdString());
    const Json second = f.lastBody();
    EXPECT_NE(first["data"], second["data"]);
    EXPECT_NE(f.documentOf(first)["CacheID"], f.documentOf(second)["CacheID"]);

    // The Business envelope: stamps of the current user made on the desktop, no id.
    EXPECT_FALSE(second.contains("id"));
    EXPECT_EQ(second["audit"]["createdBy"], "user-1");
    EXPECT_EQ(second["audit"]["modifiedBy"], "user-1");
    EXPECT_EQ(second["audit"]["createdOn"], 10);
    EXPECT_FALSE(QString::fromStdString(second["audit"]["createdDate"].get<std::string>()).endsWith(QLatin1Char('Z')));
    EXPECT_TRUE(second["isTrusted"].is_null() && second["rawData"].is_null());
    const Json document = f.documentOf(second);
    EXPECT_EQ(document["Folders"][0]["Payloads"][0].size(), 23u);  // every key, absent ones as null
    EXPECT_TRUE(document["UnknownProperties"].is_null());

    const auto read = await(f.favorites.getFavorites());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2);
    EXPECT_EQ((*read)[0].name, QStringLiteral("Daily"));
    EXPECT_EQ((*read)[0].iDList, QStringLiteral("e1;e2"));
    ASSERT_EQ((*read)[0].payloads.size(), 2u);
    EXPECT_EQ((*read)[0].payloads.at(1)->id, QStringLiteral("e2"));
    EXPECT_EQ((*read)[0].payloads.at(1)->connectionType, schema::ConnectionType::RDPConfigured);
    EXPECT_EQ((*read)[1].payloads.size(), 0u);
}

TEST(Favorites, PersonalBodyIsTheIdAndTheData) {
    FavoritesFixture f;
    ASSERT_TRUE(
        await(f.favorites.saveFavorite({FavoritesFixture::folder(QStringLiteral("P"), {QStringLiteral("e")})}, true))
            .value_or(false));
    const Json body = f.lastBody();
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(body.begin().key(), "id");
    EXPECT_EQ(body["id"], f.documentOf(body)["CacheID"]);
}

TEST(Favorites, PayloadKeysInAnotherCaseAndMissingMembers) {
    FavoritesFixture f;
    f.putDocument(R"({"CacheID":"c","Folders":[
        {"IDList":"x","Name":"Mixed","Payloads":[{"id":"x","name":"lower","subtype":"s","connectiontype":1},
                                                  {"ID":"y","Name":"Exact","SubType":"t"}]},
        {"IDList":""}]})");
    const auto read = await(f.favorites.getFavorites());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 2);
    const FavoriteItemPayload& lower = *(*read)[0].payloads.at(0);
    EXPECT_EQ(lower.connectionType, schema::ConnectionType::RDPConfigured);  // the record reader ignores case
    EXPECT_FALSE(lower.id || lower.name || lower.subType);                   // these three need the exact keys
    EXPECT_EQ((*read)[0].payloads.at(1)->name, QStringLiteral("Exact"));
    EXPECT_EQ((*read)[1].name, QString());
    EXPECT_EQ((*read)[1].payloads.size(), 0u);
}

TEST(Favorites, AnUnknownCodeStopsTheReadingAtThatFolder) {
    FavoritesFixture f;
    f.putDocument(R"({"Folders":[{"Name":"Good","Payloads":[{"ID":"a","ConnectionType":1}]},
                                 {"Name":"Bad","Payloads":[{"ID":"b","ConnectionType":100000}]},
                                 {"Name":"Never"}]})");
    const auto read = await(f.favorites.getFavorites());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1);
    EXPECT_EQ((*read)[0].name, QStringLiteral("Good"));
}

TEST(Favorites, FailuresGiveNothing) {
    struct Case {
        const char* what;
        std::function<void(FavoritesFixture&)> arrange;
    };
    const Case cases[] = {
        {"error status", [](FavoritesFixture& f) { f.server.status = 500; }},
        {"empty body", [](FavoritesFixture& f) { f.server.document = QByteArray(); }},
        {"not JSON", [](FavoritesFixture& f) { f.server.document = QByteArrayLiteral("<html>"); }},
        {"null", [](FavoritesFixture& f) { f.server.document = QByteArrayLiteral("null"); }},
        {"another key",
         [](FavoritesFixture& f) {
             f.server.document = QByteArray::fromStdString(
                 Json{{"data", CryptoUtils::encryptToBase64("{}", CryptoUtils::generateKey(32))->toStdString()}}
                     .dump());
         }},
        {"offline",
         [](FavoritesFixture& f) {
             f.putDocument(R"({"Folders":[{"Name":"A"}]})");
             f.world.offline = true;
         }},
    };
    for (const Case& t : cases) {
        FavoritesFixture f;
        t.arrange(f);
        const auto read = await(f.favorites.getFavorites());
        ASSERT_TRUE(read) << t.what;
        EXPECT_TRUE(read->isEmpty()) << t.what;
    }
    FavoritesFixture offline;
    offline.world.offline = true;
    EXPECT_FALSE(await(offline.favorites.saveFavorite({}, false)).value_or(true));
    EXPECT_TRUE(offline.server.saved.isEmpty());
    FavoritesFixture refused;
    refused.server.status = 403;
    EXPECT_FALSE(await(refused.favorites.saveFavorite({}, false)).value_or(true));
}

TEST(Favorites, ASearchOverAnotherSpaceUsesThatSpacesInstanceAndKey) {
    FavoritesFixture f;
    KestrinStandIn other(f.world.identity);
    FavoritesOnServer otherServer;
    addFavoriteRoutes(other, otherServer);
    const BusinessApplication second = f.world.addSpace(QStringLiteral("space-2"), other.address());
    Json record = Json::object();
    record["accessToken"] = f.world.identity.issueAccessToken(3600).toStdString();
    f.world.tokens->saveTokens(QStringLiteral("space-2"), record);
    f.world.host->secureStorage.write(PreferenceService::companyKeyName(QStringLiteral("space-2")),
                                      QString::fromLatin1(other.companyKey.toBase64()));
    f.world.environment->searchingApplication = [second] { return std::optional<BusinessApplication>(second); };

    ASSERT_TRUE(await(f.favorites.saveFavorite(
                          {FavoritesFixture::folder(QStringLiteral("Other"), {QStringLiteral("e")})}, false))
                    .value_or(false));
    EXPECT_TRUE(f.server.saved.isEmpty());
    ASSERT_EQ(otherServer.saved.size(), 1);
    const Json body = Json::parse(otherServer.saved[0].toStdString());
    const auto plain =
        CryptoUtils::decryptBase64(QString::fromStdString(body["data"].get<std::string>()), other.companyKey);
    ASSERT_TRUE(plain);
    EXPECT_EQ(Json::parse(plain->toStdString())["Folders"][0]["Name"], "Other");

    const auto read = await(f.favorites.getFavorites());
    ASSERT_TRUE(read);
    ASSERT_EQ(read->size(), 1);
    EXPECT_EQ((*read)[0].name, QStringLiteral("Other"));
}
