#pragma once

// Small helpers shared by the tests of the credential and personal-information records.
#include "core/common/Json.h"
#include "core/record/Record.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace tessary::test {

inline Json loadDocument(const std::string& name) {
    std::ifstream in(std::string(TESSARY_CREDENTIALS_DATA_DIR) + "/" + name);
    if (!in)
        throw std::runtime_error("missing test document " + name);
    std::stringstream text;
    text << in.rdbuf();
    return Json::parse(text.str());
}

// Reads `doc` into a fresh record of `info`'s kind (throws RecordError) and writes it back.
inline Json roundTrip(const record::RecordInfo& info, const Json& doc) {
    record::BoxSlot slot;
    record::read(info, doc, slot.emplaceRaw(&info));
    return record::write(info, slot.raw());
}

}  // namespace tessary::test
