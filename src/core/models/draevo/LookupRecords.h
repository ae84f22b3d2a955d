#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// A named set of entry rights that a temporary-access request can ask for. The type travels as its name.
#define TESSARY_PERMISSION_SET(X)                                            \
    X(Text, id, "id", F::None, void)                                         \
    X(Text, name, "name", F::None, void)                                     \
    X(Text, displayName, "displayName", F::None, void)                       \
    X(Text, permissionSetType, "permissionSetType", F::None, void)           \
    X(Any, permissions, "permissions", F::None, void)                        \
    X(Unknown, unknownProperties, "unknownProperties", F::None, void)        \
    X(Flag, add, "add", F::None, void)                                       \
    X(Flag, approveCheckoutRequest, "approveCheckoutRequest", F::None, void) \
    X(Flag, attachment, "attachment", F::None, void)                         \
    X(Flag, checkout, "checkout", F::None, void)                             \
    X(Flag, connectionHistory, "connectionHistory", F::None, void)           \
    X(Flag, delete_, "delete", F::None, void)                                \
    X(Flag, deleteHandbook, "deleteHandbook", F::None, void)                 \
    X(Flag, edit, "edit", F::None, void)                                     \
    X(Flag, editAttachment, "editAttachment", F::None, void)                 \
    X(Flag, editHandbook, "editHandbook", F::None, void)                     \
    X(Flag, editInformation, "editInformation", F::None, void)               \
    X(Flag, editSecurity, "editSecurity", F::None, void)                     \
    X(Flag, execute, "execute", F::None, void)                               \
    X(Flag, forceCheckin, "forceCheckin", F::None, void)                     \
    X(Flag, handbook, "handbook", F::None, void)                             \
    X(Flag, inventory, "inventory", F::None, void)                           \
    X(Flag, move, "move", F::None, void)                                     \
    X(Flag, passwordHistory, "passwordHistory", F::None, void)               \
    X(Flag, readLogs, "readLogs", F::None, void)                             \
    X(Flag, remoteTools, "remoteTools", F::None, void)                       \
    X(Flag, resetPassword, "resetPassword", F::None, void)                   \
    X(Flag, view, "view", F::None, void)                                     \
    X(Flag, viewPassword, "viewPassword", F::None, void)                     \
    X(Flag, viewSensitiveInformation, "viewSensitiveInformation", F::None, void)

struct PermissionSet {
    TESSARY_RECORD_MEMBERS(TESSARY_PERMISSION_SET)
    TESSARY_RECORD(PermissionSet)
};

// A password the server generated from a password configuration.
#define TESSARY_GENERATED_PASSWORD(X)              \
    X(Text, password, "password", F::Secret, void) \
    X(Text, phonetic, "phonetic", F::Secret, void) \
    X(Integer, strength, "strength", F::None, void)

struct GeneratedPassword {
    TESSARY_RECORD_MEMBERS(TESSARY_GENERATED_PASSWORD)
    TESSARY_RECORD(GeneratedPassword)
    GeneratedPassword();
};

}  // namespace tessary::models
