#pragma once

// The password list of a credential sub-connection: its items and their custom values. Members in document
// order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/common/ConnectionMetaInformation.h"
#include "core/schema/credentials/CredentialEnums.h"

namespace tessary::schema {

// clang-format off
// A further named value of a password-list item.
#define TESSARY_PASSWORD_LIST_CUSTOM_VALUE(X)                         \
    X(Flag, isProtected, "IsProtected", F::None, void)                \
    X(Text, name, "Name", F::Resolved, void)                          \
    X(Text, safeValue, "SafeValue", F::Resolved | F::Safe, void)      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, value, "Value", F::Resolved | F::Secret, void)

// One credential of a password list. "UnknownProperties" stands in its alphabetical place here.
#define TESSARY_PASSWORD_LIST_ITEM(X)                                                         \
    X(RecordList, customProperties, "CustomProperties", F::Resolved, PasswordListCustomValue) \
    X(Text, description, "Description", F::Resolved, void)                                    \
    X(Text, domain, "Domain", F::Resolved, void)                                              \
    X(DateTime, expirationDateTime, "ExpirationDateTime", F::None, void)                      \
    X(Text, expirationDateTimeString, "ExpirationDateTimeString", F::Resolved, void)          \
    X(Flag, expire, "Expire", F::None, void)                                                  \
    X(Text, fullDescription, "FullDescription", F::Resolved, void)                            \
    X(Text, host, "Host", F::Resolved, void)                                                  \
    X(Text, id, "Id", F::Resolved, void)                                                      \
    X(Text, name, "Name", F::Resolved, void)                                                  \
    X(Enum, otpCodeSize, "OTPCodeSize", F::None, OTPCodeSize)                                 \
    X(Enum, otpHashAlgorithm, "OTPHashAlgorithm", F::None, OTPHashAlgorithm)                  \
    X(Text, otpKey, "OTPKey", F::Resolved | F::Secret, void)                                  \
    X(Text, otpqrCodeAccountName, "OTPQRCodeAccountName", F::Resolved, void)                  \
    X(Text, otpqrCodeApplicationName, "OTPQRCodeApplicationName", F::Resolved, void)          \
    X(RecordList, otpRecoveryCodes, "OTPRecoveryCodes", F::Resolved, RecoveryCodeItem)        \
    X(Integer, otpTimeStep, "OTPTimeStep", F::None, void)                                     \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                              \
    X(TextList, roles, "Roles", F::None, void)                                                \
    X(Text, safeOTPKey, "SafeOTPKey", F::Resolved | F::Safe, void)                            \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                        \
    X(Flag, showPassword, "ShowPassword", F::None, void)                                      \
    X(Integer, sortPriority, "SortPriority", F::None, void)                                   \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                         \
    X(Text, user, "User", F::Resolved, void)

// clang-format on

struct PasswordListCustomValue {
    TESSARY_RECORD_MEMBERS(TESSARY_PASSWORD_LIST_CUSTOM_VALUE)
    TESSARY_RECORD(PasswordListCustomValue)
};

struct PasswordListItem {
    TESSARY_RECORD_MEMBERS(TESSARY_PASSWORD_LIST_ITEM)
    TESSARY_RECORD(PasswordListItem)
};

}  // namespace tessary::schema
