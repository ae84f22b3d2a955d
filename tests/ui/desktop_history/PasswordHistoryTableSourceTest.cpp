#include "core/i18n/Translate.h"
#include "ui/desktop/history/DesktopEntryPasswordHistoryDataTableSource.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

using services::PasswordHistoryItem;
using Source = ui::DesktopEntryPasswordHistoryDataTableSource;

PasswordHistoryItem item(qint64 number, std::optional<QString> value) {
    PasswordHistoryItem out;
    out.versionNumber = number;
    out.version = QString::number(number);
    out.modified = QStringLiteral("3 days ago");
    out.modifiedBy = QStringLiteral("Ada");
    out.value = std::move(value);
    return out;
}

struct TableSourceTest : ::testing::Test {
    TableSourceTest() {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
    }
    ~TableSourceTest() override { i18n::setActiveLocalizations(nullptr); }

    Source source{{item(10, QStringLiteral("s3cret")), item(9, std::nullopt)}};
};

TEST_F(TableSourceTest, FourTranslatedColumns) {
    ASSERT_EQ(source.columnCount(), 4);
    const QStringList expected{QStringLiteral("Version"), QStringLiteral("Modified"), QStringLiteral("Modified by"),
                               QStringLiteral("Value")};
    for (int column = 0; column < 4; ++column)
        EXPECT_EQ(source.headerData(column, Qt::Horizontal).toString(), expected[column]);
    EXPECT_FALSE(source.headerData(4, Qt::Horizontal).isValid());
    EXPECT_FALSE(source.headerData(0, Qt::Vertical).isValid());
}

TEST_F(TableSourceTest, CellsShowTheItemAndMaskTheValue) {
    struct Case {
        int row;
        int column;
        QVariant shown;
    };
    const Case cases[] = {
        {0, Source::VersionColumn, QVariant(qint64(10))},
        {0, Source::ModifiedColumn, QStringLiteral("3 days ago")},
        {0, Source::ModifiedByColumn, QStringLiteral("Ada")},
        {0, Source::ValueColumn, QStringLiteral("\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF")},
        {1, Source::ValueColumn, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(source.index(c.row, c.column).data(), c.shown) << c.row << "/" << c.column;
    EXPECT_TRUE(source.index(0, Source::ValueColumn).data(Source::HasValueRole).toBool());
    EXPECT_FALSE(source.index(1, Source::ValueColumn).data(Source::HasValueRole).toBool());
    EXPECT_FALSE(source.index(2, 0).isValid());
}

TEST_F(TableSourceTest, RevealTogglesOnlyRowsWithAValue) {
    QSignalSpy changes(&source, &QAbstractItemModel::dataChanged);
    source.toggleVisible(0);
    EXPECT_TRUE(source.isRevealed(0));
    EXPECT_EQ(source.index(0, Source::ValueColumn).data().toString(), QStringLiteral("s3cret"));
    source.toggleVisible(0);
    EXPECT_FALSE(source.isRevealed(0));
    EXPECT_EQ(source.index(0, Source::ValueColumn).data().toString(), Source::mask());
    EXPECT_EQ(changes.count(), 2);

    for (int row : {1, -1, 7})
        source.toggleVisible(row);
    EXPECT_FALSE(source.isRevealed(1));
    EXPECT_EQ(changes.count(), 2);
}

}  // namespace
}  // namespace tessary::test
