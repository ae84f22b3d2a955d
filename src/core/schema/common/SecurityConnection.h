#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_SECURITY_CONNECTION(X)                                                                                                      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                                       \
    X(Enum, allowOffline, "AllowOffline", F::None, AllowOffline)                                                                            \
    X(Enum, checkOutCommentMode, "CheckOutCommentMode", F::None, CheckOutCommentMode)                                                       \
    X(Enum, checkOutMode, "CheckOutMode", F::None, CheckOutMode)                                                                            \
    X(Enum, complexityInheritedMode, "ComplexityInheritedMode", F::None, CredentialInheritedMode)                                           \
    X(Enum, connectionApprovalConfirmationMode, "ConnectionApprovalConfirmationMode", F::None, ConnectionApprovalConfirmationMode)          \
    X(Enum, connectionApprovalConfirmationType, "ConnectionApprovalConfirmationType", F::None, ConnectionApprovalConfirmationType)          \
    X(Integer, multipleCheckoutsMaximumCount, "MultipleCheckoutsMaximumCount", F::None, void)                                               \
    X(Enum, multipleCheckoutsMode, "MultipleCheckoutsMode", F::None, MultipleCheckoutsMode)                                                 \
    X(Integer, passwordComplexityCustomMinimumLength, "PasswordComplexityCustomMinimumLength", F::None, void)                               \
    X(Integer, passwordComplexityCustomMinimumLowerCase, "PasswordComplexityCustomMinimumLowerCase", F::None, void)                         \
    X(Integer, passwordComplexityCustomMinimumNumeric, "PasswordComplexityCustomMinimumNumeric", F::None, void)                             \
    X(Integer, passwordComplexityCustomMinimumSymbol, "PasswordComplexityCustomMinimumSymbol", F::None, void)                               \
    X(Integer, passwordComplexityCustomMinimumUpperCase, "PasswordComplexityCustomMinimumUpperCase", F::None, void)                         \
    X(Text, passwordComplexityId, "PasswordComplexityId", F::Resolved, void)                                                                \
    X(Enum, passwordComplexityUsageInheritedMode, "PasswordComplexityUsageInheritedMode", F::None, CredentialInheritedMode)                 \
    X(Enum, passwordComplexityUsageOverride, "PasswordComplexityUsageOverride", F::None, PasswordComplexityUsage)                           \
    X(Enum, passwordComplexityValidationOverride, "PasswordComplexityValidationOverride", F::None, PasswordComplexityValidation)            \
    X(Enum, passwordPwnedUsage, "PasswordPwnedUsage", F::None, PasswordPwnedUsage)                                                          \
    X(RecordList, permissions, "Permissions", F::None, ConnectionPermission)                                                                \
    X(Enum, roleOverride, "RoleOverride", F::None, SecurityRoleOverride)                                                                    \
    X(Integer, selectedDayOfWeek, "SelectedDayOfWeek", F::None, void)                                                                       \
    X(Enum, synchronizeDocumentationToOfflineMode, "SynchronizeDocumentationToOfflineMode", F::None, SynchronizeDocumentationToOfflineMode) \
    X(Enum, synchronizeDocumentToOfflineMode, "SynchronizeDocumentToOfflineMode", F::None, SynchronizeDocumentToOfflineMode)                \
    X(Enum, temporaryAccessAuthorizer, "TemporaryAccessAuthorizer", F::None, TemporaryAccessAuthorizer)                                     \
    X(TextList, temporaryAccessAuthorizerIDs, "TemporaryAccessAuthorizerIDs", F::None, void)                                                \
    X(Enum, temporaryAccessMode, "TemporaryAccessMode", F::None, TemporaryAccessMode)                                                       \
    X(Enum, timeBasedUsageDays, "TimeBasedUsageDays", F::None, TimeBasedConnectionUsageDays)                                                \
    X(Text, timeBasedUsageEndTime, "TimeBasedUsageEndTime", F::Resolved, void)                                                              \
    X(Enum, timeBasedUsageHours, "TimeBasedUsageHours", F::None, TimeBasedConnectionUsageHours)                                             \
    X(Text, timeBasedUsageStartTime, "TimeBasedUsageStartTime", F::Resolved, void)                                                          \
    X(Enum, viewOverride, "ViewOverride", F::None, SecurityRoleOverride)                                                                    \
    X(TextList, viewRoles, "ViewRoles", F::None, void)                                                                                      \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_CONNECTION_PERMISSION(X)                              \
    X(Flag, isEmpty, "IsEmpty", F::None, void)                        \
    X(Enum, override, "Override", F::None, SecurityRoleOverride)      \
    X(Enum, right, "Right", F::None, SecurityRoleRight)               \
    X(TextList, roles, "Roles", F::None, void)                        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct SecurityConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SECURITY_CONNECTION)
    TESSARY_RECORD(SecurityConnection)
};

struct ConnectionPermission {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_PERMISSION)
    TESSARY_RECORD(ConnectionPermission)
};

}  // namespace tessary::schema
