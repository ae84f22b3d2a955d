#pragma once

#include "core/record/Record.h"
#include "core/schema/SchemaEnums.h"

namespace tessary::models {

using schema::PamCheckoutDurationMode;
using schema::PamCheckoutStatus;

// The rights the server resolved for the viewing user on a checkout's credential; missing reads as false.
#define TESSARY_PAM_RESOLVED_PERMISSION_VIEW_MODEL(X)                              \
    X(Flag, canApproveCheckoutRequest, "canApproveCheckoutRequest", F::None, void) \
    X(Flag, canArchiveLog, "canArchiveLog", F::None, void)                         \
    X(Flag, canCreateAccount, "canCreateAccount", F::None, void)                   \
    X(Flag, canCreatePermission, "canCreatePermission", F::None, void)             \
    X(Flag, canCreateTeamFolder, "canCreateTeamFolder", F::None, void)             \
    X(Flag, canDeleteAccount, "canDeleteAccount", F::None, void)                   \
    X(Flag, canDeleteHandbook, "canDeleteHandbook", F::None, void)                 \
    X(Flag, canDeletePendingCheckout, "canDeletePendingCheckout", F::None, void)   \
    X(Flag, canDeletePermission, "canDeletePermission", F::None, void)             \
    X(Flag, canDeleteTeamFolder, "canDeleteTeamFolder", F::None, void)             \
    X(Flag, canEditHandbook, "canEditHandbook", F::None, void)                     \
    X(Flag, canExecuteSensitiveData, "canExecuteSensitiveData", F::None, void)     \
    X(Flag, canExportAccount, "canExportAccount", F::None, void)                   \
    X(Flag, canExportFolder, "canExportFolder", F::None, void)                     \
    X(Flag, canForceCheckin, "canForceCheckin", F::None, void)                     \
    X(Flag, canListAccount, "canListAccount", F::None, void)                       \
    X(Flag, canListTeamFolder, "canListTeamFolder", F::None, void)                 \
    X(Flag, canManageAttachment, "canManageAttachment", F::None, void)             \
    X(Flag, canMove, "canMove", F::None, void)                                     \
    X(Flag, canPurgeLog, "canPurgeLog", F::None, void)                             \
    X(Flag, canReadAccount, "canReadAccount", F::None, void)                       \
    X(Flag, canReadLog, "canReadLog", F::None, void)                               \
    X(Flag, canReadPermission, "canReadPermission", F::None, void)                 \
    X(Flag, canReadSensitiveData, "canReadSensitiveData", F::None, void)           \
    X(Flag, canReadTeamFolder, "canReadTeamFolder", F::None, void)                 \
    X(Flag, canRotateSensitiveData, "canRotateSensitiveData", F::None, void)       \
    X(Flag, canUpdateAccount, "canUpdateAccount", F::None, void)                   \
    X(Flag, canUpdatePermission, "canUpdatePermission", F::None, void)             \
    X(Flag, canUpdateSensitiveData, "canUpdateSensitiveData", F::None, void)       \
    X(Flag, canUpdateTeamFolder, "canUpdateTeamFolder", F::None, void)             \
    X(Flag, canViewAttachment, "canViewAttachment", F::None, void)                 \
    X(Flag, canViewHandbook, "canViewHandbook", F::None, void)                     \
    X(Flag, canViewPasswordHistory, "canViewPasswordHistory", F::None, void)

struct PamResolvedPermissionViewModel {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_RESOLVED_PERMISSION_VIEW_MODEL)
    TESSARY_RECORD(PamResolvedPermissionViewModel)
    PamResolvedPermissionViewModel();
};

// One privileged-access checkout of a Draevo credential (keys in alphabetical order).
#define TESSARY_DRAEVO_PAM_CHECKOUT(X)                                                             \
    X(Text, adminCredentialID, "adminCredentialID", F::None, void)                                 \
    X(Text, approverID, "approverID", F::None, void)                                               \
    X(Text, approverMessage, "approverMessage", F::None, void)                                     \
    X(Text, approverName, "approverName", F::None, void)                                           \
    X(DateTime, checkInDateTime, "checkInDateTime", F::None, void)                                 \
    X(DateTime, checkoutDateTime, "checkoutDateTime", F::None, void)                               \
    X(Text, credentialID, "credentialID", F::None, void)                                           \
    X(Text, credentialImageBytes, "credentialImageBytes", F::CarriedOnly, void)                    \
    X(Text, credentialImageName, "credentialImageName", F::None, void)                             \
    X(Text, credentialName, "credentialName", F::None, void)                                       \
    X(Integer, credentialType, "credentialType", F::None, void)                                    \
    X(Integer, duration, "duration", F::None, void)                                                \
    X(Integer, durationMode, "durationMode", F::None, void)                                        \
    X(Text, id, "id", F::None, void)                                                               \
    X(Any, jitElevationSettings, "jitElevationSettings", F::None, void)                            \
    X(Text, reason, "reason", F::None, void)                                                       \
    X(DateTime, requestDateTime, "requestDateTime", F::None, void)                                 \
    X(DateTime, requestEndTime, "requestEndTime", F::None, void)                                   \
    X(Record, resolvedPermissions, "resolvedPermissions", F::None, PamResolvedPermissionViewModel) \
    X(Text, reviewerID, "reviewerID", F::None, void)                                               \
    X(Enum, status, "status", F::None, PamCheckoutStatus)                                          \
    X(Text, ticketNumber, "ticketNumber", F::None, void)                                           \
    X(Unknown, ticketsSelection, "ticketsSelection", F::None, void)                                \
    X(Text, userID, "userID", F::None, void)                                                       \
    X(Text, userName, "userName", F::None, void)

struct DraevoPamCheckout {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PAM_CHECKOUT)
    TESSARY_RECORD(DraevoPamCheckout)
    DraevoPamCheckout();
};

}  // namespace tessary::models
