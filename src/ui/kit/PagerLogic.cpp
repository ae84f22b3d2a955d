#include "ui/kit/PagerLogic.h"

namespace tessary::kit {

SimplePagerState PagerLogic::init(int currentPage, int totalNumberOfResults) {
    return {currentPage, 10, totalNumberOfResults};
}

SimplePagerState PagerLogic::firstPage(SimplePagerState state) {
    state.currentPage = 1;
    return state;
}

SimplePagerState PagerLogic::previousPage(SimplePagerState state) {
    state.currentPage = state.currentPage.value_or(0) - 1;
    return state;
}

SimplePagerState PagerLogic::nextPage(SimplePagerState state) {
    state.currentPage = state.currentPage.value_or(0) + 1;
    return state;
}

SimplePagerState PagerLogic::lastPage(SimplePagerState state) {
    const int total = state.totalNumberOfResults.value_or(1);
    const int rows = state.rowsPerPage.value_or(1);
    state.currentPage = rows > 0 ? (total + rows - 1) / rows : 1;
    return state;
}

PagerButtons PagerLogic::buttons(const SimplePagerState& state, int totalPages, bool hasPreviousPage,
                                 bool hasNextPage) {
    const int current = state.currentPage.value_or(0);
    PagerButtons result;
    result.first = hasPreviousPage && current > 1;
    result.previous = result.first;
    result.next = hasNextPage && current + 1 <= totalPages;
    result.last = hasNextPage && state.currentPage.has_value() && current < totalPages;
    return result;
}

QString PagerLogic::simplePageText(const SimplePagerState& state, int totalPages) {
    if (totalPages == 0)
        return QStringLiteral("1");
    return QString::number(state.currentPage.value_or(0)) + QStringLiteral(" / ") + QString::number(totalPages);
}

int PagerLogic::pageCount(int rowCount, int rowsPerPage) {
    return rowsPerPage > 0 ? (rowCount + rowsPerPage - 1) / rowsPerPage : 0;
}

QString PagerLogic::tablePageText(int firstRowIndex, int rowsPerPage, int rowCount) {
    if (rowCount <= 0 || rowsPerPage <= 0)
        return {};
    return QString::number(firstRowIndex / rowsPerPage + 1) + QStringLiteral(" / ") +
           QString::number(pageCount(rowCount, rowsPerPage));
}

}  // namespace tessary::kit
