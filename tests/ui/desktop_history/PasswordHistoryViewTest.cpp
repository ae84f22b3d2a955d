#include "../../core/services/business/ServiceFixture.h"
#include "core/host/LogHelper.h"
#include "core/i18n/Translate.h"
#include "support/Await.h"
#include "support/Screenshots.h"
#include "support/business/KestrinHistoryRoutes.h"
#include "ui/desktop/history/DesktopEntryPasswordHistoryDataTableSource.h"
#include "ui/desktop/history/DesktopPasswordHistoryUI.h"
#include "ui/desktop/history/PasswordRevealCell.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/Tables.h"
#include "ui/kit/Theme.h"

#include <QDateTime>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include <gtest/gtest.h>

#include <memory>

namespace tessary::test {
namespace {

using Source = ui::DesktopEntryPasswordHistoryDataTableSource;
using ui::DesktopPasswordHistoryUI;
using ui::PasswordRevealCell;

const QString kPath = QStringLiteral("$.Credentials.Password");

struct PasswordHistoryViewTest : ServiceFixture, ::testing::Test {
    PasswordHistoryViewTest() : routes(world.kestrin) {
        auto english = std::make_shared<i18n::Localizations>();
        english->load(QStringLiteral("en"), QStringLiteral("US"));
        i18n::setActiveLocalizations(english);
        vaultId = world.kestrin.addVault(QStringLiteral("Shared"));
        entryId = world.kestrin.addEntry(vaultId, Json{{"Name", "Mail server"}, {"ConnectionType", 26}});
        world.kestrin.users.append(Json{{"id", "user-1"}, {"name", "Ada Lovelace"}});
        world.kestrin.users.append(Json{{"id", "user-2"}, {"name", "Grace Hopper"}});
        window = std::make_unique<QWidget>();
        window->resize(760, 460);
        theme = std::make_unique<kit::Theme>(kit::ThemeMode::Light);
        theme->applyTo(window.get());
        window->show();
    }
    ~PasswordHistoryViewTest() override {
        window.reset();
        i18n::setActiveLocalizations(nullptr);
    }

    // A version holding `password` as its credentials' password; no text leaves the field out.
    KestrinHistoryRoutes::Version& addVersion(qint64 number, const QString& password,
                                              const QString& modifiedBy = QStringLiteral("user-1")) {
        auto& version = routes.addVersion(vaultId, entryId, number);
        version.modifiedBy = modifiedBy;
        // An hour short of whole days: days are rounded up, so a second passing before the table shows the
        // date must not turn "10 days ago" into "11 days ago".
        version.modifiedDate = QDateTime::currentDateTimeUtc().addDays(-number).addSecs(3600).toString(Qt::ISODate);
        if (!password.isEmpty())
            version.connection["Credentials"] =
                Json{{"Password", KestrinHistoryRoutes::protect(version, password, 1).toStdString()}};
        return version;
    }

    DesktopPasswordHistoryUI* open() {
        view = new DesktopPasswordHistoryUI(context, vaultId, entryId, kPath, window.get());
        view->setGeometry(window->rect());
        view->show();
        return view;
    }

    QTableView* tableView() const { return view->table()->view(); }

    // The value cell shown on the current page's row.
    PasswordRevealCell* cell(int pageRow) const {
        QTableView* table = tableView();
        return qobject_cast<PasswordRevealCell*>(
            table->indexWidget(table->model()->index(pageRow, Source::ValueColumn)));
    }

    QString shown(int pageRow, int column) const {
        return tableView()->model()->index(pageRow, column).data().toString();
    }

    KestrinHistoryRoutes routes;
    QString vaultId;
    QString entryId;
    std::unique_ptr<QWidget> window;
    std::unique_ptr<kit::Theme> theme;
    DesktopPasswordHistoryUI* view = nullptr;
};

TEST_F(PasswordHistoryViewTest, ShowsASpinnerThenEightRowsAPageHighestVersionFirst) {
    for (int number = 1; number <= 10; ++number)
        addVersion(number, QStringLiteral("password-%1").arg(number),
                   number % 2 ? QStringLiteral("user-1") : QStringLiteral("user-2"));
    open();
    EXPECT_TRUE(view->isLoading());
    EXPECT_TRUE(view->findChild<kit::BusyIndicator*>()->isVisible());
    ASSERT_TRUE(await(view->loading()));
    ASSERT_FALSE(view->isLoading());
    EXPECT_FALSE(view->findChild<kit::BusyIndicator*>()->isVisible());

    ASSERT_EQ(view->source()->rowCount(), 10);
    EXPECT_EQ(view->table()->pageCount(), 2);
    EXPECT_EQ(tableView()->model()->rowCount(), 8);
    EXPECT_EQ(shown(0, Source::VersionColumn), QStringLiteral("10"));
    EXPECT_EQ(shown(7, Source::VersionColumn), QStringLiteral("3"));
    EXPECT_EQ(shown(0, Source::ModifiedByColumn), QStringLiteral("Grace Hopper"));
    EXPECT_EQ(shown(1, Source::ModifiedByColumn), QStringLiteral("Ada Lovelace"));
    EXPECT_EQ(shown(0, Source::ModifiedColumn), QStringLiteral("10 days ago"));
    for (int row = 0; row < 8; ++row) {
        ASSERT_TRUE(cell(row)) << row;
        EXPECT_EQ(cell(row)->valueLabel()->text(), Source::mask());
        // The table itself draws no text under the cell.
        EXPECT_EQ(shown(row, Source::ValueColumn), Source::mask());
    }
    EXPECT_FALSE(tableView()->horizontalHeader()->sectionsClickable());
    saveScreenshot(*window, QStringLiteral("password-history-light"));

    // The second page gets cells of its own rows.
    view->table()->goToPage(1);
    ASSERT_EQ(tableView()->model()->rowCount(), 2);
    EXPECT_EQ(shown(1, Source::VersionColumn), QStringLiteral("1"));
    ASSERT_TRUE(cell(1));
    EXPECT_EQ(cell(1)->row(), 9);
    cell(1)->revealButton()->click();
    EXPECT_EQ(cell(1)->valueLabel()->text(), QStringLiteral("password-1"));
}

TEST_F(PasswordHistoryViewTest, TheRevealButtonShowsAndMasksItsRowOnly) {
    addVersion(1, QStringLiteral("first-secret"));
    addVersion(2, QStringLiteral("second-secret"));
    open();
    ASSERT_TRUE(await(view->loading()));
    ASSERT_TRUE(cell(0) && cell(1));
    kit::IconButton* reveal = cell(0)->revealButton();
    EXPECT_EQ(reveal->toolTip(), translate(QStringLiteral("lblRevealPassword")));

    reveal->click();
    EXPECT_EQ(cell(0)->valueLabel()->text(), QStringLiteral("second-secret"));
    EXPECT_EQ(cell(0)->revealButton()->toolTip(), translate(QStringLiteral("lblHidePassword")));
    EXPECT_EQ(cell(1)->valueLabel()->text(), Source::mask());
    saveScreenshot(*window, QStringLiteral("password-history-revealed"));

    cell(0)->revealButton()->click();
    EXPECT_EQ(cell(0)->valueLabel()->text(), Source::mask());
    EXPECT_EQ(cell(0)->revealButton()->toolTip(), translate(QStringLiteral("lblRevealPassword")));
}

TEST_F(PasswordHistoryViewTest, NoValueReachesTheLog) {
    LogHelper::init();
    addVersion(1, QStringLiteral("first-secret"));
    addVersion(2, QString()).corrupt = true;
    routes.addVersion(vaultId, entryId, 3).connection["Credentials"] =
        Json{{"Password", "{\"Type\": 1, \"Data\": \"bm90LWEtY2lwaGVy\"}"}};
    open();
    ASSERT_TRUE(await(view->loading()));
    cell(view->source()->rowCount() - 1)->revealButton()->click();
    LogHelper::flush();
    const QString log = LogHelper::getContentOfLogFile().value_or(QString());
    EXPECT_FALSE(log.contains(QStringLiteral("first-secret")));
    LogHelper::dispose();
}

TEST_F(PasswordHistoryViewTest, ARebuiltViewMasksEveryValueAgain) {
    addVersion(1, QStringLiteral("first-secret"));
    open();
    ASSERT_TRUE(await(view->loading()));
    cell(0)->revealButton()->click();
    ASSERT_EQ(cell(0)->valueLabel()->text(), QStringLiteral("first-secret"));

    auto reloading = view->reload();
    EXPECT_TRUE(view->findChild<kit::BusyIndicator*>()->isVisible());
    ASSERT_TRUE(await(reloading));
    ASSERT_TRUE(cell(0));
    EXPECT_FALSE(view->source()->isRevealed(0));
    EXPECT_EQ(cell(0)->valueLabel()->text(), Source::mask());
    // One table is left after the rebuild.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view->findChildren<kit::PaginatedTable*>().size(), 1);
}

TEST_F(PasswordHistoryViewTest, EachValueOnceAndUnreadableVersionsWithoutValue) {
    addVersion(3, QStringLiteral("kept"));
    addVersion(4, QStringLiteral("kept"));
    addVersion(5, QStringLiteral("kept"));
    addVersion(6, QStringLiteral("changed"), QStringLiteral("someone-gone"));
    addVersion(7, QStringLiteral("kept"));
    addVersion(8, QString()).corrupt = true;
    open();
    ASSERT_TRUE(await(view->loading()));
    ASSERT_EQ(tableView()->model()->rowCount(), 3);
    EXPECT_EQ(shown(0, Source::VersionColumn), QStringLiteral("8"));
    EXPECT_EQ(shown(1, Source::VersionColumn), QStringLiteral("6"));
    EXPECT_EQ(shown(2, Source::VersionColumn), QStringLiteral("3"));
    // A user the space does not list leaves the name empty.
    EXPECT_EQ(shown(1, Source::ModifiedByColumn), QString());

    // The unreadable version has nothing to reveal.
    ASSERT_TRUE(cell(0));
    EXPECT_EQ(cell(0)->valueLabel()->text(), PasswordRevealCell::noValue());
    EXPECT_FALSE(cell(0)->valueLabel()->isEnabled());
    EXPECT_TRUE(cell(0)->revealButton()->isHidden());
    EXPECT_FALSE(cell(1)->revealButton()->isHidden());
    saveScreenshot(*window, QStringLiteral("password-history-unreadable"));
}

TEST_F(PasswordHistoryViewTest, AnInstanceThatDoesNotAnswerGivesAnEmptyTable) {
    addVersion(1, QStringLiteral("first-secret"));
    world.offline = true;
    open();
    ASSERT_TRUE(await(view->loading()));
    EXPECT_EQ(view->source()->rowCount(), 0);
    saveScreenshot(*window, QStringLiteral("password-history-empty"));
}

TEST_F(PasswordHistoryViewTest, AViewClosedWhileLoadingIsLeftAlone) {
    addVersion(1, QStringLiteral("first-secret"));
    open();
    QFuture<void> loading = view->loading();
    delete view;
    view = nullptr;
    await(loading);
    // The instance still answers the next view.
    open();
    ASSERT_TRUE(await(view->loading()));
    EXPECT_EQ(view->source()->rowCount(), 1);
}

TEST_F(PasswordHistoryViewTest, TheDarkThemeDrawsTheSameTable) {
    addVersion(1, QStringLiteral("first-secret"));
    addVersion(2, QStringLiteral("second-secret"), QStringLiteral("user-2"));
    addVersion(3, QString()).corrupt = true;
    theme->setMode(kit::ThemeMode::Dark);
    open();
    ASSERT_TRUE(await(view->loading()));
    cell(1)->revealButton()->click();
    EXPECT_EQ(cell(1)->valueLabel()->text(), QStringLiteral("second-secret"));
    saveScreenshot(*window, QStringLiteral("password-history-dark"));
}

}  // namespace
}  // namespace tessary::test
