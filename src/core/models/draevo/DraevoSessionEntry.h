#pragma once

#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/common/ConnectionMetaInformation.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::models {

// The VPN and tunnel settings of a Draevo session entry.
#define TESSARY_DRAEVO_VPN_DETAIL(X)                                                                          \
    X(Integer, adapterAfterIPDelayMilliseconds, "adapterAfterIPDelayMilliseconds", F::None, void)             \
    X(Integer, adapterIPWaitTime, "adapterIPWaitTime", F::None, void)                                         \
    X(Any, addOnDetail, "addOnDetail", F::None, void)                                                         \
    X(Text, adapterName, "adapterName", F::None, void)                                                        \
    X(Text, afterVPNConnectionCommandLine, "afterVPNConnectionCommandLine", F::None, void)                    \
    X(Enum, afterVPNConnectionEvent, "afterVPNConnectionEvent", F::None, schema::ConnectionEventType)         \
    X(Text, afterVPNConnectionPromptMessage, "afterVPNConnectionPromptMessage", F::None, void)                \
    X(Text, afterVPNConnectionScriptFileName, "afterVPNConnectionScriptFileName", F::None, void)              \
    X(Text, afterVPNDisconnectionCommandLine, "afterVPNDisconnectionCommandLine", F::None, void)              \
    X(Enum, afterVPNDisconnectionEvent, "afterVPNDisconnectionEvent", F::None, schema::ConnectionEventType)   \
    X(Text, afterVPNDisconnectionPromptMessage, "afterVPNDisconnectionPromptMessage", F::None, void)          \
    X(Text, afterVPNDisconnectionScriptFileName, "afterVPNDisconnectionScriptFileName", F::None, void)        \
    X(Enum, application, "application", F::None, schema::VPNApplication)                                      \
    X(Text, applicationSubType, "applicationSubType", F::None, void)                                          \
    X(Enum, resolvedInheritedApplication, "resolvedInheritedApplication", F::None, schema::VPNApplication)    \
    X(Text, resolvedInheritedQuorvaneGatewayID, "resolvedInheritedQuorvaneGatewayID", F::None, void)          \
    X(Flag, autofillCredentials, "autofillCredentials", F::None, void)                                        \
    X(Integer, autofillDelay, "autofillDelay", F::None, void)                                                 \
    X(Flag, autofillPassphrase, "autofillPassphrase", F::None, void)                                          \
    X(Text, beforeVPNConnectionCommandLine, "beforeVPNConnectionCommandLine", F::None, void)                  \
    X(Enum, beforeVPNConnectionEvent, "beforeVPNConnectionEvent", F::None, schema::ConnectionEventType)       \
    X(Text, beforeVPNConnectionPromptMessage, "beforeVPNConnectionPromptMessage", F::None, void)              \
    X(Text, beforeVPNConnectionScriptFileName, "beforeVPNConnectionScriptFileName", F::None, void)            \
    X(Text, beforeVPNDisconnectionCommandLine, "beforeVPNDisconnectionCommandLine", F::None, void)            \
    X(Enum, beforeVPNDisconnectionEvent, "beforeVPNDisconnectionEvent", F::None, schema::ConnectionEventType) \
    X(Text, beforeVPNDisconnectionPromptMessage, "beforeVPNDisconnectionPromptMessage", F::None, void)        \
    X(Text, beforeVPNDisconnectionScriptFileName, "beforeVPNDisconnectionScriptFileName", F::None, void)      \
    X(Enum, closeMode, "closeMode", F::None, schema::VPNCloseMode)                                            \
    X(Flag, isAfterConnectCommandEnabled, "isAfterConnectCommandEnabled", F::None, void)                      \
    X(Flag, isBeforeDisconnectCommandEnabled, "isBeforeDisconnectCommandEnabled", F::None, void)              \
    X(Enum, reconnectMode, "reconnectMode", F::None, schema::VPNReconnectMode)                                \
    X(Flag, useCertificateOnly, "useCertificateOnly", F::None, void)                                          \
    X(Flag, useConnectionManagerAdministratorKit, "useConnectionManagerAdministratorKit", F::None, void)      \
    X(Flag, useDynamicPort, "useDynamicPort", F::None, void)                                                  \
    X(Flag, useOverSecureGateway, "useOverSecureGateway", F::None, void)                                      \
    X(Flag, usePrivateLinkedSession, "usePrivateLinkedSession", F::None, void)                                \
    X(Text, userName, "userName", F::None, void)                                                              \
    X(Flag, useTaskkillToClose, "useTaskkillToClose", F::None, void)                                          \
    X(Flag, useUnifiedVPN, "useUnifiedVPN", F::None, void)                                                    \
    X(Text, vpnGroupName, "vpnGroupName", F::None, void)                                                      \
    X(Text, vpnLinkLinuxID, "vpnLinkLinuxID", F::None, void)                                                  \
    X(Text, vpnLinkMacID, "vpnLinkMacID", F::None, void)                                                      \
    X(Text, vpnLinkWindowsID, "vpnLinkWindowsID", F::None, void)                                              \
    X(Text, vpnName, "vpnName", F::None, void)                                                                \
    X(Integer, waitInterval, "waitInterval", F::None, void)                                                   \
    X(Text, waitVPNCustomMessage, "waitVPNCustomMessage", F::None, void)                                      \
    X(Text, terminalHost, "terminalHost", F::None, void)                                                      \
    X(Integer, terminalHostPort, "terminalHostPort", F::None, void)                                           \
    X(Text, terminalUserName, "terminalUserName", F::None, void)                                              \
    X(Record, terminalPassword, "terminalPassword", F::None, schema::SensitiveItem)                           \
    X(Text, terminalExpectedPasswordPrompt, "terminalExpectedPasswordPrompt", F::None, void)                  \
    X(Flag, terminalAlwaysAskForPassword, "terminalAlwaysAskForPassword", F::None, void)                      \
    X(Flag, terminalUseSmartcard, "terminalUseSmartcard", F::None, void)                                      \
    X(Enum, terminalPrivateKeyType, "terminalPrivateKeyType", F::None, schema::PrivateKeyType)                \
    X(Record, terminalPrivateKeyData, "terminalPrivateKeyData", F::None, schema::SensitiveItem)               \
    X(Record, terminalPrivateKeyPassPhrase, "terminalPrivateKeyPassPhrase", F::None, schema::SensitiveItem)   \
    X(Flag, terminalPrivateKeyPromptForPassPhrase, "terminalPrivateKeyPromptForPassPhrase", F::None, void)    \
    X(Integer, terminalPrivateKeyPassPhraseDelay, "terminalPrivateKeyPassPhraseDelay", F::None, void)         \
    X(Integer, terminalProxyType, "terminalProxyType", F::None, void)                                         \
    X(Text, terminalProxyHost, "terminalProxyHost", F::None, void)                                            \
    X(Integer, terminalProxyHostPort, "terminalProxyHostPort", F::None, void)                                 \
    X(Text, terminalProxyUsername, "terminalProxyUsername", F::None, void)                                    \
    X(Record, terminalProxyPassword, "terminalProxyPassword", F::None, schema::SensitiveItem)                 \
    X(Flag, terminalProxyPromptForPassword, "terminalProxyPromptForPassword", F::None, void)                  \
    X(Text, terminalProxyLocalCommand, "terminalProxyLocalCommand", F::None, void)                            \
    X(Text, terminalProxyTelnetCommand, "terminalProxyTelnetCommand", F::None, void)                          \
    X(Text, terminalProxyExcludedHosts, "terminalProxyExcludedHosts", F::None, void)                          \
    X(Text, terminalProxyMode, "terminalProxyMode", F::None, void)                                            \
    X(Text, terminalLinkedProxyID, "terminalLinkedProxyID", F::None, void)                                    \
    X(Flag, terminalProxyLocalHostConnections, "terminalProxyLocalHostConnections", F::None, void)            \
    X(Flag, terminalEnableLogging, "terminalEnableLogging", F::None, void)                                    \
    X(Integer, terminalVerboseLevel, "terminalVerboseLevel", F::None, void)                                   \
    X(Flag, terminalUseSSHGateway, "terminalUseSSHGateway", F::None, void)                                    \
    X(Flag, terminalTryAgent, "terminalTryAgent", F::None, void)                                              \
    X(Flag, terminalSkipEnvironmentVariableSetup, "terminalSkipEnvironmentVariableSetup", F::None, void)      \
    X(Flag, terminalNoShell, "terminalNoShell", F::None, void)

struct DraevoVPNDetail {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_VPN_DETAIL)
    TESSARY_RECORD(DraevoVPNDetail)
    DraevoVPNDetail();

    // The way to the host is the Quorvane gateway, after inheritance.
    bool usesQuorvaneGateway() const { return resolvedInheritedApplication == schema::VPNApplication::QuorvaneGateway; }
};

// What every Draevo session entry has: credential and host sources, privileged account, one-time password, VPN.
#define TESSARY_DRAEVO_BASE_SESSION_ENTRY(X)                                                              \
    X(Text, credentialConnectionId, "credentialConnectionId", F::None, void)                              \
    X(Enum, credentialMode, "credentialMode", F::None, schema::CredentialSourceMode)                      \
    X(Any, credentials, "credentials", F::None, void)                                                     \
    X(Text, hostConnectionId, "hostConnectionId", F::None, void)                                          \
    X(Text, hostConnectionName, "hostConnectionName", F::None, void)                                      \
    X(Text, hostInheritedConnectionName, "hostInheritedConnectionName", F::None, void)                    \
    X(Enum, hostSourceMode, "hostSourceMode", F::None, schema::HostSourceMode)                            \
    X(Text, pamCredentialId, "pamCredentialId", F::None, void)                                            \
    X(Text, pamCredentialName, "pamCredentialName", F::None, void)                                        \
    X(Text, personalCredentialConnectionId, "personalCredentialConnectionId", F::None, void)              \
    X(Text, privateVaultSearchString, "privateVaultSearchString", F::None, void)                          \
    X(Text, credentialDynamicValue, "credentialDynamicValue", F::None, void)                              \
    X(Text, credentialDynamicDescription, "credentialDynamicDescription", F::None, void)                  \
    X(RecordList, otpRecoveryCodeItems, "otpRecoveryCodeItems", F::NoNullItems, schema::RecoveryCodeItem) \
    X(Record, otpKeyItem, "otpKeyItem", F::None, schema::SensitiveItem)                                   \
    X(Enum, otpCodeSize, "otpCodeSize", F::None, schema::OTPCodeSize)                                     \
    X(Enum, otpCombineMode, "otpCombineMode", F::None, schema::OTPCombineMode)                            \
    X(Text, otpCombineString, "otpCombineString", F::None, void)                                          \
    X(Text, otpConnectionID, "otpConnectionID", F::None, void)                                            \
    X(Enum, otpHashAlgorithm, "otpHashAlgorithm", F::None, schema::OTPHashAlgorithm)                      \
    X(Text, otpPrivateVaultSearchString, "otpPrivateVaultSearchString", F::None, void)                    \
    X(Text, otpQrCodeAccountName, "otpQrCodeAccountName", F::None, void)                                  \
    X(Text, otpQrCodeApplicationName, "otpQrCodeApplicationName", F::None, void)                          \
    X(Enum, otpSourceMode, "otpSourceMode", F::None, schema::CredentialSourceMode)                        \
    X(Integer, otpTimeStep, "otpTimeStep", F::None, void)                                                 \
    X(Record, vpn, "vpn", F::None, DraevoVPNDetail)

// The Draevo server's model of a remote desktop entry, as a tree node's "data" holds it.
#define TESSARY_DRAEVO_RDP_CONFIGURED_ENTRY(X)                                                                  \
    TESSARY_DRAEVO_BASE_SESSION_ENTRY(X)                                                                        \
    X(Flag, adminMode, "adminMode", F::None, void)                                                              \
    X(Integer, afterLoginDelay, "afterLoginDelay", F::None, void)                                               \
    X(Flag, afterLoginExecuteProgram, "afterLoginExecuteProgram", F::None, void)                                \
    X(Text, afterLoginProgram, "afterLoginProgram", F::None, void)                                              \
    X(Flag, allowBackgroundInput, "allowBackgroundInput", F::None, void)                                        \
    X(Text, alternateFullAddress, "alternateFullAddress", F::None, void)                                        \
    X(Text, alternateShell, "alternateShell", F::None, void)                                                    \
    X(Flag, alwaysAskForResources, "alwaysAskForResources", F::None, void)                                      \
    X(Flag, animations, "animations", F::None, void)                                                            \
    X(Flag, audioCaptureRedirectionMode, "audioCaptureRedirectionMode", F::None, void)                          \
    X(Text, azureRoleName, "azureRoleName", F::None, void)                                                      \
    X(Integer, azureInstanceID, "azureInstanceID", F::None, void)                                               \
    X(Flag, bandWidthAutoDetect, "bandWidthAutoDetect", F::None, void)                                          \
    X(Flag, barPinned, "barPinned", F::None, void)                                                              \
    X(Flag, centered, "centered", F::None, void)                                                                \
    X(Flag, compression, "compression", F::None, void)                                                          \
    X(Enum, connectionType, "connectionType", F::None, schema::RDPNetworkConnectionType)                        \
    X(Integer, customHeight, "customHeight", F::None, void)                                                     \
    X(Integer, customWidth, "customWidth", F::None, void)                                                       \
    X(Flag, desktopBackground, "desktopBackground", F::None, void)                                              \
    X(Flag, desktopComposition, "desktopComposition", F::None, void)                                            \
    X(Flag, displayConnectionBar, "displayConnectionBar", F::None, void)                                        \
    X(Text, domain, "domain", F::None, void)                                                                    \
    X(Flag, enableSuperPan, "enableSuperPan", F::None, void)                                                    \
    X(Flag, fontSmoothing, "fontSmoothing", F::None, void)                                                      \
    X(Text, gatewayAccessToken, "gatewayAccessToken", F::Secret, void)                                          \
    X(Text, gatewayCredentialConnectionID, "gatewayCredentialConnectionID", F::None, void)                      \
    X(Text, gatewayCredentialDynamicValue, "gatewayCredentialDynamicValue", F::None, void)                      \
    X(Text, gatewayCredentialDynamicDescription, "gatewayCredentialDynamicDescription", F::None, void)          \
    X(Enum, gatewayCredentialsSource, "gatewayCredentialsSource", F::None, schema::RDPGatewayCredentialsSource) \
    X(Text, gatewayDomain, "gatewayDomain", F::None, void)                                                      \
    X(Text, gatewayHostname, "gatewayHostname", F::None, void)                                                  \
    X(Text, gatewayPassword, "gatewayPassword", F::Secret, void)                                                \
    X(Text, gatewayPersonalConnectionID, "gatewayPersonalConnectionID", F::None, void)                          \
    X(Text, gatewayPrivateVaultSearchString, "gatewayPrivateVaultSearchString", F::None, void)                  \
    X(Text, gatewayUserName, "gatewayUserName", F::None, void)                                                  \
    X(Text, host, "host", F::None, void)                                                                        \
    X(Text, hyperVInstanceID, "hyperVInstanceID", F::None, void)                                                \
    X(Integer, keepAliveInterval, "keepAliveInterval", F::None, void)                                           \
    X(Text, keyboardLayoutStr, "keyboardLayoutStr", F::None, void)                                              \
    X(Text, keyboardLayoutText, "keyboardLayoutText", F::None, void)                                            \
    X(Flag, multiMonitors, "multiMonitors", F::None, void)                                                      \
    X(Flag, networkAutoDetect, "networkAutoDetect", F::None, void)                                              \
    X(Flag, networkLevelAuthentication, "networkLevelAuthentication", F::None, void)                            \
    X(Record, passwordItem, "passwordItem", F::None, schema::SensitiveItem)                                     \
    X(Flag, persistentBitmapCaching, "persistentBitmapCaching", F::None, void)                                  \
    X(Flag, pingForGateway, "pingForGateway", F::None, void)                                                    \
    X(Integer, port, "port", F::None, void)                                                                     \
    X(Flag, promptCredentialOnce, "promptCredentialOnce", F::None, void)                                        \
    X(Flag, promptCredentials, "promptCredentials", F::None, void)                                              \
    X(Flag, promptForCredsOnClient, "promptForCredsOnClient", F::None, void)                                    \
    X(Flag, publicMode, "publicMode", F::None, void)                                                            \
    X(Enum, rdpLogOffMethod, "rdpLogOffMethod", F::None, schema::RDPLogOffMethod)                               \
    X(Enum, rdpType, "rdpType", F::None, schema::RDPType)                                                       \
    X(Flag, remoteApp, "remoteApp", F::None, void)                                                              \
    X(Text, remoteApplicationCmdLine, "remoteApplicationCmdLine", F::None, void)                                \
    X(Text, remoteApplicationProgram, "remoteApplicationProgram", F::None, void)                                \
    X(Flag, remoteCredentialGuard, "remoteCredentialGuard", F::None, void)                                      \
    X(Flag, restrictedAdminMode, "restrictedAdminMode", F::None, void)                                          \
    X(Text, screenColor, "screenColor", F::None, void)                                                          \
    X(Text, screenSize, "screenSize", F::None, void)                                                            \
    X(Flag, showContentWhileDragging, "showContentWhileDragging", F::None, void)                                \
    X(Flag, span, "span", F::None, void)                                                                        \
    X(Flag, useAlternateShell, "useAlternateShell", F::None, void)                                              \
    X(Flag, useEnhancedSessionMode, "useEnhancedSessionMode", F::None, void)                                    \
    X(Flag, useRedirectionServerName, "useRedirectionServerName", F::None, void)                                \
    X(Text, username, "username", F::None, void)                                                                \
    X(Flag, usesClipboard, "usesClipboard", F::None, void)                                                      \
    X(Flag, usesDevices, "usesDevices", F::None, void)                                                          \
    X(Flag, usesHardDrives, "usesHardDrives", F::None, void)                                                    \
    X(Flag, usesPrinters, "usesPrinters", F::None, void)                                                        \
    X(Flag, usesSerialPorts, "usesSerialPorts", F::None, void)                                                  \
    X(Flag, usesSmartDevices, "usesSmartDevices", F::None, void)                                                \
    X(Flag, useWinposstr, "useWinposstr", F::None, void)                                                        \
    X(Text, winposstr, "winposstr", F::None, void)                                                              \
    X(Text, workspaceId, "workspaceId", F::None, void)

struct DraevoRDPConfiguredEntry {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_RDP_CONFIGURED_ENTRY)
    TESSARY_RECORD(DraevoRDPConfiguredEntry)
    DraevoRDPConfiguredEntry();
};

// Whether a Draevo entry can be opened as an in-app (web-based) session. `message` is a text key.
struct DraevoWebBasedSessionPermissions {
    bool isAvailable = false;
    bool requiresSessionRecording = false;
    bool canOpen = false;
    QString message;

    bool operator==(const DraevoWebBasedSessionPermissions&) const = default;
};

}  // namespace tessary::models
