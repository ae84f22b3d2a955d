#pragma once

#include "ui/kit/PagerLogic.h"

#include <QSortFilterProxyModel>
#include <QWidget>

class QLabel;
class QStackedLayout;
class QTableView;

namespace tessary::kit {

class IconButton;

// Shows one page of the rows of its source (the rows are taken in the source's order, so put it over a
// sorting proxy to page sorted rows).
class PageProxyModel : public QSortFilterProxyModel {
    Q_OBJECT
public:
    explicit PageProxyModel(QObject* parent = nullptr);
    void setPage(int firstRow, int rowsPerPage);
    int firstRow() const { return first_; }
    int rowsPerPage() const { return rows_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    int first_ = 0;
    int rows_ = 20;
};

// The pager row of a table whose pages come from a server: first, previous, page text, next, last, and
// the result count. The state changes first, so the page text changes while the caller fetches.
class SimplePager : public QWidget {
    Q_OBJECT
public:
    SimplePager(int currentPage, int totalNumberOfResults, int totalPages, bool hasPreviousPage, bool hasNextPage,
                QWidget* parent = nullptr);
    void setPaging(int totalPages, bool hasPreviousPage, bool hasNextPage);
    const SimplePagerState& state() const { return state_; }
    PagerButtons activeButtons() const;

Q_SIGNALS:
    void firstPage();
    void previousPage();
    void nextPage();
    void lastPage();

private:
    void refresh();

    SimplePagerState state_;
    int totalPages_;
    bool hasPrevious_;
    bool hasNext_;
    IconButton* first_;
    IconButton* previous_;
    IconButton* next_;
    IconButton* last_;
    QLabel* page_;
    QLabel* results_;
};

// A data table that pages rows it holds: sortable columns, 20 rows per page by default, the page
// number and pager under it, the empty-data view when there are no rows. A change of the row count
// returns to the first page.
class PaginatedTable : public QWidget {
    Q_OBJECT
public:
    explicit PaginatedTable(QAbstractItemModel* source, int rowsPerPage = 20, QWidget* parent = nullptr);

    QTableView* view() const { return view_; }
    PageProxyModel* pageModel() const { return page_; }
    QString pageText() const;
    void goToPage(int page);  // from 0
    int currentPage() const;
    int pageCount() const;

private:
    void refresh();

    QAbstractItemModel* source_;
    QSortFilterProxyModel* sort_;
    PageProxyModel* page_;
    QTableView* view_;
    QStackedLayout* stack_;
    QLabel* pageLabel_;
    IconButton* first_;
    IconButton* previous_;
    IconButton* next_;
    IconButton* last_;
    int lastRowCount_ = -1;
};

// A scrollable table with a fixed header row, rows 34 high and always-visible scroll bars.
class TableView : public QWidget {
    Q_OBJECT
public:
    explicit TableView(QAbstractItemModel* model, QWidget* parent = nullptr);
    QTableView* view() const { return view_; }

private:
    QTableView* view_;
};

}  // namespace tessary::kit
