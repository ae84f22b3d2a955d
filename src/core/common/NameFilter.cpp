#include "core/common/NameFilter.h"

#include <algorithm>
#include <iterator>

namespace tessary::NameFilter {

namespace {

// The test on a named item, and whether an item without a name stays.
struct Mode {
    const char* name;
    bool (*keeps)(const QString& name, const QString& text);
    bool namelessStays;
};
const Mode kModes[] = {
    {"Contains", [](const QString& n, const QString& t) { return n.contains(t); }, false},
    {"StartsWith", [](const QString& n, const QString& t) { return n.startsWith(t); }, false},
    {"DoesNotContains", [](const QString& n, const QString& t) { return !n.contains(t); }, false},
    {"EndsWith", [](const QString& n, const QString& t) { return n.endsWith(t); }, false},
    {"Equals", [](const QString& n, const QString& t) { return n == t; }, false},
    {"NotEqual", [](const QString& n, const QString& t) { return n != t; }, true},
};

const Mode* find(const QString& mode) {
    const auto found = std::find_if(std::begin(kModes), std::end(kModes),
                                    [&](const Mode& m) { return mode == QLatin1String(m.name); });
    return found == std::end(kModes) ? nullptr : found;
}

}  // namespace

bool isKnownMode(const QString& mode) {
    return find(mode) != nullptr;
}

bool keeps(const std::optional<QString>& name, const QString& text, const QString& mode) {
    const Mode* found = find(mode);
    if (!found)
        return true;
    if (!name)
        return found->namelessStays;
    return found->keeps(name->toLower().trimmed(), text.toLower().trimmed());
}

}  // namespace tessary::NameFilter
