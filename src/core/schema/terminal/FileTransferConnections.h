#pragma once

// File-transfer sub-connections: FTP (and SFTP, FTPS), SCP, WebDAV.
// Members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"
#include "core/schema/terminal/TerminalEnums.h"
#include "core/schema/terminal/TerminalItems.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_FTP_CONNECTION(X)                                                                          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                      \
    X(Enum, algorithmSupportMode, "AlgorithmSupportMode", F::None, TerminalAlgorithmSupportMode)           \
    X(Flag, allowCopy, "AllowCopy", F::None, void)                                                         \
    X(Enum, allowedSuite, "AllowedSuite", F::None, FtpAllowedSuite)                                        \
    X(Flag, alwaysAskForPassword, "AlwaysAskForPassword", F::None, void)                                   \
    X(Flag, anonymous, "Anonymous", F::None, void)                                                         \
    X(Enum, application, "Application", F::None, FtpApplication)                                           \
    X(Text, certificatePath, "CertificatePath", F::Resolved, void)                                         \
    X(Flag, clearCommandChannel, "ClearCommandChannel", F::None, void)                                     \
    X(Flag, commandReplyLogEnabled, "CommandReplyLogEnabled", F::None, void)                               \
    X(Text, directory, "Directory", F::Resolved, void)                                                     \
    X(Enum, encryption, "Encryption", F::None, FtpEncryption)                                              \
    X(Text, expectedOTPPrompt, "ExpectedOTPPrompt", F::Resolved, void)                                     \
    X(Flag, ftpSshAlwaysAskForPassword, "FtpSshAlwaysAskForPassword", F::None, void)                       \
    X(Text, ftpSshHost, "FtpSshHost", F::Resolved, void)                                                   \
    X(Text, ftpSshPassword, "FtpSshPassword", F::Resolved | F::Secret, void)                               \
    X(Integer, ftpSshPort, "FtpSshPort", F::None, void)                                                    \
    X(Text, ftpSshUserName, "FtpSshUserName", F::Resolved, void)                                           \
    X(Text, host, "Host", F::Resolved, void)                                                               \
    X(Text, linkedSSHGateway, "LinkedSSHGateway", F::Resolved, void)                                       \
    X(Text, localPath, "LocalPath", F::Resolved, void)                                                     \
    X(Enum, loggingLevel, "LoggingLevel", F::None, FtpLoggingLevel)                                        \
    X(Text, logPath, "LogPath", F::Resolved, void)                                                         \
    X(Flag, logToFile, "LogToFile", F::None, void)                                                         \
    X(Integer, maxDownloadSpeed, "MaxDownloadSpeed", F::None, void)                                        \
    X(Integer, maxUploadSpeed, "MaxUploadSpeed", F::None, void)                                            \
    X(Flag, modeZ, "ModeZ", F::None, void)                                                                 \
    X(Text, otherParams, "OtherParams", F::Resolved, void)                                                 \
    X(Flag, passiveMode, "PassiveMode", F::None, void)                                                     \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                           \
    X(Integer, port, "Port", F::None, void)                                                                \
    X(Text, preConnectionBlob, "PreConnectionBlob", F::Resolved, void)                                     \
    X(Enum, preserveTimestamps, "PreserveTimestamps", F::None, DefaultBoolean)                             \
    X(Text, privateKeyData, "PrivateKeyData", F::Resolved | F::Secret, void)                               \
    X(Text, privateKeyFileName, "PrivateKeyFileName", F::Resolved, void)                                   \
    X(Text, privateKeyOverridePassword, "PrivateKeyOverridePassword", F::Resolved | F::Secret, void)       \
    X(Text, privateKeyOverrideUsername, "PrivateKeyOverrideUsername", F::Resolved, void)                   \
    X(Text, privateKeyPassPhrase, "PrivateKeyPassPhrase", F::Resolved | F::Secret, void)                   \
    X(Flag, privateKeyPromptForPassPhrase, "PrivateKeyPromptForPassPhrase", F::None, void)                 \
    X(Enum, privateKeyType, "PrivateKeyType", F::None, PrivateKeyType)                                     \
    X(Enum, protocol, "Protocol", F::None, FtpProtocol)                                                    \
    X(Flag, proxyAlwaysAskForPassword, "ProxyAlwaysAskForPassword", F::None, void)                         \
    X(Enum, proxyAuthentication, "ProxyAuthentication", F::None, ProxyAuthenticationType)                  \
    X(Flag, proxyBypassOnLocal, "ProxyBypassOnLocal", F::None, void)                                       \
    X(Text, proxyDomain, "ProxyDomain", F::Resolved, void)                                                 \
    X(Text, proxyPassword, "ProxyPassword", F::Resolved | F::Secret, void)                                 \
    X(Integer, proxyPort, "ProxyPort", F::None, void)                                                      \
    X(Enum, proxyType, "ProxyType", F::None, FtpProxyType)                                                 \
    X(Text, proxyUrl, "ProxyUrl", F::Resolved, void)                                                       \
    X(Text, proxyUserName, "ProxyUserName", F::Resolved, void)                                             \
    X(Text, safeFtpSshPassword, "SafeFtpSshPassword", F::Resolved | F::Safe, void)                         \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                     \
    X(Text, safePrivateKeyData, "SafePrivateKeyData", F::Resolved | F::Safe, void)                         \
    X(Text, safePrivateKeyOverridePassword, "SafePrivateKeyOverridePassword", F::Resolved | F::Safe, void) \
    X(Text, safePrivateKeyPassPhrase, "SafePrivateKeyPassPhrase", F::Resolved | F::Safe, void)             \
    X(Text, safeProxyPassword, "SafeProxyPassword", F::Resolved | F::Safe, void)                           \
    X(Integer, scpPort, "ScpPort", F::None, void)                                                          \
    X(Flag, secureTransfers, "SecureTransfers", F::None, void)                                             \
    X(Enum, securityType, "SecurityType", F::None, FtpSecurityType)                                        \
    X(Flag, sendEmptyPassword, "SendEmptyPassword", F::None, void)                                         \
    X(Text, serverCommand, "ServerCommand", F::Resolved, void)                                             \
    X(Enum, serverType, "ServerType", F::None, ProtocolsServerType)                                        \
    X(Text, sessionName, "SessionName", F::Resolved, void)                                                 \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)                                     \
    X(Flag, showHiddenFiles, "ShowHiddenFiles", F::None, void)                                             \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)                                               \
    X(Text, sshAlgorithmCipherList, "SshAlgorithmCipherList", F::Resolved, void)                           \
    X(Text, sshAlgorithmHostKeyList, "SshAlgorithmHostKeyList", F::Resolved, void)                         \
    X(Text, sshAlgorithmKexList, "SshAlgorithmKexList", F::Resolved, void)                                 \
    X(Text, sshAlgorithmMacList, "SshAlgorithmMacList", F::Resolved, void)                                 \
    X(Enum, sshEngine, "SshEngine", F::None, SSHEngine)                                                    \
    X(Enum, sshGatewayMode, "SSHGatewayMode", F::None, SSHGatewayMode)                                     \
    X(RecordList, sshGateways, "SSHGateways", F::Resolved, SSHGateway)                                     \
    X(Any, sshSession, "SshSession", F::None, void)                                                        \
    X(Text, startingLocation, "StartingLocation", F::Resolved, void)                                       \
    X(Integer, timeout, "Timeout", F::None, void)                                                          \
    X(Any, tlsParameters, "TlsParameters", F::None, void)                                                  \
    X(Enum, transferType, "TransferType", F::None, FtpTransferType)                                        \
    X(Flag, useFtpOverSsh, "UseFtpOverSsh", F::None, void)                                                 \
    X(Flag, useLargeBuffers, "UseLargeBuffers", F::None, void)                                             \
    X(Flag, useProxy, "UseProxy", F::None, void)                                                           \
    X(Text, userName, "UserName", F::Resolved, void)                                                       \
    X(Flag, useSshAuthenticationAgent, "UseSshAuthenticationAgent", F::None, void)                         \
    X(Flag, useSSHGateway, "UseSSHGateway", F::None, void)                                                 \
    X(Integer, verboseLevel, "VerboseLevel", F::None, void)

#define TESSARY_SCP_CONNECTION(X)                                                                          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                      \
    X(Enum, algorithmSupportMode, "AlgorithmSupportMode", F::None, TerminalAlgorithmSupportMode)           \
    X(Flag, allowCopy, "AllowCopy", F::None, void)                                                         \
    X(Flag, alwaysAskForPassword, "AlwaysAskForPassword", F::None, void)                                   \
    X(Flag, anonymous, "Anonymous", F::None, void)                                                         \
    X(Text, certificatePath, "CertificatePath", F::Resolved, void)                                         \
    X(Flag, clearCommandChannel, "ClearCommandChannel", F::None, void)                                     \
    X(Text, directory, "Directory", F::Resolved, void)                                                     \
    X(Text, expectedOTPPrompt, "ExpectedOTPPrompt", F::Resolved, void)                                     \
    X(Text, homeDirectory, "HomeDirectory", F::Resolved, void)                                             \
    X(Text, host, "Host", F::Resolved, void)                                                               \
    X(Enum, internetProtocol, "InternetProtocol", F::None, InternetProtocol)                               \
    X(Text, linkedSSHGateway, "LinkedSSHGateway", F::Resolved, void)                                       \
    X(Text, localPath, "LocalPath", F::Resolved, void)                                                     \
    X(Text, logPath, "LogPath", F::Resolved, void)                                                         \
    X(Flag, logToFile, "LogToFile", F::None, void)                                                         \
    X(Text, otherParams, "OtherParams", F::Resolved, void)                                                 \
    X(Flag, passiveMode, "PassiveMode", F::None, void)                                                     \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                           \
    X(Integer, port, "Port", F::None, void)                                                                \
    X(Text, preConnectionBlob, "PreConnectionBlob", F::Resolved, void)                                     \
    X(Text, privateKeyData, "PrivateKeyData", F::Resolved | F::Secret, void)                               \
    X(Text, privateKeyFileName, "PrivateKeyFileName", F::Resolved, void)                                   \
    X(Text, privateKeyOverridePassword, "PrivateKeyOverridePassword", F::Resolved | F::Secret, void)       \
    X(Text, privateKeyOverrideUsername, "PrivateKeyOverrideUsername", F::Resolved, void)                   \
    X(Text, privateKeyPassPhrase, "PrivateKeyPassPhrase", F::Resolved | F::Secret, void)                   \
    X(Flag, privateKeyPromptForPassPhrase, "PrivateKeyPromptForPassPhrase", F::None, void)                 \
    X(Enum, privateKeyType, "PrivateKeyType", F::None, PrivateKeyType)                                     \
    X(Text, privateKeyUsernameOverride, "PrivateKeyUsernameOverride", F::Resolved, void)                   \
    X(Enum, proxyAuthentication, "ProxyAuthentication", F::None, ProxyAuthenticationType)                  \
    X(Flag, proxyBypassOnLocal, "ProxyBypassOnLocal", F::None, void)                                       \
    X(Text, proxyDomain, "ProxyDomain", F::Resolved, void)                                                 \
    X(Text, proxyPassword, "ProxyPassword", F::Resolved | F::Secret, void)                                 \
    X(Integer, proxyPort, "ProxyPort", F::None, void)                                                      \
    X(Enum, proxyType, "ProxyType", F::None, ProxyTunnelType)                                              \
    X(Text, proxyUrl, "ProxyUrl", F::Resolved, void)                                                       \
    X(Text, proxyUserName, "ProxyUserName", F::Resolved, void)                                             \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                     \
    X(Text, safePrivateKeyData, "SafePrivateKeyData", F::Resolved | F::Safe, void)                         \
    X(Text, safePrivateKeyOverridePassword, "SafePrivateKeyOverridePassword", F::Resolved | F::Safe, void) \
    X(Text, safePrivateKeyPassPhrase, "SafePrivateKeyPassPhrase", F::Resolved | F::Safe, void)             \
    X(Text, safeProxyPassword, "SafeProxyPassword", F::Resolved | F::Safe, void)                           \
    X(Flag, secureTransfers, "SecureTransfers", F::None, void)                                             \
    X(Flag, sendEmptyPassword, "SendEmptyPassword", F::None, void)                                         \
    X(Enum, serverType, "ServerType", F::None, ProtocolsServerType)                                        \
    X(Text, shell, "Shell", F::Resolved, void)                                                             \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)                                     \
    X(Flag, showHiddenFiles, "ShowHiddenFiles", F::None, void)                                             \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)                                               \
    X(Flag, showLogs, "ShowLogs", F::None, void)                                                           \
    X(Text, sshAlgorithmCipherList, "SshAlgorithmCipherList", F::Resolved, void)                           \
    X(Text, sshAlgorithmHostKeyList, "SshAlgorithmHostKeyList", F::Resolved, void)                         \
    X(Text, sshAlgorithmKexList, "SshAlgorithmKexList", F::Resolved, void)                                 \
    X(Text, sshAlgorithmMacList, "SshAlgorithmMacList", F::Resolved, void)                                 \
    X(Enum, sshGatewayMode, "SSHGatewayMode", F::None, SSHGatewayMode)                                     \
    X(RecordList, sshGateways, "SSHGateways", F::Resolved, SSHGateway)                                     \
    X(Integer, timeout, "Timeout", F::None, void)                                                          \
    X(Flag, useProxy, "UseProxy", F::None, void)                                                           \
    X(Text, userName, "UserName", F::Resolved, void)                                                       \
    X(Flag, useSshAuthenticationAgent, "UseSshAuthenticationAgent", F::None, void)                         \
    X(Flag, useSSHGateway, "UseSSHGateway", F::None, void)                                                 \
    X(Integer, verboseLevel, "VerboseLevel", F::None, void)

#define TESSARY_WEB_DAV_CONNECTION(X)                                                                      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                      \
    X(Enum, algorithmSupportMode, "AlgorithmSupportMode", F::None, TerminalAlgorithmSupportMode)           \
    X(Flag, allowCopy, "AllowCopy", F::None, void)                                                         \
    X(Flag, alwaysAskForPassword, "AlwaysAskForPassword", F::None, void)                                   \
    X(Flag, anonymous, "Anonymous", F::None, void)                                                         \
    X(Text, certificatePath, "CertificatePath", F::Resolved, void)                                         \
    X(Flag, clearCommandChannel, "ClearCommandChannel", F::None, void)                                     \
    X(Flag, commandReplyLogEnabled, "CommandReplyLogEnabled", F::None, void)                               \
    X(Text, directory, "Directory", F::Resolved, void)                                                     \
    X(Text, homeDirectory, "HomeDirectory", F::Resolved, void)                                             \
    X(Text, host, "Host", F::Resolved, void)                                                               \
    X(Text, localPath, "LocalPath", F::Resolved, void)                                                     \
    X(Text, logPath, "LogPath", F::Resolved, void)                                                         \
    X(Flag, logToFile, "LogToFile", F::None, void)                                                         \
    X(Text, otherParams, "OtherParams", F::Resolved, void)                                                 \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                           \
    X(Integer, port, "Port", F::None, void)                                                                \
    X(Text, privateKeyData, "PrivateKeyData", F::Resolved | F::Secret, void)                               \
    X(Text, privateKeyFileName, "PrivateKeyFileName", F::Resolved, void)                                   \
    X(Text, privateKeyOverridePassword, "PrivateKeyOverridePassword", F::Resolved | F::Secret, void)       \
    X(Text, privateKeyOverrideUsername, "PrivateKeyOverrideUsername", F::Resolved, void)                   \
    X(Text, privateKeyPassPhrase, "PrivateKeyPassPhrase", F::Resolved | F::Secret, void)                   \
    X(Flag, privateKeyPromptForPassPhrase, "PrivateKeyPromptForPassPhrase", F::None, void)                 \
    X(Enum, privateKeyType, "PrivateKeyType", F::None, PrivateKeyType)                                     \
    X(Text, privateKeyUsernameOverride, "PrivateKeyUsernameOverride", F::Resolved, void)                   \
    X(Enum, proxyAuthentication, "ProxyAuthentication", F::None, ProxyAuthenticationType)                  \
    X(Flag, proxyBypassOnLocal, "ProxyBypassOnLocal", F::None, void)                                       \
    X(Text, proxyDomain, "ProxyDomain", F::Resolved, void)                                                 \
    X(Text, proxyHost, "ProxyHost", F::Resolved, void)                                                     \
    X(Text, proxyPassword, "ProxyPassword", F::Resolved | F::Secret, void)                                 \
    X(Integer, proxyPort, "ProxyPort", F::None, void)                                                      \
    X(Enum, proxyType, "ProxyType", F::None, ProxyTunnelType)                                              \
    X(Text, proxyUserName, "ProxyUserName", F::Resolved, void)                                             \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                     \
    X(Text, safePrivateKeyData, "SafePrivateKeyData", F::Resolved | F::Safe, void)                         \
    X(Text, safePrivateKeyOverridePassword, "SafePrivateKeyOverridePassword", F::Resolved | F::Safe, void) \
    X(Text, safePrivateKeyPassPhrase, "SafePrivateKeyPassPhrase", F::Resolved | F::Safe, void)             \
    X(Text, safeProxyPassword, "SafeProxyPassword", F::Resolved | F::Safe, void)                           \
    X(Text, safeSshPassword, "SafeSshPassword", F::Resolved | F::Safe, void)                               \
    X(Flag, secureTransfers, "SecureTransfers", F::None, void)                                             \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)                                     \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)                                               \
    X(Text, sshAlgorithmCipherList, "SshAlgorithmCipherList", F::Resolved, void)                           \
    X(Text, sshAlgorithmHostKeyList, "SshAlgorithmHostKeyList", F::Resolved, void)                         \
    X(Text, sshAlgorithmKexList, "SshAlgorithmKexList", F::Resolved, void)                                 \
    X(Text, sshAlgorithmMacList, "SshAlgorithmMacList", F::Resolved, void)                                 \
    X(Flag, sshAlwaysAskForPassword, "SshAlwaysAskForPassword", F::None, void)                             \
    X(Text, sshHost, "SshHost", F::Resolved, void)                                                         \
    X(Text, sshPassword, "SshPassword", F::Resolved | F::Secret, void)                                     \
    X(Integer, sshPort, "SshPort", F::None, void)                                                          \
    X(Text, sshUserName, "SshUserName", F::Resolved, void)                                                 \
    X(Flag, useProxy, "UseProxy", F::None, void)                                                           \
    X(Text, userName, "UserName", F::Resolved, void)                                                       \
    X(Flag, useSshAuthenticationAgent, "UseSshAuthenticationAgent", F::None, void)                         \
    X(Flag, useSsl, "UseSsl", F::None, void)                                                               \
    X(Flag, useWebDavOverSsh, "UseWebDavOverSsh", F::None, void)                                           \
    X(Integer, verboseLevel, "VerboseLevel", F::None, void)

// clang-format on

struct FtpConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_FTP_CONNECTION)
    TESSARY_RECORD(FtpConnection)
};

struct ScpConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SCP_CONNECTION)
    TESSARY_RECORD(ScpConnection)
};

struct WebDavConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_WEB_DAV_CONNECTION)
    TESSARY_RECORD(WebDavConnection)
};

}  // namespace tessary::schema
