#include "KitFixture.h"

#include "KitShots.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "ui/kit/DialogHost.h"
#include "ui/kit/Dialogs.h"
#include "ui/kit/FeatureViews.h"
#include "ui/kit/FormFrame.h"
#include "ui/kit/Loader.h"
#include "ui/kit/Notices.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

using namespace tessary;
using namespace tessary::kit;

namespace {

class DialogsTest : public kit::test::KitFixture {
public:
    ModalLayer* top() { return DialogHost::of(window.get()).top(); }
    QPushButton* button(const char* name) { return top()->findChild<QPushButton*>(QString::fromLatin1(name)); }
    void pressBarrier() { QTest::mouseClick(top(), Qt::LeftButton, {}, QPoint(3, 3)); }
};

TEST_F(DialogsTest, MessageDialogAnswersTrueFalseAndFalseWithoutValue) {
    struct Case {
        std::function<void(DialogsTest*)> act;
        bool expected;
    };
    const std::vector<Case> cases{
        {[](DialogsTest* t) { t->button("okButton")->click(); }, true},
        {[](DialogsTest* t) { t->button("cancelButton")->click(); }, false},
        {[](DialogsTest* t) { QTest::keyClick(t->top(), Qt::Key_Escape); }, false},
        {[](DialogsTest* t) { t->pressBarrier(); }, false},
    };
    for (const Case& c : cases) {
        MessageDialogOptions options;
        options.title = QStringLiteral("lblCancel");
        QFuture<bool> result = showMessageDialog(window.get(), options);
        ASSERT_NE(top(), nullptr);
        c.act(this);
        const auto answer = tessary::test::await(result);
        ASSERT_TRUE(answer.has_value());
        EXPECT_EQ(*answer, c.expected);
        EXPECT_TRUE(tessary::test::awaitUntil([this] { return !DialogHost::of(window.get()).isOpen(); }));
    }
}

TEST_F(DialogsTest, MessageDialogButtonsAndMessage) {
    MessageDialogOptions options;
    options.title = QStringLiteral("lblClose");
    QFuture<bool> result = showMessageDialog(window.get(), options);
    QPushButton* cancel = button("cancelButton");
    QPushButton* ok = button("okButton");
    ASSERT_TRUE(cancel && ok);
    EXPECT_LT(cancel->mapToGlobal(QPoint()).x(), ok->mapToGlobal(QPoint()).x());
    EXPECT_EQ(top()->findChild<QLabel*>(QStringLiteral("message"))->text(), QStringLiteral("Close"));
    kit::test::saveWindowShot(*window, QStringLiteral("dialog"));
    ok->click();
    tessary::test::await(result);

    options.showCancel = false;
    options.dismissible = false;
    result = showMessageDialog(window.get(), options);
    EXPECT_EQ(button("cancelButton"), nullptr);
    pressBarrier();
    QCoreApplication::processEvents();
    EXPECT_FALSE(result.isFinished());
    button("okButton")->click();
    EXPECT_EQ(tessary::test::await(result), std::optional<bool>(true));
}

TEST_F(DialogsTest, OkCancelFormOrderAndThreeOutcomes) {
    auto open = [this] {
        return showOkCancelForm(window.get(), QStringLiteral("lblClose"), new QLabel(QStringLiteral("body")), 300, 500);
    };
    auto result = open();
    QPushButton* primary = button("primaryButton");
    QPushButton* cancel = button("cancelButton");
    EXPECT_LT(primary->mapToGlobal(QPoint()).x(), cancel->mapToGlobal(QPoint()).x());  // Cancel at the right edge
    primary->click();
    EXPECT_EQ(tessary::test::await(result), std::optional<std::optional<bool>>(true));

    result = open();
    button("cancelButton")->click();
    EXPECT_EQ(tessary::test::await(result), std::optional<std::optional<bool>>(false));

    result = open();
    QTest::keyClick(top(), Qt::Key_Escape);
    const auto none = tessary::test::await(result);
    ASSERT_TRUE(none.has_value());
    EXPECT_FALSE(none->has_value());
}

TEST_F(DialogsTest, OkCancelWithoutAutoPopStaysOpen) {
    OkCancelOptions options;
    options.autoPopOnPrimary = false;
    int runs = 0;
    options.primaryCallback = [&runs] {
        ++runs;
        return QtFuture::makeReadyFuture();
    };
    auto result = showOkCancelForm(window.get(), QStringLiteral("lblClose"), new QLabel, 300, 500, options);
    button("primaryButton")->click();
    QCoreApplication::processEvents();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(result.isFinished());
    DialogHost::of(window.get()).close();
}

TEST_F(DialogsTest, EnterRunsThePrimaryActionOnlyWhenItsButtonIsEnabled) {
    int runs = 0;
    EditDynamicOptions options;
    options.primary = [&runs] {
        ++runs;
        return QtFuture::makeReadyFuture();
    };
    auto result = showEditDynamic(window.get(), QStringLiteral("lblClose"), new QLabel(QStringLiteral("x")), options);
    auto* buttons = top()->findChild<FormButtons*>(QStringLiteral("formButtons"));
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->primaryButton()->text(), QStringLiteral("OK"));

    buttons->setPrimaryEnabled(false);
    QTest::keyClick(top(), Qt::Key_Return);
    EXPECT_EQ(runs, 0);
    EXPECT_FALSE(result.isFinished());

    buttons->setPrimaryEnabled(true);
    QTest::keyClick(top(), Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(tessary::test::await(result).has_value());
    EXPECT_FALSE(DialogHost::of(window.get()).isOpen());

    // Without a primary action Enter is ignored.
    auto plain = showEditDynamic(window.get(), QStringLiteral("lblClose"), new QLabel, {});
    QTest::keyClick(top(), Qt::Key_Return);
    EXPECT_FALSE(plain.isFinished());
    DialogHost::of(window.get()).close();
}

TEST_F(DialogsTest, FormDialogScreenshotsInBothThemes) {
    for (const ThemeMode mode : {ThemeMode::Light, ThemeMode::Dark}) {
        theme->setMode(mode);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->addWidget(new CheckoutForm(QStringLiteral("Domain admin (corp.example)"), true, body));
        EditDynamicOptions options;
        options.buttonLabel = QStringLiteral("lblRequestCheckout");
        options.primary = [] { return QtFuture::makeReadyFuture(); };
        auto result = showEditDynamic(window.get(), QStringLiteral("CheckoutRequest"), body, options);
        kit::test::saveWindowShot(*window, mode == ThemeMode::Light ? QStringLiteral("form_dialog_light")
                                                                    : QStringLiteral("form_dialog_dark"));
        DialogHost::of(window.get()).close();
        EXPECT_TRUE(tessary::test::await(result).has_value());
    }
    theme->setMode(ThemeMode::Light);
}

TEST_F(DialogsTest, EnterRule) {
    EXPECT_TRUE(enterRunsPrimary(true, true));
    EXPECT_FALSE(enterRunsPrimary(true, false));
    EXPECT_FALSE(enterRunsPrimary(false, true));
}

TEST_F(DialogsTest, CloseByTagAndTopmost) {
    EditDynamicOptions tagged;
    tagged.tag = QStringLiteral("createLinkForm");
    auto first = showEditDynamic(window.get(), QStringLiteral("lblClose"), new QLabel, tagged);
    auto second = showWithResult(window.get(), QStringLiteral("lblClose"), new QLabel, 300);
    DialogHost& host = DialogHost::of(window.get());
    EXPECT_TRUE(host.close(QStringLiteral("createLinkForm"), 42));
    EXPECT_EQ(tessary::test::await(first).value_or(QVariant()).toInt(), 42);
    EXPECT_FALSE(second.isFinished());
    EXPECT_TRUE(host.close({}, QStringLiteral("chosen")));
    EXPECT_EQ(tessary::test::await(second).value_or(QVariant()).toString(), QStringLiteral("chosen"));
    EXPECT_FALSE(host.close());
}

TEST_F(DialogsTest, FormSizesFollowTheWindow) {
    const QSizeF size = formSize(QSizeF(1200, 850), std::nullopt, std::nullopt);
    EXPECT_DOUBLE_EQ(size.width(), 780);
    EXPECT_DOUBLE_EQ(size.height(), 552.5);
    EXPECT_EQ(drawerWidth(1200, DrawerOptions{false, false, std::nullopt, 0.25}), 300);
    EXPECT_EQ(drawerWidth(1200, DrawerOptions{}), 350);
    EXPECT_EQ(drawerWidth(1200, DrawerOptions{true, true, 450, 0.25}), 450);
}

TEST_F(DialogsTest, NewNoticeReplacesTheOld) {
    NoticeCard* first = Notices::show(window.get(), QStringLiteral("lblCancel"), theme->color(Pair::getErrorColor));
    EXPECT_EQ(first->title(), QStringLiteral("Error"));
    QPointer<NoticeCard> guard(first);
    NoticeCard* second = Notices::show(window.get(), QStringLiteral("lblOk"), theme->color(Token::accentSuccess400),
                                       NoticeOptions{5000, {}, true, false});
    EXPECT_TRUE(guard.isNull() || !guard->isVisible());
    EXPECT_EQ(Notices::current(window.get()), second);
    EXPECT_EQ(second->title(), QStringLiteral("Success"));
    EXPECT_EQ(second->durationMs(), 5000);
    tessary::test::saveScreenshot(*window, QStringLiteral("notice"));

    NoticeCard* plain = Notices::show(window.get(), QStringLiteral("lblOk"), QColor(0xFF, 0x1A, 0x00));
    EXPECT_TRUE(plain->title().isEmpty());
    EXPECT_EQ(plain->durationMs(), 2000);
    NoticeCard* untitled = Notices::show(window.get(), QStringLiteral("lblOk"), theme->color(Pair::getErrorColor),
                                         NoticeOptions{std::nullopt, QStringLiteral("lblError"), false, false});
    EXPECT_TRUE(untitled->title().isEmpty());
}

TEST_F(DialogsTest, LoaderIsNotCountedAndKeepsOneIdleTimer) {
    IdleLockTimer& timer = IdleLockTimer::shared();
    Loader::show(window.get());
    Loader::show(window.get());
    EXPECT_TRUE(Loader::isShown(window.get()));
    Loader::hide(window.get());
    QCoreApplication::processEvents();
    EXPECT_FALSE(Loader::isShown(window.get()));
    EXPECT_TRUE(timer.isRunning());
    Loader::show(window.get());
    EXPECT_TRUE(timer.isPaused());
    Loader::hide(window.get());
    Loader::hide(window.get());
    EXPECT_TRUE(timer.isRunning());
}

TEST_F(DialogsTest, BottomBarPutsCancelAtTheRightEdge) {
    int cancels = 0;
    int sends = 0;
    FormBottomBar bar(
        {{QStringLiteral("lblSend"), [&sends] { ++sends; }, true}, {QStringLiteral("lblCreateLink"), {}, false}},
        [&cancels] { ++cancels; }, window.get());
    bar.resize(600, 60);
    bar.show();
    QCoreApplication::processEvents();
    auto* cancel = bar.findChild<QPushButton*>(QStringLiteral("button_lblCancel"));
    auto* send = bar.findChild<QPushButton*>(QStringLiteral("button_lblSend"));
    auto* link = bar.findChild<QPushButton*>(QStringLiteral("button_lblCreateLink"));
    EXPECT_GT(cancel->x(), send->x());
    EXPECT_GT(send->x(), link->x());
    EXPECT_FALSE(link->isEnabled());
    send->click();
    cancel->click();
    EXPECT_EQ(sends, 1);
    EXPECT_EQ(cancels, 1);
}

TEST(IdleLockTimer, PausesAndResumesTheSameTimer) {
    IdleLockTimer timer(50);
    int expired = 0;
    timer.setOnExpired([&expired] { ++expired; });
    timer.resume();
    timer.pause();
    EXPECT_TRUE(timer.isPaused());
    timer.resume();
    EXPECT_TRUE(tessary::test::awaitUntil([&expired] { return expired == 1; }));
    EXPECT_FALSE(timer.isRunning());
}

}  // namespace
