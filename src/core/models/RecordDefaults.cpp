#include "core/models/RecordDefaults.h"

#include <algorithm>

namespace tessary::models {

void applyDefaults(const record::RecordInfo& info, void* record, const Json& defaults) {
    record::read(info, defaults, record);
}

Json blankDefaults(const record::RecordInfo& info, std::initializer_list<std::string_view> skip) {
    Json defaults = Json::object();
    for (const record::Field& f : info.fields()) {
        if (std::find(skip.begin(), skip.end(), f.key) != skip.end())
            continue;
        const std::string key(f.key);
        switch (f.kind) {
            case record::Kind::Text:
                defaults[key] = "";
                break;
            case record::Kind::Integer:
                defaults[key] = 0;
                break;
            case record::Kind::Flag:
                defaults[key] = false;
                break;
            case record::Kind::TextList:
            case record::Kind::RecordList:
            case record::Kind::Unknown:
                defaults[key] = Json::array();
                break;
            case record::Kind::Opaque:
                defaults[key] = Json::object();
                break;
            default:
                break;
        }
    }
    return defaults;
}

void clearAll(const record::RecordInfo& info, void* record) {
    for (const record::Field& f : info.fields())
        record::setMember(info, record, f.key, nullptr);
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
