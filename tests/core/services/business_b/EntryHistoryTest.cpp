#include "../business/ServiceFixture.h"

#include "core/services/business/EntryHistoryService.h"
#include "core/services/business/PasswordHistory.h"
#include "support/Await.h"
#include "support/business/KestrinHistoryRoutes.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::EntryHistoryService;
using services::PasswordHistory;
using services::PasswordHistoryItem;

namespace {

struct HistoryFixture : ServiceFixture {
    HistoryFixture() : routes(world.kestrin), history(context) {
        vaultId = world.kestrin.addVault(QStringLiteral("Shared"));
        Json connection = Json::object();
        connection["Name"] = "Mail server";
        connection["ConnectionType"] = 26;
        entryId = world.kestrin.addEntry(vaultId, connection);
    }

    // A version whose connection holds `password` (protected with the version's password key) as its
    // credentials' password; an empty text leaves the field out.
    void addPasswordVersion(qint64 number, const QString& password, const QString& modifiedBy = {}) {
        auto& version = routes.addVersion(vaultId, entryId, number);
        version.modifiedBy = modifiedBy;
        version.modifiedDate = QStringLiteral("2024-05-01T10:00:00Z");
        if (!password.isEmpty())
            version.connection["Credentials"] =
                Json{{"Password", KestrinHistoryRoutes::protect(version, password, 1).toStdString()}};
    }

    int requestsTo(const QString& fragment) const {
        int count = 0;
        for (const auto& request : world.kestrin.requests())
            count += request.path.contains(fragment) ? 1 : 0;
        return count;
    }

    KestrinHistoryRoutes routes;
    EntryHistoryService history;
    QString vaultId;
    QString entryId;
};

Json logJson(const QString& id, const std::optional<QString>& date, const std::optional<QString>& data = {}) {
    Json log = Json::object();
    log["id"] = id.toStdString();
    log["message"] = "Opened";
    if (date)
        log["dateTime"] = date->toStdString();
    if (data)
        log["data"] = data->toStdString();
    return log;
}

QStringList idsOf(const QList<models::Log>& logs) {
    QStringList ids;
    for (const auto& log : logs)
        ids << log.id.value_or(QString());
    return ids;
}

}  // namespace

TEST(EntryHistory, VersionsComeInTheInstanceOrderAndCanBeCleared) {
    HistoryFixture f;
    f.addPasswordVersion(2, QStringLiteral("one"));
    f.addPasswordVersion(1, QStringLiteral("two"));
    const auto versions = await(f.history.getHistory(f.vaultId, f.entryId));
    ASSERT_TRUE(versions);
    ASSERT_EQ(versions->size(), 2);
    EXPECT_EQ((*versions)[0].metadata->version, 2);
    EXPECT_EQ((*versions)[1].metadata->version, 1);
    EXPECT_TRUE(*await(f.history.clearHistory(f.vaultId, f.entryId)));
    EXPECT_TRUE(await(f.history.getHistory(f.vaultId, f.entryId))->isEmpty());
}

TEST(EntryHistory, AVersionSecretIsOpenedWithTheKeyOfItsType) {
    struct Case {
        int type;
        const char* path;
    };
    const Case cases[] = {
        {1, "/history/4/password-key"}, {0, "/history/4/sensitive-key"}, {2, "/history/4/sensitive-key"}};
    for (const Case& c : cases) {
        HistoryFixture f;
        auto& version = f.routes.addVersion(f.vaultId, f.entryId, 4);
        const QString secret = KestrinHistoryRoutes::protect(version, QStringLiteral("s3cret é"), c.type);
        const auto plain = await(f.history.resolveSensitiveHistory(f.vaultId, f.entryId, QStringLiteral("4"), secret));
        ASSERT_TRUE(plain);
        EXPECT_EQ(*plain, QStringLiteral("s3cret é")) << c.type;
        EXPECT_EQ(f.requestsTo(QString::fromLatin1(c.path)), 1) << c.type;
    }
}

TEST(EntryHistory, SecretsThatAreNotProtectedValuesGiveNothingWithoutARequest) {
    HistoryFixture f;
    const std::optional<QString> inputs[] = {std::nullopt, QString(), QStringLiteral("plain"),
                                             QStringLiteral("{\"Type\":1}"), QStringLiteral("{\"Data\":\"AAAA\"}")};
    for (const auto& input : inputs) {
        const auto plain = await(f.history.resolveSensitiveHistory(f.vaultId, f.entryId, QStringLiteral("1"), input));
        ASSERT_TRUE(plain);
        EXPECT_FALSE(*plain) << input.value_or(QStringLiteral("<none>")).toStdString();
    }
    EXPECT_EQ(f.requestsTo(QStringLiteral("/history/")), 0);
}

TEST(EntryHistory, PasswordHistoryListsEachValueOnceAtTheVersionThatFirstHeldIt) {
    HistoryFixture f;
    f.world.kestrin.clearRequests();
    f.addPasswordVersion(5, QStringLiteral("alpha"), QStringLiteral("user-2"));
    f.addPasswordVersion(3, QStringLiteral("alpha"), QStringLiteral("user-1"));
    f.addPasswordVersion(4, QStringLiteral("alpha"), QStringLiteral("user-1"));
    f.addPasswordVersion(6, QStringLiteral("beta"), QStringLiteral("user-2"));
    f.addPasswordVersion(7, QStringLiteral("alpha"), QStringLiteral("user-1"));
    models::User ada;
    ada.id = QStringLiteral("user-1");
    ada.name = QStringLiteral("Ada");
    const auto items =
        await(PasswordHistory::load(f.history, f.vaultId, f.entryId, QStringLiteral("$.Credentials.Password"), {ada},
                                    [](const QDateTime&) { return QStringLiteral("a while ago"); }));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2);
    EXPECT_EQ((*items)[0].version, QStringLiteral("6"));
    EXPECT_EQ((*items)[0].value, QStringLiteral("beta"));
    EXPECT_EQ((*items)[0].modifiedBy, QString());
    EXPECT_EQ((*items)[1].version, QStringLiteral("3"));
    EXPECT_EQ((*items)[1].value, QStringLiteral("alpha"));
    EXPECT_EQ((*items)[1].modifiedBy, QStringLiteral("Ada"));
    EXPECT_EQ((*items)[1].modified, QStringLiteral("a while ago"));
    EXPECT_FALSE((*items)[1].visible);
}

TEST(EntryHistory, VersionsThatCannotBeReadGiveOneRowWithoutValue) {
    HistoryFixture f;
    f.addPasswordVersion(1, QStringLiteral("alpha"));
    f.routes.addVersion(f.vaultId, f.entryId, 2).corrupt = true;
    f.addPasswordVersion(3, QString());
    const auto items =
        await(PasswordHistory::load(f.history, f.vaultId, f.entryId, QStringLiteral("$.Credentials.Password"), {}));
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2);
    EXPECT_EQ((*items)[0].versionNumber, 2);
    EXPECT_FALSE((*items)[0].value);
    EXPECT_EQ((*items)[1].value, QStringLiteral("alpha"));
}

TEST(EntryHistory, DistinctValuesKeepTheFirstVersionOfEachValue) {
    auto item = [](qint64 number, std::optional<QString> value) {
        PasswordHistoryItem out;
        out.versionNumber = number;
        out.version = QString::number(number);
        out.value = std::move(value);
        return out;
    };
    struct Case {
        QList<PasswordHistoryItem> input;
        QList<qint64> kept;
    };
    const Case cases[] = {
        {{item(5, QStringLiteral("a")), item(3, QStringLiteral("a")), item(4, QStringLiteral("a"))}, {3}},
        {{item(2, QStringLiteral("x")), item(10, QStringLiteral("z")), item(9, QStringLiteral("y"))}, {10, 9, 2}},
        {{item(1, QStringLiteral("a")), item(2, QStringLiteral("b")), item(3, QStringLiteral("a"))}, {2, 1}},
        {{item(1, std::nullopt), item(2, std::nullopt), item(3, QStringLiteral("a"))}, {3, 1}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        QList<qint64> kept;
        for (const auto& row : PasswordHistory::distinctValues(c.input))
            kept << row.versionNumber;
        EXPECT_EQ(kept, c.kept);
    }
}

TEST(EntryHistory, JsonPathsPickTheFirstMatch) {
    const Json document = Json::parse(R"({"Credentials":{"Password":"p","List":[{"Key":"k0"},{"Key":"k1"}]},
                                          "Other":{"Password":"q"}})");
    struct Case {
        const char* path;
        std::optional<Json> expected;
    };
    const Case cases[] = {
        {"$.Credentials.Password", Json("p")},
        {"$['Credentials']['Password']", Json("p")},
        {"$..Password", Json("p")},
        {"$.Credentials.List[1].Key", Json("k1")},
        {"$..Key", Json("k0")},
        {"$.Missing.Password", std::nullopt},
        {"$.Credentials.List[5]", std::nullopt},
        {"Credentials.Password", std::nullopt},
        {"$.Credentials[", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PasswordHistory::firstMatch(document, QString::fromLatin1(c.path)), c.expected) << c.path;
}

TEST(EntryHistory, RestoringAVersionStoresTheSavedEntryLocally) {
    HistoryFixture f;
    f.addPasswordVersion(2, QStringLiteral("alpha"));
    const auto versions = await(f.history.getHistory(f.vaultId, f.entryId));
    ASSERT_TRUE(versions && versions->size() == 1);
    const auto restored = await(f.history.restoreEntryVersion(f.vaultId, versions->front()));
    ASSERT_TRUE(restored && *restored);
    EXPECT_EQ((*restored)->connection->name, QStringLiteral("Versioned"));
    const auto cached = f.store.getEntries(*f.world.space.id, f.vaultId);
    ASSERT_EQ(cached.size(), 1);
    EXPECT_EQ(cached.front().id, f.entryId);

    // A refused version leaves the store alone.
    const auto refused = await(f.history.restoreEntryVersion(QStringLiteral("no-such-vault"), versions->front()));
    ASSERT_TRUE(refused);
    EXPECT_FALSE(*refused);
    EXPECT_TRUE(f.store.getEntries(*f.world.space.id, QStringLiteral("no-such-vault")).isEmpty());
}

TEST(EntryHistory, EntryLogsAreDecryptedAndComeNewestFirst) {
    HistoryFixture f;
    const QString sealed =
        CryptoUtils::encryptToBase64("{\"detail\":1}", f.world.kestrin.companyKey).value_or(QString());
    const QString foreign = CryptoUtils::encryptToBase64("x", CryptoUtils::generateKey(32)).value_or(QString());
    f.routes.entryLogs = {logJson(QStringLiteral("old"), QStringLiteral("2024-01-01T10:00:00Z"), sealed),
                          logJson(QStringLiteral("undated"), std::nullopt),
                          logJson(QStringLiteral("new"), QStringLiteral("2024-03-01T10:00:00Z")),
                          logJson(QStringLiteral("bad"), QStringLiteral("2024-02-01T10:00:00Z"), foreign)};
    const auto logs = await(f.history.getEntryLogs(f.vaultId, f.entryId));
    ASSERT_TRUE(logs);
    EXPECT_EQ(idsOf(*logs), (QStringList{"new", "bad", "old", "undated"}));
    EXPECT_FALSE((*logs)[0].data);
    EXPECT_FALSE((*logs)[1].data);
    EXPECT_EQ((*logs)[2].data, QStringLiteral("{\"detail\":1}"));

    f.routes.vaultLogs = f.routes.entryLogs;
    const auto vaultLogs = await(f.history.getLogs(f.vaultId));
    ASSERT_TRUE(vaultLogs);
    EXPECT_EQ(idsOf(*vaultLogs), (QStringList{"new", "bad", "old", "undated"}));
    EXPECT_EQ((*vaultLogs)[2].data, sealed);  // vault logs are not decrypted
}

TEST(EntryHistory, SortedLogsQueries) {
    const QDate may1(2024, 5, 1);
    const QDate may31(2024, 5, 31);
    struct Case {
        std::optional<QDate> start;
        std::optional<QDate> end;
        std::optional<QString> tick;
        QString query;
    };
    const Case cases[] = {
        {std::nullopt, std::nullopt, std::nullopt, QString()},
        {std::nullopt, std::nullopt, QStringLiteral("77"), QStringLiteral("?lastTick=77")},
        {may1, may1, std::nullopt, QStringLiteral("?startDate=2024-05-01 00:00:00&endDate=2024-05-02 00:00:00")},
        {may1, may31, QStringLiteral("9"),
         QStringLiteral("?startDate=2024-05-01 00:00:00&endDate=2024-06-01 00:00:00&lastTick=9")},
        {may1, std::nullopt, QStringLiteral("9"), QStringLiteral("?lastTick=9")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EntryHistoryService::sortedLogsQuery(c.end, c.tick, c.start), c.query);
}

TEST(EntryHistory, PagedVaultLogsAndSessionLogsAreRead) {
    HistoryFixture f;
    f.routes.sortedLogs =
        Json{{"logs", Json::array({logJson(QStringLiteral("l1"), std::nullopt)})}, {"lastTick", "42"}};
    f.routes.sessionLogs = f.routes.sortedLogs;
    const auto page =
        await(f.history.getSortedLogs(f.vaultId, QDate(2024, 5, 1), QStringLiteral("41"), QDate(2024, 5, 1)));
    ASSERT_TRUE(page && *page);
    EXPECT_EQ((*page)->lastTick, QStringLiteral("42"));
    ASSERT_EQ((*page)->logs.size(), 1u);
    const auto sent = f.world.kestrin.requests().last();
    EXPECT_EQ(sent.path, QStringLiteral("/api/vaults/") + f.vaultId + QStringLiteral("/sorted-logs"));
    EXPECT_EQ(sent.query.queryItemValue(QStringLiteral("startDate"), QUrl::FullyDecoded),
              QStringLiteral("2024-05-01 00:00:00"));
    EXPECT_EQ(sent.query.queryItemValue(QStringLiteral("endDate"), QUrl::FullyDecoded),
              QStringLiteral("2024-05-02 00:00:00"));
    EXPECT_EQ(sent.query.queryItemValue(QStringLiteral("lastTick")), QStringLiteral("41"));

    const auto session = await(f.history.getSessionLogs(QStringLiteral("session-9")));
    ASSERT_TRUE(session && *session);
    EXPECT_EQ(f.world.kestrin.requests().last().path, QStringLiteral("/api/users/session-logs/session-9"));
}

TEST(EntryHistory, PromptsTravelEncryptedAndTheAnswerComesBackUnchanged) {
    HistoryFixture f;
    f.routes.promptAnswer = Json{{"passwordKey", "a2V5"}};
    schema::ConnectionLogEntity entity;
    entity.comment = QStringLiteral("Ticket 12");
    entity.connectionID = f.entryId;
    EXPECT_FALSE(*await(f.history.sendConnectionLogEntity(f.vaultId, std::nullopt, entity)));
    EXPECT_EQ(f.requestsTo(QStringLiteral("with-prompt")), 0);

    const auto answer = await(f.history.sendConnectionLogEntity(f.vaultId, f.entryId, entity));
    ASSERT_TRUE(answer && *answer);
    EXPECT_EQ(**answer, QStringLiteral("{\"passwordKey\":\"a2V5\"}"));
    ASSERT_EQ(f.routes.prompts.size(), 1);
    EXPECT_EQ(f.routes.prompts[0]["Comment"], "Ticket 12");
    EXPECT_FALSE(f.world.kestrin.requests().last().body.contains("Ticket"));
}

TEST(EntryHistory, RecycleBinListsNewestFirstRestoresAndDeletes) {
    HistoryFixture f;
    auto deleted = [](const char* id, std::optional<const char*> created) {
        Json entry = Json{{"entryId", id}, {"name", id}};
        entry["audit"] = created ? Json{{"createdDate", *created}} : Json::object();
        return entry;
    };
    f.routes.deletedEntries = {deleted("a", "2024-01-01T00:00:00Z"), deleted("b", std::nullopt),
                               deleted("c", "2024-06-01T00:00:00Z")};
    const auto bin = await(f.history.getDeletedEntries(f.vaultId));
    ASSERT_TRUE(bin && bin->size() == 3);
    EXPECT_EQ((*bin)[0].entryId, QStringLiteral("c"));
    EXPECT_EQ((*bin)[1].entryId, QStringLiteral("a"));
    EXPECT_EQ((*bin)[2].entryId, QStringLiteral("b"));

    EXPECT_TRUE(*await(f.history.restoreEntry((*bin)[0], f.vaultId)));
    EXPECT_EQ(f.routes.restored, QList<QString>{QStringLiteral("c")});
    EXPECT_FALSE(*await(f.history.restoreEntry(models::DeletedEntry(), f.vaultId)));
    EXPECT_TRUE(*await(f.history.deleteEntryPermanently(f.vaultId, QStringLiteral("a"))));
    EXPECT_EQ(f.routes.deletedPermanently, QList<QString>{QStringLiteral("a")});
}

TEST(EntryHistory, FailuresGiveEmptyAnswersAndOfflineSendsNothing) {
    HistoryFixture f;
    f.addPasswordVersion(1, QStringLiteral("alpha"));
    f.world.offline = true;
    f.world.kestrin.clearRequests();
    EXPECT_TRUE(await(f.history.getHistory(f.vaultId, f.entryId))->isEmpty());
    EXPECT_FALSE(*await(f.history.clearHistory(f.vaultId, f.entryId)));
    EXPECT_TRUE(await(f.history.getEntryLogs(f.vaultId, f.entryId))->isEmpty());
    EXPECT_FALSE(*await(f.history.getSortedLogs(f.vaultId, std::nullopt, std::nullopt, std::nullopt)));
    EXPECT_TRUE(await(f.history.getDeletedEntries(f.vaultId))->isEmpty());
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());

    f.world.offline = false;
    f.world.kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/deleted-entries"),
                          [](const StandInRequest&) { return StandInReply::json("[]", 500); });
    EXPECT_TRUE(await(f.history.getDeletedEntries(f.vaultId))->isEmpty());
}
