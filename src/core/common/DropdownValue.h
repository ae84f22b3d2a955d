#pragma once

#include <QString>
#include <QVariant>

namespace tessary {

// One option of a drop-down list: its label (a localized-text key, or a literal shown unchanged), its value,
// whether it shows struck through, and what the option stands for (a vault, an entry, an enumeration member),
// when the list carries one. Core code builds option tables from it; the kit's drop-downs show them.
struct DropdownValue {
    QString name;
    QString value;
    bool struckThrough = false;
    QVariant data;

    bool operator==(const DropdownValue&) const = default;
};

}  // namespace tessary
