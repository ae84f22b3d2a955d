#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_KESTRIN_CONNECTION(X)                                                                      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                      \
    X(Record, aggregatedUserPermissions, "AggregatedUserPermissions", F::Resolved, KestrinEntryPermission) \
    X(Text, encryptedPasswordKey, "EncryptedPasswordKey", F::Resolved, void)                               \
    X(Text, encryptedSensitiveKey, "EncryptedSensitiveKey", F::Resolved, void)                             \
    X(Flag, hasPasswordChanged, "HasPasswordChanged", F::None, void)                                       \
    X(Record, kestrinEntryPermissions, "KestrinEntryPermissions", F::Resolved, KestrinEntryPermissions)    \
    X(Flag, isEmpty, "IsEmpty", F::None, void)                                                             \
    X(Any, passwordKey, "PasswordKey", F::None, void)                                                      \
    X(Any, sensitiveKey, "SensitiveKey", F::None, void)                                                    \
    X(Integer, version, "Version", F::None, void)

#define TESSARY_KESTRIN_ENTRY_PERMISSIONS(X)                             \
    X(RecordList, groups, "Groups", F::Resolved, KestrinEntryPermission) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)                           \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)    \
    X(RecordList, users, "Users", F::Resolved, KestrinEntryPermission)

#define TESSARY_KESTRIN_ENTRY_PERMISSION(X)                                                        \
    X(Flag, addEntries, "AddEntries", F::None, void)                                               \
    X(Flag, approveCheckout, "ApproveCheckout", F::None, void)                                     \
    X(Flag, deleteEntries, "DeleteEntries", F::None, void)                                         \
    X(Flag, editEntries, "EditEntries", F::None, void)                                             \
    X(Flag, executeEntries, "ExecuteEntries", F::None, void)                                       \
    X(Flag, forceCheckin, "ForceCheckin", F::None, void)                                           \
    X(Flag, manageAttachments, "ManageAttachments", F::None, void)                                 \
    X(Flag, manageDocumentation, "ManageDocumentation", F::None, void)                             \
    X(Text, roleId, "RoleId", F::None, void)                                                       \
    X(Flag, temporaryAccessApprover, "TemporaryAccessApprover", F::None, void)                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                              \
    X(Text, userOrGroupID, "UserOrGroupID", F::Resolved, void)                                     \
    X(Text, userOrGroupName, "UserOrGroupName", F::Resolved, void)                                 \
    X(Flag, viewEntries, "ViewEntries", F::None, void)                                             \
    X(Flag, viewEntryHistory, "ViewEntryHistory", F::None, void)                                   \
    X(Flag, viewEntryLogs, "ViewEntryLogs", F::None, void)                                         \
    X(Flag, viewPassword, "ViewPassword", F::None, void)                                           \
    X(Flag, viewPasswordHistory, "ViewPasswordHistory", F::None, void)                             \
    X(Flag, viewSensitive, "ViewSensitive", F::None, void)                                         \
    X(Flag, viewSensitiveHistory, "ViewSensitiveHistory", F::None, void)                           \
    X(Flag, editVPNSSHGatewayConfiguration, "EditVPNSSHGatewayConfiguration", F::None, void)       \
    X(Flag, editSessionRecordingConfiguration, "EditSessionRecordingConfiguration", F::None, void) \
    X(Flag, viewRecordings, "ViewRecordings", F::None, void)

// clang-format on

struct KestrinConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_KESTRIN_CONNECTION)
    TESSARY_RECORD(KestrinConnection)
};

struct KestrinEntryPermissions {
    TESSARY_RECORD_MEMBERS(TESSARY_KESTRIN_ENTRY_PERMISSIONS)
    TESSARY_RECORD(KestrinEntryPermissions)
};

struct KestrinEntryPermission {
    TESSARY_RECORD_MEMBERS(TESSARY_KESTRIN_ENTRY_PERMISSION)
    TESSARY_RECORD(KestrinEntryPermission)
};

}  // namespace tessary::schema
