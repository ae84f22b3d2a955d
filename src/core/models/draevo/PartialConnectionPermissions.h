#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// The signed-in Draevo user's rights on one entry of the vault tree; a missing right reads as false.
#define TESSARY_PARTIAL_CONNECTION_PERMISSIONS(X)                                              \
    X(Flag, canView, "canView", F::None, void)                                                 \
    X(Flag, canAdd, "canAdd", F::None, void)                                                   \
    X(Flag, canEdit, "canEdit", F::None, void)                                                 \
    X(Flag, canEditHandbook, "canEditHandbook", F::None, void)                                 \
    X(Flag, canDeleteHandbook, "canDeleteHandbook", F::None, void)                             \
    X(Flag, canEditInformation, "canEditInformation", F::None, void)                           \
    X(Flag, canExecute, "canExecute", F::None, void)                                           \
    X(Flag, canDelete, "canDelete", F::None, void)                                             \
    X(Flag, canViewConnectionHistory, "canViewConnectionHistory", F::None, void)               \
    X(Flag, canViewHandbook, "canViewHandbook", F::None, void)                                 \
    X(Flag, canCopyPassword, "canCopyPassword", F::None, void)                                 \
    X(Flag, canViewPassword, "canViewPassword", F::None, void)                                 \
    X(Flag, canViewPasswordHistory, "canViewPasswordHistory", F::None, void)                   \
    X(Flag, canViewAttachments, "canViewAttachments", F::None, void)                           \
    X(Flag, canManageAttachments, "canManageAttachments", F::None, void)                       \
    X(Flag, canEditSecurity, "canEditSecurity", F::None, void)                                 \
    X(Flag, canViewServerLogs, "canViewServerLogs", F::None, void)                             \
    X(Flag, canExport, "canExport", F::None, void)                                             \
    X(Flag, canMove, "canMove", F::None, void)                                                 \
    X(Flag, canCreateTemporaryAccessRequest, "canCreateTemporaryAccessRequest", F::None, void) \
    X(Flag, canGrantTemporaryAccess, "canGrantTemporaryAccess", F::None, void)                 \
    X(Flag, canViewSensitiveInformation, "canViewSensitiveInformation", F::None, void)         \
    X(Flag, canResetPassword, "canResetPassword", F::None, void)                               \
    X(Flag, canApproveCheckout, "canApproveCheckout", F::None, void)                           \
    X(Flag, canCheckout, "canCheckout", F::None, void)                                         \
    X(Flag, canForceCheckin, "canForceCheckin", F::None, void)                                 \
    X(Flag, canReadLogs, "canReadLogs", F::None, void)                                         \
    X(Flag, canEditVpnSSHGateway, "canEditVpnSSHGateway", F::None, void)                       \
    X(Flag, canEditSessionsRecoding, "canEditSessionsRecoding", F::None, void)

struct PartialConnectionPermissions {
    TESSARY_RECORD_MEMBERS(TESSARY_PARTIAL_CONNECTION_PERMISSIONS)
    TESSARY_RECORD(PartialConnectionPermissions)

    PartialConnectionPermissions();
    // Every right granted by either set; an absent set or right counts as false.
    static PartialConnectionPermissions merge(const PartialConnectionPermissions* first,
                                              const PartialConnectionPermissions* second);
};

}  // namespace tessary::models
