#pragma once

#include "core/models/business/Audit.h"
#include "core/models/business/EntryPermission.h"
#include "core/models/enums/ServiceEnums.h"
#include "core/record/Record.h"

namespace tessary::models {

// One request for time-limited extra rights on an entry: asked by a user, granted, denied, cancelled or
// revoked by an approver. Every key is optional; absent values are written as null.
#define TESSARY_TEMPORARY_ACCESS_REQUEST(X)                                                                      \
    X(Text, id, "id", F::None, void)                                                                             \
    X(Text, vaultId, "vaultId", F::None, void)                                                                   \
    X(Text, entryId, "entryId", F::None, void)                                                                   \
    X(Text, entryName, "entryName", F::None, void)                                                               \
    X(Text, requesterMessage, "requesterMessage", F::None, void)                                                 \
    X(Text, approverMessage, "approverMessage", F::None, void)                                                   \
    X(Record, audit, "audit", F::None, Audit)                                                                    \
    X(Record, entryPermission, "entryPermission", F::None, EntryPermissionRole)                                  \
    X(Record, requestedEntryPermission, "requestedEntryPermission", F::None, EntryPermissionRole)                \
    X(Integer, requestedMinutes, "requestedMinutes", F::None, void)                                              \
    X(Integer, remainingMinutes, "remainingMinutes", F::None, void)                                              \
    X(Integer, expiresInMinutes, "expiresInMinutes", F::None, void)                                              \
    X(Text, requestFor, "requestFor", F::None, void)                                                             \
    X(Text, approverId, "approverId", F::None, void)                                                             \
    X(DateTime, endTime, "endTime", F::None, void)                                                               \
    X(DateTime, startTime, "startTime", F::None, void)                                                           \
    X(Flag, customTimeFrame, "customTimeFrame", F::None, void)                                                   \
    X(Enum, temporaryAccessRequestStatus, "temporaryAccessRequestStatus", F::None, TemporaryAccessRequestStatus) \
    X(TextList, linkedEntriesIds, "linkedEntriesIds", F::None, void)

struct TemporaryAccessRequest {
    TESSARY_RECORD_MEMBERS(TESSARY_TEMPORARY_ACCESS_REQUEST)
    TESSARY_RECORD(TemporaryAccessRequest)
};

}  // namespace tessary::models
