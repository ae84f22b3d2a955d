#pragma once

#include "core/models/business/Audit.h"
#include "core/models/business/PortableEntry.h"
#include "core/record/Record.h"

namespace tessary::models {

// What a message tells of an entry it could not carry.
#define TESSARY_BROKEN_ENTRY_METADATA(X)           \
    X(Text, vaultName, "vaultName", F::None, void) \
    X(Text, vaultId, "vaultId", F::None, void)     \
    X(Text, entryName, "entryName", F::None, void) \
    X(Text, entryId, "entryId", F::None, void)     \
    X(Text, entryIcon, "entryIcon", F::None, void) \
    X(Text, entryColor, "entryColor", F::None, void)

struct BrokenEntryMetadata {
    TESSARY_RECORD_MEMBERS(TESSARY_BROKEN_ENTRY_METADATA)
    TESSARY_RECORD(BrokenEntryMetadata)
};

// A Kestrin Business in-app message and the entries it carries. Title and content travel encrypted with the
// space's company key; the messages service encrypts them before posting. Every key is written, absent
// members as null; pruning belongs to the service.
#define TESSARY_MESSAGE(X)                                                              \
    X(Record, audit, "audit", F::None, Audit)                                           \
    X(Text, content, "content", F::Secret, void)                                        \
    X(RecordList, entries, "entries", F::None, PortableEntry)                           \
    X(Record, brokenEntryMetadata, "brokenEntryMetadata", F::None, BrokenEntryMetadata) \
    X(DateTime, expirationDate, "expirationDate", F::None, void)                        \
    X(Text, id, "id", F::None, void)                                                    \
    X(Flag, isExpired, "isExpired", F::None, void)                                      \
    X(Flag, isRead, "isRead", F::None, void)                                            \
    X(Flag, isTemporary, "isTemporary", F::None, void)                                  \
    X(Flag, isTrusted, "isTrusted", F::None, void)                                      \
    X(Text, title, "title", F::None, void)                                              \
    X(Text, toUserId, "toUserId", F::None, void)                                        \
    X(Flag, isHighPriority, "isHighPriority", F::None, void)                            \
    X(Flag, hasBeenPrompted, "hasBeenPrompted", F::None, void)

struct Message {
    TESSARY_RECORD_MEMBERS(TESSARY_MESSAGE)
    TESSARY_RECORD(Message)

    // The id a message carries until the instance has stored it.
    static constexpr const char* kNewId = "00000000-0000-0000-0000-000000000000";
    bool isNew() const { return !id || *id == QLatin1String(kNewId); }
};

}  // namespace tessary::models
