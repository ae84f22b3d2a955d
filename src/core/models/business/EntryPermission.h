#pragma once

#include "core/record/Record.h"

#include <QString>

#include <cstdint>

namespace tessary::models {

struct VaultPermission;

// The nineteen rights on an entry, in record and document order, as rows of `kind` (flags for a permission,
// grants for a temporary permission).
#define TESSARY_ENTRY_RIGHTS(X, kind, type)                                                  \
    X(kind, addEntries, "addEntries", F::None, type)                                         \
    X(kind, deleteEntries, "deleteEntries", F::None, type)                                   \
    X(kind, editEntries, "editEntries", F::None, type)                                       \
    X(kind, executeEntries, "executeEntries", F::None, type)                                 \
    X(kind, manageAttachments, "manageAttachments", F::None, type)                           \
    X(kind, manageDocumentation, "manageDocumentation", F::None, type)                       \
    X(kind, viewEntries, "viewEntries", F::None, type)                                       \
    X(kind, viewEntryHistory, "viewEntryHistory", F::None, type)                             \
    X(kind, viewEntryLogs, "viewEntryLogs", F::None, type)                                   \
    X(kind, viewPassword, "viewPassword", F::None, type)                                     \
    X(kind, viewPasswordHistory, "viewPasswordHistory", F::None, type)                       \
    X(kind, viewSensitive, "viewSensitive", F::None, type)                                   \
    X(kind, viewSensitiveHistory, "viewSensitiveHistory", F::None, type)                     \
    X(kind, forceCheckin, "forceCheckin", F::None, type)                                     \
    X(kind, approveCheckout, "approveCheckout", F::None, type)                               \
    X(kind, temporaryAccessApprover, "temporaryAccessApprover", F::None, type)               \
    X(kind, viewRecordings, "viewRecordings", F::None, type)                                 \
    X(kind, editVPNSSHGatewayConfiguration, "editVPNSSHGatewayConfiguration", F::None, type) \
    X(kind, editSessionRecordingConfiguration, "editSessionRecordingConfiguration", F::None, type)

// A grant of temporary access: the granted value and the minutes left when the service answered.
#define TESSARY_EXPIRE_BOOL(X)                                    \
    X(Integer, expireInMinutes, "expireInMinutes", F::None, void) \
    X(Flag, value, "value", F::None, void)

struct ExpireBool {
    TESSARY_RECORD_MEMBERS(TESSARY_EXPIRE_BOOL)
    TESSARY_RECORD(ExpireBool)
};

struct EntryTemporaryPermission;

// A set of rights on an entry; a missing right reads as false.
#define TESSARY_ENTRY_PERMISSION(X) TESSARY_ENTRY_RIGHTS(X, Flag, void)

struct EntryPermission {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRY_PERMISSION)
    TESSARY_RECORD(EntryPermission)

    EntryPermission();

    static EntryPermission admin();
    // Read-only access: the temporary access that the title tile asks for.
    static EntryPermission reader();

    // A right is kept when true, else granted by a temporary grant with at least one minute left.
    static EntryPermission mergeTemporaryPermission(const EntryPermission& permission,
                                                    const EntryTemporaryPermission& temporary);
    // A right is kept when true, else taken from the vault permission's right of the same name.
    static EntryPermission mergeVaultPermission(const EntryPermission& permission, const VaultPermission* vault);

    // The localized text telling why an action on an entry was refused (1 edit, 2 delete, 3 move, else sealed).
    static QString getPermissionDeniedString(std::int64_t reason);
};

// The same rights bound to the role that grants them.
#define TESSARY_ENTRY_PERMISSION_ROLE(X) \
    TESSARY_ENTRY_PERMISSION(X)          \
    X(Text, roleId, "roleId", F::None, void)

struct EntryPermissionRole {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRY_PERMISSION_ROLE)
    TESSARY_RECORD(EntryPermissionRole)

    EntryPermissionRole();
    static EntryPermissionRole fromEntryPermission(const QString& roleId, const EntryPermission& permission);
};

// The roles set on an entry per group and per user: maps of id to role, empty when missing.
#define TESSARY_ENTRY_PERMISSIONS(X)                                 \
    X(Opaque, groups, "groups", F::NoNullItems, EntryPermissionRole) \
    X(Opaque, users, "users", F::NoNullItems, EntryPermissionRole)

struct EntryPermissions {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRY_PERMISSIONS)
    TESSARY_RECORD(EntryPermissions)

    EntryPermissions();
};

// The temporary grants of the signed-in user, one per right.
#define TESSARY_ENTRY_TEMPORARY_PERMISSION(X) TESSARY_ENTRY_RIGHTS(X, Record, ExpireBool)

struct EntryTemporaryPermission {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRY_TEMPORARY_PERMISSION)
    TESSARY_RECORD(EntryTemporaryPermission)
};

}  // namespace tessary::models
