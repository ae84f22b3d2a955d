#pragma once

#include "core/common/Json.h"
#include "core/record/Record.h"

namespace tessary::models {

// Gives a freshly made record the values that a missing key leaves in place: `defaults` is a document
// of the record's own kind, read through its table. Constructors call it with a constant document, so
// the defaults of every record are data beside its member list.
void applyDefaults(const record::RecordInfo& info, void* record, const Json& defaults);

// Sets every flag member of the record to `value`.
void setAllFlags(const record::RecordInfo& info, void* record, bool value);

// The flag member with this key, or nullptr (for records whose flags are rights handled by name).
std::optional<bool>* flagMember(const record::RecordInfo& info, void* record, std::string_view key);
const std::optional<bool>* flagMember(const record::RecordInfo& info, const void* record, std::string_view key);

}  // namespace tessary::models
