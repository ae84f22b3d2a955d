#include "core/record/KeyLookup.h"

#include <QString>

namespace tessary::record {

std::string lowerKey(std::string_view key) {
    std::string out(key);
    bool ascii = true;
    for (char& c : out) {
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x80) {
            ascii = false;
            break;
        }
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    if (ascii)
        return out;
    return QString::fromUtf8(key.data(), static_cast<qsizetype>(key.size())).toLower().toStdString();
}

const Json* lookupKey(const Json& object, std::string_view key) {
    if (!object.is_object())
        return nullptr;
    const auto& map = object.get_ref<const Json::object_t&>();
    for (const auto& [k, v] : map) {
        if (k == key)
            return &v;
    }
    if (key.empty())
        return nullptr;
    const std::string lowered = lowerKey(key);
    for (const auto& [k, v] : map) {
        if (lowerKey(k) == lowered)
            return &v;
    }
    return nullptr;
}

}  // namespace tessary::record
