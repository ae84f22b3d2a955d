#pragma once

#include "core/common/DateTime.h"
#include "core/models/business/Audit.h"
#include "core/models/business/EntryPermission.h"
#include "core/record/Record.h"

#include <optional>

namespace tessary::models {

// The clear metadata of an entry. "passwordChanged" is left out when absent.
#define TESSARY_ENTRY_META_DATA(X)                                         \
    X(Text, description, "description", F::None, void)                     \
    X(Text, name, "name", F::None, void)                                   \
    X(Integer, version, "version", F::None, void)                          \
    X(Text, sensitiveKey, "sensitiveKey", F::Safe, void)                   \
    X(Text, passwordKey, "passwordKey", F::Safe, void)                     \
    X(DateTime, passwordChanged, "passwordChanged", F::OmitIfAbsent, void) \
    X(Integer, type, "type", F::None, void)                                \
    X(Record, permissions, "permissions", F::None, EntryPermissions)       \
    X(Text, parentId, "parentId", F::None, void)                           \
    X(Integer, vaultVersion, "vaultVersion", F::None, void)                \
    X(Integer, connectionType, "connectionType", F::None, void)            \
    X(Text, targetEntryId, "targetEntryId", F::None, void)

struct EntryMetaData {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRY_META_DATA)
    TESSARY_RECORD(EntryMetaData)
};

// Metadata kinds of item.
enum class EntryMetaDataType : int { Entry = 0, Folder = 1, Shortcut = 2, Root = 4 };

// One entry of a Kestrin Business vault as the service sends it: the document in "data" (normally
// encrypted with the space's company key), clear metadata, stamps, keys and the signed-in user's rights.
#define TESSARY_ENTRY(X)                                                                         \
    X(Text, id, "id", F::None, void)                                                             \
    X(Record, audit, "audit", F::None, Audit)                                                    \
    X(Text, data, "data", F::CarriedOnly, void)                                                  \
    X(Record, metadata, "metadata", F::None, EntryMetaData)                                      \
    X(Text, sensitiveKey, "sensitiveKey", F::Safe, void)                                         \
    X(Text, passwordKey, "passwordKey", F::Safe, void)                                           \
    X(TextList, attachments, "attachments", F::None, void)                                       \
    X(Text, version, "version", F::None, void)                                                   \
    X(Record, aggregatedUserPermissions, "aggregatedUserPermissions", F::None, EntryPermission)  \
    X(Record, aggregatedUserTemporaryPermissions, "aggregatedUserTemporaryPermissions", F::None, \
      EntryTemporaryPermission)

struct Entry {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRY)
    TESSARY_RECORD(Entry)

    // Not in the document: the vault the entry is cached in, and when the record was made or cached
    // (the offline cache ages entries by it).
    std::optional<QString> vaultId;
    tessary::DateTime offlineCreationDate;

    Entry();
};

// The current local time as a record date-time.
tessary::DateTime nowLocal();

}  // namespace tessary::models
