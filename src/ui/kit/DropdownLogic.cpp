#include "ui/kit/DropdownLogic.h"

#include "core/i18n/Translate.h"

#include <QSet>

namespace tessary::kit {

QString DropdownLogic::displayLabel(const DropdownEntry& entry) {
    const QString text = translate(entry.label);
    return entry.value.toString() == dropdownTitleValue ? text.toUpper() : text;
}

QList<DropdownEntry> DropdownLogic::filter(const QList<DropdownEntry>& entries, const QString& text) {
    if (text.isEmpty())
        return entries;
    QList<DropdownEntry> result;
    const QString needle = text.toLower();
    for (const DropdownEntry& entry : entries) {
        if (translate(entry.label).toLower().contains(needle))
            result.append(entry);
    }
    return result;
}

bool DropdownLogic::showSearch(bool searchEnabled, qsizetype entryCount) {
    return searchEnabled && entryCount >= 2;
}

bool DropdownLogic::isChecked(const QStringList& selection, const QString& value) {
    return selection.contains(allItemsValue) || selection.contains(value);
}

QStringList DropdownLogic::toggle(const QStringList& selection, const QList<DropdownEntry>& entries,
                                  const QString& value) {
    QStringList copy = selection;
    if (isChecked(selection, value)) {
        if (selection.contains(allItemsValue)) {
            QStringList rest;
            for (const DropdownEntry& entry : entries) {
                const QString v = entry.value.toString();
                if (v != value)
                    rest.append(v);
            }
            return rest;
        }
        copy.removeAll(value);
        return copy;
    }
    copy.append(value);
    const QSet<QString> chosen(copy.cbegin(), copy.cend());
    for (const DropdownEntry& entry : entries) {
        if (!chosen.contains(entry.value.toString()))
            return copy;
    }
    return selectAll(entries, true);
}

QStringList DropdownLogic::selectAll(const QList<DropdownEntry>& entries, bool checked) {
    if (!checked)
        return {};
    QStringList all{allItemsValue};
    for (const DropdownEntry& entry : entries)
        all.append(entry.value.toString());
    return all;
}

QStringList DropdownLogic::removeChip(const QStringList& selection, const QString& value) {
    if (value == allItemsValue)
        return {};
    QStringList copy = selection;
    copy.removeAll(value);
    copy.removeAll(allItemsValue);
    return copy;
}

}  // namespace tessary::kit
