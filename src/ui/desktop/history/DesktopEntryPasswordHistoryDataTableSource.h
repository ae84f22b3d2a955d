#pragma once

#include "core/services/business/PasswordHistory.h"

#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include <array>

namespace tessary::ui {

// The rows of the password-history table: version, when it was modified, by whom, and the value, which
// shows as a mask until its row is revealed. Rows stay in the order given (highest version first).
class DesktopEntryPasswordHistoryDataTableSource : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { VersionColumn, ModifiedColumn, ModifiedByColumn, ValueColumn };
    enum Role {
        HasValueRole = Qt::UserRole + 1,  // the row has a value to reveal
        RevealedRole,                     // the row's value is shown in the clear
    };

    static constexpr int kRowsPerPage = 8;
    // The header key of each column, in column order.
    static constexpr std::array<const char*, 4> kColumnKeys{"lblVersion", "lblModifiedDateTime", "lblModifiedBy",
                                                            "lblValue"};
    static QString mask();

    explicit DesktopEntryPasswordHistoryDataTableSource(QList<services::PasswordHistoryItem> items,
                                                        QObject* parent = nullptr);

    const QList<services::PasswordHistoryItem>& items() const { return items_; }
    bool isRevealed(int row) const;
    // Shows or masks the row's value again; a row without value stays as it is.
    void toggleVisible(int row);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QList<services::PasswordHistoryItem> items_;
};

}  // namespace tessary::ui
