#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/record/RecordEngine.h"
#include "core/schema/dataentry/DataEntryConnection.h"
#include "core/services/draevo/DraevoCryptoService.h"
#include "core/services/draevo/DraevoDeviceSignIn.h"
#include "support/Await.h"
#include "support/business/TestJwt.h"
#include "support/draevo/DraevoWorld.h"
#include "support/draevo/InMemoryTreeCache.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoDeviceSignIn;

namespace {

constexpr const char* kVault = "11111111-1111-1111-1111-111111111111";
constexpr const char* kOtherVault = "22222222-2222-2222-2222-222222222222";

Json document(const char* id, const char* name, int type, const char* group = "") {
    Json doc = Json::object();
    doc["ID"] = id;
    doc["Name"] = name;
    doc["ConnectionType"] = type;
    doc["Group"] = group;
    return doc;
}

// A signed-in world with two vaults and a few entries.
struct Filled {
    Filled() {
        world.signIn();
        auto& s = world.standIn;
        s.addVault(QString::fromLatin1(kVault), QStringLiteral("Operations"));
        s.addVault(QString::fromLatin1(kOtherVault), QStringLiteral("Finance"));
        s.addEntry(QString::fromLatin1(kVault), QStringLiteral("e-1"), document("e-1", "Web server", 26));
        s.addEntry(QString::fromLatin1(kVault), QStringLiteral("e-2"), document("e-2", "Routers", 25, "Routers"));
        s.addEntry(QString::fromLatin1(kOtherVault), QStringLiteral("e-3"), document("e-3", "Bank web portal", 26));
        Json secret = Json::object();
        secret["Credentials"] = {{"Password", "pässwörd"}};
        s.sensitive[QStringLiteral("e-1")] = secret;
    }
    DraevoWorld world;
};

}  // namespace

TEST(DraevoSignIn, DeviceCodeToARegisteredSpace) {
    DraevoWorld world;
    world.standIn.pendingPolls = 2;
    const QString server = world.standIn.address();

    const auto authorization = await(world.service->connectDevice(server));
    ASSERT_TRUE(authorization && *authorization);
    EXPECT_EQ((**authorization)["device_code"], "device-code-1");

    DraevoDeviceSignIn poller(*world.service);
    const auto result = await(poller.start(server, **authorization, 20), std::chrono::seconds(10));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->outcome, DraevoDeviceSignIn::Outcome::Signed);
    EXPECT_EQ(world.standIn.devicePolls, 3);
    const Json tokens = *result->tokens;
    const QString access = QString::fromStdString(tokens["access_token"].get<std::string>());
    const QString identity = QString::fromStdString(tokens["id_token"].get<std::string>());

    const auto info = await(world.service->getServerInformation(server));
    ASSERT_TRUE(info && *info);
    auto source = await(world.service->getDatasourceInfo(server, access));
    ASSERT_TRUE(source && *source);
    (**source)["accessUri"] = server.toStdString();
    const auto account = await(world.service->getUserAccount({}, server, access));
    ASSERT_TRUE(account && *account);

    ASSERT_TRUE(world.service->createApplication(**info, identity, QStringLiteral("127.0.0.1"),
                                                 (*account)->isAdmin.value_or(false), QString(), **source));
    const auto selected = world.host->registry->getDraevoApplication();
    ASSERT_TRUE(selected);
    EXPECT_EQ(selected->serverUrl, server);
    EXPECT_EQ(selected->serverVersion, world.standIn.version);
    EXPECT_EQ(selected->name, QStringLiteral("ada"));
    EXPECT_EQ(selected->userID, QStringLiteral("user-ada"));
    EXPECT_EQ(selected->isAdmin, 1);
    ASSERT_TRUE(world.service->connectionSuccessful(
        selected->id, access, identity, QString::fromStdString(tokens["refresh_token"].get<std::string>())));
    EXPECT_EQ(world.tokens->storedAccessToken(*selected->id), access);
    EXPECT_FALSE(world.service->connectionSuccessful(std::nullopt, access, identity, QString()));
}

TEST(DraevoSignIn, PollingStopsOnRefusalAndKeepsOneRequestInFlight) {
    DraevoWorld world;
    world.standIn.denyDevice = true;
    // The first answer comes late: ticks meanwhile must not send more polls.
    world.standIn.server.on("POST", QStringLiteral("/api/connect/token"), [&](const StandInRequest&) {
        ++world.standIn.devicePolls;
        StandInReply reply = StandInReply::json(R"({"error":"access_denied"})", 400);
        reply.delayMs = 300;
        return reply;
    });
    DraevoDeviceSignIn poller(*world.service);
    Json authorization = {{"device_code", "device-code-1"}, {"expires_in", 60}};
    const auto result = await(poller.start(world.standIn.address(), authorization, 20));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, DraevoDeviceSignIn::Outcome::Denied);
    EXPECT_EQ(world.standIn.devicePolls, 1);
    EXPECT_EQ(poller.pollsSent(), 1);
    EXPECT_FALSE(poller.isPolling());
}

TEST(DraevoSignIn, AnExpiredCodeEndsThePolling) {
    DraevoWorld world;
    DraevoDeviceSignIn poller(*world.service);
    Json authorization = {{"device_code", "unknown-code"}};
    const auto result = await(poller.start(world.standIn.address(), authorization, 20));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->outcome, DraevoDeviceSignIn::Outcome::Expired);
}

TEST(DraevoServerInformation, PrivateInformationIsReadAsUtf8AndHealthChecked) {
    DraevoWorld world;
    world.signIn();
    const auto info = await(world.service->getPrivateServerInformation());
    ASSERT_TRUE(info && *info);
    EXPECT_EQ((*info)->systemMessage, QStringLiteral("Entretien prévu à 22 h"));
    EXPECT_EQ((*info)->enableQuorvaneSend, true);
    EXPECT_EQ((*info)->enablePwned, true);  // absent switches that default on
    EXPECT_EQ((*info)->twoFactorDefault, models::TwoFactorAuthenticationType::None);
    EXPECT_TRUE(*await(world.service->getServerHealth(world.standIn.address())));
    world.offline = true;
    EXPECT_FALSE(*await(world.service->getPrivateServerInformation()));
}

TEST(DraevoVaults, ListWithItsQueryFlags) {
    Filled f;
    const auto vaults = await(f.world.vaults->getVaultsByApplication(f.world.space, true, false));
    ASSERT_TRUE(vaults);
    ASSERT_EQ(vaults->size(), 2);
    EXPECT_EQ((*vaults)[0].name, QStringLiteral("Operations"));
    const auto request = f.world.standIn.server.requests().last();
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("includeGlobalVault")), QStringLiteral("true"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("includePamVaults")), QStringLiteral("false"));
    EXPECT_EQ(request.query.queryItemValue(QStringLiteral("includeInfrastructureVault")), QStringLiteral("false"));
}

TEST(DraevoTree, TreeWithSummaryAndZeroRepository) {
    Filled f;
    const auto tree = await(f.world.entries->getPartialConnectionTree(QString::fromLatin1(kVault)));
    ASSERT_TRUE(tree && *tree);
    EXPECT_EQ((*tree)->partialConnections.size(), 2u);
    EXPECT_EQ((*tree)->repositoryId, QStringLiteral("00000000-0000-0000-0000-000000000000"));
    ASSERT_TRUE((*tree)->summaryModel);
    EXPECT_EQ((*tree)->summaryModel->allEntriesCount, 2);

    // A null vault asks for the zero vault; an answer without success gives nothing.
    f.world.standIn.server.on("GET", QStringLiteral("/api/connections/partial/tree/.*"),
                              [](const StandInRequest&) { return StandInReply::json(envelope(nullptr, 0)); });
    EXPECT_FALSE(*await(f.world.entries->getPartialConnectionTree(std::nullopt)));
    EXPECT_EQ(f.world.standIn.server.requests().last().path,
              QStringLiteral("/api/connections/partial/tree/00000000-0000-0000-0000-000000000000"));
    // Offline without a cache: nothing, and no request.
    const auto before = f.world.standIn.server.requests().size();
    EXPECT_FALSE(*await(f.world.entries->getPartialConnectionTree(QString::fromLatin1(kVault), false, true)));
    EXPECT_EQ(f.world.standIn.server.requests().size(), before);
}

TEST(DraevoEntries, AnEntryOpenedForACopyHoldsItsSecretsInPlainForm) {
    Filled f;
    Json card = document("e-7", "Card", 32);
    card["DataEntry"] = {{"SafeCreditCard", "4111 1111"}, {"SafeCreditCardPin", "[#XX#]"}, {"CreditCardOwner", "Ann"}};
    f.world.standIn.addEntry(QString::fromLatin1(kVault), QStringLiteral("e-7"), card);
    const QString vault = QString::fromLatin1(kVault);
    draevo::EntryResolveOptions forCopy;
    forCopy.plainSecrets = true;
    const auto copied = await(f.world.entries->getEntryResolved(vault, QStringLiteral("e-7"), forCopy));
    ASSERT_TRUE(copied && *copied && (*copied)->connection && (*copied)->connection->dataEntry);
    const auto& moved = *(*copied)->connection->dataEntry;
    EXPECT_EQ(moved.creditCardNumber, QStringLiteral("4111 1111"));
    EXPECT_FALSE(moved.safeCreditCard);
    EXPECT_EQ(moved.safeCreditCardPin, QStringLiteral("[#XX#]"));  // withheld: never copied into the plain PIN
    EXPECT_FALSE(moved.creditCardPin);
    EXPECT_EQ(moved.creditCardOwner, QStringLiteral("Ann"));
    // Opened as usual, the entry keeps its protected form.
    const auto shown = await(f.world.entries->getEntryResolved(vault, QStringLiteral("e-7")));
    ASSERT_TRUE(shown && *shown);
    EXPECT_EQ((*shown)->connection->dataEntry->safeCreditCard, QStringLiteral("4111 1111"));
    EXPECT_FALSE((*shown)->connection->dataEntry->creditCardNumber);
}

TEST(DraevoEntries, ReadSaveAndDelete) {
    Filled f;
    auto& entries = *f.world.entries;
    const auto all = await(entries.getAllEntries(QString::fromLatin1(kVault)));
    ASSERT_TRUE(all);
    EXPECT_EQ(all->size(), 2);

    auto entry = await(entries.getEntryResolved(QString::fromLatin1(kVault), QStringLiteral("e-1")));
    ASSERT_TRUE(entry && *entry);
    ASSERT_TRUE((*entry)->connection);
    EXPECT_EQ((*entry)->connection->name, QStringLiteral("Web server"));

    // Save a change, then create a new entry.
    models::DecryptedEntry changed = **entry;
    changed.connection->name = QStringLiteral("Web server (prod)");
    const auto saved = await(entries.upsertEntry(QString::fromLatin1(kVault), changed));
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ((*saved)->connection->name, QStringLiteral("Web server (prod)"));
    const auto reread = await(entries.getEntryResolved(QString::fromLatin1(kVault), QStringLiteral("e-1")));
    EXPECT_EQ((*reread)->connection->name, QStringLiteral("Web server (prod)"));

    models::DecryptedEntry created;
    created.id = QStringLiteral("e-9");
    created.connection = record::fromJson<schema::Connection>(document("e-9", "Database", 26));
    const auto added = await(entries.addEntry(QString::fromLatin1(kVault), created));
    ASSERT_TRUE(added && *added);
    EXPECT_EQ((*added)->id, QStringLiteral("e-9"));
    const Json sent = Json::parse(f.world.standIn.server.requests().last().body.toStdString());
    EXPECT_TRUE(sent["data"].is_string());  // the document travels as plain JSON text
    EXPECT_TRUE(sent["passwordKey"].is_null());

    EXPECT_TRUE(*await(entries.deleteEntryById(QStringLiteral("e-9"))));
    EXPECT_EQ(await(entries.getAllEntries(QString::fromLatin1(kVault)))->size(), 2);
    f.world.offline = true;
    EXPECT_FALSE(*await(entries.deleteEntryById(QStringLiteral("e-1"))));
}

TEST(DraevoEntries, QueryOfAResolvedEntry) {
    using draevo::EntryResolveOptions;
    const struct {
        EntryResolveOptions options;
        const char* query;
    } cases[] = {
        {{}, "?resolveVariables=true&sensitiveInformation=false&password=true"},
        {{true, false, true, false, true}, "?resolveVariables=false&sensitiveInformation=false&password=true"},
        {{true, true, true, false, true}, "?resolveVariables=true&sensitiveInformation=true"},
        {{false, false, true, false, false}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(draevo::DraevoEntriesService::entryPath(QStringLiteral("v"), QStringLiteral("e"), c.options),
                  QStringLiteral("api/vaults/v/entries/e") + QString::fromLatin1(c.query));
}

TEST(DraevoEntries, SensitiveData) {
    Filled f;
    auto& entries = *f.world.entries;
    const auto data = await(entries.getSensitiveDataByTypeInUrl(QStringLiteral("e-1")));
    ASSERT_TRUE(data && *data);
    EXPECT_EQ((**data)["Credentials"]["Password"], "pässwörd");
    EXPECT_EQ(
        f.world.standIn.server.requests().last().query.queryItemValue(QStringLiteral("sensitiveDataInclusionType")),
        QStringLiteral("1"));
    EXPECT_FALSE(*await(entries.getSensitiveDataByTypeInUrl(QStringLiteral("e-2"), 0)));

    draevo::EntryResolveOptions sensitive;
    sensitive.isSensitive = true;
    const auto entry = await(entries.getEntryResolved(QString::fromLatin1(kVault), QStringLiteral("e-1"), sensitive));
    ASSERT_TRUE(entry && *entry);
    const Json written = (*entry)->connection->toJson();
    EXPECT_EQ(written["Credentials"]["Password"], "pässwörd");
}

TEST(DraevoEntries, LockAndCheckOut) {
    Filled f;
    auto& entries = *f.world.entries;
    EXPECT_TRUE(*await(entries.lockEditEntry(QStringLiteral("e-1"))));
    EXPECT_FALSE(*await(entries.lockEditEntry(QStringLiteral("e-1"))));  // result 2: held already
    EXPECT_TRUE(*await(entries.releaseLockEditEntry(QStringLiteral("e-1"))));

    draevo::CheckOutParameters parameters;
    parameters.connectionID = QStringLiteral("e-1");
    EXPECT_TRUE(*await(entries.checkOutEntry(parameters)));
    const Json body = Json::parse(f.world.standIn.server.requests().last().body.toStdString());
    EXPECT_TRUE(body["comment"].is_null());
    EXPECT_TRUE(f.world.standIn.checkedOut.count(QStringLiteral("e-1")));
    EXPECT_FALSE(*await(entries.checkOutEntry(parameters)));
    EXPECT_TRUE(*await(entries.checkInEntry(QStringLiteral("e-1"))));

    f.world.offline = true;
    const auto before = f.world.standIn.server.requests().size();
    EXPECT_FALSE(*await(entries.checkInEntry(QStringLiteral("e-1"))));
    EXPECT_EQ(f.world.standIn.server.requests().size(), before);
}

TEST(DraevoSearch, AcrossVaults) {
    Filled f;
    const QStringList vaults{QString::fromLatin1(kVault), QString::fromLatin1(kOtherVault)};
    const auto hits = await(f.world.entries->searchMultivaultBySpace(f.world.space, vaults, QStringLiteral("  WEB ")));
    ASSERT_TRUE(hits);
    ASSERT_EQ(hits->size(), 2);
    EXPECT_EQ((*hits)[1].vaultName, QStringLiteral("Finance"));
    const Json sent = Json::parse(f.world.standIn.server.requests().last().body.toStdString());
    EXPECT_EQ(sent["data"]["subConditions"][0]["simpleCondition"]["value"], "web");
    EXPECT_EQ(sent["repositoryIDs"].size(), 2u);

    const auto autofill = await(f.world.entries->autofillSearchMultivault(*f.world.space.id, vaults));
    ASSERT_TRUE(autofill);
    EXPECT_FALSE(autofill->message);
    EXPECT_EQ(f.world.standIn.server.requests().last().path, QStringLiteral("/api/search/multivault/autofill"));
    EXPECT_EQ(Json::parse(f.world.standIn.server.requests().last().body.toStdString())["data"]["subConditions"].size(),
              5u);

    f.world.standIn.server.on("POST", QStringLiteral("/api/search/multivault"), [](const StandInRequest&) {
        return StandInReply::json(R"({"data":[{"id":"a","name":"A"},7,{"id":"b","name":"B","connectionType":"x"}]})");
    });
    const auto mixed = await(f.world.entries->searchMultivault(vaults, Json::object()));
    ASSERT_TRUE(mixed);
    ASSERT_EQ(mixed->results.size(), 1);
    EXPECT_EQ(mixed->results[0].repositoryId, "00000000-0000-0000-0000-000000000000");
    ASSERT_TRUE(mixed->message);
    EXPECT_TRUE(mixed->message->startsWith(QStringLiteral("Error while syncing entry: 'B'")));
}

TEST(DraevoMessages, PlainOnCurrentServersAndDecryptedOnOlderOnes) {
    DraevoWorld world;
    world.signIn();
    EXPECT_TRUE(*await(world.service->sendMessage(R"({"subject":"Hello","message":"Grüße 👋"})")));
    auto list = await(world.service->getMessagesList());
    ASSERT_TRUE(list);
    EXPECT_TRUE(list->valid);
    ASSERT_EQ(list->messages.size(), 1);
    EXPECT_EQ(list->messages[0].message, QStringLiteral("Grüße 👋"));

    // An older server encrypts with the session key of the access token; every character survives.
    const QByteArray key = CryptoUtils::generateKey(32);
    Json claims = {{"exp", 4102444800LL},
                   {"Quorvane.SessionKey", key.toBase64(QByteArray::Base64UrlEncoding).toStdString()}};
    const QString token = makeJwt(claims);
    const auto subject = draevo::DraevoCryptoService::aesEncryptWithKeyBytes(QStringLiteral("Grüße 👋"), key);
    ASSERT_TRUE(subject);
    Json old = {{"id", "m"}, {"subject", subject->toStdString()}, {"jsonData", subject->toStdString()}};
    const auto read = draevo::DraevoService::handleMessage(old, QStringLiteral("2022.1.0.0"), token);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->subject, QStringLiteral("Grüße 👋"));
    EXPECT_EQ(read->jsonData, QStringLiteral("Grüße 👋"));
    // Without the claim nothing is decrypted.
    const auto without = draevo::DraevoService::handleMessage(old, QStringLiteral("2022.1.0.0"), makeAccessToken(60));
    ASSERT_TRUE(without);
    EXPECT_FALSE(without->subject);
    EXPECT_FALSE(without->jsonData);

    EXPECT_TRUE(*await(world.service->deleteMessage(QStringLiteral("message-1"))));
    EXPECT_TRUE(await(world.service->getMessagesList())->messages.isEmpty());

    world.standIn.revokeAccessTokens();
    world.standIn.refuseRefresh = true;
    list = await(world.service->getMessagesList());
    EXPECT_FALSE(list->valid);
}

TEST(DraevoCacheKey, EntryDataRoundTripsAsUtf8) {
    DraevoWorld world;
    EXPECT_EQ(world.entries->encryptEntryData(QStringLiteral("x")), QString());
    world.host->secureStorage.write(QStringLiteral("draevoKey"),
                                    QString::fromLatin1(CryptoUtils::generateKey(32).toBase64()));
    models::Entry entry;
    entry.data = world.entries->encryptEntryData(QStringLiteral("Ω mot de passe ✓"));
    EXPECT_EQ(draevo::DraevoEntriesService::decryptEntryData(entry, world.entries->getEncryptionKey()),
              QStringLiteral("Ω mot de passe ✓"));
    EXPECT_FALSE(draevo::DraevoEntriesService::decryptEntryData(entry, std::nullopt));
}

TEST(DraevoEntries, VaultRoot) {
    Filled f;
    EXPECT_FALSE(*await(f.world.entries->getVaultRoot(QString::fromLatin1(kVault))));
    f.world.standIn.addEntry(QString::fromLatin1(kVault), QStringLiteral("root"), document("root", "[Root]", 92));
    const auto root = await(f.world.entries->getVaultRoot(QString::fromLatin1(kVault)));
    ASSERT_TRUE(root && *root);
    EXPECT_EQ((*root)->id, QStringLiteral("root"));
}

TEST(DraevoServerInformation, EntryGatesMarkAddingAndEditingOnlyOnNewerServers) {
    DraevoWorld world;
    int marks = 0;
    world.environment->onAddEditSupported = [&] { ++marks; };
    auto space = world.space;
    space.serverVersion = QStringLiteral("2023.2.9.0");
    EXPECT_TRUE(world.service->isAfterVersion(QStringLiteral("2023.2.9.0"), space, true));
    EXPECT_EQ(marks, 0);
    space.serverVersion = QStringLiteral("2023.2.10.0");
    EXPECT_TRUE(world.service->isAfterVersion(QStringLiteral("2023.2.9.0"), space, true));
    EXPECT_EQ(marks, 1);
    EXPECT_TRUE(world.service->isAfterVersion(QStringLiteral("2023.2.9.0"), space, false));
    EXPECT_EQ(marks, 1);
    space.serverVersion = QString();
    EXPECT_TRUE(world.service->isApplicationAfterVersion(space));
}

TEST(DraevoTree, CachedForVaultsAllowedOffline) {
    Filled f;
    InMemoryTreeCache cache;
    f.world.environment->cache = &cache;
    const QString vault = QString::fromLatin1(kVault);
    models::DraevoVault record;
    record.id = vault;
    record.isAllowedOffline = false;
    cache.vaults.insert(vault, record);

    // Not allowed offline: fetched every time and never cached.
    ASSERT_TRUE(*await(f.world.entries->getPartialConnectionTree(vault)));
    ASSERT_TRUE(*await(f.world.entries->getPartialConnectionTree(vault)));
    EXPECT_EQ(cache.writes, 0);

    // Allowed: fetched once, then answered from the cache unless a fetch is forced.
    cache.vaults[vault].isAllowedOffline = true;
    ASSERT_TRUE(*await(f.world.entries->getPartialConnectionTree(vault)));
    EXPECT_EQ(cache.writes, 1);
    const auto before = f.world.standIn.server.requests().size();
    const auto cached = await(f.world.entries->getPartialConnectionTree(vault));
    ASSERT_TRUE(cached && *cached);
    EXPECT_EQ((*cached)->repositoryId, QStringLiteral("00000000-0000-0000-0000-000000000000"));
    EXPECT_EQ(f.world.standIn.server.requests().size(), before);
    ASSERT_TRUE(*await(f.world.entries->getPartialConnectionTree(vault, true)));
    EXPECT_EQ(f.world.standIn.server.requests().size(), before + 1);
    EXPECT_EQ(cache.writes, 2);
    // Offline: the cached tree.
    EXPECT_TRUE(*await(f.world.entries->getPartialConnectionTree(vault, false, true)));
}

TEST(DraevoSignIn, PendingSpacesAndDataSourceSettings) {
    DraevoWorld world;
    world.signIn();
    ASSERT_TRUE(world.service->createPendingApplication(QStringLiteral("https://pending.example.test")));
    bool found = false;
    for (const auto& space : world.host->registry->getAllDraevoApplications())
        if (space.serverUrl == QStringLiteral("https://pending.example.test")) {
            found = true;
            EXPECT_EQ(space.status, 1);
            EXPECT_EQ(space.serverName, QStringLiteral("Quorvane Server"));
        }
    EXPECT_TRUE(found);

    const auto source = await(world.service->getDatasourceInformation(world.standIn.address(), world.space, true));
    ASSERT_TRUE(source && *source);
    EXPECT_EQ((*source)->systemUsageProfile, std::optional<std::int64_t>(3));
    EXPECT_EQ(world.standIn.server.requests().last().query.queryItemValue(QStringLiteral("completeInfo")),
              QStringLiteral("true"));
    world.offline = true;
    EXPECT_FALSE(*await(world.service->getDatasourceInformation(world.standIn.address(), world.space, false)));
}
