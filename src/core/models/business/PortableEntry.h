#pragma once

#include "core/models/business/Entry.h"
#include "core/record/Record.h"

namespace tessary::models {

// An entry in the form messages carry it between vaults: the entry with its data still encrypted and where
// it came from.
#define TESSARY_PORTABLE_ENTRY(X)                          \
    X(Record, entry, "entry", F::None, Entry)              \
    X(Text, sourceEntryId, "sourceEntryId", F::None, void) \
    X(Text, sourceVaultId, "sourceVaultId", F::None, void)

struct PortableEntry {
    TESSARY_RECORD_MEMBERS(TESSARY_PORTABLE_ENTRY)
    TESSARY_RECORD(PortableEntry)
};

}  // namespace tessary::models
