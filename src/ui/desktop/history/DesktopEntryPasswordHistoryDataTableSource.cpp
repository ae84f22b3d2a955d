#include "ui/desktop/history/DesktopEntryPasswordHistoryDataTableSource.h"

#include "core/i18n/Translate.h"

#include <utility>

namespace tessary::ui {

QString DesktopEntryPasswordHistoryDataTableSource::mask() {
    return QStringLiteral("\u25CF\u25CF\u25CF\u25CF\u25CF\u25CF");
}

DesktopEntryPasswordHistoryDataTableSource::DesktopEntryPasswordHistoryDataTableSource(
    QList<services::PasswordHistoryItem> items, QObject* parent)
    : QAbstractTableModel(parent), items_(std::move(items)) {}

bool DesktopEntryPasswordHistoryDataTableSource::isRevealed(int row) const {
    return row >= 0 && row < items_.size() && items_[row].visible;
}

void DesktopEntryPasswordHistoryDataTableSource::toggleVisible(int row) {
    if (row < 0 || row >= items_.size() || !items_[row].value)
        return;
    items_[row].visible = !items_[row].visible;
    const QModelIndex cell = index(row, ValueColumn);
    Q_EMIT dataChanged(cell, cell, {Qt::DisplayRole, RevealedRole});
}

int DesktopEntryPasswordHistoryDataTableSource::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(items_.size());
}

int DesktopEntryPasswordHistoryDataTableSource::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(kColumnKeys.size());
}

QVariant DesktopEntryPasswordHistoryDataTableSource::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= items_.size())
        return {};
    const services::PasswordHistoryItem& item = items_[index.row()];
    switch (role) {
        case HasValueRole:
            return item.value.has_value();
        case RevealedRole:
            return item.visible;
        case Qt::DisplayRole:
            break;
        default:
            return {};
    }
    switch (index.column()) {
        case VersionColumn: {
            // The number itself when the text lookup leaves it as it is, so the column sorts by number.
            const QString text = translate(item.version);
            return text == QString::number(item.versionNumber) ? QVariant(item.versionNumber) : QVariant(text);
        }
        case ModifiedColumn:
            return item.modified;
        case ModifiedByColumn:
            return item.modifiedBy;
        case ValueColumn:
            if (!item.value)
                return QString();
            return item.visible ? *item.value : mask();
        default:
            return {};
    }
}

QVariant DesktopEntryPasswordHistoryDataTableSource::headerData(int section, Qt::Orientation orientation,
                                                                int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 ||
        section >= static_cast<int>(kColumnKeys.size()))
        return {};
    return translate(QString::fromLatin1(kColumnKeys[static_cast<std::size_t>(section)]));
}

}  // namespace tessary::ui
