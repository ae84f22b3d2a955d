#include "KitFixture.h"

#include "support/Await.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/FileDropTile.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/MoreTiles.h"
#include "ui/kit/RichTooltip.h"
#include "ui/kit/ScriptFieldTile.h"

#include <QCoreApplication>
#include <QDropEvent>
#include <QFile>
#include <QLabel>
#include <QMimeData>
#include <QPromise>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace tessary;
using namespace tessary::kit;

namespace {

struct SizeCase {
    qint64 bytes;
    const char* text;
};

class FileSizes : public testing::TestWithParam<SizeCase> {};

TEST_P(FileSizes, StepsOf1024) {
    EXPECT_EQ(formatFileSize(GetParam().bytes), QString::fromLatin1(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(Sizes, FileSizes,
                         testing::Values(SizeCase{0, "0 Byte"}, SizeCase{512, "512 Bytes"}, SizeCase{1536, "1.5 KB"},
                                         SizeCase{1048576, "1 MB"}, SizeCase{5LL * 1024 * 1024 * 1024, "5 GB"}));

TEST(FileDrop, OnlyTheFirstLocalFileCounts) {
    QMimeData text;
    text.setText(QStringLiteral("hello"));
    EXPECT_EQ(droppedLocalFile(&text), std::nullopt);
    QMimeData web;
    web.setUrls({QUrl(QStringLiteral("https://example.org/a.pdf"))});
    EXPECT_EQ(droppedLocalFile(&web), std::nullopt);
    QMimeData files;
    files.setUrls({QUrl(QStringLiteral("https://example.org/x")), QUrl::fromLocalFile(QStringLiteral("/tmp/a.key")),
                   QUrl::fromLocalFile(QStringLiteral("/tmp/b.key"))});
    EXPECT_EQ(droppedLocalFile(&files), std::optional<QString>(QStringLiteral("/tmp/a.key")));
}

class MoreTilesTest : public kit::test::KitFixture {};

TEST_F(MoreTilesTest, FileDropTileReportsDroppedFilesAndRefusesWhenItCannotEdit) {
    QStringList dropped;
    FileDropTile::Options options;
    options.onFileDropped = [&dropped](const QString& path) { dropped << path; };
    options.onPickFile = [] {};
    FileDropTile tile(QString(), options, window.get());
    EXPECT_NE(tile.findChild<QWidget*>(QStringLiteral("dropZone")), nullptr);
    QMimeData files;
    files.setUrls(
        {QUrl::fromLocalFile(QStringLiteral("/tmp/a.key")), QUrl::fromLocalFile(QStringLiteral("/tmp/b.key"))});
    tile.show();
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tile, &enter);
    EXPECT_TRUE(enter.isAccepted());
    EXPECT_TRUE(tile.isDragging());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&tile, &drop);
    EXPECT_FALSE(tile.isDragging());
    EXPECT_EQ(dropped, QStringList{QStringLiteral("/tmp/a.key")});

    options.canEdit = false;
    FileDropTile readOnly(QStringLiteral("/tmp/a.key"), options, window.get());
    EXPECT_NE(readOnly.findChild<QLabel*>(QStringLiteral("readOnlyFile")), nullptr);
    EXPECT_EQ(readOnly.findChild<QWidget*>(QStringLiteral("removeFile")), nullptr);
    readOnly.show();
    QDragEnterEvent refused(QPoint(10, 10), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&readOnly, &refused);
    EXPECT_FALSE(refused.isAccepted());
    EXPECT_EQ(dropped.size(), 1);
}

TEST_F(MoreTilesTest, ChosenFileShowsNameSizeAndRemove) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("id_rsa"));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(1536, 'x'));
    file.close();
    int removed = 0;
    FileDropTile::Options options;
    options.onRemove = [&removed] { ++removed; };
    FileDropTile tile(path, options, window.get());
    EXPECT_EQ(tile.findChild<QLabel*>(QStringLiteral("fileName"))->text(), QStringLiteral("id_rsa"));
    EXPECT_EQ(tile.findChild<QLabel*>(QStringLiteral("fileSize"))->text(), QStringLiteral("1.5 KB"));
    tile.findChild<IconButton*>(QStringLiteral("removeFile"))->click();
    EXPECT_EQ(removed, 1);
}

struct CommentCase {
    const char* input;
    const char* output;
};

class Comments : public testing::TestWithParam<CommentCase> {};

TEST_P(Comments, ToggleLineComments) {
    EXPECT_EQ(CodeEditor::toggledComment(QString::fromLatin1(GetParam().input)),
              QString::fromLatin1(GetParam().output));
}

INSTANTIATE_TEST_SUITE_P(Lines, Comments,
                         testing::Values(CommentCase{"Get-Item", "# Get-Item"}, CommentCase{"# Get-Item", "Get-Item"},
                                         CommentCase{"a\n# b", "# a\n# # b"}, CommentCase{"# a\n\n# b", "a\n\nb"}));

TEST_F(MoreTilesTest, ScriptTileImportsAndSaves) {
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("in.ps1"));
    QFile in(source);
    ASSERT_TRUE(in.open(QIODevice::WriteOnly));
    in.write("param($Name)\nWrite-Host \"Hi $Name\" # greet\n");
    in.close();
    const QString target = dir.filePath(QStringLiteral("new/folder/out.ps1"));
    ScriptFieldTile tile(
        QStringLiteral("lblScript"), [source] { return source; }, [target] { return target; }, window.get());
    tile.findChild<IconButton*>(QStringLiteral("openScript"))->click();
    EXPECT_TRUE(tile.editor()->toPlainText().startsWith(QStringLiteral("param($Name)")));
    EXPECT_FALSE(tile.importFile(dir.filePath(QStringLiteral("missing.ps1"))));
    EXPECT_TRUE(tile.editor()->toPlainText().startsWith(QStringLiteral("param($Name)")));
    tile.findChild<IconButton*>(QStringLiteral("saveScript"))->click();
    QFile out(target);
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    EXPECT_EQ(out.readAll(), QByteArray("param($Name)\nWrite-Host \"Hi $Name\" # greet\n"));
}

TEST(MoreTiles, ShownDropdownValue) {
    const QList<DropdownValue> items{{QStringLiteral("A"), QStringLiteral("a")},
                                     {QStringLiteral("B"), QStringLiteral("b")}};
    EXPECT_EQ(shownDropdownValue(items, QStringLiteral("b"), false), std::optional<QString>(QStringLiteral("b")));
    EXPECT_EQ(shownDropdownValue(items, QStringLiteral("z"), false), std::optional<QString>(QStringLiteral("a")));
    EXPECT_EQ(shownDropdownValue(items, QStringLiteral("z"), true), std::nullopt);
    EXPECT_EQ(shownDropdownValue(items, QStringLiteral("b"), true), std::optional<QString>(QStringLiteral("b")));
    EXPECT_EQ(shownDropdownValue({}, QStringLiteral("b"), false), std::nullopt);
}

TEST(MoreTiles, EmergencyKitBar) {
    const EmergencyKitBar valid = emergencyKitBar(true, true);
    EXPECT_FALSE(valid.remind);
    EXPECT_TRUE(valid.kit);
    EXPECT_EQ(valid.kitLabel, QStringLiteral("lblDone"));
    const EmergencyKitBar invalid = emergencyKitBar(true, false);
    EXPECT_TRUE(invalid.remind);
    EXPECT_EQ(invalid.kitLabel, QStringLiteral("lblGenerateNewKit"));
    const EmergencyKitBar unknown = emergencyKitBar(true, std::nullopt);
    EXPECT_FALSE(unknown.remind);
    EXPECT_TRUE(unknown.kit);
    const EmergencyKitBar main = emergencyKitBar(false, true);
    EXPECT_TRUE(main.remind);
    EXPECT_FALSE(main.kit);
}

TEST(MoreTiles, ImagePagingGuards) {
    using P = ImagePaging::Press;
    EXPECT_EQ(ImagePaging::target(P::Next, 1, 5), std::optional<int>(2));
    EXPECT_EQ(ImagePaging::target(P::Next, 5, 5), std::nullopt);
    EXPECT_EQ(ImagePaging::target(P::Previous, 1, 5), std::nullopt);
    EXPECT_EQ(ImagePaging::target(P::Last, 2, 3), std::optional<int>(3));
    EXPECT_EQ(ImagePaging::target(P::First, 0, 0), std::nullopt);  // a failed request keeps paging off
}

TEST(MoreTiles, HelpLinksAndTooltipPlacement) {
    EXPECT_EQ(
        HelpLinks::releaseNotes(QStringLiteral("quorvane.example")),
        QStringLiteral(
            "https://quorvane.example/tessary/release-notes/?utm_source=tessary&utm_medium=native&utm_campaign=help"));
    EXPECT_EQ(HelpLinks::forum(QStringLiteral("forum.example")),
              QStringLiteral("https://forum.example/product/tessary"));
    EXPECT_TRUE(RichTooltip::placeOnLeft(900, 1100));
    EXPECT_FALSE(RichTooltip::placeOnLeft(500, 1100));
}

TEST_F(MoreTilesTest, CalendarTileIsReadOnlyAndItsButtonFollowsEnabled) {
    CalendarFieldTile disabled(QStringLiteral("lblName"), false, window.get());
    EXPECT_TRUE(disabled.isReadOnly());
    EXPECT_FALSE(disabled.findChild<IconButton*>(QStringLiteral("calendarButton"))->isEnabled());
    CalendarFieldTile enabled(QStringLiteral("lblName"), true, window.get());
    int presses = 0;
    QObject::connect(&enabled, &CalendarFieldTile::calendarPressed, [&presses] { ++presses; });
    enabled.findChild<IconButton*>(QStringLiteral("calendarButton"))->click();
    EXPECT_EQ(presses, 1);
}

TEST_F(MoreTilesTest, DialogTileRunsItsActionOnceWhileBusy) {
    QPromise<void> work;
    int runs = 0;
    DialogTile tile(
        qIcon(59894), QStringLiteral("lblGenerateNewKit"), QStringLiteral("lblDone"), true,
        [&] {
            ++runs;
            work.start();
            return work.future();
        },
        window.get());
    tile.show();
    QTest::mouseClick(&tile, Qt::LeftButton);
    QTest::mouseClick(&tile, Qt::LeftButton);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(tile.isBusy());
    work.finish();
    EXPECT_TRUE(tessary::test::awaitUntil([&tile] { return !tile.isBusy(); }));
}

TEST_F(MoreTilesTest, AboutDialogShowsTheVersionAndOpensOnlyWebLinks) {
    QList<QUrl> opened;
    auto about = showAboutDialog(window.get(), QStringLiteral("1.2.3"), 2026,
                                 QUrl(QStringLiteral("https://forum.example/product/tessary")),
                                 [&opened](const QUrl& url) { opened << url; });
    ModalLayer* layer = DialogHost::of(window.get()).top();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->findChild<QLabel*>(QStringLiteral("aboutVersion"))->text(), QStringLiteral("1.2.3"));
    layer->findChild<QPushButton*>(QStringLiteral("button_Quorvane Forum"))->click();
    EXPECT_EQ(opened.size(), 1);
    DialogHost::of(window.get()).close();
    EXPECT_TRUE(tessary::test::await(about).has_value());
}

}  // namespace
