#include "core/record/EnumTable.h"

#include <string>

namespace tessary::record {

const EnumEntry* EnumTable::find(std::int64_t code) const {
    for (const EnumEntry& e : entries) {
        if (e.code == code)
            return &e;
    }
    return nullptr;
}

bool EnumTable::accepts(std::int64_t code) const {
    if (find(code))
        return true;
    if (!bits || code <= 0)
        return false;
    std::int64_t known = 0;
    for (const EnumEntry& e : entries)
        known |= e.code;
    return (code & ~known) == 0;
}

std::string_view EnumTable::nameOf(std::int64_t code) const {
    const EnumEntry* e = find(code);
    return e ? e->name : std::string_view();
}

std::optional<std::int64_t> EnumTable::codeOf(std::string_view entryName) const {
    for (const EnumEntry& e : entries) {
        if (e.name == entryName)
            return e.code;
    }
    return std::nullopt;
}

std::string EnumTable::codeList() const {
    std::string out;
    for (const EnumEntry& e : entries) {
        if (!out.empty())
            out += ", ";
        out += std::to_string(e.code);
    }
    return out;
}

}  // namespace tessary::record
