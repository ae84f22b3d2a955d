#pragma once

#include "ui/kit/Icons.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace tessary::kit {

// One entry of a kit drop-down. The value "DropdownTitle" marks a section title.
struct DropdownEntry {
    QVariant value;
    QString label;  // text key or display text
    Icon leadingIcon;
    bool enabled = true;
    QString tooltip;
};

inline const QString dropdownTitleValue = QStringLiteral("DropdownTitle");
// Inside the selected values of the multi-select drop-down: a selection of every entry.
inline const QString allItemsValue = QStringLiteral("__ALL_ITEMS__");

// Filtering and the multi-select rules as pure functions.
struct DropdownLogic {
    // The shown text of an entry: translated; a section title upper-cased.
    static QString displayLabel(const DropdownEntry& entry);
    // The entries whose translated label contains the text, ignoring case, in their order; all for an
    // empty text.
    static QList<DropdownEntry> filter(const QList<DropdownEntry>& entries, const QString& text);
    // The filter field shows only when asked for and there are two entries or more.
    static bool showSearch(bool searchEnabled, qsizetype entryCount);

    static bool isChecked(const QStringList& selection, const QString& value);
    // A new selection after toggling a row: unticking from "everything" selects every other entry; ticking
    // the last missing entry selects everything.
    static QStringList toggle(const QStringList& selection, const QList<DropdownEntry>& entries, const QString& value);
    static QStringList selectAll(const QList<DropdownEntry>& entries, bool checked);
    static QStringList removeChip(const QStringList& selection, const QString& value);
};

}  // namespace tessary::kit
