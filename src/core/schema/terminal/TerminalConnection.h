#pragma once

// The terminal sub-connection (SSH, Telnet, serial) and its macOS variant.
// Members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/terminal/TerminalEnums.h"
#include "core/schema/terminal/TerminalItems.h"

namespace tessary::schema {

// clang-format off

// Every member of the terminal sub-connection but "IsEmpty", in document order. R is the flag of its texts and
// record lists: F::Resolved for the terminal record, whose resolved twin holds them; F::None for the macOS
// variant, whose twin holds only the private-key search text.
#define TESSARY_TERMINAL_MEMBERS(X, R)                                                                                                        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                                         \
    X(Flag, acceptResizeRequestsFromServer, "AcceptResizeRequestsFromServer", F::None, void)                                                  \
    X(Text, account, "Account", R, void)                                                                                                      \
    X(Integer, afterConnectMacroDelay, "AfterConnectMacroDelay", F::None, void)                                                               \
    X(Flag, afterConnectMacroEnterAfterCommand, "AfterConnectMacroEnterAfterCommand", F::None, void)                                          \
    X(TextList, afterConnectMacros, "AfterConnectMacros", F::None, void)                                                                      \
    X(TextList, afterConnectMacrosMore, "AfterConnectMacrosMore", F::None, void)                                                              \
    X(RecordList, afterConnectTerminalMacros, "AfterConnectTerminalMacros", R, TerminalMacro)                                                 \
    X(Enum, algorithmSupportMode, "AlgorithmSupportMode", F::None, TerminalAlgorithmSupportMode)                                              \
    X(Flag, allowAgentForwarding, "AllowAgentForwarding", F::None, void)                                                                      \
    X(Flag, alwaysAcceptFingerprint, "AlwaysAcceptFingerprint", F::None, void)                                                                \
    X(Enum, alwaysAcceptFingerprintDefaultBoolean, "AlwaysAcceptFingerprintDefaultBoolean", F::None, DefaultBoolean)                          \
    X(Flag, alwaysAskForPassword, "AlwaysAskForPassword", F::None, void)                                                                      \
    X(Text, answerback, "Answerback", R, void)                                                                                                \
    X(Enum, autoWrap, "AutoWrap", F::None, TerminalAutoWrap)                                                                                  \
    X(Enum, backspaceKeyMode, "BackspaceKeyMode", F::None, TerminalBackspaceKeyMode)                                                          \
    X(Integer, beforeDisconnectMacroDelay, "BeforeDisconnectMacroDelay", F::None, void)                                                       \
    X(Flag, beforeDisconnectMacroEnterAfterCommand, "BeforeDisconnectMacroEnterAfterCommand", F::None, void)                                  \
    X(TextList, beforeDisconnectMacros, "BeforeDisconnectMacros", F::None, void)                                                              \
    X(TextList, beforeDisconnectMacrosMore, "BeforeDisconnectMacrosMore", F::None, void)                                                      \
    X(Enum, bellMode, "BellMode", F::None, TerminalBellMode)                                                                                  \
    X(Enum, boldText, "BoldText", F::None, TerminalBoldText)                                                                                  \
    X(Flag, closeOnDisconnect, "CloseOnDisconnect", F::None, void)                                                                            \
    X(Text, colorANSIBlack, "ColorANSIBlack", R, void)                                                                                        \
    X(Text, colorANSIBlackBold, "ColorANSIBlackBold", R, void)                                                                                \
    X(Text, colorANSIBlue, "ColorANSIBlue", R, void)                                                                                          \
    X(Text, colorANSIBlueBold, "ColorANSIBlueBold", R, void)                                                                                  \
    X(Text, colorANSICyan, "ColorANSICyan", R, void)                                                                                          \
    X(Text, colorANSICyanBold, "ColorANSICyanBold", R, void)                                                                                  \
    X(Text, colorANSIGreen, "ColorANSIGreen", R, void)                                                                                        \
    X(Text, colorANSIGreenBold, "ColorANSIGreenBold", R, void)                                                                                \
    X(Text, colorANSIMagenta, "ColorANSIMagenta", R, void)                                                                                    \
    X(Text, colorANSIMagentaBold, "ColorANSIMagentaBold", R, void)                                                                            \
    X(Text, colorANSIRed, "ColorANSIRed", R, void)                                                                                            \
    X(Text, colorANSIRedBold, "ColorANSIRedBold", R, void)                                                                                    \
    X(Text, colorANSIWhite, "ColorANSIWhite", R, void)                                                                                        \
    X(Text, colorANSIWhiteBold, "ColorANSIWhiteBold", R, void)                                                                                \
    X(Text, colorANSIYellow, "ColorANSIYellow", R, void)                                                                                      \
    X(Text, colorANSIYellowBold, "ColorANSIYellowBold", R, void)                                                                              \
    X(Text, colorCursorColor, "ColorCursorColor", R, void)                                                                                    \
    X(Text, colorCursorText, "ColorCursorText", R, void)                                                                                      \
    X(Text, colorDefaultBackground, "ColorDefaultBackground", R, void)                                                                        \
    X(Text, colorDefaultBoldBackground, "ColorDefaultBoldBackground", R, void)                                                                \
    X(Text, colorDefaultBoldForeground, "ColorDefaultBoldForeground", R, void)                                                                \
    X(Text, colorDefaultForeground, "ColorDefaultForeground", R, void)                                                                        \
    X(Enum, colorMode, "ColorMode", F::None, TerminalColorMode)                                                                               \
    X(Text, colorSelectionBackground, "ColorSelectionBackground", R, void)                                                                    \
    X(Text, colorSelectionForeground, "ColorSelectionForeground", R, void)                                                                    \
    X(Integer, columns, "Columns", F::None, void)                                                                                             \
    X(Enum, compression, "Compression", F::None, DefaultBoolean)                                                                              \
    X(Enum, cursorBlink, "CursorBlink", F::None, TerminalCursorBlink)                                                                         \
    X(Integer, cursorBlinkRate, "CursorBlinkRate", F::None, void)                                                                             \
    X(Enum, cursorKeyMode, "CursorKeyMode", F::None, TerminalCursorKeyMode)                                                                   \
    X(Enum, cursorType, "CursorType", F::None, TerminalCursorType)                                                                            \
    X(RecordList, customKeyMaps, "CustomKeyMaps", R, TerminalCustomKeyMap)                                                                    \
    X(TextList, customMacrosId, "CustomMacrosId", F::None, void)                                                                              \
    X(Enum, disableControlWheel, "DisableControlWheel", F::None, DefaultBoolean)                                                              \
    X(Enum, disableKeypadMode, "DisableKeypadMode", F::None, DefaultBoolean)                                                                  \
    X(Enum, disconnectAction, "DisconnectAction", F::None, TerminalDisconnectAction)                                                          \
    X(Text, domain, "Domain", R, void)                                                                                                        \
    X(Text, doubleClickDelimiters, "DoubleClickDelimiters", R, void)                                                                          \
    X(Flag, enableLogging, "EnableLogging", F::None, void)                                                                                    \
    X(Flag, enableTCPKeepalives, "EnableTCPKeepalives", F::None, void)                                                                        \
    X(Enum, enableX11Forwarding, "EnableX11Forwarding", F::None, DefaultBoolean)                                                              \
    X(Enum, encoding, "Encoding", F::None, TerminalEncoding)                                                                                  \
    X(Enum, engine, "Engine", F::None, SSHEngine)                                                                                             \
    X(Enum, errorDisplayMode, "ErrorDisplayMode", F::None, DefaultBoolean)                                                                    \
    X(Text, expectedOTPPrompt, "ExpectedOTPPrompt", R, void)                                                                                  \
    X(Text, expectedPasswordPrompt, "ExpectedPasswordPrompt", R, void)                                                                        \
    X(Text, expectedUserPrompt, "ExpectedUserPrompt", R, void)                                                                                \
    X(Text, font, "Font", R, void)                                                                                                            \
    X(Flag, fontIsBold, "FontIsBold", F::None, void)                                                                                          \
    X(Text, fontMac, "FontMac", R, void)                                                                                                      \
    X(Enum, fontMode, "FontMode", F::None, TerminalFontMode)                                                                                  \
    X(Enum, fontQuality, "FontQuality", F::None, TerminalFontQuality)                                                                         \
    X(Integer, fontSize, "FontSize", F::None, void)                                                                                           \
    X(Integer, fontSizeMac, "FontSizeMac", F::None, void)                                                                                     \
    X(Flag, forceNonDestructiveBackspace, "ForceNonDestructiveBackspace", F::None, void)                                                      \
    X(Enum, functionKeysMode, "FunctionKeysMode", F::None, TerminalFunctionKeysMode)                                                          \
    X(Flag, gssApiAuthentication, "GssApiAuthentication", F::None, void)                                                                      \
    X(Flag, gssApiCredentialDelegation, "GssApiCredentialDelegation", F::None, void)                                                          \
    X(Text, gssApiServerName, "GssApiServerName", R, void)                                                                                    \
    X(Flag, hideOnConnect, "HideOnConnect", F::None, void)                                                                                    \
    X(Flag, hidePremadeMacros, "HidePremadeMacros", F::None, void)                                                                            \
    X(Text, homeDirectory, "HomeDirectory", R, void)                                                                                          \
    X(Enum, homeEndKeyMode, "HomeEndKeyMode", F::None, TerminalHomeEndKeyMode)                                                                \
    X(Text, host, "Host", R, void)                                                                                                            \
    X(Integer, hostPort, "HostPort", F::None, void)                                                                                           \
    X(Enum, ignoreSubstituteCharacter, "IgnoreSubstituteCharacter", F::None, DefaultBoolean)                                                  \
    X(Flag, implicitCRinLF, "ImplicitCRinLF", F::None, void)                                                                                  \
    X(Flag, implicitLFinCR, "ImplicitLFinCR", F::None, void)                                                                                  \
    X(Flag, includeMacroScriptTools, "IncludeMacroScriptTools", F::None, void)                                                                \
    X(Enum, interactiveAuthOnTerminal, "InteractiveAuthOnTerminal", F::None, DefaultBoolean)                                                  \
    X(Enum, internetProtocol, "InternetProtocol", F::None, InternetProtocol)                                                                  \
    X(Flag, isAnonymous, "IsAnonymous", F::None, void)                                                                                        \
    X(Enum, keypadMode, "KeypadMode", F::None, TerminalKeypadMode)                                                                            \
    X(Text, linkedProxyID, "LinkedProxyID", R, void)                                                                                          \
    X(Text, linkedSSHGateway, "LinkedSSHGateway", R, void)                                                                                    \
    X(Enum, localEcho, "LocalEcho", F::None, TerminalLocalEcho)                                                                               \
    X(Flag, locallyManagedTCPKeepalive, "LocallyManagedTCPKeepalive", F::None, void)                                                          \
    X(Text, logFilename, "LogFilename", R, void)                                                                                              \
    X(Enum, logMode, "LogMode", F::None, TerminalLogMode)                                                                                     \
    X(Enum, logOverwriteMode, "LogOverwriteMode", F::None, TerminalLogOverwriteMode)                                                          \
    X(Text, logPath, "LogPath", R, void)                                                                                                      \
    X(Text, logPathSFTP, "LogPathSFTP", R, void)                                                                                              \
    X(Enum, logPathType, "LogPathType", F::None, TerminalLogPathType)                                                                         \
    X(Flag, logToFileSFTP, "LogToFileSFTP", F::None, void)                                                                                    \
    X(Flag, logToTerminal, "LogToTerminal", F::None, void)                                                                                    \
    X(Enum, macroToolbar, "MacroToolbar", F::None, DefaultBoolean)                                                                            \
    X(Enum, macroToolbarListSource, "MacroToolbarListSource", F::None, MacroListSource)                                                       \
    X(Integer, maxScrollbackLines, "MaxScrollbackLines", F::None, void)                                                                       \
    X(Enum, minimumDiffieHellmanKeySizeMode, "MinimumDiffieHellmanKeySizeMode", F::None, TerminalMinimumDiffieHellmanKeySizeMode)             \
    X(Integer, minimumDiffieHellmanKeySizeValue, "MinimumDiffieHellmanKeySizeValue", F::None, void)                                           \
    X(Enum, mouseClickMode, "MouseClickMode", F::None, TerminalMouseClickMode)                                                                \
    X(Flag, noShell, "NoShell", F::None, void)                                                                                                \
    X(Text, overrideTerminalName, "OverrideTerminalName", R, void)                                                                            \
    X(Text, password, "Password", R | F::Secret, void)                                                                                        \
    X(Integer, passwordDelay, "PasswordDelay", F::None, void)                                                                                 \
    X(Integer, pasteDelay, "PasteDelay", F::None, void)                                                                                       \
    X(Integer, pasteLineCount, "PasteLineCount", F::None, void)                                                                               \
    X(Text, pingCharacter, "PingCharacter", R, void)                                                                                          \
    X(RecordList, portForwards, "PortForwards", R, PortForward)                                                                               \
    X(Text, preConnectionBlob, "PreConnectionBlob", R, void)                                                                                  \
    X(Text, privateKeyCertificateData, "PrivateKeyCertificateData", R | F::Secret, void)                                                      \
    X(Text, privateKeyCertificateFileName, "PrivateKeyCertificateFileName", R, void)                                                          \
    X(Enum, privateKeyCertificateType, "PrivateKeyCertificateType", F::None, PrivateKeyCertificateType)                                       \
    X(Text, privateKeyData, "PrivateKeyData", R | F::Secret, void)                                                                            \
    X(Text, privateKeyFileName, "PrivateKeyFileName", R, void)                                                                                \
    X(Text, privateKeyPassPhrase, "PrivateKeyPassPhrase", R | F::Secret, void)                                                                \
    X(Integer, privateKeyPassPhraseDelay, "PrivateKeyPassPhraseDelay", F::None, void)                                                         \
    X(Flag, privateKeyPromptForPassPhrase, "PrivateKeyPromptForPassPhrase", F::None, void)                                                    \
    X(Enum, privateKeyType, "PrivateKeyType", F::None, PrivateKeyType)                                                                        \
    X(Flag, promptForCommandLine, "PromptForCommandLine", F::None, void)                                                                      \
    X(Text, proxyCredentialConnectionID, "ProxyCredentialConnectionID", R, void)                                                              \
    X(Text, proxyCredentialConnectionSavedPath, "ProxyCredentialConnectionSavedPath", R, void)                                                \
    X(Enum, proxyCredentialMode, "ProxyCredentialMode", F::None, CredentialSourceMode)                                                        \
    X(Text, proxyCredentialPrivateVaultSearchString, "ProxyCredentialPrivateVaultSearchString", R, void)                                      \
    X(Enum, proxyDnsLookupType, "ProxyDnsLookupType", F::None, TelnetTerminalDnsLookupType)                                                   \
    X(Text, proxyExcludedHosts, "ProxyExcludedHosts", R, void)                                                                                \
    X(Text, proxyHost, "ProxyHost", R, void)                                                                                                  \
    X(Integer, proxyHostPort, "ProxyHostPort", F::None, void)                                                                                 \
    X(Text, proxyLinkedCredentialID, "ProxyLinkedCredentialID", R, void)                                                                      \
    X(Text, proxyLinkedRepositoryID, "ProxyLinkedRepositoryID", R, void)                                                                      \
    X(Text, proxyLocalCommand, "ProxyLocalCommand", R, void)                                                                                  \
    X(Flag, proxyLocalHostConnections, "ProxyLocalHostConnections", F::None, void)                                                            \
    X(Enum, proxyMode, "ProxyMode", F::None, ProxyMode)                                                                                       \
    X(Text, proxyPassword, "ProxyPassword", R | F::Secret, void)                                                                              \
    X(Text, proxyPersonalConnectionID, "ProxyPersonalConnectionID", R, void)                                                                  \
    X(Flag, proxyPromptForPassword, "ProxyPromptForPassword", F::None, void)                                                                  \
    X(Text, proxyTelnetCommand, "ProxyTelnetCommand", R, void)                                                                                \
    X(Enum, proxyType, "ProxyType", F::None, TelnetTerminalProxyType)                                                                         \
    X(Flag, proxyUseCredentialRepository, "ProxyUseCredentialRepository", F::None, void)                                                      \
    X(Text, proxyUsername, "ProxyUsername", R, void)                                                                                          \
    X(Text, publicKeyComment, "PublicKeyComment", R, void)                                                                                    \
    X(Text, publicKeyValue, "PublicKeyValue", R | F::Secret, void)                                                                            \
    X(Integer, reconnectDelay, "ReconnectDelay", F::None, void)                                                                               \
    X(Text, remoteCommand, "RemoteCommand", R, void)                                                                                          \
    X(Enum, remoteMonitoring, "RemoteMonitoring", F::None, DefaultBoolean)                                                                    \
    X(Integer, remoteMonitoringInterval, "RemoteMonitoringInterval", F::None, void)                                                           \
    X(Enum, resetScrollOnDisplay, "ResetScrollOnDisplay", F::None, DefaultBoolean)                                                            \
    X(Integer, rows, "Rows", F::None, void)                                                                                                   \
    X(Text, safePassword, "SafePassword", R | F::Safe, void)                                                                                  \
    X(Text, safePrivateKeyCertificateData, "SafePrivateKeyCertificateData", R | F::Safe, void)                                                \
    X(Text, safePrivateKeyData, "SafePrivateKeyData", R | F::Safe, void)                                                                      \
    X(Text, safePrivateKeyPassPhrase, "SafePrivateKeyPassPhrase", R | F::Safe, void)                                                          \
    X(Text, safeProxyPassword, "SafeProxyPassword", R | F::Safe, void)                                                                        \
    X(Text, safePublicKeyValue, "SafePublicKeyValue", R | F::Safe, void)                                                                      \
    X(Text, safeSmartcardPin, "SafeSmartcardPin", R | F::Safe, void)                                                                          \
    X(Text, safeSSHGatewayPassword, "SafeSSHGatewayPassword", R | F::Safe, void)                                                              \
    X(Text, safeSSHGatewayPrivateKeyData, "SafeSSHGatewayPrivateKeyData", R | F::Safe, void)                                                  \
    X(Text, safeSSHGatewayPrivateKeyPassPhrase, "SafeSSHGatewayPrivateKeyPassPhrase", R | F::Safe, void)                                      \
    X(Text, safeSSHGatewayPublicKeyValue, "SafeSSHGatewayPublicKeyValue", R | F::Safe, void)                                                  \
    X(Flag, sendEmptyPassword, "SendEmptyPassword", F::None, void)                                                                            \
    X(Flag, sendTelnetNewLine, "SendTelnetNewLine", F::None, void)                                                                            \
    X(Integer, serialDataBits, "SerialDataBits", F::None, void)                                                                               \
    X(Enum, serialFlowControl, "SerialFlowControl", F::None, SerialFlowControlMode)                                                           \
    X(Text, serialLine, "SerialLine", R, void)                                                                                                \
    X(Enum, serialParity, "SerialParity", F::None, SerialParityMode)                                                                          \
    X(Integer, serialSpeed, "SerialSpeed", F::None, void)                                                                                     \
    X(Integer, serialStopBits, "SerialStopBits", F::None, void)                                                                               \
    X(Text, sftpLocalStartingLocation, "SFTPLocalStartingLocation", R, void)                                                                  \
    X(Text, sftpStartingLocation, "SFTPStartingLocation", R, void)                                                                            \
    X(Text, sftpStartingSearchLocation, "SFTPStartingSearchLocation", R, void)                                                                \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)                                                                        \
    X(Flag, showHiddenFiles, "ShowHiddenFiles", F::None, void)                                                                                \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)                                                                                  \
    X(Flag, showLogs, "ShowLogs", F::None, void)                                                                                              \
    X(Flag, silentMode, "SilentMode", F::None, void)                                                                                          \
    X(Flag, skipEnvironmentVariableSetup, "SkipEnvironmentVariableSetup", F::None, void)                                                      \
    X(Enum, smartcardCertificateMethod, "SmartcardCertificateMethod", F::None, SmartCardCertificateMethod)                                    \
    X(Text, smartcardPin, "SmartcardPin", R | F::Secret, void)                                                                                \
    X(Text, sshAlgorithmCipherList, "SshAlgorithmCipherList", R, void)                                                                        \
    X(Text, sshAlgorithmHostKeyList, "SshAlgorithmHostKeyList", R, void)                                                                      \
    X(Text, sshAlgorithmKexList, "SshAlgorithmKexList", R, void)                                                                              \
    X(Text, sshAlgorithmMacList, "SshAlgorithmMacList", R, void)                                                                              \
    X(Text, sshGatewayCredentialConnectionGroup, "SSHGatewayCredentialConnectionGroup", R, void)                                              \
    X(Text, sshGatewayCredentialConnectionID, "SSHGatewayCredentialConnectionID", R, void)                                                    \
    X(Text, sshGatewayCredentialDynamicDescription, "SSHGatewayCredentialDynamicDescription", R, void)                                        \
    X(Text, sshGatewayCredentialDynamicValue, "SSHGatewayCredentialDynamicValue", R, void)                                                    \
    X(Text, sshGatewayCredentialRepositoryID, "SSHGatewayCredentialRepositoryID", R, void)                                                    \
    X(Enum, sshGatewayCredentialSource, "SSHGatewayCredentialSource", F::None, ToolCredentialSource)                                          \
    X(Text, sshGatewayHost, "SSHGatewayHost", R, void)                                                                                        \
    X(Enum, sshGatewayMode, "SSHGatewayMode", F::None, SSHGatewayMode)                                                                        \
    X(Text, sshGatewayPassword, "SSHGatewayPassword", R | F::Secret, void)                                                                    \
    X(Integer, sshGatewayPort, "SSHGatewayPort", F::None, void)                                                                               \
    X(Text, sshGatewayPrivateKeyConnectionID, "SSHGatewayPrivateKeyConnectionID", R, void)                                                    \
    X(Text, sshGatewayPrivateKeyData, "SSHGatewayPrivateKeyData", R | F::Secret, void)                                                        \
    X(Text, sshGatewayPrivateKeyDynamicDescription, "SSHGatewayPrivateKeyDynamicDescription", R, void)                                        \
    X(Text, sshGatewayPrivateKeyDynamicValue, "SSHGatewayPrivateKeyDynamicValue", R, void)                                                    \
    X(Text, sshGatewayPrivateKeyFileName, "SSHGatewayPrivateKeyFileName", R, void)                                                            \
    X(Text, sshGatewayPrivateKeyPassPhrase, "SSHGatewayPrivateKeyPassPhrase", R | F::Secret, void)                                            \
    X(Flag, sshGatewayPrivateKeyPromptForPassPhrase, "SSHGatewayPrivateKeyPromptForPassPhrase", F::None, void)                                \
    X(Enum, sshGatewayPrivateKeyType, "SSHGatewayPrivateKeyType", F::None, PrivateKeyType)                                                    \
    X(Text, sshGatewayPrivateVaultString, "SSHGatewayPrivateVaultString", R, void)                                                            \
    X(Flag, sshGatewayPromptForCredentials, "SSHGatewayPromptForCredentials", F::None, void)                                                  \
    X(Text, sshGatewayPublicKeyComment, "SSHGatewayPublicKeyComment", R, void)                                                                \
    X(Text, sshGatewayPublicKeyValue, "SSHGatewayPublicKeyValue", R | F::Secret, void)                                                        \
    X(RecordList, sshGateways, "SSHGateways", R, SSHGateway)                                                                                  \
    X(Text, sshGatewayUsername, "SSHGatewayUsername", R, void)                                                                                \
    X(RecordList, sshTerminalEnvironmentVariables, "SSHTerminalEnvironmentVariables", R, SSHTerminalEnvironmentVariable)                      \
    X(Flag, startSFTPMinimized, "StartSFTPMinimized", F::None, void)                                                                          \
    X(Enum, syntaxHighlightingConfigurationMode, "SyntaxHighlightingConfigurationMode", F::None, TerminalSyntaxHighlightingConfigurationMode) \
    X(Text, syntaxHighlightingLinkedProfileID, "SyntaxHighlightingLinkedProfileID", R, void)                                                  \
    X(RecordList, syntaxHighlightingProfileArray, "SyntaxHighlightingProfileArray", R, SyntaxHighlightingProfile)                             \
    X(Flag, tcpDisableNagle, "TCPDisableNagle", F::None, void)                                                                                \
    X(Integer, tcpKeepaliveInterval, "TCPKeepaliveInterval", F::None, void)                                                                   \
    X(Enum, terminalSelectionType, "TerminalSelectionType", F::None, TerminalSelectionType)                                                   \
    X(Enum, terminalSize, "TerminalSize", F::None, TerminalSize)                                                                              \
    X(Flag, tryAgent, "TryAgent", F::None, void)                                                                                              \
    X(Flag, useDefaultOverrideTerminalName, "UseDefaultOverrideTerminalName", F::None, void)                                                  \
    X(Flag, useOnePasswordKeyAgent, "UseOnePasswordKeyAgent", F::None, void)                                                                  \
    X(Text, username, "Username", R, void)                                                                                                    \
    X(Flag, useServerWindowTitle, "UseServerWindowTitle", F::None, void)                                                                      \
    X(Flag, useSftpForFileTransfer, "UseSftpForFileTransfer", F::None, void)                                                                  \
    X(Flag, useSmartcard, "UseSmartcard", F::None, void)                                                                                      \
    X(Flag, useSSHGateway, "UseSSHGateway", F::None, void)                                                                                    \
    X(Flag, useX11Forwarding, "UseX11Forwarding", F::None, void)                                                                              \
    X(Integer, verboseLevel, "VerboseLevel", F::None, void)                                                                                   \
    X(Integer, verboseSFTP, "VerboseSFTP", F::None, void)                                                                                     \
    X(Text, x11AuthorityFilePath, "X11AuthorityFilePath", R, void)                                                                            \
    X(Text, x11DisplayLocation, "X11DisplayLocation", R, void)                                                                                \
    X(Enum, x11Protocol, "X11Protocol", F::None, X11AuthenticationProtocol)                                                                   \
    X(Text, zmodemDownloadDirectory, "ZmodemDownloadDirectory", R, void)

#define TESSARY_TERMINAL_CONNECTION(X)         \
    TESSARY_TERMINAL_MEMBERS(X, F::Resolved)   \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// The macOS variant: the terminal members, then its two private-key members and its own "IsEmpty" last.
#define TESSARY_TERMINAL_CONNECTION_MAC(X)                                       \
    TESSARY_TERMINAL_MEMBERS(X, F::None)                                         \
    X(Text, privateKeyConnectionID, "PrivateKeyConnectionID", F::None, void)     \
    X(Text, privateKeySearchString, "PrivateKeySearchString", F::Resolved, void) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct TerminalConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_TERMINAL_CONNECTION)
    TESSARY_RECORD(TerminalConnection)
};

struct TerminalConnectionMac {
    TESSARY_RECORD_MEMBERS(TESSARY_TERMINAL_CONNECTION_MAC)
    TESSARY_RECORD(TerminalConnectionMac)
};

}  // namespace tessary::schema
