#include "core/record/RecordEngine.h"
#include "core/services/shared/EntryListRules.h"

#include <gtest/gtest.h>

using namespace tessary;
using models::DecryptedEntry;
using services::EntryListRules;

namespace {

// An entry with its document given as JSON (members the rules read: "Group", "Name", "ConnectionType", ...).
DecryptedEntry made(const QString& id, Json document, Json metadata = Json::object()) {
    DecryptedEntry entry;
    entry.id = id;
    document["ID"] = id.toStdString();
    entry.connection = record::fromJson<schema::Connection>(document);
    if (!metadata.contains("name") && document.contains("Name"))
        metadata["name"] = document["Name"];
    entry.metadata = record::fromJson<models::EntryMetaData>(metadata);
    return entry;
}

DecryptedEntry folder(const QString& id, const char* name, const char* group) {
    return made(id, {{"Name", name}, {"Group", group}, {"ConnectionType", 25}});
}

QStringList idsOf(const QList<DecryptedEntry>& entries) {
    QStringList out;
    for (const auto& e : entries)
        out << e.id.value_or(QString());
    return out;
}

QString parentOf(const QList<DecryptedEntry>& entries, const QString& id) {
    for (const auto& e : entries)
        if (e.id == id)
            return e.metadata && e.metadata->parentId ? *e.metadata->parentId : QStringLiteral("-");
    return QStringLiteral("?");
}

}  // namespace

TEST(EntryListRules, ExpiryPeriod) {
    struct Case {
        std::optional<std::int64_t> configured;
        qint64 days;
    } cases[] = {{std::nullopt, 7}, {0, 365}, {3, 3}, {30, 30}};
    for (const auto& c : cases)
        EXPECT_EQ(EntryListRules::expiryDays(c.configured), c.days);

    const QDateTime cached(QDate(2026, 1, 1), QTime(12, 0));
    models::Entry entry;
    entry.offlineCreationDate = DateTime::fromQDateTime(cached);
    EXPECT_FALSE(EntryListRules::isExpired(entry, cached.addDays(7), 7));  // the last moment still counts
    EXPECT_TRUE(EntryListRules::isExpired(entry, cached.addDays(7).addSecs(1), 7));
    EXPECT_FALSE(EntryListRules::isExpired(entry, cached.addDays(364), 365));
}

TEST(EntryListRules, DraevoShortcutsAreListedOncePerFolderAfterTheOthers) {
    QList<DecryptedEntry> entries{
        made(QStringLiteral("s"), {{"Name", "Shared"}, {"Group", "Top;Other\\Sub;"}}),
        made(QStringLiteral("a"), {{"Name", "Plain"}, {"Group", "Top"}}),
    };
    EntryListRules::expandDraevoShortcuts(entries);
    ASSERT_EQ(idsOf(entries), (QStringList{"a", "s", "s", "s"}));
    EXPECT_FALSE(entries[0].isShortcutDraevo);
    const QStringList groups{QStringLiteral("Top"), QStringLiteral("Other\\Sub"), QString()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(entries[i + 1].isShortcutDraevo);
        EXPECT_EQ(entries[i + 1].connection->group.value_or(QString()), groups[i]);
        EXPECT_EQ(entries[i + 1].metadata->name, QStringLiteral("Shared"));
    }
    // Each copy is its own value.
    entries[1].connection->name = QStringLiteral("Changed");
    EXPECT_EQ(entries[2].connection->name, QStringLiteral("Shared"));
}

TEST(EntryListRules, FoldersLinkedByPath) {
    QList<DecryptedEntry> entries{
        made(QStringLiteral("root"), {{"Name", "[Root]"}, {"ConnectionType", 92}}),
        folder(QStringLiteral("f1"), "Top", "Top"),
        folder(QStringLiteral("f2"), "Sub", "Top\\Sub"),
        made(QStringLiteral("e1"), {{"Name", "In sub"}, {"Group", "Top\\Sub"}}),
        made(QStringLiteral("e2"), {{"Name", "At top"}}, {{"parentId", "stale"}}),
        made(QStringLiteral("e3"), {{"Name", "Lost"}, {"Group", "Nowhere"}}, {{"parentId", "stale"}}),
    };
    EntryListRules::linkFoldersByPath(entries);
    const QList<QPair<QString, QString>> expected{{"f1", "root"}, {"f2", "f1"}, {"e1", "f2"}, {"e2", "-"}, {"e3", "-"}};
    for (const auto& [id, parent] : expected)
        EXPECT_EQ(parentOf(entries, id), parent) << id.toStdString();
}

TEST(EntryListRules, FoldersLinkedByNameWithTheDocumentsParentLast) {
    QList<DecryptedEntry> entries{
        folder(QStringLiteral("f1"), "Top", "Top"),
        folder(QStringLiteral("f2"), "Sub", "Top\\Sub"),
        folder(QStringLiteral("f3"), "Sub", "Elsewhere\\Sub"),
        made(QStringLiteral("e1"), {{"Name", "In sub"}, {"Group", "Top\\Sub"}}),
        made(QStringLiteral("e2"), {{"Name", "Unknown"}, {"Group", "Ghost"}}, {{"parentId", "kept"}}),
        made(QStringLiteral("e3"), {{"Name", "Pinned"}, {"Group", "Top"}, {"ParentID", "p9"}}),
    };
    EntryListRules::linkFoldersByName(entries);
    const QList<QPair<QString, QString>> expected{{"f1", "-"},  {"f2", "f1"},   {"f3", "-"},
                                                  {"e1", "f2"}, {"e2", "kept"}, {"e3", "p9"}};
    for (const auto& [id, parent] : expected)
        EXPECT_EQ(parentOf(entries, id), parent) << id.toStdString();
}

TEST(EntryListRules, BrokenShortcutsAndSystemVaultItems) {
    QList<DecryptedEntry> entries{
        made(QStringLiteral("t"), {{"Name", "Target"}}),
        made(QStringLiteral("ok"), {{"Name", "Link"}}, {{"type", 2}, {"targetEntryId", "t"}}),
        made(QStringLiteral("gone"), {{"Name", "Dead link"}}, {{"type", 2}, {"targetEntryId", "deleted"}}),
        made(QStringLiteral("bare"), {{"Name", "No target"}}, {{"type", 2}}),
        made(QStringLiteral("tpl"), {{"Name", "Template"}, {"SharedTemplate", true}}),
        made(QStringLiteral("img"), {{"Name", "Image"}, {"ConnectionType", 126}}),
    };
    EntryListRules::removeBrokenShortcuts(entries);
    EXPECT_EQ(idsOf(entries), (QStringList{"t", "ok", "tpl", "img"}));
    EntryListRules::removeSystemVaultItems(entries);
    EXPECT_EQ(idsOf(entries), (QStringList{"t", "ok"}));
}

TEST(EntryListRules, RootByNameTypeOrSubType) {
    struct Case {
        Json document;
        Json metadata;
        bool root;
    } cases[] = {
        {{{"Name", "[Root]"}}, Json::object(), true},
        {{{"Name", "Vault"}, {"ConnectionType", 92}}, {{"name", "Vault"}}, true},
        {{{"Name", "Vault"}, {"ConnectionSubType", "Root"}}, {{"name", "Vault"}}, true},
        {{{"Name", "Folder"}, {"ConnectionType", 25}}, Json::object(), false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EntryListRules::isRootEntry(made(QStringLiteral("x"), c.document, c.metadata)), c.root)
            << c.document.dump();
}
