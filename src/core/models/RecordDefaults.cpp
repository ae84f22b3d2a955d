#include "core/models/RecordDefaults.h"

namespace tessary::models {

void applyDefaults(const record::RecordInfo& info, void* record, const Json& defaults) {
    record::read(info, defaults, record);
}

void setAllFlags(const record::RecordInfo& info, void* record, bool value) {
    for (const record::Field& f : info.fields()) {
        if (f.kind == record::Kind::Flag)
            *static_cast<std::optional<bool>*>(f.in(record)) = value;
    }
}

std::optional<bool>* flagMember(const record::RecordInfo& info, void* record, std::string_view key) {
    const record::Field* f = info.field(key);
    if (!f || f->kind != record::Kind::Flag)
        return nullptr;
    return static_cast<std::optional<bool>*>(f->in(record));
}

const std::optional<bool>* flagMember(const record::RecordInfo& info, const void* record, std::string_view key) {
    const record::Field* f = info.field(key);
    if (!f || f->kind != record::Kind::Flag)
        return nullptr;
    return static_cast<const std::optional<bool>*>(f->in(record));
}

}  // namespace tessary::models
