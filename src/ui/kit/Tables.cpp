#include "ui/kit/Tables.h"

#include "core/i18n/Translate.h"
#include "ui/kit/Feedback.h"
#include "ui/kit/IconButton.h"
#include "ui/kit/Theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QStackedLayout>
#include <QTableView>
#include <QVBoxLayout>

namespace tessary::kit {

namespace {

// Object names are ids for code; tooltips and accessible names are the texts of the keys.
IconButton* pagerButton(char32_t glyph, const QString& name, const QString& textKey, QWidget* parent) {
    auto* button = new IconButton(materialIcon(glyph), translate(textKey), parent, 20);
    button->setObjectName(name);
    return button;
}

void styleTable(QTableView* view, bool viewSorts) {
    view->setSortingEnabled(viewSorts);
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setShowGrid(false);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(34);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setHighlightSections(false);
    view->setFrameShape(QFrame::NoFrame);
    // Arrows move between cells; Tab and Backtab leave the table for the next control.
    view->setTabKeyNavigation(false);
    view->setWordWrap(false);  // one line per row; long texts end in an ellipsis
}

}  // namespace

PageProxyModel::PageProxyModel(QObject* parent) : QSortFilterProxyModel(parent) {}

void PageProxyModel::setPage(int firstRow, int rowsPerPage) {
    first_ = firstRow;
    rows_ = rowsPerPage;
    invalidateRowsFilter();
}

bool PageProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex&) const {
    return sourceRow >= first_ && sourceRow < first_ + rows_;
}

SimplePager::SimplePager(int currentPage, int totalNumberOfResults, int totalPages, bool hasPreviousPage,
                         bool hasNextPage, QWidget* parent)
    : QWidget(parent),
      state_(PagerLogic::init(currentPage, totalNumberOfResults)),
      totalPages_(totalPages),
      hasPrevious_(hasPreviousPage),
      hasNext_(hasNextPage) {
    setObjectName(QStringLiteral("simplePager"));
    setFixedHeight(50);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(4, 0, 4, 0);
    row->setSpacing(10);
    row->addStretch(1);
    first_ = pagerButton(0xE5DC, QStringLiteral("firstPage"), QStringLiteral("lblFirstPage"), this);
    previous_ = pagerButton(0xE5CB, QStringLiteral("previousPage"), QStringLiteral("lblPreviousPage"), this);
    page_ = new QLabel(this);
    page_->setObjectName(QStringLiteral("pageText"));
    page_->setProperty("kitRole", QStringLiteral("subtitle"));
    next_ = pagerButton(0xE5CC, QStringLiteral("nextPage"), QStringLiteral("lblNextPage"), this);
    last_ = pagerButton(0xE5DD, QStringLiteral("lastPage"), QStringLiteral("lblLastPage"), this);
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(previous_), static_cast<QWidget*>(page_),
                       static_cast<QWidget*>(next_), static_cast<QWidget*>(last_)})
        row->addWidget(w);
    row->addStretch(1);
    results_ = new QLabel(this);
    results_->setObjectName(QStringLiteral("resultCount"));
    results_->setProperty("kitRole", QStringLiteral("subtitle"));
    row->addWidget(results_);

    connect(first_, &QPushButton::clicked, this, [this] {
        if (!activeButtons().first)
            return;
        state_ = PagerLogic::firstPage(state_);
        refresh();
        Q_EMIT firstPage();
    });
    connect(previous_, &QPushButton::clicked, this, [this] {
        if (!activeButtons().previous)
            return;
        state_ = PagerLogic::previousPage(state_);
        refresh();
        Q_EMIT previousPage();
    });
    connect(next_, &QPushButton::clicked, this, [this] {
        if (!activeButtons().next)
            return;
        state_ = PagerLogic::nextPage(state_);
        refresh();
        Q_EMIT nextPage();
    });
    connect(last_, &QPushButton::clicked, this, [this] {
        if (!activeButtons().last)
            return;
        state_ = PagerLogic::lastPage(state_);
        refresh();
        Q_EMIT lastPage();
    });
    refresh();
}

PagerButtons SimplePager::activeButtons() const {
    return PagerLogic::buttons(state_, totalPages_, hasPrevious_, hasNext_);
}

void SimplePager::setPaging(int totalPages, bool hasPreviousPage, bool hasNextPage) {
    totalPages_ = totalPages;
    hasPrevious_ = hasPreviousPage;
    hasNext_ = hasNextPage;
    refresh();
}

void SimplePager::refresh() {
    const PagerButtons active = activeButtons();
    first_->setEnabled(active.first);
    previous_->setEnabled(active.previous);
    next_->setEnabled(active.next);
    last_->setEnabled(active.last);
    page_->setText(PagerLogic::simplePageText(state_, totalPages_));
    results_->setText(QString::number(state_.totalNumberOfResults.value_or(0)) + QLatin1Char(' ') +
                      translate(QStringLiteral("lblResults")));
}

PaginatedTable::PaginatedTable(QAbstractItemModel* source, int rowsPerPage, QWidget* parent)
    : QWidget(parent), source_(source), sort_(new QSortFilterProxyModel(this)), page_(new PageProxyModel(this)) {
    setObjectName(QStringLiteral("paginatedTable"));
    sort_->setSourceModel(source);
    page_->setSourceModel(sort_);
    page_->setPage(0, rowsPerPage);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(6, 0, 6, 0);
    auto* body = new QWidget(this);
    stack_ = new QStackedLayout(body);
    view_ = new QTableView(body);
    view_->setObjectName(QStringLiteral("table"));
    view_->setAccessibleName(translate(QStringLiteral("lblTable")));
    view_->setModel(page_);
    // Sorting happens on the whole source, before paging, so the view itself never sorts its page.
    styleTable(view_, false);
    view_->horizontalHeader()->setMinimumSectionSize(80);
    view_->horizontalHeader()->setSortIndicatorShown(true);
    view_->horizontalHeader()->setSectionsClickable(true);
    view_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    sort_->sort(-1);  // the source's own order until the user sorts
    connect(view_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
            [this](int section, Qt::SortOrder order) { sort_->sort(section, order); });
    stack_->addWidget(view_);
    stack_->addWidget(new EmptyData(translate(QStringLiteral("lblNoDataToDisplay")), body, 80, 16, 1.2));
    column->addWidget(body, 1);

    auto* pager = new QHBoxLayout;
    pager->setContentsMargins(10, 4, 10, 4);
    pager->addStretch(1);
    first_ = pagerButton(0xE5DC, QStringLiteral("firstPage"), QStringLiteral("lblFirstPage"), this);
    previous_ = pagerButton(0xE5CB, QStringLiteral("previousPage"), QStringLiteral("lblPreviousPage"), this);
    pageLabel_ = new QLabel(this);
    pageLabel_->setObjectName(QStringLiteral("pageNumber"));
    pageLabel_->setProperty("kitRole", QStringLiteral("subtitle"));
    next_ = pagerButton(0xE5CC, QStringLiteral("nextPage"), QStringLiteral("lblNextPage"), this);
    last_ = pagerButton(0xE5DD, QStringLiteral("lastPage"), QStringLiteral("lblLastPage"), this);
    for (QWidget* w : {static_cast<QWidget*>(first_), static_cast<QWidget*>(previous_),
                       static_cast<QWidget*>(pageLabel_), static_cast<QWidget*>(next_), static_cast<QWidget*>(last_)})
        pager->addWidget(w);
    column->addLayout(pager);

    connect(first_, &QPushButton::clicked, this, [this] { goToPage(0); });
    connect(previous_, &QPushButton::clicked, this, [this] { goToPage(currentPage() - 1); });
    connect(next_, &QPushButton::clicked, this, [this] { goToPage(currentPage() + 1); });
    connect(last_, &QPushButton::clicked, this, [this] { goToPage(pageCount() - 1); });
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved})
        connect(source_, signal, this, &PaginatedTable::refresh);
    connect(source_, &QAbstractItemModel::modelReset, this, &PaginatedTable::refresh);
    refresh();
}

int PaginatedTable::currentPage() const {
    return page_->rowsPerPage() > 0 ? page_->firstRow() / page_->rowsPerPage() : 0;
}

int PaginatedTable::pageCount() const {
    return PagerLogic::pageCount(source_->rowCount(), page_->rowsPerPage());
}

QString PaginatedTable::pageText() const {
    return pageLabel_->text();
}

void PaginatedTable::goToPage(int page) {
    const int bounded = qBound(0, page, qMax(0, pageCount() - 1));
    page_->setPage(bounded * page_->rowsPerPage(), page_->rowsPerPage());
    refresh();
}

void PaginatedTable::refresh() {
    const int rows = source_->rowCount();
    if (rows != lastRowCount_ && lastRowCount_ >= 0 && page_->firstRow() != 0) {
        // The data changed (a filter, a reload): back to the first page.
        lastRowCount_ = rows;
        goToPage(0);
        return;
    }
    lastRowCount_ = rows;
    stack_->setCurrentIndex(rows == 0 ? 1 : 0);
    pageLabel_->setText(PagerLogic::tablePageText(page_->firstRow(), page_->rowsPerPage(), rows));
    const int page = currentPage();
    first_->setEnabled(page > 0);
    previous_->setEnabled(page > 0);
    next_->setEnabled(page + 1 < pageCount());
    last_->setEnabled(page + 1 < pageCount());
}

TableView::TableView(QAbstractItemModel* model, QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    view_ = new QTableView(this);
    view_->setObjectName(QStringLiteral("tableView"));
    view_->setAccessibleName(translate(QStringLiteral("lblTable")));
    view_->setModel(model);
    styleTable(view_, true);
    view_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    view_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    column->addWidget(view_);
}

}  // namespace tessary::kit
