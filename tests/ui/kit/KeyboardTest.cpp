// The kit by keyboard alone: every control of the showcase is reached by Tab and shows that it has the
// focus, tiles answer Enter and Space, Tab leaves tables, the split handle moves by arrow keys.
#include "KitFixture.h"

#include "support/Screenshots.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/FileDropTile.h"
#include "ui/kit/FormTiles.h"
#include "ui/kit/LayoutPieces.h"
#include "ui/kit/ListTile.h"
#include "ui/kit/MoreTiles.h"
#include "ui/kit/SplitView.h"
#include "ui/kit/Tables.h"
#include "ui/kit/TapTile.h"
#include "ui/kit/WidgetShowcase.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace tessary;
using namespace tessary::kit;

namespace {

QString describe(const QWidget* widget) {
    return QStringLiteral("%1 \"%2\" (%3)")
        .arg(QString::fromLatin1(widget->metaObject()->className()), widget->accessibleName(), widget->objectName());
}

// A widget takes part in the Tab chain when Qt would give it focus by Tab and the user can see it.
bool inTabChain(const QWidget* widget) {
    return (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled() && widget->isVisibleTo(widget->window()) &&
           !widget->focusProxy();
}

class KeyboardTest : public kit::test::KitFixture, public testing::WithParamInterface<ThemeMode> {
protected:
    // The showcase in a scroll area of the fixture's window, in the theme under test.
    WidgetShowcase* showcase() {
        theme->setMode(GetParam());
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        auto* scroll = new QScrollArea(window.get());
        scroll->setWidgetResizable(true);
        scroll->setFocusPolicy(Qt::NoFocus);
        auto* page = new WidgetShowcase(scroll);
        scroll->setWidget(page);
        layout->addWidget(scroll);
        window->resize(1500, 900);
        QApplication::processEvents();
        return page;
    }
};

// Walks the Tab chain from the first control until it comes round again. A control that keeps Tab for
// itself (a code editor indents with it) is left with Ctrl+Tab, as Qt's text editors expect; a text
// browser first walks its links.
TEST_P(KeyboardTest, TabReachesEveryControlOfTheShowcaseAndEachShowsItsFocus) {
    WidgetShowcase* page = showcase();
    QList<QWidget*> expected;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (inTabChain(widget))
            expected.append(widget);
    }
    // The controls that once were mouse-only are part of the chain now.
    int tiles = 0;
    for (QWidget* widget : expected)
        tiles += qobject_cast<TapTile*>(widget) ? 1 : 0;
    EXPECT_GE(tiles, 14) << "list tiles, section tiles, vault rows, dialog tile, mode menu, drop zone";
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [](QWidget* w) { return w->objectName() == QStringLiteral("splitHandle"); }));
    EXPECT_TRUE(std::any_of(expected.begin(), expected.end(),
                            [](QWidget* w) { return qobject_cast<QAbstractItemView*>(w) != nullptr; }));

    // Anything drawn with the hand cursor is a control and must be reachable.
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        if (widget->isEnabled() && widget->isVisibleTo(window.get()) && widget->testAttribute(Qt::WA_SetCursor) &&
            widget->cursor().shape() == Qt::PointingHandCursor) {
            EXPECT_TRUE(widget->focusPolicy() & Qt::TabFocus) << describe(widget).toStdString();
        }
    }

    expected.first()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    QSet<QWidget*> reached;
    QStringList unmarked;
    QWidget* current = QApplication::focusWidget();
    ASSERT_NE(current, nullptr);
    for (int step = 0; step < 2 * expected.size() + 10 && !reached.contains(current); ++step) {
        reached.insert(current);
        const QImage focused = current->grab().toImage();
        // A text browser visits its links with Tab before it lets go.
        for (int tabs = 0; tabs < 10 && QApplication::focusWidget() == current; ++tabs)
            QTest::keyClick(current, Qt::Key_Tab);
        if (QApplication::focusWidget() == current)
            QTest::keyClick(current, Qt::Key_Tab, Qt::ControlModifier);
        QWidget* next = QApplication::focusWidget();
        ASSERT_NE(next, current) << "Tab is kept by " << describe(current).toStdString();
        // Its look without the focus must differ from its look with it.
        if (current->grab().toImage() == focused)
            unmarked.append(describe(current));
        current = next;
    }
    for (QWidget* widget : expected)
        EXPECT_TRUE(reached.contains(widget)) << "not reached by Tab: " << describe(widget).toStdString();
    EXPECT_TRUE(unmarked.isEmpty()) << "no visible focus: " << unmarked.join(QStringLiteral(", ")).toStdString();
}

// A picture with the focus on a control of each kind, to judge the focus marks by eye.
TEST_P(KeyboardTest, ScreenshotsOfFocusedControls) {
    WidgetShowcase* page = showcase();
    const QString shade = GetParam() == ThemeMode::Dark ? QStringLiteral("dark") : QStringLiteral("light");
    QImage sheet(1400, 1100, QImage::Format_ARGB32);
    sheet.fill(theme->color(Token::fillApp));
    QPainter painter(&sheet);
    QPoint at(10, 10);
    int rowHeight = 0;
    QSet<QString> kinds;
    for (QWidget* widget : page->findChildren<QWidget*>()) {
        const QString kind =
            QString::fromLatin1(widget->metaObject()->className()) + widget->property("kitVariant").toString();
        if (!inTabChain(widget) || kinds.contains(kind) || widget->width() > 600)
            continue;
        kinds.insert(kind);
        widget->setFocus(Qt::TabFocusReason);
        const QPixmap shot = widget->grab();
        if (at.x() + shot.width() > sheet.width()) {
            at = QPoint(10, at.y() + rowHeight + 10);
            rowHeight = 0;
        }
        painter.drawPixmap(at, shot);
        at.rx() += shot.width() + 10;
        rowHeight = qMax(rowHeight, shot.height());
    }
    painter.end();
    EXPECT_GT(kinds.size(), 10);
    const QString folder = qEnvironmentVariable("TESSARY_SCREENSHOTS");
    if (!folder.isEmpty()) {
        QDir().mkpath(folder);
        sheet.save(QDir(folder).filePath(QStringLiteral("focus_") + shade + QStringLiteral(".png")));
    }
}

INSTANTIATE_TEST_SUITE_P(Themes, KeyboardTest, testing::Values(ThemeMode::Light, ThemeMode::Dark),
                         [](const testing::TestParamInfo<ThemeMode>& shade) {
                             return shade.param == ThemeMode::Dark ? std::string("Dark") : std::string("Light");
                         });

// Each kind of tile, built so that its taps are counted.
struct TileCase {
    const char* name;
    std::function<TapTile*(QWidget* parent, int& taps)> make;
};

class TileKeys : public kit::test::KitFixture, public testing::WithParamInterface<TileCase> {};

template <typename Tile>
TapTile* counted(Tile* tile, int& taps) {
    QObject::connect(tile, &TapTile::tapped, [&taps] { ++taps; });
    return tile;
}

TEST_P(TileKeys, EnterAndSpaceTapAFocusedTileWithItsName) {
    int taps = 0;
    auto* layout = new QVBoxLayout(window.get());
    TapTile* tile = GetParam().make(window.get(), taps);
    layout->addWidget(tile);
    QApplication::processEvents();
    EXPECT_TRUE(tile->focusPolicy() & Qt::TabFocus);
    EXPECT_FALSE(tile->accessibleName().isEmpty());
    tile->setFocus(Qt::TabFocusReason);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space})
        QTest::keyClick(tile, key);
    EXPECT_EQ(taps, 3);
    QTest::mouseClick(tile, Qt::LeftButton);
    EXPECT_EQ(taps, 4);
    // With its taps off the tile leaves the Tab chain and ignores the keys.
    tile->setTapEnabled(false);
    EXPECT_EQ(tile->focusPolicy(), Qt::NoFocus);
    QTest::keyClick(tile, Qt::Key_Space);
    EXPECT_EQ(taps, 4);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TileKeys,
    testing::Values(
        TileCase{"ListTile", [](QWidget* parent,
                                int& taps) { return counted(new ListTile(QStringLiteral("Row"), {}, parent), taps); }},
        TileCase{"SectionIcon",
                 [](QWidget* parent, int& taps) {
                     return counted(new SectionIcon(QStringLiteral("Logs"), materialIcon(0xE85C), false, parent), taps);
                 }},
        TileCase{"VaultRow",
                 [](QWidget* parent, int& taps) {
                     return counted(new VaultRow(QStringLiteral("Ops"), true, false, parent), taps);
                 }},
        TileCase{"EntryFormMenuTile",
                 [](QWidget* parent, int& taps) {
                     return counted(
                         new EntryFormMenuTile(qIcon(60452), QStringLiteral("lblGlobalImages"), false, parent), taps);
                 }},
        TileCase{"DialogTile",
                 [](QWidget* parent, int& taps) {
                     return static_cast<TapTile*>(new DialogTile(
                         qIcon(60434), QStringLiteral("lblGlobalImages"), {}, false,
                         [&taps] {
                             ++taps;
                             return QtFuture::makeReadyFuture();
                         },
                         parent));
                 }},
        TileCase{"DropZone",
                 [](QWidget* parent, int& taps) {
                     FileDropTile::Options options;
                     options.onPickFile = [&taps] { ++taps; };
                     auto* drop = new FileDropTile(QString(), options, parent);
                     auto* zone = drop->findChild<TapTile*>(QStringLiteral("dropZone"));
                     zone->setParent(parent);  // the zone itself is the tile under test
                     return zone;
                 }}),
    [](const testing::TestParamInfo<TileCase>& kind) { return std::string(kind.param.name); });

class TableKeys : public kit::test::KitFixture {};

TEST_F(TableKeys, TabLeavesTheTableAndBacktabComesBack) {
    auto* model = new QStandardItemModel(6, 2, window.get());
    auto* layout = new QVBoxLayout(window.get());
    auto* table = new PaginatedTable(model, 3, window.get());
    layout->addWidget(table);
    QApplication::processEvents();
    auto* view = table->findChild<QAbstractItemView*>(QStringLiteral("table"));
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->accessibleName(), translate(QStringLiteral("lblTable")));
    view->setFocus(Qt::TabFocusReason);
    view->setCurrentIndex(view->model()->index(0, 0));
    QTest::keyClick(view, Qt::Key_Tab);
    EXPECT_NE(QApplication::focusWidget(), view);
    // The pager's buttons speak texts, not ids.
    for (const char* name : {"firstPage", "previousPage", "nextPage", "lastPage"}) {
        auto* button = table->findChild<QWidget*>(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_NE(button->toolTip(), QString::fromLatin1(name));
        EXPECT_FALSE(button->toolTip().isEmpty()) << name;
    }
}

TEST_F(TableKeys, ArrowKeysMoveTheSplitHandle) {
    auto* layout = new QVBoxLayout(window.get());
    SplitView::Options options;
    options.initialNavWidth = 300;
    options.minNavWidth = 100;
    options.maxNavWidthRatio = 0.5;
    auto* split = new SplitView(new QLabel(QStringLiteral("nav")), new QLabel(QStringLiteral("content")), options,
                                nullptr, nullptr, window.get());
    layout->addWidget(split);
    QApplication::processEvents();
    auto* handle = split->findChild<QWidget*>(QStringLiteral("splitHandle"));
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->accessibleName(), translate(QStringLiteral("lblResizePanel")));
    handle->setFocus(Qt::TabFocusReason);
    QTest::keyClick(handle, Qt::Key_Right);
    EXPECT_DOUBLE_EQ(split->navWidth(), 310);
    QTest::keyClick(handle, Qt::Key_Left, Qt::ShiftModifier);
    EXPECT_DOUBLE_EQ(split->navWidth(), 260);
}

}  // namespace
