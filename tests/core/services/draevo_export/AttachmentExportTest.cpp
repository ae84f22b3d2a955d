#include "WorkbookReader.h"

#include "core/i18n/Localizations.h"
#include "core/i18n/Translate.h"
#include "core/services/draevo/DraevoAttachmentExport.h"
#include "support/Await.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using tessary::draevo::DraevoAttachmentExport;

namespace {

using DraevoItem = DraevoAttachmentExport::DraevoItem;
using BusinessItem = DraevoAttachmentExport::BusinessItem;

const QStringList kHeader{QStringLiteral("Titel"), QStringLiteral("Größe"), QStringLiteral("Dateiname"),
                          QStringLiteral("Erstellt am")};
const QStringList kUnknownDraevo{QStringLiteral("Unknown Title"), QStringLiteral("0 Byte"),
                                 QStringLiteral("Unknown Filename"), QStringLiteral("Unknown Date")};

DraevoItem draevoItem(std::optional<QString> title, std::optional<QString> size, std::optional<QString> file,
                      std::optional<QString> date) {
    DraevoItem item;
    item.title = std::move(title);
    item.formattedSize = std::move(size);
    item.filename = std::move(file);
    item.formattedLocalCreationDate = std::move(date);
    return item;
}

BusinessItem businessItem(const QString& name, std::int64_t size, const QString& file,
                          std::optional<DateTime> created) {
    BusinessItem item;
    auto& metadata = item.metadata.emplace();
    metadata.name = name;
    metadata.fileSize = size;
    metadata.filename = file;
    item.audit.emplace().createdDate = created;
    return item;
}

// A user who picks `picked` (nothing: cancels), an app lock that records its skip flag, and a private
// temporary folder that must be empty again after every export.
class AttachmentExport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        QDir().mkpath(scratch);
        QDir().mkpath(tables);
        QFile table(tables + QStringLiteral("/en_US.json"));
        ASSERT_TRUE(table.open(QIODevice::WriteOnly));
        table.write(R"({"lblTitle": "Titel", "lblFileSize": "Größe", "lblFileName": "Dateiname",
                        "lblCreationDate": "Erstellt am"})");
        table.close();
        auto localizations = std::make_shared<i18n::Localizations>(tables);
        ASSERT_TRUE(localizations->load(QStringLiteral("en"), QStringLiteral("US")));
        i18n::setActiveLocalizations(localizations);
    }
    void TearDown() override { i18n::setActiveLocalizations(nullptr); }

    services::FileSeams seams() {
        services::FileSeams result;
        result.pickFolder = [this](const QString& title) {
            pickerTitles.append(title);
            return QtFuture::makeReadyFuture(picked);
        };
        result.setSkipLocked = [this](bool skip) { skips.append(skip); };
        result.temporaryFolder = [this]() { return privateFolder; };
        return result;
    }

    std::optional<bool> exportList(const QString& prefix, const std::optional<QList<DraevoItem>>& draevo,
                                   const std::optional<QList<BusinessItem>>& business = std::nullopt) {
        return await(DraevoAttachmentExport(seams()).exportAttachments(prefix, draevo, business));
    }

    QStringList filesIn(const QString& folder) const {
        return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    }

    static void expectRow(const WorkbookReader& book, int row, const QStringList& texts, bool bold, double size) {
        for (int column = 0; column < texts.size(); ++column) {
            const QString reference = QChar(u'A' + column) + QString::number(row);
            SCOPED_TRACE(reference.toStdString());
            ASSERT_TRUE(book.cells.contains(reference));
            const ReadCell cell = book.cells.value(reference);
            EXPECT_EQ(cell.text, texts[column]);
            EXPECT_EQ(cell.bold, bold);
            EXPECT_EQ(cell.fontSize, size);
        }
    }

    QTemporaryDir root;
    QString target = root.filePath(QStringLiteral("chosen/exports"));
    QString scratch = root.filePath(QStringLiteral("scratch"));
    QString tables = root.filePath(QStringLiteral("tables"));
    std::optional<QString> picked = target;
    std::optional<QString> privateFolder = scratch;
    QStringList pickerTitles;
    QList<bool> skips;
};

TEST_F(AttachmentExport, WritesTheDraevoListWithItsTextsAsTheyStand) {
    const QList<DraevoItem> items{
        draevoItem(QStringLiteral("Vertrag Überprüfung"), QStringLiteral("1.5 KB"), QStringLiteral("契約書.pdf"),
                   QStringLiteral("05.03.2024 15:07")),
        draevoItem(QStringLiteral("<Tom & \"Jerry\">"), std::nullopt, QStringLiteral("  leading blanks"), std::nullopt),
        draevoItem(std::nullopt, std::nullopt, std::nullopt, std::nullopt),
    };
    ASSERT_EQ(exportList(QStringLiteral("c0ffee-42"), items), true);

    EXPECT_EQ(pickerTitles, QStringList{QStringLiteral("Select folder to save file")});
    EXPECT_EQ(skips, (QList<bool>{true, false}));
    ASSERT_EQ(filesIn(target), QStringList{QStringLiteral("c0ffee-42_attachments_data.xlsx")});
    EXPECT_TRUE(filesIn(scratch).isEmpty());

    const auto book = WorkbookReader::read(target + QStringLiteral("/c0ffee-42_attachments_data.xlsx"));
    ASSERT_TRUE(book);
    EXPECT_EQ(book->sheetNames, QStringList{QStringLiteral("Sheet1")});
    EXPECT_EQ(book->cells.size(), 16);
    expectRow(*book, 1, kHeader, true, 16);
    expectRow(*book, 2,
              {QStringLiteral("Vertrag Überprüfung"), QStringLiteral("1.5 KB"), QStringLiteral("契約書.pdf"),
               QStringLiteral("05.03.2024 15:07")},
              false, 14);
    expectRow(*book, 3,
              {QStringLiteral("<Tom & \"Jerry\">"), QStringLiteral("0 Byte"), QStringLiteral("  leading blanks"),
               QStringLiteral("Unknown Date")},
              false, 14);
    expectRow(*book, 4, kUnknownDraevo, false, 14);
}

TEST_F(AttachmentExport, WritesTheKestrinListAndOnlyTheHeaderWithoutAList) {
    const QList<BusinessItem> items{
        businessItem(QStringLiteral("Zoë's scan"), 3 * 1024 * 1024, QStringLiteral("scan.tiff"),
                     DateTime::fromParts(2024, 3, 5, 15, 7, 9)),
        businessItem(QStringLiteral("undated"), 1536, QStringLiteral("u.txt"), std::nullopt),
    };
    ASSERT_EQ(exportList(QStringLiteral("k1"), std::nullopt, items), true);
    ASSERT_EQ(exportList(QStringLiteral("k2"), std::nullopt), true);

    const auto listed = WorkbookReader::read(target + QStringLiteral("/k1_attachments_data.xlsx"));
    ASSERT_TRUE(listed);
    EXPECT_EQ(listed->cells.size(), 12);
    expectRow(*listed, 1, kHeader, true, 16);
    expectRow(*listed, 2,
              {QStringLiteral("Zoë's scan"), QStringLiteral("3 MB"), QStringLiteral("scan.tiff"),
               QStringLiteral("2024-03-05 03:07:09")},
              false, 14);
    // No creation date: a blank cell that still carries the row's font.
    expectRow(*listed, 3, {QStringLiteral("undated"), QStringLiteral("1.5 KB"), QStringLiteral("u.txt"), QString()},
              false, 14);

    const auto empty = WorkbookReader::read(target + QStringLiteral("/k2_attachments_data.xlsx"));
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->sheetNames, QStringList{QStringLiteral("Sheet1")});
    EXPECT_EQ(empty->cells.size(), 4);
    expectRow(*empty, 1, kHeader, true, 16);
    EXPECT_TRUE(filesIn(scratch).isEmpty());
}

TEST_F(AttachmentExport, ACancelledChoiceWritesNothing) {
    picked = std::nullopt;
    EXPECT_EQ(exportList(QStringLiteral("c1"), QList<DraevoItem>{draevoItem(QStringLiteral("a"), {}, {}, {})}), false);
    EXPECT_EQ(skips, (QList<bool>{true, false}));
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(filesIn(scratch).isEmpty());
}

TEST_F(AttachmentExport, AFileAlreadyThereIsKeptAndTheExportTakesAFreeName) {
    ASSERT_TRUE(QDir().mkpath(target));
    QFile existing(target + QStringLiteral("/e1_attachments_data.xlsx"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.write("the user's own file");
    existing.close();

    ASSERT_EQ(exportList(QStringLiteral("e1"), QList<DraevoItem>{}), true);

    ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
    EXPECT_EQ(existing.readAll(), QByteArray("the user's own file"));
    const auto book = WorkbookReader::read(target + QStringLiteral("/e1_attachments_data (1).xlsx"));
    ASSERT_TRUE(book);
    expectRow(*book, 1, kHeader, true, 16);
}

TEST_F(AttachmentExport, FailsWhenTheFolderCannotHoldTheFileOrNoPrivateFolderExists) {
    // The chosen "folder" is a file: nothing can be written under it.
    const QString blocker = root.filePath(QStringLiteral("not-a-folder"));
    QFile file(blocker);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    picked = blocker;
    EXPECT_EQ(exportList(QStringLiteral("f1"), std::nullopt), false);
    EXPECT_TRUE(filesIn(scratch).isEmpty());

    // Without a private temporary folder no workbook is built and nobody is asked for a folder.
    privateFolder = std::nullopt;
    pickerTitles.clear();
    EXPECT_EQ(exportList(QStringLiteral("f2"), std::nullopt), false);
    EXPECT_TRUE(pickerTitles.isEmpty());
}

TEST_F(AttachmentExport, AListTheSheetCannotHoldIsNotWrittenAtAll) {
    // A cell holds at most 32767 characters: the workbook is abandoned, nobody is asked for a folder and
    // nothing stays behind in the private folder.
    const QString tooLong(40000, QLatin1Char('x'));
    EXPECT_EQ(exportList(QStringLiteral("l1"), QList<DraevoItem>{draevoItem(tooLong, {}, {}, {})}), false);
    EXPECT_TRUE(pickerTitles.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(target));
    EXPECT_TRUE(filesIn(scratch).isEmpty());
}

TEST_F(AttachmentExport, TheDraevoListWinsWhenGivenEvenEmpty) {
    const QList<DraevoItem> draevo{draevoItem(QStringLiteral("d"), {}, {}, {})};
    const QList<BusinessItem> business{businessItem(QStringLiteral("b"), 1, QStringLiteral("b.txt"), std::nullopt)};
    const QStringList draevoRow{QStringLiteral("d"), QStringLiteral("0 Byte"), QStringLiteral("Unknown Filename"),
                                QStringLiteral("Unknown Date")};
    const QStringList businessRow{QStringLiteral("b"), QStringLiteral("1 Bytes"), QStringLiteral("b.txt"), QString()};
    struct Case {
        std::optional<QList<DraevoItem>> draevo;
        std::optional<QList<BusinessItem>> business;
        QList<QStringList> rows;
    };
    const QList<Case> cases{
        {draevo, business, {kHeader, draevoRow}},
        {QList<DraevoItem>{}, business, {kHeader}},
        {std::nullopt, business, {kHeader, businessRow}},
        {std::nullopt, std::nullopt, {kHeader}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraevoAttachmentExport::table(c.draevo, c.business), c.rows);
}

TEST_F(AttachmentExport, KestrinRowsFallBackAndShowTheLocalTimeOnTheTwelveHourClock) {
    BusinessItem bare;
    EXPECT_EQ(DraevoAttachmentExport::row(bare), (QStringList{QStringLiteral("Unknown Title"), QStringLiteral("0 Byte"),
                                                              QStringLiteral("Unknown Filename"), QString()}));

    struct Case {
        DateTime created;
        QString text;
    };
    const QList<Case> cases{
        {DateTime::fromParts(2024, 12, 31, 0, 30, 5), QStringLiteral("2024-12-31 12:30:05")},
        {DateTime::fromParts(2024, 1, 2, 9, 4, 0), QStringLiteral("2024-01-02 09:04:00")},
        {DateTime::fromParts(2024, 1, 2, 12, 0, 0), QStringLiteral("2024-01-02 12:00:00")},
        {DateTime::fromParts(2024, 1, 2, 23, 59, 59), QStringLiteral("2024-01-02 11:59:59")},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DraevoAttachmentExport::row(businessItem(QStringLiteral("n"), 0, QStringLiteral("f"), c.created))[3],
                  c.text);

    // A date the server gave in UTC is shown as the same instant in local time.
    const DateTime utc = DateTime::fromParts(2024, 6, 1, 18, 45, 0, 0, true);
    const DateTime local = DateTime::fromQDateTime(utc.toQDateTime().toLocalTime());
    EXPECT_EQ(DraevoAttachmentExport::row(businessItem(QStringLiteral("n"), 0, QStringLiteral("f"), utc))[3],
              DraevoAttachmentExport::row(businessItem(QStringLiteral("n"), 0, QStringLiteral("f"), local))[3]);
}

TEST(AttachmentExportSizes, SizesUseTheLargestFittingUnit) {
    const std::int64_t kib = 1024;
    const QList<std::pair<std::int64_t, QString>> cases{
        {-5, QStringLiteral("0 Byte")},
        {0, QStringLiteral("0 Byte")},
        {1, QStringLiteral("1 Bytes")},
        {1023, QStringLiteral("1023 Bytes")},
        {kib, QStringLiteral("1 KB")},
        {kib + kib / 2, QStringLiteral("1.5 KB")},
        {1363148, QStringLiteral("1.3 MB")},
        {kib * kib * kib * 7, QStringLiteral("7 GB")},
        {kib * kib * kib * kib * 2048, QStringLiteral("2048 TB")},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(DraevoAttachmentExport::formatFileSize(bytes), text) << bytes;
}

TEST(AttachmentExportSizes, TheFileNameIsThePrefixAndTheFixedEnding) {
    EXPECT_EQ(DraevoAttachmentExport::fileName(QStringLiteral("abc")), QStringLiteral("abc_attachments_data.xlsx"));
    EXPECT_EQ(DraevoAttachmentExport::fileName(QString()), QStringLiteral("_attachments_data.xlsx"));
}

}  // namespace
