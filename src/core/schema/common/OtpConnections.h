#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_CONNECTION_OTP(X)                                                            \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                        \
    X(Text, code, "Code", F::Resolved, void)                                                 \
    X(Enum, codeSize, "CodeSize", F::None, OTPCodeSize)                                      \
    X(Enum, combineMode, "CombineMode", F::None, OTPCombineMode)                             \
    X(Text, combineString, "CombineString", F::Resolved, void)                               \
    X(Text, connectionID, "ConnectionID", F::Resolved, void)                                 \
    X(Text, credentialDynamicDescription, "CredentialDynamicDescription", F::Resolved, void) \
    X(Text, credentialDynamicValue, "CredentialDynamicValue", F::Resolved, void)             \
    X(Enum, hashAlgorithm, "HashAlgorithm", F::None, OTPHashAlgorithm)                       \
    X(Text, key, "Key", F::Resolved | F::Secret, void)                                       \
    X(Text, privateVaultSearchString, "PrivateVaultSearchString", F::Resolved, void)         \
    X(Text, qrCodeAccountName, "QRCodeAccountName", F::Resolved, void)                       \
    X(Text, qrCodeApplicationName, "QRCodeApplicationName", F::Resolved, void)               \
    X(Text, safeKey, "SafeKey", F::Resolved | F::Safe, void)                                 \
    X(Enum, sourceMode, "SourceMode", F::None, CredentialSourceMode)                         \
    X(Integer, timeStep, "TimeStep", F::None, void)

#define TESSARY_OTP_INFO(X)                                                      \
    X(Text, code, "Code", F::Resolved, void)                                     \
    X(Enum, codeSize, "CodeSize", F::None, OTPCodeSize)                          \
    X(Enum, hashAlgorithm, "HashAlgorithm", F::None, OTPHashAlgorithm)           \
    X(Text, key, "Key", F::Resolved, void)                                       \
    X(Flag, needsPrompt, "NeedsPrompt", F::None, void)                           \
    X(Text, qrCodeAccountName, "QRCodeAccountName", F::Resolved, void)           \
    X(Text, qrCodeApplicationName, "QRCodeApplicationName", F::Resolved, void)   \
    X(RecordList, recoveryCodes, "RecoveryCodes", F::Resolved, RecoveryCodeItem) \
    X(Integer, timeStep, "TimeStep", F::None, void)

// clang-format on

struct ConnectionOTP {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_OTP)
    TESSARY_RECORD(ConnectionOTP)
};

struct OTPInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_OTP_INFO)
    TESSARY_RECORD(OTPInfo)
};

}  // namespace tessary::schema
