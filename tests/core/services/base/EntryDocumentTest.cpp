#include "core/crypto/CryptoUtils.h"
#include "core/services/base/EntryDocument.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using services::EntryDocument;

// An entry with the given data whose metadata names `parentId` as its parent.
models::Entry entryWith(std::optional<QString> data, const QString& parentId = QStringLiteral("folder")) {
    models::Entry entry;
    entry.id = QStringLiteral("e1");
    entry.data = std::move(data);
    entry.metadata.ensure().name = QStringLiteral("Db");
    entry.metadata->parentId = parentId;
    entry.attachments = std::vector<std::optional<QString>>{QStringLiteral("a1")};
    entry.version = QStringLiteral("7");
    return entry;
}

TEST(EntryDocument, OnlyAReadableNonEmptyDocumentBuildsAnEntry) {
    const QByteArray key = CryptoUtils::generateKey(32);
    const QString sealed = *CryptoUtils::encryptToBase64("{\"Name\":\"sealed\"}", key);
    struct Case {
        const char* name;
        std::optional<QString> data;
        bool withKey;
        std::optional<QString> connectionName;  // nothing: no entry
    };
    const Case cases[] = {
        {"plain object, no key needed", QStringLiteral(" {\"Name\":\"plain\"}"), false, QStringLiteral("plain")},
        {"ciphertext with its key", sealed, true, QStringLiteral("sealed")},
        {"ciphertext without a key", sealed, false, std::nullopt},
        {"ciphertext under another key",
         *CryptoUtils::encryptToBase64("{\"Name\":\"x\"}", CryptoUtils::generateKey(32)), true, std::nullopt},
        {"empty object", QStringLiteral("{}"), true, std::nullopt},
        {"no data", std::nullopt, true, std::nullopt},
        {"a list, not an object", *CryptoUtils::encryptToBase64("[1]", key), true, std::nullopt},
    };
    for (const Case& c : cases) {
        const auto built =
            EntryDocument::buildEntryWithData(entryWith(c.data), c.withKey ? std::optional(key) : std::nullopt);
        ASSERT_EQ(built.has_value(), c.connectionName.has_value()) << c.name;
        if (!built)
            continue;
        ASSERT_TRUE(built->connection) << c.name;
        EXPECT_EQ(built->connection->name, c.connectionName) << c.name;
        EXPECT_TRUE(built->connection->metaInformation) << c.name;
        EXPECT_TRUE(built->connection->events) << c.name;
        EXPECT_EQ(built->id, QStringLiteral("e1")) << c.name;
        EXPECT_FALSE(built->attachments) << c.name;
        EXPECT_FALSE(built->version) << c.name;
    }
}

TEST(EntryDocument, AnEntryIsNeverItsOwnParent) {
    const QString plain = QStringLiteral("{\"Name\":\"n\"}");
    const auto own = EntryDocument::buildEntryWithData(entryWith(plain, QStringLiteral("e1")), std::nullopt);
    ASSERT_TRUE(own && own->metadata);
    EXPECT_FALSE(own->metadata->parentId);
    const auto other = EntryDocument::buildEntryWithData(entryWith(plain, QStringLiteral("folder")), std::nullopt);
    ASSERT_TRUE(other && other->metadata);
    EXPECT_EQ(other->metadata->parentId, QStringLiteral("folder"));
}

}  // namespace
}  // namespace tessary::test
