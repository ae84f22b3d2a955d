#pragma once

#include "core/models/business/Audit.h"
#include "core/record/Record.h"

namespace tessary::models {

// An entry in a vault's recycle bin.
#define TESSARY_DELETED_ENTRY(X)               \
    X(Record, audit, "audit", F::None, Audit)  \
    X(Text, entryId, "entryId", F::None, void) \
    X(Text, name, "name", F::None, void)

struct DeletedEntry {
    TESSARY_RECORD_MEMBERS(TESSARY_DELETED_ENTRY)
    TESSARY_RECORD(DeletedEntry)
};

}  // namespace tessary::models
