#include "ui/kit/EntryPicker.h"

#include <gtest/gtest.h>

using namespace tessary::kit;

namespace {

PickableEntry folder(const char* id, const char* parent = "") {
    return {QString::fromLatin1(id), QString::fromLatin1(id), QString::fromLatin1(parent), true, false, false, {}};
}

PickableEntry contact(const char* id, const char* parent, std::optional<QString> type = std::nullopt,
                      bool sharedTemplate = false) {
    return {QString::fromLatin1(id),
            QString::fromLatin1(id),
            QString::fromLatin1(parent),
            false,
            true,
            sharedTemplate,
            type};
}

PickableEntry other(const char* id, const char* parent) {
    return {QString::fromLatin1(id), QString::fromLatin1(id), QString::fromLatin1(parent), false, false, false, {}};
}

QStringList ids(const QList<PickerItem>& items) {
    QStringList result;
    for (const PickerItem& item : items)
        result << item.entry.id;
    return result;
}

TEST(EntryPicker, ContactsWithTheirFoldersAndNeverSharedTemplates) {
    const QList<PickableEntry> vault{folder("F"),
                                     folder("Empty"),
                                     contact("c1", "F"),
                                     other("server", "F"),
                                     contact("tpl", "", std::nullopt, true),
                                     contact("c2", "elsewhere")};
    EXPECT_EQ(ids(EntryPickerLogic::items(vault, {}, true, std::nullopt)),
              (QStringList{QStringLiteral("F"), QStringLiteral("c1"), QStringLiteral("c2")}));
    EXPECT_EQ(ids(EntryPickerLogic::items(vault, {}, false, std::nullopt)),
              (QStringList{QStringLiteral("F"), QStringLiteral("Empty"), QStringLiteral("c1"), QStringLiteral("server"),
                           QStringLiteral("c2")}));
}

TEST(EntryPicker, ContactKindAndUserVaultFolders) {
    const QList<PickableEntry> vault{contact("emp", "", QStringLiteral("Employee")),
                                     contact("sup", "", QStringLiteral("Supplier"))};
    EXPECT_EQ(ids(EntryPickerLogic::items(vault, {}, true, QStringLiteral("Employee"))),
              QStringList{QStringLiteral("emp")});
    const QList<PickableEntry> mine{folder("Mine"), contact("me", "Mine")};
    const auto items = EntryPickerLogic::items({}, mine, true, std::nullopt);
    EXPECT_EQ(ids(items), (QStringList{QStringLiteral("Mine"), QStringLiteral("me")}));
    EXPECT_TRUE(items.last().fromUserVault);
}

TEST(EntryPicker, TreeReportsEntriesNotFolders) {
    const auto items = EntryPickerLogic::items({folder("F"), contact("c1", "F")}, {}, true, std::nullopt);
    EntryPickerTree tree(items);
    ASSERT_EQ(tree.topLevelItemCount(), 1);
    QString chosen;
    QObject::connect(&tree, &EntryPickerTree::entrySelected, [&chosen](const QString& id) { chosen = id; });
    Q_EMIT tree.itemClicked(tree.topLevelItem(0), 0);
    EXPECT_TRUE(chosen.isEmpty());
    Q_EMIT tree.itemClicked(tree.topLevelItem(0)->child(0), 0);
    EXPECT_EQ(chosen, QStringLiteral("c1"));
}

}  // namespace
