#pragma once

#include "core/models/business/Audit.h"
#include "core/record/Record.h"

namespace tessary::models {

// A documentation page of a Kestrin Business entry; `data` holds the page's text as the instance stores it.
#define TESSARY_HANDBOOK_PAGE(X)                   \
    X(Record, audit, "audit", F::None, Audit)      \
    X(Text, data, "data", F::CarriedOnly, void)    \
    X(Text, id, "id", F::None, void)               \
    X(Flag, isTrusted, "isTrusted", F::None, void) \
    X(Text, name, "name", F::None, void)           \
    X(Integer, version, "version", F::None, void)

struct HandbookPage {
    TESSARY_RECORD_MEMBERS(TESSARY_HANDBOOK_PAGE)
    TESSARY_RECORD(HandbookPage)
};

// The same page with `data` in clear; written with the page's own writer (the Draevo pages are read back
// from that form as the entry's documentation-page record).
struct DecryptedHandbookPage : HandbookPage {};

}  // namespace tessary::models
