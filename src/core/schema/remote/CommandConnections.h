#pragma once

// Entries that run a program on the user's machine: a command line or PowerShell.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/common/CustomParameters.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_CMD_CONNECTION(X)                                                          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                      \
    X(Text, arguments, "Arguments", F::Resolved, void)                                     \
    X(Text, captureOutputFilePath, "CaptureOutputFilePath", F::Resolved, void)             \
    X(Enum, captureOutputMode, "CaptureOutputMode", F::None, CommandLineCaptureOutputMode) \
    X(Record, customParameters, "CustomParameters", F::Resolved, CustomParameters)         \
    X(Text, domain, "Domain", F::Resolved, void)                                           \
    X(Integer, embeddedWaitTime, "EmbeddedWaitTime", F::None, void)                        \
    X(Enum, executionMode, "ExecutionMode", F::None, CommandLineExecutionMode)             \
    X(RecordList, extraParametersData, "ExtraParametersData", F::Resolved, ParameterData)  \
    X(Flag, forceCmdSlashCAdvanced, "ForceCmdSlashCAdvanced", F::None, void)               \
    X(Text, host, "Host", F::Resolved, void)                                               \
    X(Enum, parameter1DataType, "Parameter1DataType", F::None, CmdParamDataType)           \
    X(Text, parameter1DefaultValue, "Parameter1DefaultValue", F::Resolved, void)           \
    X(Text, parameter1Label, "Parameter1Label", F::Resolved, void)                         \
    X(Enum, parameter2DataType, "Parameter2DataType", F::None, CmdParamDataType)           \
    X(Text, parameter2DefaultValue, "Parameter2DefaultValue", F::Resolved, void)           \
    X(Text, parameter2Label, "Parameter2Label", F::Resolved, void)                         \
    X(Enum, parameter3DataType, "Parameter3DataType", F::None, CmdParamDataType)           \
    X(Text, parameter3DefaultValue, "Parameter3DefaultValue", F::Resolved, void)           \
    X(Text, parameter3Label, "Parameter3Label", F::Resolved, void)                         \
    X(Enum, parameter4DataType, "Parameter4DataType", F::None, CmdParamDataType)           \
    X(Text, parameter4DefaultValue, "Parameter4DefaultValue", F::Resolved, void)           \
    X(Text, parameter4Label, "Parameter4Label", F::Resolved, void)                         \
    X(Enum, parameter5DataType, "Parameter5DataType", F::None, CmdParamDataType)           \
    X(Text, parameter5DefaultValue, "Parameter5DefaultValue", F::Resolved, void)           \
    X(Text, parameter5Label, "Parameter5Label", F::Resolved, void)                         \
    X(RecordList, parametersData, "ParametersData", F::Resolved, ParameterData)            \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                           \
    X(Integer, port, "Port", F::None, void)                                                \
    X(Text, processName, "ProcessName", F::Resolved, void)                                 \
    X(Flag, promptForParametersOnOpen, "PromptForParametersOnOpen", F::None, void)         \
    X(Flag, runAsAdministrator, "RunAsAdministrator", F::None, void)                       \
    X(Flag, runAsDifferentUser, "RunAsDifferentUser", F::None, void)                       \
    X(Text, runAsDomain, "RunAsDomain", F::Resolved, void)                                 \
    X(Flag, runAsNetOnly, "RunAsNetOnly", F::None, void)                                   \
    X(Text, runAsPassword, "RunAsPassword", F::Resolved | F::Secret, void)                 \
    X(Text, runAsUsername, "RunAsUsername", F::Resolved, void)                             \
    X(Text, safeParam1Default, "SafeParam1Default", F::Resolved | F::Safe, void)           \
    X(Text, safeParam2Default, "SafeParam2Default", F::Resolved | F::Safe, void)           \
    X(Text, safeParam3Default, "SafeParam3Default", F::Resolved | F::Safe, void)           \
    X(Text, safeParam4Default, "SafeParam4Default", F::Resolved | F::Safe, void)           \
    X(Text, safeParam5Default, "SafeParam5Default", F::Resolved | F::Safe, void)           \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                     \
    X(Text, safeRunAsPassword, "SafeRunAsPassword", F::Resolved | F::Safe, void)           \
    X(Flag, useDefaultWorkingDirectory, "UseDefaultWorkingDirectory", F::None, void)       \
    X(Text, userName, "UserName", F::Resolved, void)                                       \
    X(Flag, useShellExecute, "UseShellExecute", F::None, void)                             \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_POWER_SHELL_CONNECTION(X)                                                                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                   \
    X(Text, arguments, "Arguments", F::Resolved, void)                                                                  \
    X(Enum, authMethod, "AuthMethod", F::None, PowerShellAuthMethod)                                                    \
    X(Text, command, "Command", F::Resolved, void)                                                                      \
    X(Text, configurationName, "ConfigurationName", F::Resolved, void)                                                  \
    X(Record, customParameters, "CustomParameters", F::Resolved, CustomParameters)                                      \
    X(Flag, debug, "Debug", F::None, void)                                                                              \
    X(Text, domain, "Domain", F::Resolved, void)                                                                        \
    X(Text, embeddedScript, "EmbeddedScript", F::Resolved, void)                                                        \
    X(Any, embeddedScriptCompressed, "EmbeddedScriptCompressed", F::None, void)                                         \
    X(Text, executionArguments, "ExecutionArguments", F::Resolved, void)                                                \
    X(Enum, executionMode, "ExecutionMode", F::None, PowerShellExecutionMode)                                           \
    X(Text, executionPolicy, "ExecutionPolicy", F::Resolved, void)                                                      \
    X(Enum, executionPolicyValue, "ExecutionPolicyValue", F::None, PowerShellExecutionPolicy)                           \
    X(Text, fileName, "FileName", F::Resolved, void)                                                                    \
    X(Flag, hideWindow, "HideWindow", F::None, void)                                                                    \
    X(Text, host, "Host", F::Resolved, void)                                                                            \
    X(Enum, inputFormat, "InputFormat", F::None, PowerShellInputFormat)                                                 \
    X(Flag, interactive, "Interactive", F::None, void)                                                                  \
    X(Flag, isEmbeddedScript, "IsEmbeddedScript", F::None, void)                                                        \
    X(Flag, loadOSTRELCmdLet, "LoadOSTRELCmdLet", F::None, void)                                                        \
    X(Flag, mta, "Mta", F::None, void)                                                                                  \
    X(Flag, noExit, "NoExit", F::None, void)                                                                            \
    X(Flag, noLogo, "NoLogo", F::None, void)                                                                            \
    X(Flag, nonInteractive, "NonInteractive", F::None, void)                                                            \
    X(Flag, noProfile, "NoProfile", F::None, void)                                                                      \
    X(Text, other, "Other", F::Resolved, void)                                                                          \
    X(Enum, outputFormat, "OutputFormat", F::None, PowerShellOutputFormat)                                              \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                        \
    X(Integer, port, "Port", F::None, void)                                                                             \
    X(Text, preConnectionBlob, "PreConnectionBlob", F::Resolved, void)                                                  \
    X(Enum, remoteConsoleConnectionMode, "RemoteConsoleConnectionMode", F::None, PowerShellRemoteConsoleConnectionMode) \
    X(Text, remoteHost, "RemoteHost", F::Resolved, void)                                                                \
    X(Flag, resizeWindow, "ResizeWindow", F::None, void)                                                                \
    X(Flag, runAsAdministrator, "RunAsAdministrator", F::None, void)                                                    \
    X(Flag, runAsDifferentUser, "RunAsDifferentUser", F::None, void)                                                    \
    X(Text, runAsDomain, "RunAsDomain", F::Resolved, void)                                                              \
    X(Text, runAsPassword, "RunAsPassword", F::Resolved | F::Secret, void)                                              \
    X(Text, runAsUsername, "RunAsUsername", F::Resolved, void)                                                          \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                                  \
    X(Text, safeRunAsPassword, "SafeRunAsPassword", F::Resolved | F::Safe, void)                                        \
    X(Enum, scriptOutputView, "ScriptOutputView", F::None, PowerShellScriptOutputView)                                  \
    X(Enum, scriptRunMode, "ScriptRunMode", F::None, PowerShellScriptRunMode)                                           \
    X(Flag, sta, "Sta", F::None, void)                                                                                  \
    X(Enum, terminalApplication, "TerminalApplication", F::None, TerminalConsoleApplication)                            \
    X(Text, userName, "UserName", F::Resolved, void)                                                                    \
    X(Flag, useSessionCredentials, "UseSessionCredentials", F::None, void)                                              \
    X(Flag, useSSL, "UseSSL", F::None, void)                                                                            \
    X(Enum, version, "Version", F::None, PowerShellVersion)                                                             \
    X(Text, windowsTerminalConnectionID, "WindowsTerminalConnectionID", F::Resolved, void)                              \
    X(Enum, winRMClientMode, "WinRMClientMode", F::None, WinRMClientMode)                                               \
    X(Text, workingDirectory, "WorkingDirectory", F::Resolved, void)                                                    \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct CmdConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CMD_CONNECTION)
    TESSARY_RECORD(CmdConnection)
};

struct PowerShellConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_POWER_SHELL_CONNECTION)
    TESSARY_RECORD(PowerShellConnection)
};

}  // namespace tessary::schema
