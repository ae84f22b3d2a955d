#pragma once

#include <QFuture>
#include <QList>
#include <QString>
#include <QWidget>

class QStackedLayout;

namespace tessary::services {
class BusinessContext;
}
namespace tessary::kit {
class BusyIndicator;
class PaginatedTable;
}  // namespace tessary::kit

namespace tessary::ui {

class DesktopEntryPasswordHistoryDataTableSource;

// The earlier values of one secret field of a Kestrin Business entry, as a table of 8 rows a page. It starts
// loading when made and shows a spinner until the rows are ready. Every value is masked until its row's
// reveal button shows it; a reload builds fresh rows, all masked again. Rows whose value could not be read
// show no value and no reveal button.
class DesktopPasswordHistoryUI : public QWidget {
    Q_OBJECT
public:
    // `jsonPath` selects the secret field in a version's connection document (for example
    // "$.Credentials.Password").
    DesktopPasswordHistoryUI(services::BusinessContext& context, QString vaultId, QString entryId, QString jsonPath,
                             QWidget* parent = nullptr);

    bool isLoading() const { return source_ == nullptr; }
    // Absent while loading.
    DesktopEntryPasswordHistoryDataTableSource* source() const { return source_; }
    kit::PaginatedTable* table() const { return table_; }
    // Completes when the current load has shown its rows (or the view went away).
    QFuture<void> loading() const { return loading_; }

    // Loads the rows again; the spinner shows meanwhile.
    QFuture<void> reload();

Q_SIGNALS:
    void loaded();

private:
    void showRows(DesktopEntryPasswordHistoryDataTableSource* source);
    void installRevealButtons();

    services::BusinessContext& context_;
    QString vaultId_;
    QString entryId_;
    QString jsonPath_;
    QStackedLayout* stack_;
    kit::BusyIndicator* spinner_;
    QWidget* tablePage_;
    kit::PaginatedTable* table_ = nullptr;
    DesktopEntryPasswordHistoryDataTableSource* source_ = nullptr;
    QFuture<void> loading_;
    quint64 generation_ = 0;
};

}  // namespace tessary::ui
