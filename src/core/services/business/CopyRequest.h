#pragma once

#include "core/models/business/Entry.h"
#include "core/record/Record.h"

namespace tessary::models {

// One entry of a copy or move between vaults: the id of the entry taken and the entry as it is to be made.
#define TESSARY_ENTRY_REQUEST(X)                     \
    X(Text, originalId, "originalId", F::None, void) \
    X(Record, entry, "entry", F::None, Entry)

struct EntryRequest {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRY_REQUEST)
    TESSARY_RECORD(EntryRequest)
};

// A copy (or move) of an entry and the entries under it into another vault.
#define TESSARY_COPY_REQUEST(X)                                            \
    X(Text, destinationVaultId, "destinationVaultId", F::None, void)       \
    X(Text, sourceVaultId, "sourceVaultId", F::None, void)                 \
    X(Record, mainEntryRequest, "mainEntryRequest", F::None, EntryRequest) \
    X(RecordList, destinationEntryRequests, "destinationEntryRequests", F::None, EntryRequest)

struct CopyRequest {
    TESSARY_RECORD_MEMBERS(TESSARY_COPY_REQUEST)
    TESSARY_RECORD(CopyRequest)
};

// A move is sent exactly as a copy is, to its own endpoint.
using MoveRequest = CopyRequest;

}  // namespace tessary::models
