#pragma once

#include "core/record/RecordInfo.h"

#include <vector>

namespace tessary::record {

// Every record kind declared with TESSARY_RECORD_DEFINE in the libraries linked into the program, in
// registration order. The table-driven tests run over this list.
std::vector<const RecordInfo*> registeredRecords();

// The registered record of that name, or nullptr.
const RecordInfo* findRecord(std::string_view name);

}  // namespace tessary::record
