#include "ServiceFixture.h"

#include "core/schema/MiscHelper.h"
#include "core/services/base/EntryDocument.h"
#include "core/services/business/BusinessEntriesService.h"
#include "core/services/business/EntryCrypto.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::BusinessEntriesService;
using services::EntryCrypto;
using services::EntryDocument;

namespace {

Json rdp(const QString& name, const QString& user) {
    Json json = Json::object();
    json["Name"] = name.toStdString();
    json["ConnectionType"] = 1;
    json["RDP"] = Json{{"UserName", user.toStdString()}};
    return json;
}

int requestsTo(const KestrinStandIn& server, const QString& path) {
    int count = 0;
    for (const auto& request : server.requests())
        count += request.path == path;
    return count;
}

}  // namespace

TEST(BusinessEntries, LoadVaultDropsTheRootAndDecryptsEntries) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Servers"));
    const QString a = f.world.kestrin.addEntry(vault, rdp(QStringLiteral("Alpha"), QStringLiteral("ada")));
    f.world.kestrin.addEntry(vault, rdp(QStringLiteral("Beta"), QStringLiteral("bob")));
    BusinessEntriesService service(f.context);

    const auto raw = await(service.getAll(vault));
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->size(), 2);
    const auto withRoot = await(service.getAll(vault, std::nullopt, true));
    ASSERT_TRUE(withRoot);
    EXPECT_EQ(withRoot->size(), 3);

    const auto loaded = await(service.loadVault(vault));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->failed, 0);
    ASSERT_EQ(loaded->entries.size(), 2);
    const auto& first = loaded->entries[0];
    EXPECT_EQ(first.id, a);
    ASSERT_TRUE(first.connection);
    EXPECT_EQ(first.connection->name, QStringLiteral("Alpha"));
    EXPECT_EQ(first.connection->id, a);
    EXPECT_EQ(first.connectionTypeLabelKey, QStringLiteral("ConnectionType.RDPConfigured"));
    EXPECT_TRUE(first.connection->metaInformation);
    ASSERT_TRUE(first.resolvedState);
    EXPECT_EQ(first.resolvedState->entryId, a);
}

TEST(BusinessEntries, OneCorruptEntryIsSkippedAndCounted) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Mixed"));
    f.world.kestrin.addEntry(vault, rdp(QStringLiteral("Good"), QStringLiteral("a")));
    f.world.kestrin.addCorruptEntry(vault, QStringLiteral("Broken"));
    f.world.kestrin.addEntry(vault, rdp(QStringLiteral("Also good"), QStringLiteral("b")));
    BusinessEntriesService service(f.context);
    const auto loaded = await(service.loadVault(vault));
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->failed, 1);
    ASSERT_EQ(loaded->entries.size(), 2);
    EXPECT_EQ(loaded->entries[0].connection->name, QStringLiteral("Good"));
    EXPECT_EQ(loaded->entries[1].connection->name, QStringLiteral("Also good"));

    // One at a time, an unreadable entry comes with an empty connection instead.
    const auto single = await(service.getEntry(vault, f.world.kestrin.vault(vault)->order[2]));
    ASSERT_TRUE(single && *single);
    EXPECT_TRUE((*single)->connection);
    EXPECT_FALSE((*single)->connection->name);
}

TEST(BusinessEntries, DecryptionRulesForSingleEntries) {
    const QByteArray key = CryptoUtils::generateKey(32);
    struct Case {
        const char* name;
        std::optional<QString> data;
        bool withKey;
        bool nullResult;
        bool emptyResult;
    };
    const QString encryptedObject = *CryptoUtils::encryptToBase64("{\"Name\":\"x\"}", key);
    const QString encryptedArray = *CryptoUtils::encryptToBase64("[1]", key);
    const Case cases[] = {
        {"plain object used as is", QStringLiteral("  {\"Name\":\"p\"}"), true, false, false},
        {"encrypted object", encryptedObject, true, false, false},
        {"no key", encryptedObject, false, false, true},
        {"not an object", encryptedArray, true, true, false},
        {"wrong key", *CryptoUtils::encryptToBase64("{}", CryptoUtils::generateKey(32)), true, false, true},
    };
    for (const Case& c : cases) {
        models::Entry entry;
        entry.id = QStringLiteral("e");
        entry.data = c.data;
        const auto result =
            EntryDocument::decryptEntry(entry, c.withKey ? std::optional<QByteArray>(key) : std::nullopt);
        EXPECT_EQ(!result, c.nullResult) << c.name;
        if (result) {
            EXPECT_EQ(result->empty(), c.emptyResult) << c.name;
        }
        const auto built =
            EntryCrypto::buildEntryWithDecryptedData(entry, c.withKey ? std::optional<QByteArray>(key) : std::nullopt);
        EXPECT_TRUE(built.connection) << c.name;
        EXPECT_EQ(built.unhealthyFlags, c.nullResult ? 1 : 0) << c.name;
    }
}

TEST(BusinessEntries, RevealsAPasswordThroughTheKeyEndpoints) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Secrets"));
    const QString id = f.world.kestrin.addEntry(vault, rdp(QStringLiteral("Db"), QStringLiteral("sa")));
    const QString password = f.world.kestrin.protect(vault, id, QStringLiteral("pä55€"), 1);
    const QString sensitive = f.world.kestrin.protect(vault, id, QStringLiteral("note"), 0);
    BusinessEntriesService service(f.context);
    const auto entry = await(service.getEntry(vault, id));
    ASSERT_TRUE(entry && *entry);

    const auto plain = await(service.resolvePassword(vault, **entry, password));
    ASSERT_TRUE(plain && *plain);
    EXPECT_EQ(**plain, QStringLiteral("pä55€"));
    EXPECT_EQ(requestsTo(f.world.kestrin, QStringLiteral("/api/vaults/") + vault + QStringLiteral("/Entries/") + id +
                                              QStringLiteral("/password-key")),
              1);
    const auto note = await(service.resolvePassword(vault, **entry, sensitive));
    ASSERT_TRUE(note && *note);
    EXPECT_EQ(**note, QStringLiteral("note"));

    // A plain value comes back unchanged without a request.
    const auto unchanged = await(service.resolvePassword(vault, **entry, QStringLiteral("plain")));
    EXPECT_EQ(**unchanged, QStringLiteral("plain"));

    // Offline, the keys the entry carries open it without any request.
    const auto keyed = await(service.getSetPasswordKey(**entry, vault));
    ASSERT_TRUE(keyed);
    EXPECT_TRUE(keyed->metadata->passwordKey);
    f.world.offline = true;
    f.world.kestrin.clearRequests();
    const auto offline = await(service.resolvePassword(vault, *keyed, password));
    EXPECT_EQ(**offline, QStringLiteral("pä55€"));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
}

TEST(BusinessEntries, DeniedKeysRevealNothing) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Locked"));
    const QString id = f.world.kestrin.addEntry(vault, rdp(QStringLiteral("Db"), QStringLiteral("sa")));
    const QString password = f.world.kestrin.protect(vault, id, QStringLiteral("secret"), 1);
    f.world.kestrin.entry(vault, id)->denyKeys = true;
    BusinessEntriesService service(f.context);
    const auto entry = await(service.getEntry(vault, id));
    const auto plain = await(service.resolvePassword(vault, **entry, password));
    ASSERT_TRUE(plain);
    EXPECT_FALSE(*plain);
    const auto keys = await(service.getEntryPasswordKeyWithPermission(vault, id));
    ASSERT_TRUE(keys);
    EXPECT_FALSE(*keys);
}

TEST(BusinessEntries, CreateThenUpdateKeepsTheEntryKeys) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Work"));
    BusinessEntriesService service(f.context);
    models::DecryptedEntry entry = ServiceFixture::newEntry(QStringLiteral("Mail"));
    const QByteArray passwordKey = *CryptoUtils::fromBase64(*entry.metadata->passwordKey);
    const QByteArray sensitiveKey = *CryptoUtils::fromBase64(*entry.metadata->sensitiveKey);

    // Values of a new entry are encrypted with the key of their own type.
    const auto password = await(service.encryptPassword(vault, entry, QStringLiteral("€uro"), 1, true));
    const auto note = await(service.encryptPassword(vault, entry, QStringLiteral("pin 1234"), 0, true));
    ASSERT_TRUE(password && note);
    EXPECT_EQ(CryptoUtils::decryptText(*password, passwordKey), QStringLiteral("€uro"));
    EXPECT_EQ(CryptoUtils::decryptText(*note, sensitiveKey), QStringLiteral("pin 1234"));
    EXPECT_FALSE(CryptoUtils::decryptText(*note, passwordKey));
    Json protectedValue = Json{{"Data", password->toStdString()}, {"Type", 1}};
    entry.connection->description = QString::fromStdString(protectedValue.dump());

    const auto created = await(service.upsertEntry(vault, entry));
    ASSERT_TRUE(created && *created);
    EXPECT_EQ((*created)->connection->name, QStringLiteral("Mail"));
    EXPECT_EQ(f.world.kestrin.entry(vault, *entry.id)->passwordKey, passwordKey);
    EXPECT_EQ(f.world.kestrin.entry(vault, *entry.id)->sensitiveKey, sensitiveKey);
    EXPECT_EQ(f.store.getEntries(*f.world.space.id, vault).size(), 1);
    EXPECT_TRUE(awaitUntil([&] { return f.world.kestrin.recentEntries.size() == 1; }));

    // An update goes out with the metadata keys cleared; the instance keeps the ones it has.
    models::DecryptedEntry update = **created;
    update.connection->name = QStringLiteral("Mail (work)");
    update.metadata->passwordKey.reset();
    update.metadata->sensitiveKey.reset();
    const auto updated = await(service.upsertEntry(vault, update));
    ASSERT_TRUE(updated && *updated);
    EXPECT_EQ(f.world.kestrin.entry(vault, *entry.id)->passwordKey, passwordKey);
    const auto stored = f.world.kestrin.connectionOf(vault, *entry.id);
    EXPECT_EQ((*stored)["Name"], "Mail (work)");
    EXPECT_EQ((*stored)["ID"], entry.id->toStdString());
    const auto plain = await(service.resolvePassword(vault, **updated, *(*updated)->connection->description));
    EXPECT_EQ(**plain, QStringLiteral("€uro"));
}

TEST(BusinessEntries, SavedDataIsTheCleanFormWithItsKeptMembers) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Work"));
    BusinessEntriesService service(f.context);
    models::DecryptedEntry entry = ServiceFixture::newEntry(QStringLiteral("Desk"));
    entry.connection = ServiceFixture::connection(Json::parse(
        R"({"Name": "Desk", "ConnectionType": 1, "Url": null,
            "RDP": {"UserName": "", "Domain": "", "Password": "", "GatewayHostname": ""}})"));
    ASSERT_TRUE(await(service.upsertEntry(vault, entry)));
    const auto stored = f.world.kestrin.connectionOf(vault, *entry.id);
    ASSERT_TRUE(stored);
    // Kept members stay although empty: a null "CustomImageID", the empty credentials of the sub-object.
    ASSERT_TRUE(stored->contains("CustomImageID"));
    EXPECT_TRUE((*stored)["CustomImageID"].is_null());
    EXPECT_FALSE(stored->contains("Url"));
    for (const char* key : {"UserName", "Domain", "Password"})
        EXPECT_EQ((*stored)["RDP"][key], "") << key;
    EXPECT_FALSE((*stored)["RDP"].contains("GatewayHostname"));
    schema::Connection sent = *entry.connection;
    sent.id = entry.id;
    EXPECT_EQ(stored->dump(), schema::MiscHelper::cleanConnection(sent));
}

TEST(BusinessEntries, RefusedSaveLeavesTheStoreAlone) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Work"));
    f.world.kestrin.on("PUT", QStringLiteral("/api/vaults/[^/]+/entries/[^/]+"),
                       [](const StandInRequest&) { return StandInReply::withStatus(403); });
    BusinessEntriesService service(f.context);
    const auto saved = await(service.upsertEntry(vault, ServiceFixture::newEntry(QStringLiteral("X"))));
    ASSERT_TRUE(saved);
    EXPECT_FALSE(*saved);
    EXPECT_TRUE(f.store.getEntries(*f.world.space.id, vault).isEmpty());
    EXPECT_TRUE(f.world.kestrin.recentEntries.isEmpty());
}

TEST(BusinessEntries, DeleteRemovesFromInstanceAndStore) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Work"));
    const QString id = f.world.kestrin.addEntry(vault, rdp(QStringLiteral("Old"), QStringLiteral("a")));
    BusinessEntriesService service(f.context);
    const auto entry = await(service.getEntry(vault, id));
    f.store.putEntry(*f.world.space.id, vault, **entry);
    EXPECT_TRUE(*await(service.deleteEntry(vault, **entry)));
    EXPECT_FALSE(f.world.kestrin.entry(vault, id));
    EXPECT_TRUE(f.store.getEntries(*f.world.space.id, vault).isEmpty());
    EXPECT_FALSE(*await(service.deleteEntry(vault, **entry)));
    EXPECT_FALSE(*await(service.deleteEntryById(QString(), id)));
}

TEST(BusinessEntries, OfflineSendsNothing) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Work"));
    f.world.offline = true;
    BusinessEntriesService service(f.context);
    EXPECT_TRUE(await(service.getAll(vault))->isEmpty());
    EXPECT_FALSE(*await(service.upsertEntry(vault, ServiceFixture::newEntry(QStringLiteral("X")))));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
}

TEST(BusinessEntries, NameSearchLeavesRootsOut) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Servers"));
    f.world.kestrin.addEntry(vault, rdp(QStringLiteral("Web server"), QStringLiteral("a")));
    f.world.kestrin.addEntry(vault, rdp(QStringLiteral("Mail"), QStringLiteral("b")));
    BusinessEntriesService service(f.context);
    models::Vault known;
    known.id = vault;
    known.name = QStringLiteral("Servers");
    const auto found = await(service.searchAllVaults(QStringLiteral("r"), {known}));
    ASSERT_TRUE(found);
    ASSERT_EQ(found->size(), 1);
    EXPECT_EQ((*found)[0].connection->name, QStringLiteral("Web server"));
    EXPECT_EQ((*found)[0].parentVaultName, QStringLiteral("Servers"));
}

TEST(BusinessEntries, SpaceSearchesFileResultsByKnownVault) {
    ServiceFixture f;
    const QString known = f.world.kestrin.addVault(QStringLiteral("Servers"));
    const QString unknown = f.world.kestrin.addVault(QStringLiteral("Hidden"));
    f.world.kestrin.addEntry(known, rdp(QStringLiteral("Web server"), QStringLiteral("a")));
    f.world.kestrin.addEntry(known, rdp(QStringLiteral("Web cache"), QStringLiteral("b")));
    f.world.kestrin.addEntry(unknown, rdp(QStringLiteral("Web other"), QStringLiteral("c")));
    models::Vault servers;
    servers.id = known;
    servers.name = QStringLiteral("Servers");
    BusinessEntriesService service(f.context);

    // The current space's search gathers its results; a vault not in the list keeps an empty name.
    ASSERT_EQ(await(service.searchAllVaults(QStringLiteral("web"), {servers}))->size(), 3);
    ASSERT_EQ(await(service.searchAllVaults(QStringLiteral("cache"), {servers}))->size(), 1);
    ASSERT_EQ(service.searchResults().size(), 4);
    EXPECT_EQ(service.searchResults()[2].parentVaultName, QString());
    EXPECT_EQ(service.searchResults()[2].parentVaultId, unknown);
    service.clearSearchResults();
    EXPECT_TRUE(service.searchResults().isEmpty());

    const auto global = await(service.searchAllVaultsInSpace(QStringLiteral("web"), f.world.space, {servers}));
    ASSERT_EQ(global->size(), 2);
    EXPECT_EQ((*global)[0].entry.connection->name, QStringLiteral("Web server"));
    EXPECT_EQ((*global)[0].applicationId, QStringLiteral("space-1"));
    EXPECT_EQ((*global)[0].applicationUrl, f.world.kestrin.address());
    EXPECT_EQ((*global)[0].vault.name, QStringLiteral("Servers"));
    EXPECT_FALSE((*global)[0].entry.aggregatedUserPermissions) << "search hits carry no rights";

    // The quick-access search decrypts nothing and files one entity per vault, one entry per id.
    f.world.kestrin.on("POST", QStringLiteral("/api/searches/entries"), [&](const StandInRequest&) {
        const Json item = f.world.kestrin.entry(known, f.world.kestrin.vault(known)->order[1])->entry;
        Json answer = Json::object();
        answer[known.toStdString()] = Json::array({item, item});
        return StandInReply::json(QByteArray::fromStdString(answer.dump()));
    });
    BusinessApplication personal = f.world.space;
    personal.isPersonal = 1;
    const auto tray =
        await(service.quickAccessSearchAllVaultsInSpace(QStringLiteral("web"), personal, {servers}, std::nullopt));
    ASSERT_EQ(tray->size(), 1);
    EXPECT_EQ((*tray)[0].entries.size(), 1);
    EXPECT_EQ((*tray)[0].application.type(), models::LightApplicationType::Personal);
    const Json stored = f.world.kestrin.entry(known, f.world.kestrin.vault(known)->order[1])->entry;
    EXPECT_EQ((*tray)[0].entries[0].data, QString::fromStdString(stored["data"].get<std::string>()));
}

TEST(BusinessEntries, BulkLoadOfAnAnswerSkipsNonEntriesAndCountsFailures) {
    const QByteArray key = CryptoUtils::generateKey(32);
    auto entry = [&key](const char* id, const char* name, const Json& document) {
        Json json = Json::object();
        if (id)
            json["id"] = id;
        json["metadata"] = Json{{"name", name}};
        json["data"] =
            document.is_string()
                ? document.get<std::string>()
                : CryptoUtils::encryptToBase64(QByteArray::fromStdString(document.dump()), key)->toStdString();
        return json;
    };
    Json answer = Json::array();
    answer.push_back(entry("root", "[Root]", Json{{"ConnectionType", 92}}));
    answer.push_back(entry("a", "A", Json{{"Name", "A"}}));
    answer.push_back(42);                                              // not an entry: left out
    answer.push_back(entry(nullptr, "No id", Json{{"Name", "x"}}));    // counted
    answer.push_back(entry("b", "Broken", Json("not a ciphertext")));  // counted
    answer.push_back(entry("c", "Plain", Json(R"(  {"Name":"C"})")));  // plain JSON taken as it is
    const QByteArray body = QByteArray::fromStdString(answer.dump());
    models::EntryState state;
    state.entryId = QStringLiteral("c");
    state.isOpened = true;

    const auto loaded = EntryCrypto::loadDecryptedEntries(body, key, {state});
    ASSERT_EQ(loaded.entries.size(), 2);
    EXPECT_EQ(loaded.failed, 2);
    EXPECT_EQ(loaded.entries[0].connection->name, QStringLiteral("A"));
    EXPECT_EQ(loaded.entries[1].connection->name, QStringLiteral("C"));
    EXPECT_EQ(loaded.entries[1].resolvedState->isOpened, true);
    EXPECT_FALSE(loaded.entries[0].resolvedState);

    const auto withRoot = EntryCrypto::loadDecryptedEntries(body, key, {}, true);
    ASSERT_EQ(withRoot.entries.size(), 3);
    EXPECT_EQ(withRoot.entries[0].id, QStringLiteral("root"));
    EXPECT_TRUE(EntryCrypto::loadDecryptedEntries("{}", key).entries.isEmpty());
}

TEST(BusinessEntries, AutofillDataRoundTripsUnderTheAutofillKey) {
    ServiceFixture f;
    BusinessEntriesService service(f.context);
    const QString text = QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("{\"site\":\"café.example\"}")));
    EXPECT_EQ(service.encryptAutofillData(text), QString()) << "no key, nothing to encrypt with";
    f.world.host->secureStorage.write(QStringLiteral("autofillKey"),
                                      QString::fromLatin1(CryptoUtils::generateKey(32).toBase64()));
    const auto sealed = service.encryptAutofillData(text);
    ASSERT_TRUE(sealed && !sealed->isEmpty());
    EXPECT_FALSE(sealed->contains(QStringLiteral("site")));
    EXPECT_EQ(service.decryptAutofillData(*sealed), QStringLiteral("{\"site\":\"café.example\"}"));
    EXPECT_EQ(service.encryptAutofillData(QString()), QString());
    EXPECT_FALSE(service.decryptAutofillData(QStringLiteral("bm90IGEgY2lwaGVydGV4dA==")));
}

TEST(BusinessEntries, PrivateKeyDataOpensWithTheEntryKeysOrStaysAsItIs) {
    auto entry = ServiceFixture::newEntry(QStringLiteral("Key"));
    const QByteArray passwordKey = QByteArray::fromBase64(entry.metadata->passwordKey->toLatin1());
    const QString stored = EntryCrypto::protect(QStringLiteral("-----BEGIN KEY-----"), 1, passwordKey);
    EXPECT_EQ(BusinessEntriesService::decryptPrivateKeyData(entry, stored), QStringLiteral("-----BEGIN KEY-----"));
    EXPECT_EQ(BusinessEntriesService::decryptPrivateKeyData(entry, QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(BusinessEntries, BulkLoadReadsOnlyWholeArrays) {
    const QByteArray key = CryptoUtils::generateKey(32);
    // A plain document whose texts hold the characters the splitter must not take for structure.
    const std::string tricky = R"({"Name":"a,b]}[{\"c\"","ConnectionType":1})";
    Json item = Json{{"id", "x"}, {"metadata", Json{{"name", "n, ]"}}}, {"data", tricky}};
    const std::string one = item.dump();
    struct Case {
        std::string body;
        qsizetype entries;
    };
    const Case cases[] = {
        {"[" + one + "]", 1},
        {" \n[ " + one + " , " + one + " ]\n", 2},
        {"[]", 0},
        {"  [ ]  ", 0},
        {"[" + one + "] trailing", 0},
        {"[" + one + ",]", 0},
        {"[" + one + "", 0},
        {"{\"a\":[" + one + "]}", 0},
        {"", 0},
    };
    for (const Case& c : cases) {
        const auto loaded = EntryCrypto::loadDecryptedEntries(QByteArray::fromStdString(c.body), key);
        ASSERT_EQ(loaded.entries.size(), c.entries) << c.body;
        for (const auto& entry : loaded.entries)
            EXPECT_EQ(entry.connection->name, QStringLiteral("a,b]}[{\"c\"")) << c.body;
    }
}
