// The kit's look: a theme switch repaints every control as if it had been built in the new theme, buttons
// take the size they are given, and the smaller faults of the message dialog, notices, tables and code
// blocks stay mended.
#include "KitFixture.h"
#include "KitShots.h"

#include "support/Screenshots.h"

#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Buttons.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/MarkdownViewer.h"
#include "ui/kit/Notices.h"
#include "ui/kit/StyleSheet.h"
#include "ui/kit/Tables.h"
#include "ui/kit/WidgetShowcase.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFrame>
#include <QGraphicsDropShadowEffect>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStandardItemModel>
#include <QTableView>
#include <QTextBlock>
#include <QVBoxLayout>

using namespace tessary;
using namespace tessary::kit;

namespace {

class LiveThemeTest : public kit::test::KitFixture {
protected:
    // A showcase in a window of its own theme.
    struct Page {
        std::unique_ptr<QWidget> window;
        std::unique_ptr<Theme> theme;
        WidgetShowcase* showcase;
    };
    static Page page(ThemeMode mode) {
        Page p{std::make_unique<QWidget>(), std::make_unique<Theme>(mode), nullptr};
        p.theme->applyTo(p.window.get());
        auto* layout = new QVBoxLayout(p.window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        p.showcase = new WidgetShowcase(p.window.get());
        layout->addWidget(p.showcase);
        p.window->resize(1500, 2200);
        p.window->show();
        QApplication::processEvents();
        return p;
    }
    // The cards of a showcase by name, without those that animate (their pictures change by themselves).
    static QMap<QString, QImage> cards(WidgetShowcase* showcase) {
        QMap<QString, QImage> shots;
        for (QFrame* card : showcase->findChildren<QFrame*>(QRegularExpression(QStringLiteral("^card_")))) {
            bool animated = !card->findChildren<ListTileShimmer*>().isEmpty();
            for (BusyIndicator* spinner : card->findChildren<BusyIndicator*>())
                animated = animated || spinner->isVisible();
            if (!animated)
                shots.insert(card->objectName(), card->grab().toImage());
        }
        return shots;
    }
};

// Switching the theme of an open window must leave it exactly as a window built in that theme: no colour
// or icon may stay from the theme the controls were built in.
TEST_F(LiveThemeTest, ASwitchedShowcaseLooksLikeOneBuiltInTheNewTheme) {
    for (const auto& [from, to] :
         {std::pair{ThemeMode::Light, ThemeMode::Dark}, std::pair{ThemeMode::Dark, ThemeMode::Light}}) {
        Page switched = page(from);
        const QMap<QString, QImage> before = cards(switched.showcase);
        switched.theme->setMode(to);
        QApplication::processEvents();
        const QMap<QString, QImage> after = cards(switched.showcase);
        Page built = page(to);
        const QMap<QString, QImage> reference = cards(built.showcase);
        ASSERT_GT(reference.size(), 12);
        ASSERT_EQ(after.keys(), reference.keys());
        for (const QString& name : reference.keys()) {
            EXPECT_NE(before.value(name), after.value(name)) << name.toStdString() << " did not change";
            const bool same = after.value(name) == reference.value(name);
            EXPECT_TRUE(same) << name.toStdString() << " differs from one built in the new theme";
            const QString folder = qEnvironmentVariable("TESSARY_SCREENSHOTS");
            if (!same && !folder.isEmpty()) {
                after.value(name).save(QDir(folder).filePath(name + QStringLiteral("_switched.png")));
                reference.value(name).save(QDir(folder).filePath(name + QStringLiteral("_built.png")));
            }
        }
        tessary::test::saveScreenshot(*switched.window, to == ThemeMode::Dark
                                                            ? QStringLiteral("showcase_switched_dark")
                                                            : QStringLiteral("showcase_switched_light"));
    }
}

// The kit's dynamic properties must never be a property QWidget already has: setProperty would then try to
// write the real one, fail, and the sheet's rule would never match.
TEST_F(LiveThemeTest, TheSheetMatchesOnlyTheKitsOwnProperties) {
    static const QRegularExpression attribute(QStringLiteral("\\[(\\w+)[=\\]]"));
    QSet<QString> names;
    for (auto it = attribute.globalMatch(StyleSheet::build(false)); it.hasNext();)
        names.insert(it.next().captured(1));
    ASSERT_TRUE(names.contains(QStringLiteral("kitSize")));
    for (const QString& name : names) {
        if (name == QStringLiteral("readOnly"))
            continue;  // the line edit's real property, matched on purpose
        EXPECT_TRUE(name.startsWith(QStringLiteral("kit"))) << name.toStdString();
        for (const QMetaObject* meta : {&QPushButton::staticMetaObject, &QLabel::staticMetaObject,
                                        &QFrame::staticMetaObject, &QLineEdit::staticMetaObject})
            EXPECT_EQ(meta->indexOfProperty(name.toLatin1().constData()), -1) << name.toStdString();
    }
}

TEST_F(LiveThemeTest, ButtonSizesGiveThreeHeightsAndTextSizes) {
    auto* layout = new QVBoxLayout(window.get());
    QList<QPushButton*> buttons;
    for (const ButtonSize size : {ButtonSize::Small, ButtonSize::Medium, ButtonSize::Large}) {
        buttons.append(makeButton(QStringLiteral("lblOk"), ButtonVariant::Filled, size, window.get()));
        layout->addWidget(buttons.last(), 0, Qt::AlignLeft);
    }
    QApplication::processEvents();
    EXPECT_LT(buttons.at(0)->height(), buttons.at(1)->height());
    EXPECT_LT(buttons.at(1)->height(), buttons.at(2)->height());
    EXPECT_EQ(buttons.at(0)->property("kitSize").toString(), QStringLiteral("small"));
    const QList<int> pixels{buttons.at(0)->font().pixelSize(), buttons.at(1)->font().pixelSize(),
                            buttons.at(2)->font().pixelSize()};
    EXPECT_EQ(pixels, (QList<int>{12, 14, 16}));
    // The focus ring keeps the button's size.
    const QSize unfocused = buttons.at(1)->size();
    buttons.at(1)->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(buttons.at(1)->sizeHint().height(), unfocused.height());
}

TEST_F(LiveThemeTest, MessageDialogHasRoundCornersAndAShadowAndNoticesShowAboveIt) {
    MessageDialogOptions options;
    options.content = QStringLiteral("lblOk");
    auto answer = showMessageDialog(window.get(), options);
    ModalLayer* layer = DialogHost::of(window.get()).top();
    ASSERT_NE(layer, nullptr);
    QWidget* card = layer->card();
    auto* shadow = qobject_cast<QGraphicsDropShadowEffect*>(card->graphicsEffect());
    ASSERT_NE(shadow, nullptr);
    EXPECT_EQ(shadow->color().rgb(), qRgb(0, 0, 0));
    // Radius 15: a point 3 px in from the corner is outside the card; with radius 8 it would be inside.
    card->setGraphicsEffect(nullptr);
    const QImage picture = layer->grab().toImage();
    const QPoint corner = card->geometry().topLeft();
    const QRgb surface = picture.pixel(corner + QPoint(card->width() / 2, 3));
    EXPECT_NE(picture.pixel(corner + QPoint(3, 3)), surface);
    EXPECT_EQ(picture.pixel(corner + QPoint(20, 3)), surface);

    NoticeCard* notice = Notices::show(window.get(), QStringLiteral("lblOk"), theme->color(Token::accentSuccess400));
    EXPECT_EQ(notice->window(), layer) << "a notice under the dialog's barrier cannot be read";
    EXPECT_EQ(Notices::current(window.get()), notice);
    kit::test::saveWindowShot(*window, QStringLiteral("notice_over_dialog"));
    layer->finish(true);
}

// Cell texts start where header texts start.
TEST_F(LiveThemeTest, TableCellsLineUpWithTheirHeaders) {
    auto* model = new QStandardItemModel(0, 1, window.get());
    model->setHorizontalHeaderLabels({QStringLiteral("WWWW")});
    model->appendRow(new QStandardItem(QStringLiteral("WWWW")));
    auto* layout = new QVBoxLayout(window.get());
    auto* table = new PaginatedTable(model, 5, window.get());
    layout->addWidget(table);
    QApplication::processEvents();
    auto* view = table->findChild<QTableView*>();
    const auto firstInk = [](const QImage& image, int y) {
        const QRgb background = image.pixel(image.width() - 2, y);
        for (int x = 0; x < image.width(); ++x) {
            if (qAbs(qGray(image.pixel(x, y)) - qGray(background)) > 60)
                return x;
        }
        return -1;
    };
    const QImage header = view->horizontalHeader()->grab().toImage();
    const QImage cells = view->viewport()->grab().toImage();
    const int headerX = firstInk(header, header.height() / 2);
    const int cellX = firstInk(cells, view->rowHeight(0) / 2);
    ASSERT_GT(headerX, 0);
    EXPECT_NEAR(cellX, headerX, 2);
}

// The text of a code block keeps a padding inside its bar.
TEST_F(LiveThemeTest, CodeBlockTextKeepsClearOfItsBar) {
    auto* layout = new QVBoxLayout(window.get());
    auto* viewer = new MarkdownViewer(window.get());
    layout->addWidget(viewer);
    viewer->setMarkdownText(QStringLiteral("```\nWWWW\n```"));
    QApplication::processEvents();
    QTextBlock code = viewer->document()->begin();
    while (code.isValid() && !code.blockFormat().hasProperty(QTextFormat::BlockCodeFence))
        code = code.next();
    ASSERT_TRUE(code.isValid());
    const QRectF text = viewer->document()->documentLayout()->blockBoundingRect(code);
    const QImage picture = viewer->viewport()->grab().toImage();
    const int y = int(text.center().y());
    const QRgb bar = theme->color(Token::fill400).rgb();
    int barStart = -1;
    int ink = -1;
    for (int x = 0; x < picture.width() && ink < 0; ++x) {
        const bool onBar = picture.pixel(x, y) == bar;
        if (onBar && barStart < 0)
            barStart = x;
        else if (!onBar && barStart >= 0)
            ink = x;
    }
    ASSERT_GE(barStart, 0) << "no bar behind the code";
    EXPECT_GE(ink - barStart, MarkdownViewer::codePadding - 1);
}

}  // namespace
