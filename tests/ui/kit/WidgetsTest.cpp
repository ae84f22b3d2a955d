#include "KitFixture.h"
#include "KitShots.h"

#include "support/Await.h"
#include "support/Screenshots.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/EntryIconPicker.h"
#include "ui/kit/FeatureViews.h"
#include "ui/kit/FormTiles.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/KitHooks.h"
#include "ui/kit/KitPreferences.h"
#include "ui/kit/MarkdownEditor.h"
#include "ui/kit/MarkdownViewer.h"
#include "ui/kit/NumberFieldTile.h"
#include "ui/kit/SplitView.h"
#include "ui/kit/Tables.h"
#include "ui/kit/TextFieldTile.h"
#include "ui/kit/ToggleSwitch.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTableView>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace tessary;
using namespace tessary::kit;
using tessary::kit::test::FakeScheduler;

namespace {

class WidgetsTest : public kit::test::KitFixture {};

TEST_F(WidgetsTest, TextFieldReportsOnceAfterTypingPausesAndTellsTheLockService) {
    FakeScheduler clock;
    int active = 0;
    KitHooks::setUserActive([&active] { ++active; });
    TextFieldTile::Options options;
    options.label = QStringLiteral("lblName");
    options.scheduler = &clock;
    auto* tile = new TextFieldTile(options, window.get());
    QStringList reported;
    QObject::connect(tile, &TextFieldTile::changed, [&reported](const QString& text) { reported << text; });
    tile->show();
    for (const QChar c : QStringLiteral("secret1234")) {
        QTest::keyClick(tile->lineEdit(), c.toLatin1());
        clock.advance(40);
    }
    EXPECT_TRUE(reported.isEmpty());
    clock.advance(500);
    EXPECT_EQ(reported, QStringList{QStringLiteral("secret1234")});
    EXPECT_EQ(active, 1);
    KitHooks::setUserActive({});
}

TEST_F(WidgetsTest, ValidatedFieldsMarkTheFormChanged) {
    FakeScheduler clock;
    QList<bool> marks;
    KitHooks::setFormChanged([&marks](bool changed) { marks << changed; });
    TextFieldTile::Options options;
    options.validator = [](const QString&) { return QString(); };
    options.scheduler = &clock;
    auto* tile = new TextFieldTile(options, window.get());
    tile->show();
    QTest::keyClicks(tile->lineEdit(), QStringLiteral("ab"));
    clock.advance(500);
    QTest::keyClick(tile->lineEdit(), Qt::Key_Backspace);
    QTest::keyClick(tile->lineEdit(), Qt::Key_Backspace);
    clock.advance(500);
    EXPECT_EQ(marks, (QList<bool>{true, false}));
    KitHooks::setFormChanged({});
}

TEST_F(WidgetsTest, RequiredFieldShowsMarkerAndError) {
    TextFieldTile::Options options;
    options.label = QStringLiteral("lblName");
    options.showOptional = true;
    options.validator = [](const QString& t) { return t.isEmpty() ? QStringLiteral("required") : QString(); };
    auto* tile = new TextFieldTile(options, window.get());
    EXPECT_NE(tile->findChild<QWidget*>(QStringLiteral("requiredMarker")), nullptr);
    EXPECT_FALSE(tile->validate());
    EXPECT_EQ(tile->errorText(), QStringLiteral("required"));
    EXPECT_TRUE(tile->lineEdit()->property("kitError").toBool());
    tile->setText(QStringLiteral("x"));
    EXPECT_TRUE(tile->validate());

    TextFieldTile::Options plain;
    auto* noTitle = new TextFieldTile(plain, window.get());
    EXPECT_EQ(noTitle->findChild<QLabel*>(QStringLiteral("tileTitleLabel")), nullptr);
}

TEST_F(WidgetsTest, NumberTileClampsAfterTheDebounceAndSteps) {
    FakeScheduler clock;
    TextFieldTile::Options options;
    options.scheduler = &clock;
    auto* tile = new NumberFieldTile(options, {1, 100}, QStringLiteral("lblMinutes"), window.get());
    QStringList values;
    QObject::connect(tile, &NumberFieldTile::valueChanged, [&values](const QString& v) { values << v; });
    tile->show();
    QTest::keyClicks(tile->lineEdit(), QStringLiteral("1a50"));
    EXPECT_EQ(tile->text(), QStringLiteral("150"));  // letters cannot be typed
    clock.advance(500);
    EXPECT_EQ(tile->text(), QStringLiteral("100"));
    EXPECT_EQ(values, QStringList{QStringLiteral("100")});
    tile->upButton()->click();
    EXPECT_EQ(tile->text(), QStringLiteral("100"));
    EXPECT_EQ(values.size(), 1);
    tile->downButton()->click();
    EXPECT_EQ(tile->text(), QStringLiteral("99"));
    tile->setReadOnly(true);
    tile->downButton()->click();
    EXPECT_EQ(tile->text(), QStringLiteral("99"));
}

TEST_F(WidgetsTest, GeneratorParameterReportsZeroBeforeUnchecked) {
    FakeScheduler clock;
    auto* row = new PasswordGeneratorParameter(QStringLiteral("A-Z"), true, true, window.get(), &clock);
    QStringList events;
    QObject::connect(row, &PasswordGeneratorParameter::countChanged,
                     [&events](int n) { events << QString::number(n); });
    QObject::connect(row, &PasswordGeneratorParameter::checkedChanged,
                     [&events](bool on) { events << (on ? QStringLiteral("on") : QStringLiteral("off")); });
    row->count()->setText(QStringLiteral("3"));
    row->checkbox()->click();
    EXPECT_EQ(events, (QStringList{QStringLiteral("0"), QStringLiteral("off")}));
    EXPECT_EQ(row->count()->text(), QStringLiteral("0"));
    EXPECT_TRUE(row->count()->isReadOnly());
}

TEST_F(WidgetsTest, CheckoutFormMinutesFollowTheBox) {
    auto* form = new CheckoutForm(QStringLiteral("Domain admin"), true, window.get());
    EXPECT_TRUE(form->minutesField()->isReadOnly());
    form->minutesField()->setText(QStringLiteral("30"));
    bool reported = false;
    QObject::connect(form, &CheckoutForm::autoCheckInChanged, [&reported](bool on) { reported = on; });
    form->autoCheckInBox()->click();
    EXPECT_TRUE(reported);
    EXPECT_FALSE(form->minutesField()->isReadOnly());
    form->autoCheckInBox()->click();
    EXPECT_TRUE(form->minutesField()->isReadOnly());
    EXPECT_EQ(form->minutes(), QStringLiteral("30"));
    EXPECT_FALSE(form->validate());
    EXPECT_EQ(form->commentField()->errorText(), QStringLiteral("Please fill in the comment section"));

    auto* optional = new CheckoutForm(QString(), false, window.get());
    EXPECT_TRUE(optional->validate());
}

TEST_F(WidgetsTest, MarkdownViewerOpensOnlySafeLinksAndOnlyImageResources) {
    auto* viewer = new MarkdownViewer(window.get());
    QList<QUrl> opened;
    viewer->setLinkOpener([&opened](const QUrl& url) { opened << url; });
    QStringList asked;
    viewer->setImageResolver([&asked](const QStringList& keys) {
        asked << keys;
        QImage image(4, 4, QImage::Format_ARGB32);
        image.fill(Qt::red);
        return image;
    });
    viewer->setMarkdownText(
        QStringLiteral("[a](https://example.org) ![x](image:pic%201) ![y](https://example.org/y.png)"));
    viewer->resize(400, 300);
    viewer->grab();  // lays the document out, which loads its images
    Q_EMIT viewer->anchorClicked(QUrl(QStringLiteral("https://example.org")));
    Q_EMIT viewer->anchorClicked(QUrl(QStringLiteral("file:///etc/passwd")));
    Q_EMIT viewer->anchorClicked(QUrl(QStringLiteral("javascript:alert(1)")));
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org"))});
    EXPECT_TRUE(asked.contains(QStringLiteral("pic 1")));
    EXPECT_FALSE(viewer->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("https://example.org/y.png")))
                     .isValid());
    EXPECT_TRUE(viewer->loadResource(QTextDocument::ImageResource, QUrl(QStringLiteral("image:pic"))).isValid());
}

TEST_F(WidgetsTest, MarkdownViewerStrikesAndGreys) {
    auto* viewer = new MarkdownViewer(window.get());
    viewer->setMarkdownText(QStringLiteral("keep ~~ gone ~~ and <del>old</del>"));
    const QString plain = viewer->document()->toPlainText();
    EXPECT_TRUE(plain.contains(QStringLiteral("gone")));
    EXPECT_FALSE(plain.contains(QStringLiteral("~~")));
    EXPECT_FALSE(plain.contains(QStringLiteral("<del>")));
    int struckGrey = 0;
    int struckKept = 0;
    for (QTextBlock b = viewer->document()->begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (!f.fontStrikeOut())
                continue;
            if (f.foreground().color() == theme->color(Token::text200))
                ++struckGrey;
            else
                ++struckKept;
        }
    }
    EXPECT_GE(struckGrey, 1);
    EXPECT_GE(struckKept, 1);
}

TEST_F(WidgetsTest, MarkdownEditorToolbarAndPreview) {
    auto* editor = new MarkdownEditor(window.get());
    editor->setText(QStringLiteral("abc"));
    editor->insertSnippet(QStringLiteral("bold"));
    EXPECT_EQ(editor->text(), QStringLiteral("abc****"));
    EXPECT_EQ(editor->editor()->textCursor().position(), 5);
    editor->chooseHeading(2);
    EXPECT_EQ(editor->text(), QStringLiteral("abc****## "));
    editor->setPreview(true);
    EXPECT_FALSE(editor->button(QStringLiteral("bold"))->isEnabled());
    editor->insertSnippet(QStringLiteral("bold"));
    EXPECT_EQ(editor->text(), QStringLiteral("abc****## "));
    editor->setPreview(false);
    EXPECT_TRUE(editor->button(QStringLiteral("bold"))->isEnabled());

    auto* draevo = new MarkdownEditor(window.get(), true);
    EXPECT_EQ(draevo->button(QStringLiteral("link")), nullptr);
    EXPECT_EQ(draevo->button(QStringLiteral("addImage")), nullptr);
}

TEST_F(WidgetsTest, DropdownFiltersAndReportsTheChosenValue) {
    FakeScheduler clock;
    Dropdown::Options options;
    options.label = QStringLiteral("lblVault");
    options.hint = QStringLiteral("lblSelect");
    options.searchEnabled = true;
    options.scheduler = &clock;
    auto* dropdown =
        new Dropdown({{QStringLiteral("a"), QStringLiteral("Alpha")}, {QStringLiteral("b"), QStringLiteral("Beta")}},
                     options, window.get());
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(dropdown);
    layout->addStretch(1);
    QCoreApplication::processEvents();
    EXPECT_EQ(dropdown->faceText(), QStringLiteral("Select"));
    QVariant chosen;
    int menuEvents = 0;
    QObject::connect(dropdown, &Dropdown::changed, [&chosen](const QVariant& v) { chosen = v; });
    QObject::connect(dropdown, &Dropdown::menuStateChanged, [&menuEvents](bool) { ++menuEvents; });
    dropdown->face()->click();
    ASSERT_TRUE(dropdown->isMenuOpen());
    auto* filter = dropdown->menu()->findChild<QLineEdit*>(QStringLiteral("dropdownFilter"));
    ASSERT_NE(filter, nullptr);
    QTest::keyClicks(filter, QStringLiteral("zz"));
    clock.advance(250);
    EXPECT_NE(dropdown->menu()->findChild<QPushButton*>(QStringLiteral("noResults")), nullptr);
    dropdown->setFilterText(QStringLiteral("BET"));
    ASSERT_EQ(dropdown->shownEntries().size(), 1);
    dropdown->menu()->findChild<QPushButton*>(QStringLiteral("row_b"))->click();
    EXPECT_EQ(chosen.toString(), QStringLiteral("b"));
    EXPECT_EQ(dropdown->faceText(), QStringLiteral("Beta"));
    EXPECT_FALSE(dropdown->isMenuOpen());
    EXPECT_EQ(menuEvents, 1);  // closing by choosing a row is not reported
    dropdown->face()->click();
    EXPECT_EQ(dropdown->shownEntries().size(), 2);  // reopening shows everything again
    dropdown->closeMenu();
}

TEST_F(WidgetsTest, PaginatedTablePagesEmptiesAndReturnsToTheFirstPage) {
    auto* model = new QStandardItemModel(0, 2, window.get());
    model->setHorizontalHeaderLabels({QStringLiteral("Name"), QStringLiteral("Number")});
    for (int i = 0; i < 45; ++i)
        model->appendRow({new QStandardItem(QStringLiteral("row %1").arg(i)), new QStandardItem(QString::number(i))});
    auto* table = new PaginatedTable(model, 20, window.get());
    auto* layout = new QVBoxLayout(window.get());
    layout->addWidget(table);
    EXPECT_EQ(table->pageText(), QStringLiteral("1 / 3"));
    EXPECT_EQ(table->pageModel()->rowCount(), 20);
    table->goToPage(2);
    EXPECT_EQ(table->pageText(), QStringLiteral("3 / 3"));
    EXPECT_EQ(table->pageModel()->rowCount(), 5);
    EXPECT_EQ(table->pageModel()->index(0, 0).data().toString(), QStringLiteral("row 40"));
    kit::test::saveWindowShot(*window, QStringLiteral("table"));
    model->removeRow(0);
    EXPECT_EQ(table->currentPage(), 0);
    model->removeRows(0, model->rowCount());
    EXPECT_EQ(table->pageText(), QString());
    EXPECT_NE(table->findChild<QWidget*>(QStringLiteral("emptyData")), nullptr);
}

TEST_F(WidgetsTest, SimplePagerUpdatesItsTextBeforeTheCallerFetches) {
    SimplePager pager(1, 23, 3, true, true, window.get());
    QString seen;
    QObject::connect(&pager, &SimplePager::nextPage,
                     [&] { seen = pager.findChild<QLabel*>(QStringLiteral("pageText"))->text(); });
    EXPECT_FALSE(pager.activeButtons().previous);
    pager.findChild<IconButton*>(QStringLiteral("nextPage"))->click();
    EXPECT_EQ(seen, QStringLiteral("2 / 3"));
    pager.findChild<IconButton*>(QStringLiteral("lastPage"))->click();
    EXPECT_EQ(pager.state().currentPage, 3);
    EXPECT_FALSE(pager.activeButtons().next);
    EXPECT_EQ(pager.findChild<QLabel*>(QStringLiteral("resultCount"))->text(), QStringLiteral("23 results"));
}

TEST_F(WidgetsTest, SplitViewRemembersTheWidthAfterADrag) {
    MemoryPreferences preferences;
    preferences.setDouble(QStringLiteral("splitNavWidth"), 100);
    SplitView split(new QLabel, new QLabel, {300, 300, 0.3}, &preferences, nullptr, window.get());
    split.resize(2000, 500);
    split.show();
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(split.navWidth(), 300);  // a saved width below the minimum is raised
    split.dragBy(120);
    split.endDrag();
    EXPECT_EQ(preferences.getDouble(QStringLiteral("splitNavWidth")), std::optional<double>(420));
}

TEST_F(WidgetsTest, DraevoNotificationSettingsStoreAndOpenThePage) {
    QList<int> stored;
    QList<QUrl> opened;
    DraevoNotificationSettings view(
        QStringLiteral("https://draevo.example"), 1, [&stored](int v) { stored << v; },
        [&opened](const QUrl& url) { opened << url; }, window.get());
    EXPECT_TRUE(view.switchTile()->toggle()->isChecked());
    view.switchTile()->toggle()->click();
    view.switchTile()->toggle()->click();
    EXPECT_EQ(stored, (QList<int>{0, 1}));
    view.findChild<QPushButton*>(QStringLiteral("button_lblOpenInBrowser"))->click();
    EXPECT_EQ(opened, QList<QUrl>{QUrl(QStringLiteral("https://draevo.example/notification-preferences"))});
}

TEST_F(WidgetsTest, NumberMatchingAnswers) {
    auto approve = showNumberMatchingDialog(window.get(), QString(), QStringLiteral("lblApprove"),
                                            QStringLiteral("Decline"), QStringLiteral("Approve"));
    ModalLayer* layer = DialogHost::of(window.get()).top();
    EXPECT_EQ(layer->findChild<QLabel*>()->text(), QStringLiteral("Sign-in request"));
    layer->findChild<QLineEdit*>(QStringLiteral("number"))->setText(QStringLiteral("42"));
    QTest::mouseClick(layer, Qt::LeftButton, {}, QPoint(2, 2));  // the barrier does not close it
    EXPECT_FALSE(approve.isFinished());
    layer->findChild<QPushButton*>(QStringLiteral("approve"))->click();
    EXPECT_EQ(tessary::test::await(approve),
              std::optional<std::optional<QStringList>>(QStringList{QStringLiteral("42")}));
    auto decline = showNumberMatchingDialog(window.get(), QStringLiteral("Title"), QStringLiteral("lblApprove"),
                                            QStringLiteral("Decline"), QStringLiteral("Approve"));
    DialogHost::of(window.get()).top()->findChild<QPushButton*>(QStringLiteral("decline"))->click();
    const auto declined = tessary::test::await(decline);
    ASSERT_TRUE(declined.has_value());
    EXPECT_FALSE(declined->has_value());
}

TEST_F(WidgetsTest, IconPickerReportsOnlyOnSelectAfterClosing) {
    std::optional<IconChoice> chosen;
    IconPickerState state(entryTypeCode(EntryType::Credential), QString(), QString(), false);
    EntryIconPicker* picker =
        EntryIconPicker::open(window.get(), state, [&chosen](const IconChoice& c) { chosen = c; });
    picker->setImages({});
    picker->findChild<QPushButton*>(QStringLiteral("icon_5"))->click();
    picker->findChild<QPushButton*>(QStringLiteral("swatch_#FFFF0000"))->click();
    kit::test::saveWindowShot(*window, QStringLiteral("icon_picker"));
    picker->findChild<QPushButton*>(QStringLiteral("button_lblSelect"))->click();
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->iconIndex, 5);
    EXPECT_EQ(chosen->color, 0xFFFF0000u);
    EXPECT_FALSE(DialogHost::of(window.get()).isOpen());

    chosen.reset();
    EntryIconPicker* second =
        EntryIconPicker::open(window.get(), state, [&chosen](const IconChoice& c) { chosen = c; });
    second->findChild<QPushButton*>(QStringLiteral("button_lblCancel"))->click();
    EXPECT_FALSE(chosen.has_value());
}

}  // namespace
