#include "ui/desktop/history/DesktopPasswordHistoryUI.h"

#include "core/host/DateHelper.h"
#include "core/i18n/Translate.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/EntryHistoryService.h"
#include "core/services/business/PasswordHistory.h"
#include "core/services/business/UserServiceV3.h"
#include "ui/desktop/history/DesktopEntryPasswordHistoryDataTableSource.h"
#include "ui/desktop/history/PasswordRevealCell.h"
#include "ui/kit/BusyIndicator.h"
#include "ui/kit/Tables.h"
#include "ui/kit/Theme.h"

#include <QHeaderView>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QSortFilterProxyModel>
#include <QStackedLayout>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>

#include <utility>

namespace tessary::ui {
namespace {

using Source = DesktopEntryPasswordHistoryDataTableSource;

// The value column's text is drawn by its cell widget; the table draws only the row behind it, so a
// revealed value is never painted twice or left behind under the mask.
class BackgroundOnlyDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
        QStyledItemDelegate::initStyleOption(option, index);
        option->text.clear();
    }
};

// "How long ago" in the application's language: days and months through the localized texts, shorter
// spans through the relative wording.
QString modifiedText(const QDateTime& modified) {
    try {
        return DateHelper::timeAgo(
            modified.toUTC().toString(Qt::ISODate), QDateTime::currentDateTimeUtc(),
            [](const QString& key) { return translate(key); }, &DateHelper::relativeEnglish);
    } catch (const DateFormatError&) {
        return QString();
    }
}

// The page behind the table: the form background with a divider-coloured frame.
class TablePage : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override {
        const kit::Theme& theme = kit::Theme::of(this);
        QPainter painter(this);
        painter.fillRect(rect(), theme.color(kit::Token::fillSurface));
        painter.setPen(QPen(theme.color(kit::Token::borderDivider), 1));
        painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
};

}  // namespace

DesktopPasswordHistoryUI::DesktopPasswordHistoryUI(services::BusinessContext& context, QString vaultId, QString entryId,
                                                   QString jsonPath, QWidget* parent)
    : QWidget(parent),
      context_(context),
      vaultId_(std::move(vaultId)),
      entryId_(std::move(entryId)),
      jsonPath_(std::move(jsonPath)) {
    setObjectName(QStringLiteral("desktopPasswordHistory"));
    stack_ = new QStackedLayout(this);
    stack_->setContentsMargins(0, 0, 0, 0);

    auto* waiting = new QWidget(this);
    auto* centre = new QVBoxLayout(waiting);
    spinner_ = new kit::BusyIndicator(24, waiting);
    spinner_->setObjectName(QStringLiteral("spinner"));
    centre->addStretch(1);
    centre->addWidget(spinner_, 0, Qt::AlignCenter);
    centre->addStretch(1);
    stack_->addWidget(waiting);

    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("historyScroll"));
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tablePage_ = new TablePage(scroll);
    auto* column = new QVBoxLayout(tablePage_);
    column->setContentsMargins(1, 1, 1, 1);
    column->addStretch(1);  // the table goes above it
    scroll->setWidget(tablePage_);
    stack_->addWidget(scroll);

    reload();
}

QFuture<void> DesktopPasswordHistoryUI::reload() {
    const quint64 generation = ++generation_;
    stack_->setCurrentIndex(0);
    services::BusinessContext* context = &context_;
    const QString vaultId = vaultId_;
    const QString entryId = entryId_;
    const QString jsonPath = jsonPath_;
    // The answers arrive on the services' own context, which outlives the view: a view closed meanwhile is
    // simply not filled.
    QObject* anchor = context_.env.context;
    QPointer<DesktopPasswordHistoryUI> self(this);
    loading_ =
        services::UserServiceV3(context_)
            .getAll()
            .then(anchor,
                  [context, vaultId, entryId, jsonPath](const QList<std::optional<models::User>>& listed) {
                      QList<models::User> users;
                      for (const auto& user : listed)
                          if (user)
                              users.append(*user);
                      services::EntryHistoryService history(*context);
                      return services::PasswordHistory::load(history, vaultId, entryId, jsonPath, users, &modifiedText);
                  })
            .unwrap()
            .then(anchor, [self, generation](const QList<services::PasswordHistoryItem>& items) {
                // A newer load replaces this one.
                if (self && generation == self->generation_)
                    self->showRows(new Source(items, self));
            });
    return loading_;
}

void DesktopPasswordHistoryUI::showRows(DesktopEntryPasswordHistoryDataTableSource* source) {
    auto* layout = static_cast<QVBoxLayout*>(tablePage_->layout());
    if (table_) {
        layout->removeWidget(table_);
        table_->deleteLater();
    }
    if (source_)
        source_->deleteLater();
    source_ = source;
    table_ = new kit::PaginatedTable(source_, Source::kRowsPerPage, tablePage_);
    table_->setObjectName(QStringLiteral("passwordHistoryTable"));
    QTableView* view = table_->view();
    view->setItemDelegateForColumn(Source::ValueColumn, new BackgroundOnlyDelegate(view));
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The rows keep their version order: "modified" is a relative text and the values are masked, so
    // ordering by a clicked column would only mislead.
    view->horizontalHeader()->setSectionsClickable(false);
    view->horizontalHeader()->setSortIndicatorShown(false);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Fits one page: the header and 8 rows.
    view->setMinimumHeight(view->horizontalHeader()->sizeHint().height() + 34 * Source::kRowsPerPage + 2);
    QAbstractItemModel* page = view->model();
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(page, signal, this, &DesktopPasswordHistoryUI::installRevealButtons);
    connect(page, &QAbstractItemModel::layoutChanged, this, &DesktopPasswordHistoryUI::installRevealButtons);
    connect(page, &QAbstractItemModel::modelReset, this, &DesktopPasswordHistoryUI::installRevealButtons);
    layout->insertWidget(0, table_);
    installRevealButtons();
    stack_->setCurrentIndex(1);
    Q_EMIT loaded();
}

void DesktopPasswordHistoryUI::installRevealButtons() {
    if (!table_ || !source_)
        return;
    QTableView* view = table_->view();
    auto* page = table_->pageModel();
    auto* sorted = qobject_cast<QSortFilterProxyModel*>(page->sourceModel());
    for (int row = 0; row < page->rowCount(); ++row) {
        const QModelIndex cell = page->index(row, Source::ValueColumn);
        QModelIndex below = page->mapToSource(cell);
        if (sorted)
            below = sorted->mapToSource(below);
        if (!below.isValid())
            continue;
        auto* current = qobject_cast<PasswordRevealCell*>(view->indexWidget(cell));
        if (current && current->row() == below.row())
            continue;
        // Replacing a cell widget deletes the one before it.
        view->setIndexWidget(cell, new PasswordRevealCell(*source_, below.row()));
    }
}

}  // namespace tessary::ui
