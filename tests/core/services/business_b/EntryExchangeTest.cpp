#include "../business/ServiceFixture.h"

#include "core/services/business/EntryExchangeService.h"
#include "support/Await.h"
#include "support/business/KestrinHistoryRoutes.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::EntryExchangeService;

namespace {

struct ExchangeFixture : ServiceFixture {
    ExchangeFixture() : routes(world.kestrin), exchange(context) {
        vaultId = world.kestrin.addVault(QStringLiteral("Shared"));
        Json connection = Json::object();
        connection["Name"] = "Router";
        connection["ConnectionType"] = 26;
        entryId = world.kestrin.addEntry(vaultId, connection);
    }

    KestrinHistoryRoutes routes;
    EntryExchangeService exchange;
    QString vaultId;
    QString entryId;
};

}  // namespace

TEST(EntryExchange, AnExportedEntryImportsIntoAnotherVault) {
    ExchangeFixture f;
    const auto portable = await(f.exchange.getEntryForExport(f.vaultId, f.entryId));
    ASSERT_TRUE(portable && *portable);
    EXPECT_EQ((*portable)->sourceEntryId, f.entryId);
    EXPECT_EQ((*portable)->sourceVaultId, f.vaultId);
    ASSERT_TRUE((*portable)->entry && (*portable)->entry->data);

    const QString own = f.world.kestrin.addVault(QStringLiteral("Mine"), 0);
    const auto created = await(f.exchange.importEntry(own, f.entryId, QStringLiteral("message-1"), {**portable}));
    ASSERT_TRUE(created && *created);
    ASSERT_EQ((*created)->size(), 1);
    EXPECT_NE((*created)->front().id, f.entryId);
    EXPECT_EQ((*created)->front().data, (*portable)->entry->data);
    const auto sent = f.world.kestrin.requests().last();
    EXPECT_EQ(sent.path, QStringLiteral("/api/vaults/") + own + QStringLiteral("/entries/") + f.entryId +
                             QStringLiteral("/import-from-message/message-1"));
    EXPECT_TRUE(Json::parse(sent.body.toStdString()).is_array());
}

TEST(EntryExchange, ImportAnswersThatAreNotEntryListsGiveNothing) {
    const QByteArray answers[] = {"{\"id\":\"x\"}", "not json", "[{\"id\": 5}]"};
    for (const QByteArray& answer : answers) {
        ExchangeFixture f;
        f.routes.importAnswer = answer;
        const auto created = await(f.exchange.importEntry(f.vaultId, f.entryId, QStringLiteral("m"), {}));
        ASSERT_TRUE(created);
        EXPECT_FALSE(*created) << answer.toStdString();
    }
    ExchangeFixture missing;
    EXPECT_FALSE(*await(missing.exchange.getEntryForExport(missing.vaultId, QStringLiteral("no-such-entry"))));
}

TEST(EntryExchange, DictionariesAreListed) {
    ExchangeFixture f;
    EXPECT_TRUE(await(f.exchange.getDictionaries())->isEmpty());
    f.routes.dictionaries = Json::parse(R"([{"id":"d1","name":"Animals","isSystem":true,"minimalSuggestWordsCount":4},
                                            {"id":"d2","name":"Company","isSystem":false}])");
    const auto list = await(f.exchange.getDictionaries());
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 2);
    EXPECT_EQ((*list)[0].name, QStringLiteral("Animals"));
    EXPECT_EQ((*list)[0].minimalSuggestWordsCount, 4);
    EXPECT_EQ((*list)[1].isSystem, false);
    EXPECT_EQ(f.world.kestrin.requests().last().path, QStringLiteral("/api/passphrase-dictionary"));
}

TEST(EntryExchange, DictionaryFilesAreSplitAtLineFeeds) {
    ExchangeFixture f;
    const QByteArray key = f.world.kestrin.companyKey;
    const QByteArray sealed = CryptoUtils::encryptToBase64("lion\ntiger", key).value_or(QString()).toLatin1();
    struct Case {
        QByteArray body;
        bool system;
        QStringList words;
    };
    const Case cases[] = {
        {"cat\ndog\n", true, {"cat", "dog", ""}},
        {"cat\r\ndog", true, {"cat\r", "dog"}},
        {sealed, false, {"lion", "tiger"}},
        {"plain\nwords", false, {"plain", "words"}},    // not encrypted after all: read as it is
        {sealed, true, {QString::fromLatin1(sealed)}},  // a system dictionary is never decrypted
        {"", true, {}},
    };
    for (const Case& c : cases) {
        f.routes.dictionaryFiles[QStringLiteral("d")] = c.body;
        const auto words = await(f.exchange.getDictionaryFile(QStringLiteral("d"), c.system));
        ASSERT_TRUE(words);
        EXPECT_EQ(*words, c.words) << c.body.toStdString();
    }
    EXPECT_TRUE(await(f.exchange.getDictionaryFile(QStringLiteral("unknown"), true))->isEmpty());
}
