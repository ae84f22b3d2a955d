#pragma once

#include "core/common/Json.h"
#include "core/record/Record.h"

#include <initializer_list>
#include <string_view>

namespace tessary::models {

// Gives a freshly made record the values that a missing key leaves in place: `defaults` is a document
// of the record's own kind, read through its table. Constructors call it with a constant document, so
// the defaults of every record are data beside its member list.
void applyDefaults(const record::RecordInfo& info, void* record, const Json& defaults);

// The values an empty document gives in the Draevo tree records: the empty text, 0, false, empty lists
// (of texts, records and any values) and an empty map, for every member of those kinds except `skip`.
// Enumerations, sub-records and any-value members are left out.
Json blankDefaults(const record::RecordInfo& info, std::initializer_list<std::string_view> skip = {});

// Clears every member: a record "made empty", which is not what an empty document gives.
void clearAll(const record::RecordInfo& info, void* record);

template <class T>
T emptyRecord() {
    T record;
    clearAll(T::recordInfo(), &record);
    return record;
}

// Sets every flag member of the record to `value`.
void setAllFlags(const record::RecordInfo& info, void* record, bool value);

// The flag member with this key, or nullptr (for records whose flags are rights handled by name).
std::optional<bool>* flagMember(const record::RecordInfo& info, void* record, std::string_view key);
const std::optional<bool>* flagMember(const record::RecordInfo& info, const void* record, std::string_view key);

}  // namespace tessary::models
