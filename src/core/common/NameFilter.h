#pragma once

#include <QString>

#include <optional>

namespace tessary {

// The name filters of the user and group pickers: a mode ("Contains", "StartsWith", "DoesNotContains",
// "EndsWith", "Equals", "NotEqual") tested on the name against the text, both trimmed and lower-cased. A
// nameless item stays only under "NotEqual"; an unknown mode keeps every item.
namespace NameFilter {

bool isKnownMode(const QString& mode);
bool keeps(const std::optional<QString>& name, const QString& text, const QString& mode);

// The items of `list` the filter keeps, in their order; `nameOf` reads an item's optional name.
template <typename List, typename NameOf>
List apply(const List& list, const QString& text, const QString& mode, NameOf nameOf) {
    if (!isKnownMode(mode))
        return list;
    List kept;
    for (const auto& item : list) {
        if (keeps(nameOf(item), text, mode))
            kept.append(item);
    }
    return kept;
}

}  // namespace NameFilter

}  // namespace tessary
