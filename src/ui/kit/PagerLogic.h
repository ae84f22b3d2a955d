#pragma once

#include <QString>

#include <optional>

namespace tessary::kit {

// The state of the simple pager (the caller fetches one page at a time from a server).
struct SimplePagerState {
    std::optional<int> currentPage;
    std::optional<int> rowsPerPage;
    std::optional<int> totalNumberOfResults;
    friend bool operator==(const SimplePagerState&, const SimplePagerState&) = default;
};

struct PagerButtons {
    bool first = false;
    bool previous = false;
    bool next = false;
    bool last = false;
    friend bool operator==(const PagerButtons&, const PagerButtons&) = default;
};

// The pager arithmetic as pure functions: the state changes of the pager's buttons, which buttons are
// active, and the page texts.
struct PagerLogic {
    static SimplePagerState init(int currentPage, int totalNumberOfResults);
    static SimplePagerState firstPage(SimplePagerState state);
    static SimplePagerState previousPage(SimplePagerState state);
    static SimplePagerState nextPage(SimplePagerState state);
    static SimplePagerState lastPage(SimplePagerState state);

    static PagerButtons buttons(const SimplePagerState& state, int totalPages, bool hasPreviousPage, bool hasNextPage);

    // "current / pages", or "1" when there are no pages.
    static QString simplePageText(const SimplePagerState& state, int totalPages);

    // The page number of a data table that pages rows it holds: empty without rows, else "page / pages"
    // with page = rowIndex / rowsPerPage + 1 and pages = ceiling(rowCount / rowsPerPage).
    static QString tablePageText(int firstRowIndex, int rowsPerPage, int rowCount);
    static int pageCount(int rowCount, int rowsPerPage);
};

}  // namespace tessary::kit
