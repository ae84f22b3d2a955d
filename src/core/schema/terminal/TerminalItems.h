#pragma once

// Records that terminal and file-transfer sub-connections hold in lists: port forwards, environment
// variables, macros, key maps, syntax-highlighting profiles and their rules, SSH gateways.
// Members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/terminal/TerminalEnums.h"

namespace tessary::schema {

struct SyntaxHighlightingItem;

// clang-format off

#define TESSARY_PORT_FORWARD(X)                                       \
    X(Text, description, "Description", F::Resolved, void)            \
    X(Text, destination, "Destination", F::Resolved, void)            \
    X(Integer, destinationPort, "DestinationPort", F::None, void)     \
    X(Text, id, "ID", F::Resolved, void)                              \
    X(Enum, mode, "Mode", F::None, PortForwardMode)                   \
    X(Text, source, "Source", F::Resolved, void)                      \
    X(Integer, sourcePort, "SourcePort", F::None, void)               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_SSH_TERMINAL_ENVIRONMENT_VARIABLE(X)                  \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, value, "Value", F::Resolved, void)                        \
    X(Text, variable, "Variable", F::Resolved, void)

#define TESSARY_TERMINAL_MACRO(X)                                     \
    X(Text, expectedPrompt, "ExpectedPrompt", F::Resolved, void)      \
    X(Text, macro, "Macro", F::Resolved, void)                        \
    X(Integer, timeout, "Timeout", F::None, void)                     \
    X(Text, timeoutString, "TimeoutString", F::Resolved, void)        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_TERMINAL_CUSTOM_KEY_MAP(X)                               \
    X(Enum, key, "Key", F::None, TerminalCustomKeyMapKey)                \
    X(Enum, modifier, "Modifier", F::None, TerminalCustomKeyMapModifier) \
    X(Text, sequence, "Sequence", F::Resolved, void)                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_SYNTAX_HIGHLIGHTING_PROFILE(X)                                                                     \
    X(Text, description, "Description", F::Resolved, void)                                                         \
    X(Text, id, "ID", F::Resolved, void)                                                                           \
    X(Text, name, "Name", F::Resolved, void)                                                                       \
    X(RecordList, syntaxHighlightingItemArray, "SyntaxHighlightingItemArray", F::Resolved, SyntaxHighlightingItem) \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_SYNTAX_HIGHLIGHTING_ITEM(X)                                                    \
    X(Text, backColorString, "BackColorString", F::Resolved, void)                             \
    X(Enum, backgroundColor, "BackgroundColor", F::None, TerminalSyntaxHighlightingColorValue) \
    X(Text, backgroundString, "BackgroundString", F::Resolved, void)                           \
    X(Enum, foregroundColor, "ForegroundColor", F::None, TerminalSyntaxHighlightingColorValue) \
    X(Text, foregroundString, "ForegroundString", F::Resolved, void)                           \
    X(Text, id, "ID", F::Resolved, void)                                                       \
    X(Flag, isBold, "IsBold", F::None, void)                                                   \
    X(Flag, isCaseSensitive, "IsCaseSensitive", F::None, void)                                 \
    X(Flag, isCompleteWord, "IsCompleteWord", F::None, void)                                   \
    X(Flag, isEnabled, "IsEnabled", F::None, void)                                             \
    X(Flag, isRegex, "IsRegex", F::None, void)                                                 \
    X(Flag, isUnderlined, "IsUnderlined", F::None, void)                                       \
    X(Text, keyword, "Keyword", F::Resolved, void)                                             \
    X(Text, name, "Name", F::Resolved, void)                                                   \
    X(Text, nameString, "NameString", F::Resolved, void)                                       \
    X(Text, textColorString, "TextColorString", F::Resolved, void)                             \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// An SSH gateway: an element of the "SSHGateways" lists of the terminal, file-transfer and VPN records.
#define TESSARY_SSH_GATEWAY(X)                                                                           \
    X(Text, credentialConnectionGroup, "CredentialConnectionGroup", F::Resolved, void)                   \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)                             \
    X(Text, credentialDynamicDescription, "CredentialDynamicDescription", F::Resolved, void)             \
    X(Text, credentialDynamicValue, "CredentialDynamicValue", F::Resolved, void)                         \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)                         \
    X(Enum, credentialSource, "CredentialSource", F::None, ToolCredentialSource)                         \
    X(Text, host, "Host", F::Resolved, void)                                                             \
    X(Text, id, "ID", F::Resolved, void)                                                                 \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                         \
    X(Integer, port, "Port", F::None, void)                                                              \
    X(Text, portString, "PortString", F::Resolved, void)                                                 \
    X(Text, privateKeyCertificateData, "PrivateKeyCertificateData", F::Resolved | F::Secret, void)       \
    X(Text, privateKeyCertificateFileName, "PrivateKeyCertificateFileName", F::Resolved, void)           \
    X(Enum, privateKeyCertificateType, "PrivateKeyCertificateType", F::None, PrivateKeyCertificateType)  \
    X(Text, privateKeyConnectionID, "PrivateKeyConnectionID", F::None, void)                             \
    X(Text, privateKeyData, "PrivateKeyData", F::Resolved | F::Secret, void)                             \
    X(Text, privateKeyDynamicDescription, "PrivateKeyDynamicDescription", F::Resolved, void)             \
    X(Text, privateKeyDynamicValue, "PrivateKeyDynamicValue", F::Resolved, void)                         \
    X(Text, privateKeyFileName, "PrivateKeyFileName", F::Resolved, void)                                 \
    X(Text, privateKeyPassPhrase, "PrivateKeyPassPhrase", F::Resolved | F::Secret, void)                 \
    X(Text, privateKeyPrivateVaultString, "PrivateKeyPrivateVaultString", F::Resolved, void)             \
    X(Flag, privateKeyPromptForPassPhrase, "PrivateKeyPromptForPassPhrase", F::None, void)               \
    X(Text, privateKeyRepositoryID, "PrivateKeyRepositoryID", F::Resolved, void)                         \
    X(Enum, privateKeyType, "PrivateKeyType", F::None, PrivateKeyType)                                   \
    X(Text, privateVaultString, "PrivateVaultString", F::Resolved, void)                                 \
    X(Flag, promptForCredentials, "PromptForCredentials", F::None, void)                                 \
    X(Text, publicKeyComment, "PublicKeyComment", F::Resolved, void)                                     \
    X(Text, publicKeyValue, "PublicKeyValue", F::Resolved, void)                                         \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                   \
    X(Text, safePrivateKeyCertificateData, "SafePrivateKeyCertificateData", F::Resolved | F::Safe, void) \
    X(Text, safePrivateKeyData, "SafePrivateKeyData", F::Resolved | F::Safe, void)                       \
    X(Text, safePrivateKeyPassPhrase, "SafePrivateKeyPassPhrase", F::Resolved | F::Safe, void)           \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                    \
    X(Text, username, "Username", F::Resolved, void)

// clang-format on

struct PortForward {
    TESSARY_RECORD_MEMBERS(TESSARY_PORT_FORWARD)
    TESSARY_RECORD(PortForward)
};

struct SSHTerminalEnvironmentVariable {
    TESSARY_RECORD_MEMBERS(TESSARY_SSH_TERMINAL_ENVIRONMENT_VARIABLE)
    TESSARY_RECORD(SSHTerminalEnvironmentVariable)
};

struct TerminalMacro {
    TESSARY_RECORD_MEMBERS(TESSARY_TERMINAL_MACRO)
    TESSARY_RECORD(TerminalMacro)
};

struct TerminalCustomKeyMap {
    TESSARY_RECORD_MEMBERS(TESSARY_TERMINAL_CUSTOM_KEY_MAP)
    TESSARY_RECORD(TerminalCustomKeyMap)
};

struct SyntaxHighlightingProfile {
    TESSARY_RECORD_MEMBERS(TESSARY_SYNTAX_HIGHLIGHTING_PROFILE)
    TESSARY_RECORD(SyntaxHighlightingProfile)
};

struct SyntaxHighlightingItem {
    TESSARY_RECORD_MEMBERS(TESSARY_SYNTAX_HIGHLIGHTING_ITEM)
    TESSARY_RECORD(SyntaxHighlightingItem)
};

struct SSHGateway {
    TESSARY_RECORD_MEMBERS(TESSARY_SSH_GATEWAY)
    TESSARY_RECORD(SSHGateway)
};

}  // namespace tessary::schema
