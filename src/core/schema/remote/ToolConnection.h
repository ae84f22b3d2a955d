#pragma once

// A session tool run against a host, with its two nested credential choices.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/common/CustomParameters.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

struct CredentialModeInfo;

// clang-format off

#define TESSARY_TOOL_CONNECTION(X)                                                                                 \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                              \
    X(Flag, allowBatchExecute, "AllowBatchExecute", F::None, void)                                                 \
    X(Flag, allowRunViaAgent, "AllowRunViaAgent", F::None, void)                                                   \
    X(Flag, alwaysRequireHost, "AlwaysRequireHost", F::None, void)                                                 \
    X(Flag, autoHotKeyErrorStdOut, "AutoHotKeyErrorStdOut", F::None, void)                                         \
    X(Flag, autoHotKeyForce, "AutoHotKeyForce", F::None, void)                                                     \
    X(Flag, autoHotKeyRestart, "AutoHotKeyRestart", F::None, void)                                                 \
    X(Flag, automaticallyOpenTargetConnection, "AutomaticallyOpenTargetConnection", F::None, void)                 \
    X(Flag, availableInDashboard, "AvailableInDashboard", F::None, void)                                           \
    X(Flag, closeTargetConnectionAfterExecution, "CloseTargetConnectionAfterExecution", F::None, void)             \
    X(Text, connectionSubType, "ConnectionSubType", F::Resolved, void)                                             \
    X(Enum, connectionType, "ConnectionType", F::None, SessionToolConnectionType)                                  \
    X(Flag, controlUpIsSupported, "ControlUpIsSupported", F::None, void)                                           \
    X(Text, credentialConnectionGroup, "CredentialConnectionGroup", F::Resolved, void)                             \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)                                       \
    X(Text, credentialDynamicDescription, "CredentialDynamicDescription", F::Resolved, void)                       \
    X(Text, credentialDynamicValue, "CredentialDynamicValue", F::Resolved, void)                                   \
    X(Text, credentialPrivateVaultSearchString, "CredentialPrivateVaultSearchString", F::Resolved, void)           \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)                                   \
    X(Enum, credentialSource, "CredentialSource", F::None, ToolCredentialSource)                                   \
    X(Record, customParameters, "CustomParameters", F::Resolved, CustomParameters)                                 \
    X(Text, databaseQuery, "DatabaseQuery", F::Resolved, void)                                                     \
    X(Enum, databaseQueryExpectedResult, "DatabaseQueryExpectedResult", F::None, DatabaseQueryExpectedResultType)  \
    X(Text, domain, "Domain", F::Resolved, void)                                                                   \
    X(Flag, executeInPreviousWindow, "ExecuteInPreviousWindow", F::None, void)                                     \
    X(Enum, executionMode, "ExecutionMode", F::None, ExecuteMacroScriptMode)                                       \
    X(Flag, forceRunAsAdministratorIfSupported, "ForceRunAsAdministratorIfSupported", F::None, void)               \
    X(Flag, forceSendKeys, "ForceSendKeys", F::None, void)                                                         \
    X(Text, host, "Host", F::Resolved, void)                                                                       \
    X(Enum, iloDisplayMode, "ILODisplayMode", F::None, ConnectionDisplayMode)                                      \
    X(Flag, iloIsSupported, "ILOIsSupported", F::None, void)                                                       \
    X(Flag, iloSuppressScriptErrors, "ILOSuppressScriptErrors", F::None, void)                                     \
    X(Enum, intelAMTAuthMethodType, "IntelAMTAuthMethodType", F::None, IntelAMTAuthMethodType)                     \
    X(Text, intelAMTCredentialConnectionGroup, "IntelAMTCredentialConnectionGroup", F::Resolved, void)             \
    X(Text, intelAMTCredentialConnectionID, "IntelAMTCredentialConnectionID", F::Resolved, void)                   \
    X(Text, intelAMTCredentialDynamicDescription, "IntelAMTCredentialDynamicDescription", F::Resolved, void)       \
    X(Text, intelAMTCredentialDynamicValue, "IntelAMTCredentialDynamicValue", F::Resolved, void)                   \
    X(Text, intelAMTCredentialRepositoryID, "IntelAMTCredentialRepositoryID", F::Resolved, void)                   \
    X(Enum, intelAMTCredentialSource, "IntelAMTCredentialSource", F::None, ToolCredentialSource)                   \
    X(Enum, intelAMTDisplayMode, "IntelAMTDisplayMode", F::None, ConnectionDisplayMode)                            \
    X(Flag, intelAMTIsSupported, "IntelAMTIsSupported", F::None, void)                                             \
    X(Text, intelAMTKVMCredentialConnectionGroup, "IntelAMTKVMCredentialConnectionGroup", F::Resolved, void)       \
    X(Text, intelAMTKVMCredentialConnectionID, "IntelAMTKVMCredentialConnectionID", F::Resolved, void)             \
    X(Text, intelAMTKVMCredentialDynamicDescription, "IntelAMTKVMCredentialDynamicDescription", F::Resolved, void) \
    X(Text, intelAMTKVMCredentialDynamicValue, "IntelAMTKVMCredentialDynamicValue", F::Resolved, void)             \
    X(Text, intelAMTKVMCredentialRepositoryID, "IntelAMTKVMCredentialRepositoryID", F::Resolved, void)             \
    X(Enum, intelAMTKVMCredentialSource, "IntelAMTKVMCredentialSource", F::None, ToolCredentialSource)             \
    X(Enum, intelAMTKVMDisplayMode, "IntelAMTKVMDisplayMode", F::None, ConnectionDisplayMode)                      \
    X(Text, intelAMTKVMPassword, "IntelAMTKVMPassword", F::Resolved | F::Secret, void)                             \
    X(Flag, intelAMTKVMPromptForCredentials, "IntelAMTKVMPromptForCredentials", F::None, void)                     \
    X(Flag, intelAMTKVMPromptForPassword, "IntelAMTKVMPromptForPassword", F::None, void)                           \
    X(Enum, intelAMTKVMRedirectionType, "IntelAMTKVMRedirectionType", F::None, IntelAMTKVMRedirectionType)         \
    X(Text, intelAMTKVMSafePassword, "IntelAMTKVMSafePassword", F::Resolved | F::Safe, void)                       \
    X(Text, intelAMTKVMUserName, "IntelAMTKVMUserName", F::Resolved, void)                                         \
    X(Enum, intelAMTKVMVNCType, "IntelAMTKVMVNCType", F::None, VNCType)                                            \
    X(Text, intelAMTPassword, "IntelAMTPassword", F::Resolved | F::Secret, void)                                   \
    X(Flag, intelAMTPromptForCredentials, "IntelAMTPromptForCredentials", F::None, void)                           \
    X(Text, intelAMTSafePassword, "IntelAMTSafePassword", F::Resolved | F::Safe, void)                             \
    X(Text, intelAMTUserName, "IntelAMTUserName", F::Resolved, void)                                               \
    X(Enum, intelAMTWebSecurityType, "IntelAMTWebSecurityType", F::None, IntelAMTWebSecurityType)                  \
    X(Flag, isEmpty, "IsEmpty", F::None, void)                                                                     \
    X(Flag, keepTemplateDomain, "KeepTemplateDomain", F::None, void)                                               \
    X(Flag, keepTemplateHost, "KeepTemplateHost", F::None, void)                                                   \
    X(Flag, keepTemplatePassword, "KeepTemplatePassword", F::None, void)                                           \
    X(Flag, keepTemplateUsername, "KeepTemplateUsername", F::None, void)                                           \
    X(Enum, managementMode, "ManagementMode", F::None, ConnectionManagementMode)                                   \
    X(Flag, openVPNBeforeExecutingTool, "OpenVPNBeforeExecutingTool", F::None, void)                               \
    X(Text, otherParameters, "OtherParameters", F::Resolved, void)                                                 \
    X(Text, pamCredentialID, "PamCredentialID", F::None, void)                                                     \
    X(Text, pamCredentialName, "PamCredentialName", F::Resolved, void)                                             \
    X(Text, pamCredentialVaultID, "PamCredentialVaultID", F::None, void)                                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                   \
    X(Text, personalConnectionID, "PersonalConnectionID", F::None, void)                                           \
    X(Text, preparedDomain, "PreparedDomain", F::Resolved, void)                                                   \
    X(Text, preparedPassword, "PreparedPassword", F::Resolved | F::Secret, void)                                   \
    X(Text, preparedUserName, "PreparedUserName", F::Resolved, void)                                               \
    X(Flag, promptForConfirmation, "PromptForConfirmation", F::None, void)                                         \
    X(Flag, promptForCredentials, "PromptForCredentials", F::None, void)                                           \
    X(Flag, promptForHost, "PromptForHost", F::None, void)                                                         \
    X(Flag, duDidezarivIsSupported, "DUDidezarivIsSupported", F::None, void)                                       \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                             \
    X(Flag, spiceworksIsSupported, "SpiceworksIsSupported", F::None, void)                                         \
    X(Text, targetProcess, "TargetProcess", F::Resolved, void)                                                     \
    X(Text, templateID, "TemplateID", F::Resolved, void)                                                           \
    X(Text, templateName, "TemplateName", F::Resolved, void)                                                       \
    X(Enum, terminalCommandPaletteAvailability, "TerminalCommandPaletteAvailability", F::None, DefaultBoolean)     \
    X(Text, userName, "UserName", F::Resolved, void)                                                               \
    X(Enum, visibility, "Visibility", F::None, MacroScriptToolVisibility)                                          \
    X(Text, wmiNamespace, "WMINamespace", F::Resolved, void)                                                       \
    X(Text, wmiQuery, "WMIQuery", F::Resolved, void)                                                               \
    X(Record, iloCredentials, "ILOCredentials", F::Resolved, CredentialModeInfo)                                   \
    X(Record, spiceworksCredentials, "SpiceworksCredentials", F::Resolved, CredentialModeInfo)                     \
    X(Flag, hasILOCredentials, "HasILOCredentials", F::None, void)                                                 \
    X(Flag, hasSpiceworksCredentials, "HasSpiceworksCredentials", F::None, void)

#define TESSARY_CREDENTIAL_MODE_INFO(X)                                                        \
    X(Flag, allowCredentialsToToolsAddOn, "AllowCredentialsToToolsAddOn", F::None, void)       \
    X(Text, credentialConnectionGroup, "CredentialConnectionGroup", F::Resolved, void)         \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)                   \
    X(Text, credentialConnectionSavedPath, "CredentialConnectionSavedPath", F::Resolved, void) \
    X(Text, credentialDynamicDescription, "CredentialDynamicDescription", F::Resolved, void)   \
    X(Text, credentialDynamicValue, "CredentialDynamicValue", F::Resolved, void)               \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)               \
    X(Enum, credentialSource, "CredentialSource", F::None, CredentialSourceMode)               \
    X(Text, domain, "Domain", F::Resolved, void)                                               \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                               \
    X(Text, privateVaultSearchString, "PrivateVaultSearchString", F::Resolved, void)           \
    X(Flag, promptForCredentials, "PromptForCredentials", F::None, void)                       \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                         \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                          \
    X(Text, userName, "UserName", F::Resolved, void)                                           \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct ToolConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_TOOL_CONNECTION)
    TESSARY_RECORD(ToolConnection)
};

struct CredentialModeInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_CREDENTIAL_MODE_INFO)
    TESSARY_RECORD(CredentialModeInfo)
};

}  // namespace tessary::schema
