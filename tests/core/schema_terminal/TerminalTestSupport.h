#pragma once

// Helpers shared by the terminal and web record tests: records by name, test documents, round trips.
#include "core/common/Json.h"
#include "core/record/Record.h"
#include "core/record/RecordRegistry.h"

#include <string>
#include <string_view>

namespace tessary::test {

const record::RecordInfo& recordNamed(std::string_view name);

// The record that reads the object under each sub-connection key of the entry documents.
const record::RecordInfo& recordForKey(const std::string& key);

// A document of tests/data/schema/terminal.
Json loadDocument(const std::string& name);

// Reads `doc` into a fresh record of `info`'s kind (throws record::RecordError) and writes it back.
Json roundTrip(const record::RecordInfo& info, const Json& doc);

// The written form of a fresh, empty record.
Json emptyDocument(const record::RecordInfo& info);

// Object members holding null are dropped at every depth; array items stay in place.
Json withoutNulls(const Json& value);

}  // namespace tessary::test
