#include "core/record/RecordInfo.h"

#include "core/record/KeyLookup.h"

namespace tessary::record {

RecordInfo::RecordInfo(std::string_view name, std::span<const Field> fields, std::uint16_t flags, RecordOps ops)
    : name_(name), fields_(fields), flags_(flags), ops_(ops) {
    exact_.reserve(fields.size());
    lowered_.reserve(fields.size());
    for (std::uint32_t i = 0; i < fields.size(); ++i) {
        exact_.emplace(fields[i].key, i);
        auto& same = lowered_[lowerKey(fields[i].key)];
        same.push_back(i);
        if (same.size() > 1)
            caseTwins_ = true;
        quotedKeys_.push_back(Json(std::string(fields[i].key)).dump() + ':');
    }
}

int RecordInfo::indexOf(std::string_view key) const {
    const auto it = exact_.find(key);
    return it == exact_.end() ? -1 : static_cast<int>(it->second);
}

const Field* RecordInfo::field(std::string_view key) const {
    const int i = indexOf(key);
    return i < 0 ? nullptr : &fields_[static_cast<std::size_t>(i)];
}

std::span<const std::uint32_t> RecordInfo::indicesOfLowered(const std::string& loweredKey) const {
    const auto it = lowered_.find(loweredKey);
    if (it == lowered_.end())
        return {};
    return it->second;
}

}  // namespace tessary::record
