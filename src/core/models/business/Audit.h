#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// Creation and modification stamps of entries, vaults, users, groups, settings and gateways. Only the
// stamps that are set are written.
#define TESSARY_AUDIT(X)                                                     \
    X(Text, createdBy, "createdBy", F::OmitIfAbsent, void)                   \
    X(Text, createdByUsername, "createdByUsername", F::OmitIfAbsent, void)   \
    X(DateTime, createdDate, "createdDate", F::OmitIfAbsent, void)           \
    X(Integer, createdOn, "createdOn", F::OmitIfAbsent, void)                \
    X(Text, modifiedBy, "modifiedBy", F::OmitIfAbsent, void)                 \
    X(Text, modifiedByUsername, "modifiedByUsername", F::OmitIfAbsent, void) \
    X(DateTime, modifiedDate, "modifiedDate", F::OmitIfAbsent, void)         \
    X(Integer, modifiedOn, "modifiedOn", F::OmitIfAbsent, void)

struct Audit {
    TESSARY_RECORD_MEMBERS(TESSARY_AUDIT)
    TESSARY_RECORD(Audit)
};

// The live state of one entry as the entries service reports it for a vault.
#define TESSARY_ENTRY_STATE(X)                                   \
    X(Record, checkoutAudit, "checkoutAudit", F::None, Audit)    \
    X(Record, lockedAudit, "lockedAudit", F::None, Audit)        \
    X(Record, openedAudit, "openedAudit", F::None, Audit)        \
    X(Text, comment, "comment", F::None, void)                   \
    X(Text, entryId, "entryId", F::None, void)                   \
    X(Text, entryName, "entryName", F::None, void)               \
    X(DateTime, expirationDate, "expirationDate", F::None, void) \
    X(Flag, isCheckedOut, "isCheckedOut", F::None, void)         \
    X(Flag, isLockedForEdit, "isLockedForEdit", F::None, void)   \
    X(Flag, isOpened, "isOpened", F::None, void)                 \
    X(Text, machineName, "machineName", F::None, void)           \
    X(Text, vaultId, "vaultId", F::None, void)                   \
    X(Flag, isBroken, "isBroken", F::None, void)

struct EntryState {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRY_STATE)
    TESSARY_RECORD(EntryState)
};

}  // namespace tessary::models
