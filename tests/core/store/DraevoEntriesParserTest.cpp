#include "core/crypto/CryptoUtils.h"
#include "core/store/DraevoEntriesParser.h"

#include "support/Await.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace tessary::store {
namespace {

models::Entry entryWith(const QString& id, const std::optional<QString>& data) {
    models::Entry entry = models::Entry::fromJson(Json{{"id", id.toStdString()}, {"metadata", {{"name", "n"}}}});
    entry.data = data;
    return entry;
}

TEST(DraevoEntriesParserTest, ReadsListsAndRefusesOtherText) {
    EXPECT_TRUE(DraevoEntriesParser::parseEntries(QStringLiteral("[]")).empty());
    EXPECT_EQ(DraevoEntriesParser::parseEntries(QStringLiteral("[{\"id\":\"a\"},{\"id\":\"b\"}]")).size(), 2u);
    for (const char* bad : {"", "{}", "[1]", "not json"}) {
        EXPECT_THROW(DraevoEntriesParser::parseEntries(QString::fromLatin1(bad)), std::runtime_error) << bad;
    }
    auto parsed = test::await(DraevoEntriesParser::parseInBackground(QStringLiteral("[{\"id\":\"a\"}]")));
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->size(), 1u);
}

TEST(DraevoEntriesParserTest, OneBadEntryNeverSpoilsTheBatch) {
    const QByteArray key = CryptoUtils::generateKey(32);
    const QString document = QStringLiteral("{\"ConnectionType\":25,\"Name\":\"Folder\"}");
    std::vector<models::Entry> entries{
        entryWith(QStringLiteral("cipher"), CryptoUtils::encryptText(document, key)),
        entryWith(QStringLiteral("not-base64"), QStringLiteral("%%%")),
        entryWith(QStringLiteral("plain"), document),
        entryWith(QStringLiteral("empty"), QStringLiteral("{}")),
        entryWith(QStringLiteral("array"), CryptoUtils::encryptText(QStringLiteral("[1]"), key)),
        entryWith(QStringLiteral("none"), std::nullopt),
    };
    const auto result = DraevoEntriesParser::decryptEntries(entries, key);
    ASSERT_EQ(result.size(), entries.size());
    ASSERT_TRUE(result[0] && result[0]->connection);
    EXPECT_EQ(result[0]->connection->name, QStringLiteral("Folder"));
    EXPECT_EQ(result[0]->data, document);
    ASSERT_TRUE(result[1] && result[1]->connection);
    EXPECT_FALSE(result[1]->data);
    EXPECT_EQ(result[2]->connection->name, QStringLiteral("Folder"));
    ASSERT_TRUE(result[3]);
    EXPECT_FALSE(result[3]->connection);
    EXPECT_FALSE(result[4]);
    ASSERT_TRUE(result[5] && result[5]->connection);

    // Without a key, ciphertext yields empty connections while plain documents still read.
    const auto keyless = DraevoEntriesParser::decryptEntries(entries, std::nullopt);
    EXPECT_FALSE(keyless[0]->data);
    EXPECT_EQ(keyless[2]->connection->name, QStringLiteral("Folder"));
}

TEST(DraevoEntriesParserTest, CachesThenDecryptsTheSameEntries) {
    QTemporaryDir dir;
    const QByteArray key = CryptoUtils::generateKey(32);
    StoreEnvironment env;
    env.isDraevo = [] { return true; };
    env.selectedSpaceId = [] { return std::optional<QString>(QStringLiteral("d")); };
    env.cacheKey = [key] { return std::optional<QByteArray>(key); };
    ObjectBoxService service(dir.path(), env);
    service.openObjectBoxStore(QStringLiteral("d"));
    std::vector<models::Entry> entries{entryWith(QStringLiteral("a"), QStringLiteral("{\"Name\":\"A\"}"))};
    auto result =
        test::await(DraevoEntriesParser::parseDecryptedEntriesInBackground(service, QStringLiteral("v"), entries, key));
    ASSERT_TRUE(result);
    ASSERT_EQ(result->size(), 1u);
    EXPECT_EQ((*result)[0]->connection->name, QStringLiteral("A"));
    EXPECT_EQ(service.getAllEntries()->size(), 1u);
}

}  // namespace
}  // namespace tessary::store
