#include "core/store/EntryCacheNotifier.h"

#include <gtest/gtest.h>

namespace tessary::store {
namespace {

models::DecryptedEntry decrypted(const QString& id, std::optional<schema::ConnectionType> type) {
    models::DecryptedEntry entry;
    entry.id = id;
    if (type) {
        entry.connection.emplace();
        entry.connection->connectionType = *type;
    }
    return entry;
}

TEST(EntryCacheNotifierTest, PublishesNewStatesAndAnswersQueries) {
    EntryCacheNotifier cache;
    int changes = 0;
    QObject::connect(&cache, &EntryCacheNotifier::changed, &cache, [&] { ++changes; });

    cache.setEntry(std::nullopt, decrypted(QStringLiteral("a"), std::nullopt));
    cache.setEntry(QStringLiteral("a"), std::nullopt);
    EXPECT_EQ(changes, 0);

    cache.setEntry(QStringLiteral("root"), decrypted(QStringLiteral("root"), schema::ConnectionType::Root));
    cache.setEntry(QStringLiteral("f1"), decrypted(QStringLiteral("f1"), schema::ConnectionType::Group));
    cache.setEntry(QStringLiteral("f2"), decrypted(QStringLiteral("f2"), schema::ConnectionType::Group));
    cache.setEntry(QStringLiteral("bare"), decrypted(QStringLiteral("bare"), std::nullopt));
    const auto before = cache.state();
    cache.setEntry(QStringLiteral("f1"), decrypted(QStringLiteral("f1"), schema::ConnectionType::Group));
    EXPECT_EQ(changes, 5);
    EXPECT_EQ(before->size(), 4u);
    EXPECT_EQ(cache.state()->at(1).first, QStringLiteral("f1"));

    EXPECT_EQ(cache.getRootEntry()->id, QStringLiteral("root"));
    EXPECT_EQ(cache.getFolders(QStringLiteral("f1")).size(), 1u);
    EXPECT_EQ(cache.getFolders(QStringLiteral("bare")).size(), 2u);
    EXPECT_TRUE(cache.getEntryById(QStringLiteral("bare")));

    cache.removeEntry(QStringLiteral("absent"));
    EXPECT_EQ(changes, 6);
    cache.removeEntry(QStringLiteral("root"));
    EXPECT_FALSE(cache.getRootEntry());
    cache.clear();
    EXPECT_TRUE(cache.getAllEntries().empty());
}

TEST(EntryCacheNotifierTest, ReplacingAllPublishesOnceKeepingFirstPlacesAndLastValues) {
    EntryCacheNotifier cache;
    cache.setEntry(QStringLiteral("gone"), decrypted(QStringLiteral("gone"), std::nullopt));
    int changes = 0;
    QObject::connect(&cache, &EntryCacheNotifier::changed, &cache, [&] { ++changes; });

    models::DecryptedEntry noId = decrypted(QStringLiteral("x"), std::nullopt);
    noId.id.reset();
    cache.replaceAll({decrypted(QStringLiteral("root"), schema::ConnectionType::Root),
                      decrypted(QStringLiteral("f1"), std::nullopt), noId,
                      decrypted(QStringLiteral("f1"), schema::ConnectionType::Group)});
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(cache.state()->size(), 2u);
    EXPECT_EQ(cache.state()->at(1).first, QStringLiteral("f1"));
    EXPECT_EQ(cache.getFolders(QString()).size(), 1u);
    EXPECT_FALSE(cache.getEntryById(QStringLiteral("gone")));
}

}  // namespace
}  // namespace tessary::store
