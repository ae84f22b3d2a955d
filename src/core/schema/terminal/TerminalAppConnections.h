#pragma once

// Sub-connections of terminal applications: iTerm, PuTTY, proxy tunnels, terminal-server consoles.
// Members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"
#include "core/schema/terminal/TerminalEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_I_TERM_CONNECTION(X)                                                           \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                          \
    X(Flag, autoSetLocaleVariables, "AutoSetLocaleVariables", F::None, void)                   \
    X(Integer, backgroundTransparency, "BackgroundTransparency", F::None, void)                \
    X(Integer, baudRate, "BaudRate", F::None, void)                                            \
    X(Flag, blinkCursor, "BlinkCursor", F::None, void)                                         \
    X(Flag, closeWindowOnDisconnect, "CloseWindowOnDisconnect", F::None, void)                 \
    X(Enum, cursorType, "CursorType", F::None, ITermCursorType)                                \
    X(Text, customColorBackground, "CustomColorBackground", F::Resolved, void)                 \
    X(Text, customColorBold, "CustomColorBold", F::Resolved, void)                             \
    X(Text, customColorBrightBlack, "CustomColorBrightBlack", F::Resolved, void)               \
    X(Text, customColorBrightBlue, "CustomColorBrightBlue", F::Resolved, void)                 \
    X(Text, customColorBrightCyan, "CustomColorBrightCyan", F::Resolved, void)                 \
    X(Text, customColorBrightGreen, "CustomColorBrightGreen", F::Resolved, void)               \
    X(Text, customColorBrightMagenta, "CustomColorBrightMagenta", F::Resolved, void)           \
    X(Text, customColorBrightRed, "CustomColorBrightRed", F::Resolved, void)                   \
    X(Text, customColorBrightWhite, "CustomColorBrightWhite", F::Resolved, void)               \
    X(Text, customColorBrightYellow, "CustomColorBrightYellow", F::Resolved, void)             \
    X(Text, customColorCursor, "CustomColorCursor", F::Resolved, void)                         \
    X(Text, customColorCursorText, "CustomColorCursorText", F::Resolved, void)                 \
    X(Text, customColorForeground, "CustomColorForeground", F::Resolved, void)                 \
    X(Text, customColorNormalBlack, "CustomColorNormalBlack", F::Resolved, void)               \
    X(Text, customColorNormalBlue, "CustomColorNormalBlue", F::Resolved, void)                 \
    X(Text, customColorNormalCyan, "CustomColorNormalCyan", F::Resolved, void)                 \
    X(Text, customColorNormalGreen, "CustomColorNormalGreen", F::Resolved, void)               \
    X(Text, customColorNormalMagenta, "CustomColorNormalMagenta", F::Resolved, void)           \
    X(Text, customColorNormalRed, "CustomColorNormalRed", F::Resolved, void)                   \
    X(Text, customColorNormalWhite, "CustomColorNormalWhite", F::Resolved, void)               \
    X(Text, customColorNormalYellow, "CustomColorNormalYellow", F::Resolved, void)             \
    X(Text, customColorSelectedText, "CustomColorSelectedText", F::Resolved, void)             \
    X(Text, customColorSelection, "CustomColorSelection", F::Resolved, void)                   \
    X(Text, customCommand, "CustomCommand", F::Resolved, void)                                 \
    X(Enum, dataBits, "DataBits", F::None, BitsPerByte)                                        \
    X(Flag, deleteSendsControlH, "DeleteSendsControlH", F::None, void)                         \
    X(Flag, enableXTermMouseReporting, "EnableXTermMouseReporting", F::None, void)             \
    X(Integer, encoding, "Encoding", F::None, void)                                            \
    X(Flag, fontAntiAliased, "FontAntiAliased", F::None, void)                                 \
    X(Text, fontName, "FontName", F::Resolved, void)                                           \
    X(Integer, fontSize, "FontSize", F::None, void)                                            \
    X(Integer, idleCode, "IdleCode", F::None, void)                                            \
    X(Text, logDirectory, "LogDirectory", F::Resolved, void)                                   \
    X(Flag, logSessions, "LogSessions", F::None, void)                                         \
    X(Flag, nonAsciiFontAntiAliased, "NonAsciiFontAntiAliased", F::None, void)                 \
    X(Text, nonAsciiFontName, "NonAsciiFontName", F::Resolved, void)                           \
    X(Integer, nonAsciiFontSize, "NonAsciiFontSize", F::None, void)                            \
    X(Enum, optionLeft, "OptionLeft", F::None, ITermOptionKeyType)                             \
    X(Enum, optionRight, "OptionRight", F::None, ITermOptionKeyType)                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                               \
    X(TextList, portForwardings, "PortForwardings", F::None, void)                             \
    X(Text, portName, "PortName", F::Resolved, void)                                           \
    X(Text, privateKeyFileName, "PrivateKeyFileName", F::Resolved, void)                       \
    X(Text, privateKeyPassPhrase, "PrivateKeyPassPhrase", F::Resolved | F::Secret, void)       \
    X(Enum, privateKeyType, "PrivateKeyType", F::None, PrivateKeyType)                         \
    X(Enum, protocolType, "ProtocolType", F::None, ITermProtocolType)                          \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                         \
    X(Text, safePrivateKeyPassPhrase, "SafePrivateKeyPassPhrase", F::Resolved | F::Safe, void) \
    X(Integer, scrollbackLines, "ScrollbackLines", F::None, void)                              \
    X(Flag, sendIdleCode, "SendIdleCode", F::None, void)                                       \
    X(Flag, setBaudRate, "SetBaudRate", F::None, void)                                         \
    X(Flag, setDataBits, "SetDataBits", F::None, void)                                         \
    X(Flag, silenceBell, "SilenceBell", F::None, void)                                         \
    X(Flag, smartCursorColor, "SmartCursorColor", F::None, void)                               \
    X(Flag, sshAgentForwarding, "SshAgentForwarding", F::None, void)                           \
    X(Flag, sshX11Forwarding, "SshX11Forwarding", F::None, void)                               \
    X(Text, terminalName, "TerminalName", F::Resolved, void)                                   \
    X(Flag, unlimitedScrollback, "UnlimitedScrollback", F::None, void)                         \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_PUTTY_CONNECTION(X)                                                                                \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                              \
    X(Flag, alwaysAskForPassword, "AlwaysAskForPassword", F::None, void)                                           \
    X(Enum, application, "Application", F::None, PuttyApplication)                                                 \
    X(Enum, autoWrap, "AutoWrap", F::None, TelnetAutoWrapMode)                                                     \
    X(Enum, backspaceSequence, "BackspaceSequence", F::None, TelnetBackspaceSequence)                              \
    X(Enum, backspaceWrap, "BackspaceWrap", F::None, TelnetAutoWrapMode)                                           \
    X(Text, cachedSessionHost, "CachedSessionHost", F::Resolved, void)                                             \
    X(Flag, closeWindowOnDisconnect, "CloseWindowOnDisconnect", F::None, void)                                     \
    X(Enum, colorBackground, "ColorBackground", F::None, TelnetColors)                                             \
    X(Enum, colorBold, "ColorBold", F::None, TelnetColors)                                                         \
    X(Enum, colorDoubleUnderline, "ColorDoubleUnderline", F::None, TelnetColors)                                   \
    X(Enum, colorForeground, "ColorForeground", F::None, TelnetColors)                                             \
    X(Enum, colorScheme, "ColorScheme", F::None, TelnetColorScheme)                                                \
    X(Enum, colorSingleUnderline, "ColorSingleUnderline", F::None, TelnetColors)                                   \
    X(Enum, cursorKeyMode, "CursorKeyMode", F::None, TelnetCursorKeyMode)                                          \
    X(Text, customSessionName, "CustomSessionName", F::Resolved, void)                                             \
    X(Text, domain, "Domain", F::Resolved, void)                                                                   \
    X(Flag, enhancedShortcuts, "EnhancedShortcuts", F::None, void)                                                 \
    X(Flag, exitCommandOnDisconnect, "ExitCommandOnDisconnect", F::None, void)                                     \
    X(Text, fontName, "FontName", F::Resolved, void)                                                               \
    X(Integer, fontSize, "FontSize", F::None, void)                                                                \
    X(Flag, forceNonDestructiveBackspace, "ForceNonDestructiveBackspace", F::None, void)                           \
    X(Flag, fullScreen, "FullScreen", F::None, void)                                                               \
    X(Enum, functionKeysMode, "FunctionKeysMode", F::None, TelnetFunctionKeysMode)                                 \
    X(Integer, historyMaxLength, "HistoryMaxLength", F::None, void)                                                \
    X(Enum, homeEndKeysMode, "HomeEndKeysMode", F::None, TelnetHomeEndKeysMode)                                    \
    X(Text, host, "Host", F::Resolved, void)                                                                       \
    X(Flag, ignoreCursorKeyModeChange, "IgnoreCursorKeyModeChange", F::None, void)                                 \
    X(Flag, ignoreSubstituteCharacter, "IgnoreSubstituteCharacter", F::None, void)                                 \
    X(Flag, implicitCarriageReturnInLineFeed, "ImplicitCarriageReturnInLineFeed", F::None, void)                   \
    X(Enum, internetProtocol, "InternetProtocol", F::None, InternetProtocol)                                       \
    X(Integer, keepAliveInterval, "KeepAliveInterval", F::None, void)                                              \
    X(Flag, localEcho, "LocalEcho", F::None, void)                                                                 \
    X(Text, loginIdString, "LoginIdString", F::Resolved, void)                                                     \
    X(Text, loginName, "LoginName", F::Resolved, void)                                                             \
    X(Integer, minimumDiffieHellmanKeySize, "MinimumDiffieHellmanKeySize", F::None, void)                          \
    X(Enum, newLineSequence, "NewLineSequence", F::None, TelnetNewLineSequence)                                    \
    X(Text, other, "Other", F::Resolved, void)                                                                     \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                   \
    X(Text, passwordIdString, "PasswordIdString", F::Resolved, void)                                               \
    X(Integer, port, "Port", F::None, void)                                                                        \
    X(Flag, portableMode, "PortableMode", F::None, void)                                                           \
    X(Text, portFowarding, "PortFowarding", F::Resolved, void)                                                     \
    X(TextList, portFowardingArray, "PortFowardingArray", F::None, void)                                           \
    X(TextList, portFowardingList, "PortFowardingList", F::None, void)                                             \
    X(Text, privateKeyData, "PrivateKeyData", F::Resolved | F::Secret, void)                                       \
    X(Text, privateKeyFileName, "PrivateKeyFileName", F::Resolved, void)                                           \
    X(Text, privateKeyPassPhrase, "PrivateKeyPassPhrase", F::Resolved | F::Secret, void)                           \
    X(Flag, privateKeyPromptForPassPhrase, "PrivateKeyPromptForPassPhrase", F::None, void)                         \
    X(Enum, privateKeyType, "PrivateKeyType", F::None, PrivateKeyType)                                             \
    X(Enum, protocolType, "ProtocolType", F::None, PuttyProtocolType)                                              \
    X(Enum, proxyAuthentication, "ProxyAuthentication", F::None, ProxyAuthenticationType)                          \
    X(Flag, proxyBypassOnLocal, "ProxyBypassOnLocal", F::None, void)                                               \
    X(Text, proxyCredentialConnectionID, "ProxyCredentialConnectionID", F::Resolved, void)                         \
    X(Text, proxyCredentialRepositoryID, "ProxyCredentialRepositoryID", F::Resolved, void)                         \
    X(Text, proxyDomain, "ProxyDomain", F::Resolved, void)                                                         \
    X(Text, proxyPassword, "ProxyPassword", F::Resolved | F::Secret, void)                                         \
    X(Integer, proxyPort, "ProxyPort", F::None, void)                                                              \
    X(Enum, proxyType, "ProxyType", F::None, TelnetProxyType)                                                      \
    X(Text, proxyUrl, "ProxyUrl", F::Resolved, void)                                                               \
    X(Text, proxyUserName, "ProxyUserName", F::Resolved, void)                                                     \
    X(Text, recordingFileName, "RecordingFileName", F::Resolved, void)                                             \
    X(Enum, recordingMode, "RecordingMode", F::None, TelnetRecordingMode)                                          \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                             \
    X(Text, safePrivateKeyData, "SafePrivateKeyData", F::Resolved | F::Safe, void)                                 \
    X(Text, safePrivateKeyPassPhrase, "SafePrivateKeyPassPhrase", F::Resolved | F::Safe, void)                     \
    X(Text, safeProxyPassword, "SafeProxyPassword", F::Resolved | F::Safe, void)                                   \
    X(Text, safeSessionPassword, "SafeSessionPassword", F::Resolved | F::Safe, void)                               \
    X(Text, safeSSHGatewayPassword, "SafeSSHGatewayPassword", F::Resolved | F::Safe, void)                         \
    X(Text, safeSSHGatewayPrivateKeyData, "SafeSSHGatewayPrivateKeyData", F::Resolved | F::Safe, void)             \
    X(Text, safeSSHGatewayPrivateKeyPassPhrase, "SafeSSHGatewayPrivateKeyPassPhrase", F::Resolved | F::Safe, void) \
    X(TextList, scripting, "Scripting", F::None, void)                                                             \
    X(Integer, scriptingDelay, "ScriptingDelay", F::None, void)                                                    \
    X(Flag, scriptingEnterAfterCommand, "ScriptingEnterAfterCommand", F::None, void)                               \
    X(TextList, scriptingMore, "ScriptingMore", F::None, void)                                                     \
    X(Any, sessionData, "SessionData", F::None, void)                                                              \
    X(Text, sessionHost, "SessionHost", F::Resolved, void)                                                         \
    X(Text, sessionLoginName, "SessionLoginName", F::Resolved, void)                                               \
    X(Text, sessionName, "SessionName", F::Resolved, void)                                                         \
    X(Text, sessionPassword, "SessionPassword", F::Resolved | F::Secret, void)                                     \
    X(Integer, sessionPort, "SessionPort", F::None, void)                                                          \
    X(Flag, showDebug, "ShowDebug", F::None, void)                                                                 \
    X(Flag, showRibbonRecordingButton, "ShowRibbonRecordingButton", F::None, void)                                 \
    X(Integer, sockPort, "SockPort", F::None, void)                                                                \
    X(Integer, speed, "Speed", F::None, void)                                                                      \
    X(Flag, sshAgentForwardingMac, "SshAgentForwardingMac", F::None, void)                                         \
    X(Text, sshArgumentsMac, "SshArgumentsMac", F::Resolved, void)                                                 \
    X(Text, sshAuthenticationMethods, "SshAuthenticationMethods", F::Resolved, void)                               \
    X(Text, sshEncryptionAlgorithms, "SshEncryptionAlgorithms", F::Resolved, void)                                 \
    X(Text, sshEncryptionModes, "SshEncryptionModes", F::Resolved, void)                                           \
    X(Text, sshGatewayCredentialConnectionGroup, "SSHGatewayCredentialConnectionGroup", F::Resolved, void)         \
    X(Text, sshGatewayCredentialConnectionID, "SSHGatewayCredentialConnectionID", F::Resolved, void)               \
    X(Text, sshGatewayCredentialDynamicDescription, "SSHGatewayCredentialDynamicDescription", F::Resolved, void)   \
    X(Text, sshGatewayCredentialDynamicValue, "SSHGatewayCredentialDynamicValue", F::Resolved, void)               \
    X(Enum, sshGatewayCredentialSource, "SSHGatewayCredentialSource", F::None, ToolCredentialSource)               \
    X(Text, sshGatewayHost, "SSHGatewayHost", F::Resolved, void)                                                   \
    X(Text, sshGatewayPassword, "SSHGatewayPassword", F::Resolved | F::Secret, void)                               \
    X(Integer, sshGatewayPort, "SSHGatewayPort", F::None, void)                                                    \
    X(Text, sshGatewayPrivateKeyConnectionID, "SSHGatewayPrivateKeyConnectionID", F::Resolved, void)               \
    X(Text, sshGatewayPrivateKeyData, "SSHGatewayPrivateKeyData", F::Resolved | F::Secret, void)                   \
    X(Text, sshGatewayPrivateKeyDynamicDescription, "SSHGatewayPrivateKeyDynamicDescription", F::Resolved, void)   \
    X(Text, sshGatewayPrivateKeyDynamicValue, "SSHGatewayPrivateKeyDynamicValue", F::Resolved, void)               \
    X(Text, sshGatewayPrivateKeyFileName, "SSHGatewayPrivateKeyFileName", F::Resolved, void)                       \
    X(Text, sshGatewayPrivateKeyPassPhrase, "SSHGatewayPrivateKeyPassPhrase", F::Resolved | F::Secret, void)       \
    X(Enum, sshGatewayPrivateKeyType, "SSHGatewayPrivateKeyType", F::None, PrivateKeyType)                         \
    X(Flag, sshGatewayPromptForCredentials, "SSHGatewayPromptForCredentials", F::None, void)                       \
    X(Text, sshGatewayUsername, "SSHGatewayUsername", F::Resolved, void)                                           \
    X(Text, sshHostKeyAlgorithms, "SshHostKeyAlgorithms", F::Resolved, void)                                       \
    X(Text, sshKeyExchangeAlgorithms, "SshKeyExchangeAlgorithms", F::Resolved, void)                               \
    X(Text, sshLocalIp, "SshLocalIp", F::Resolved, void)                                                           \
    X(Integer, sshLocalPort, "SshLocalPort", F::None, void)                                                        \
    X(Text, sshMacAlgorithms, "SshMacAlgorithms", F::Resolved, void)                                               \
    X(Text, sshPreferredHostKeyAlgorithm, "SshPreferredHostKeyAlgorithm", F::Resolved, void)                       \
    X(Text, sshRemoteHost, "SshRemoteHost", F::Resolved, void)                                                     \
    X(Integer, sshRemotePort, "SshRemotePort", F::None, void)                                                      \
    X(Text, telnetEncoding, "TelnetEncoding", F::Resolved, void)                                                   \
    X(Text, terminalName, "TerminalName", F::Resolved, void)                                                       \
    X(Integer, timeout, "Timeout", F::None, void)                                                                  \
    X(Flag, useEmbeddedSession, "UseEmbeddedSession", F::None, void)                                               \
    X(Flag, useProxy, "UseProxy", F::None, void)                                                                   \
    X(Flag, useSession, "UseSession", F::None, void)                                                               \
    X(Flag, useSSHGateway, "UseSSHGateway", F::None, void)                                                         \
    X(Flag, useSystemProxy, "UseSystemProxy", F::None, void)                                                       \
    X(Flag, verbose, "Verbose", F::None, void)

#define TESSARY_PROXY_TUNNEL_CONNECTION(X)                                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)          \
    X(Text, host, "Host", F::Resolved, void)                                   \
    X(Text, localHost, "LocalHost", F::Resolved, void)                         \
    X(Integer, localPort, "LocalPort", F::None, void)                          \
    X(Text, password, "Password", F::Resolved | F::Secret, void)               \
    X(Integer, port, "Port", F::None, void)                                    \
    X(Text, proxyHost, "ProxyHost", F::Resolved, void)                         \
    X(Integer, proxyPort, "ProxyPort", F::None, void)                          \
    X(Enum, proxyType, "ProxyType", F::None, ProxyTunnelType)                  \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)         \
    X(Enum, usage, "Usage", F::None, ProxyTunnelUsage)                         \
    X(Flag, usedAsProxyWithSSHShell, "UsedAsProxyWithSSHShell", F::None, void) \
    X(Text, username, "Username", F::Resolved, void)

// The macOS proxy tunnel: the same members and document, and the same texts in its resolved twin.
#define TESSARY_PROXY_TUNNEL_CONNECTION_MAC(X) TESSARY_PROXY_TUNNEL_CONNECTION(X)

#define TESSARY_TERMINAL_SERVER_CONNECTION(X)                             \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)     \
    X(Flag, autoRefresh, "AutoRefresh", F::None, void)                    \
    X(Integer, autoRefreshInterval, "AutoRefreshInterval", F::None, void) \
    X(Text, domain, "Domain", F::Resolved, void)                          \
    X(Text, host, "Host", F::Resolved, void)                              \
    X(Text, password, "Password", F::Resolved | F::Secret, void)          \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)    \
    X(Text, userName, "UserName", F::Resolved, void)

// clang-format on

struct ITermConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_I_TERM_CONNECTION)
    TESSARY_RECORD(ITermConnection)
};

struct PuttyConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_PUTTY_CONNECTION)
    TESSARY_RECORD(PuttyConnection)
};

struct ProxyTunnelConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_PROXY_TUNNEL_CONNECTION)
    TESSARY_RECORD(ProxyTunnelConnection)
};

struct ProxyTunnelConnectionMac {
    TESSARY_RECORD_MEMBERS(TESSARY_PROXY_TUNNEL_CONNECTION_MAC)
    TESSARY_RECORD(ProxyTunnelConnectionMac)
};

struct TerminalServerConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_TERMINAL_SERVER_CONNECTION)
    TESSARY_RECORD(TerminalServerConnection)
};

}  // namespace tessary::schema
