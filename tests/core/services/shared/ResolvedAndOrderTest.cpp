#include "support/facade/KestrinFacadeFixture.h"

#include "core/record/RecordEngine.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::ResolvedDecryptedEntry;

TEST(ResolvedEntries, FullFormOnlyForNamesWithAParentVariable) {
    struct Case {
        const char* name;
        bool full;
    } cases[] = {{"$PARENT_NAME$ console", true},
                 {"REPOSITORY $PARENT_HOST$", true},
                 {"REPOSITORY backup", false},
                 {"PARENT plain", false},
                 {"Plain", false}};
    for (const auto& c : cases)
        EXPECT_EQ(ResolvedDecryptedEntry::needsFullForm(QString::fromUtf8(c.name)), c.full) << c.name;
}

TEST(ResolvedEntries, TheLookupListSharesEachEntrysDocument) {
    QList<models::DecryptedEntry> entries(3);
    for (qsizetype i = 0; i < entries.size(); ++i) {
        entries[i].id = QString::number(i);
        if (i > 0)
            entries[i].connection.emplace();
    }
    const schema::EntryList list = ResolvedDecryptedEntry::listOf(entries);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_FALSE(list->at(0).connection);
    for (std::size_t i = 1; i < list->size(); ++i)
        EXPECT_TRUE(list->at(i).connection.sharesWith(entries.at(qsizetype(i)).connection)) << i;
}

TEST(ResolvedEntries, LoadedVaultResolvesParentNamesAndSortsByTheResolvedName) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    const QString folder = f.addEntry(vault, QStringLiteral("Zeta"), Json{{"ConnectionType", 25}, {"Group", "Zeta"}});
    const QString child = f.addEntry(vault, QStringLiteral("$PARENT_NAME$ console"), Json{{"Group", "Zeta"}});
    f.world.kestrin.entry(vault, child)->entry["metadata"]["parentId"] = folder.toStdString();
    f.addEntry(vault, QStringLiteral("Middle"));

    services::GetAllResolvedOptions options;
    auto resolved = await(f.facade.getAllResolved(vault, options)).value();
    ASSERT_EQ(resolved.size(), 3);
    services::EntriesService::sortResolvedEntries(resolved);
    QStringList names;
    for (const auto& item : resolved)
        names << item.resolvedName().value_or(QString());
    EXPECT_EQ(names, (QStringList{"Middle", "Zeta", "Zeta console"}));
    EXPECT_TRUE(resolved[2].full);

    // The user's choice not to resolve keeps the names as written.
    f.facade.hooks().resolveEntriesEnabled = [] { return false; };
    options.skipPutCache = true;
    auto plain = await(f.facade.getAllResolved(vault, options)).value();
    services::EntriesService::sortResolvedEntries(plain);
    EXPECT_EQ(plain[0].resolvedName(), QStringLiteral("$PARENT_NAME$ console"));
}

TEST(ResolvedEntries, SkipPutCacheWritesNothing) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    services::GetAllResolvedOptions options;
    options.skipPutCache = true;
    EXPECT_EQ(await(f.facade.getAllResolved(vault, options)).value().size(), 1);
    EXPECT_TRUE(f.cache.getEntries(f.spaceId(), vault).isEmpty());
    EXPECT_FALSE(f.cache.getVault(f.spaceId(), vault)->offlineEntriesLoaded);
}

// A refill of a few thousand entries is one publish, and the cache shares each entry's document with the list
// it was given instead of copying it: a list copied per entry, or a document per entry, would show here.
TEST(EntryCaches, RefillPublishesOnceAndSharesTheDocuments) {
    KestrinFacadeFixture f;
    models::DecryptedEntry root, noId;
    root.id = QStringLiteral("root");
    root.connection.emplace().name = QStringLiteral("[Root]");
    QList<models::DecryptedEntry> entries;
    for (int i = 0; i < 3000; ++i) {
        models::DecryptedEntry entry;
        entry.id = QStringLiteral("e%1").arg(i);
        entry.connection.emplace().name = QStringLiteral("Server %1").arg(i);
        entries.append(entry);
    }
    entries.append(noId);
    entries.append(entries.at(1));  // a repeated id keeps its first place
    f.entryCache.setEntry(QStringLiteral("old"), root);
    int changes = 0;
    QObject::connect(&f.entryCache, &store::EntryCacheNotifier::changed, [&] { ++changes; });

    f.facade.setEntryCache(entries, root);
    EXPECT_EQ(changes, 1);
    const auto state = f.entryCache.state();
    ASSERT_EQ(state->size(), 3001u);
    EXPECT_EQ((*state)[0].first, QStringLiteral("root"));
    EXPECT_EQ((*state)[2].first, QStringLiteral("e1"));
    EXPECT_EQ(state->back().first, QStringLiteral("e2999"));
    int copied = 0;
    for (int i = 0; i < 3000; ++i)
        copied += (*state)[std::size_t(i) + 1].second.connection.sharesWith(entries.at(i).connection) ? 0 : 1;
    EXPECT_EQ(copied, 0);

    f.facade.setGlobalEntriesCache(entries.mid(0, 2));
    EXPECT_EQ(f.globalCache.state()->size(), 2u);
    EXPECT_EQ(changes, 1);  // the other cache publishes on its own
}

TEST(EntryCaches, BuildingWithoutDecodingKeepsTheStoredMembers) {
    models::Entry entry = models::Entry::fromJson(
        Json{{"id", "e1"}, {"data", "cipher"}, {"metadata", {{"name", "Db"}}}, {"passwordKey", "pk"}});
    entry.vaultId = QStringLiteral("v1");
    const auto built =
        services::EntriesService::buildDecryptedentryFromEntry(entry, QStringLiteral("v1"), QStringLiteral("Work"));
    ASSERT_TRUE(built);
    EXPECT_EQ(built->data, QStringLiteral("cipher"));
    EXPECT_EQ(built->passwordKey, QStringLiteral("pk"));
    EXPECT_EQ(built->parentVaultName, QStringLiteral("Work"));
    EXPECT_EQ(built->vaultId, QStringLiteral("v1"));
    EXPECT_FALSE(built->connection.has_value());
    EXPECT_FALSE(services::EntriesService::buildDecryptedentryFromEntry(std::nullopt, {}, {}));
}

TEST(Ancestors, DraevoSpacesWalkFolderPaths) {
    KestrinFacadeFixture f;
    auto made = [](const char* id, Json document) {
        models::DecryptedEntry entry;
        entry.id = QString::fromUtf8(id);
        document["ID"] = id;
        entry.connection = record::fromJson<schema::Connection>(document);
        entry.metadata.ensure();
        return entry;
    };
    const QList<models::DecryptedEntry> list{
        made("root", {{"Name", "[Root]"}, {"ConnectionType", 92}}),
        made("top", {{"Name", "Top"}, {"Group", "Top"}, {"ConnectionType", 25}}),
        made("sub", {{"Name", "Sub"}, {"Group", "Top\\Sub"}, {"ConnectionType", 25}}),
        made("leaf", {{"Name", "Leaf"}, {"Group", "Top\\Sub"}}),
    };
    f.services.setIsDraevo(true);
    QStringList ids;
    for (const auto& entry : f.facade.getAncestors(&list[3], list))
        ids << entry.id.value_or(QString());
    EXPECT_EQ(ids, (QStringList{"root", "sub", "top"}));
    EXPECT_EQ(f.facade.getAncestors(&list[0], list).size(), 1);
    EXPECT_FALSE(f.services.isPersonal());
    f.services.setIsPersonal(true);
    EXPECT_FALSE(f.services.isDraevo());
}
