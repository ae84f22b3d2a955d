#pragma once

// The VPN, tunnel or gateway an entry passes through first (and its Mac variant, which has the same members),
// with the commands and the gateway token it embeds.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/common/ConsoleConnections.h"
#include "core/schema/remote/RemoteEnums.h"
#include "core/schema/terminal/TerminalItems.h"

namespace tessary::schema {

struct VPNConnectionCommand;
struct QuorvaneGatewayToken;

// clang-format off

#define TESSARY_VPN_CONNECTION_COMMAND(X)                                                            \
    X(Text, afterConnect, "AfterConnect", F::Resolved, void)                                         \
    X(Text, beforeDisconnect, "BeforeDisconnect", F::Resolved, void)                                 \
    X(Integer, delay, "Delay", F::None, void)                                                        \
    X(Flag, isAfterConnectCommandEnabled, "IsAfterConnectCommandEnabled", F::None, void)             \
    X(Flag, isBeforeDisconnectCommandEnabled, "IsBeforeDisconnectCommandEnabled", F::None, void)     \
    X(Text, name, "Name", F::Resolved, void)                                                         \
    X(Text, routeGateway, "RouteGateway", F::Resolved, void)                                         \
    X(Text, routeInterface, "RouteInterface", F::Resolved, void)                                     \
    X(Text, routeIP, "RouteIP", F::Resolved, void)                                                   \
    X(Flag, routeIsGatewayVpnIp, "RouteIsGatewayVpnIp", F::None, void)                               \
    X(Text, routeMask, "RouteMask", F::Resolved, void)                                               \
    X(Text, routeMetric, "RouteMetric", F::Resolved, void)                                           \
    X(Flag, runAsAdmin, "RunAsAdmin", F::None, void)                                                 \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                \
    X(Enum, vpnConnectionCommandType, "VPNConnectionCommandType", F::None, VPNConnectionCommandType)

#define TESSARY_QUORVANE_GATEWAY_TOKEN(X)                                \
    X(Text, gatewayHost, "GatewayHost", F::Resolved, void)               \
    X(Text, gatewayID, "GatewayID", F::None, void)                       \
    X(Integer, gatewayPort, "GatewayPort", F::None, void)                \
    X(Record, gatewayUrl, "GatewayUrl", F::Resolved, Uri)                \
    X(Text, kdcProxyUrl, "KdcProxyUrl", F::Resolved, void)               \
    X(Text, primaryDestination, "PrimaryDestination", F::Resolved, void) \
    X(Text, sessionID, "SessionID", F::None, void)                       \
    X(Text, token, "Token", F::Resolved | F::Secret, void)

#define TESSARY_VPN_CONNECTION(X)                                                                                            \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                        \
    X(Integer, adapterAfterIPDelayMilliseconds, "AdapterAfterIPDelayMilliseconds", F::None, void)                            \
    X(Integer, adapterIPWaitTime, "AdapterIPWaitTime", F::None, void)                                                        \
    X(Text, adapterName, "AdapterName", F::Resolved, void)                                                                   \
    X(Record, addOn, "AddOn", F::Resolved, AddOnConnection)                                                                  \
    X(Text, afterVPNConnectionCommandLine, "AfterVPNConnectionCommandLine", F::Resolved, void)                               \
    X(Enum, afterVPNConnectionEvent, "AfterVPNConnectionEvent", F::None, ConnectionEventType)                                \
    X(Text, afterVPNConnectionPromptMessage, "AfterVPNConnectionPromptMessage", F::Resolved, void)                           \
    X(Text, afterVPNConnectionScriptFileName, "AfterVPNConnectionScriptFileName", F::Resolved, void)                         \
    X(Text, afterVPNDisconnectionCommandLine, "AfterVPNDisconnectionCommandLine", F::Resolved, void)                         \
    X(Enum, afterVPNDisconnectionEvent, "AfterVPNDisconnectionEvent", F::None, ConnectionEventType)                          \
    X(Text, afterVPNDisconnectionPromptMessage, "AfterVPNDisconnectionPromptMessage", F::Resolved, void)                     \
    X(Text, afterVPNDisconnectionScriptFileName, "AfterVPNDisconnectionScriptFileName", F::Resolved, void)                   \
    X(Enum, appleVPNMethod, "AppleVPNMethod", F::None, AppleVPNMethod)                                                       \
    X(Text, appleVPNName, "AppleVPNName", F::Resolved, void)                                                                 \
    X(Enum, application, "Application", F::None, VPNApplication)                                                             \
    X(Text, applicationSubType, "ApplicationSubType", F::Resolved, void)                                                     \
    X(Flag, autoClose, "AutoClose", F::None, void)                                                                           \
    X(Flag, autofillCredentials, "AutofillCredentials", F::None, void)                                                       \
    X(Integer, autofillDelay, "AutofillDelay", F::None, void)                                                                \
    X(Flag, autofillPassphrase, "AutofillPassphrase", F::None, void)                                                         \
    X(Text, azureResourceGroup, "AzureResourceGroup", F::Resolved, void)                                                     \
    X(Enum, azureResourceGroupResourceMode, "AzureResourceGroupResourceMode", F::None, AzureResourceMode)                    \
    X(Text, azureSubscriptionID, "AzureSubscriptionID", F::Resolved, void)                                                   \
    X(Enum, azureSubscriptionIDResourceMode, "AzureSubscriptionIDResourceMode", F::None, AzureResourceMode)                  \
    X(Text, beforeVPNConnectionCommandLine, "BeforeVPNConnectionCommandLine", F::Resolved, void)                             \
    X(Enum, beforeVPNConnectionEvent, "BeforeVPNConnectionEvent", F::None, ConnectionEventType)                              \
    X(Text, beforeVPNConnectionPromptMessage, "BeforeVPNConnectionPromptMessage", F::Resolved, void)                         \
    X(Text, beforeVPNConnectionScriptFileName, "BeforeVPNConnectionScriptFileName", F::Resolved, void)                       \
    X(Text, beforeVPNDisconnectionCommandLine, "BeforeVPNDisconnectionCommandLine", F::Resolved, void)                       \
    X(Enum, beforeVPNDisconnectionEvent, "BeforeVPNDisconnectionEvent", F::None, ConnectionEventType)                        \
    X(Text, beforeVPNDisconnectionPromptMessage, "BeforeVPNDisconnectionPromptMessage", F::Resolved, void)                   \
    X(Text, beforeVPNDisconnectionScriptFileName, "BeforeVPNDisconnectionScriptFileName", F::Resolved, void)                 \
    X(Integer, checkHTTPCodeCustomStatus, "CheckHTTPCodeCustomStatus", F::None, void)                                        \
    X(Integer, checkHTTPCodeTimeout, "CheckHTTPCodeTimeout", F::None, void)                                                  \
    X(Flag, ciscoAcceptContinuePrompt, "CiscoAcceptContinuePrompt", F::None, void)                                           \
    X(Flag, ciscoNoCertPwd, "CiscoNoCertPwd", F::None, void)                                                                 \
    X(Text, ciscoPassword, "CiscoPassword", F::Resolved | F::Secret, void)                                                   \
    X(Text, ciscoProfile, "CiscoProfile", F::Resolved, void)                                                                 \
    X(Flag, ciscoPromptForPassword, "CiscoPromptForPassword", F::None, void)                                                 \
    X(Text, ciscoSafePassword, "CiscoSafePassword", F::Resolved | F::Safe, void)                                             \
    X(Text, ciscoUserName, "CiscoUserName", F::Resolved, void)                                                               \
    X(Flag, ciscoWaitForExit, "CiscoWaitForExit", F::None, void)                                                             \
    X(Integer, ciscoWaitTimeCommand, "CiscoWaitTimeCommand", F::None, void)                                                  \
    X(Text, closeArguments, "CloseArguments", F::Resolved, void)                                                             \
    X(Integer, closeConnectionAfterTime, "CloseConnectionAfterTime", F::None, void)                                          \
    X(Enum, closeMode, "CloseMode", F::None, VPNCloseMode)                                                                   \
    X(Text, cloudflareWarpConnectParameters, "CloudflareWarpConnectParameters", F::Resolved, void)                           \
    X(Text, credentialConnectionGroup, "CredentialConnectionGroup", F::Resolved, void)                                       \
    X(Text, credentialDynamicDescription, "CredentialDynamicDescription", F::Resolved, void)                                 \
    X(Text, credentialDynamicValue, "CredentialDynamicValue", F::Resolved, void)                                             \
    X(Text, customPowerShellVPNConnectLinkID, "CustomPowerShellVPNConnectLinkID", F::Resolved, void)                         \
    X(Enum, customPowerShellVPNConnectMode, "CustomPowerShellVPNConnectMode", F::None, CustomPowerShellVPNMode)              \
    X(Text, customPowerShellVPNDisconnectLinkID, "CustomPowerShellVPNDisconnectLinkID", F::Resolved, void)                   \
    X(Enum, customPowerShellVPNDisconnectMode, "CustomPowerShellVPNDisconnectMode", F::None, CustomPowerShellVPNMode)        \
    X(Text, customScriptParameter1, "CustomScriptParameter1", F::Resolved, void)                                             \
    X(Text, customScriptParameter2, "CustomScriptParameter2", F::Resolved, void)                                             \
    X(Text, customScriptParameter3, "CustomScriptParameter3", F::Resolved, void)                                             \
    X(Text, customScriptParameter4, "CustomScriptParameter4", F::Resolved, void)                                             \
    X(Text, customScriptParameter5, "CustomScriptParameter5", F::Resolved, void)                                             \
    X(Flag, customWaitForExit, "CustomWaitForExit", F::None, void)                                                           \
    X(Integer, customWaitForExitTimeout, "CustomWaitForExitTimeout", F::None, void)                                          \
    X(Enum, cyberArkSIAAccessMode, "CyberArkSIAAccessMode", F::None, CyberArkSiaAccessMode)                                  \
    X(Flag, cyberArkSIAJITElevation, "CyberArkSIAJITElevation", F::None, void)                                               \
    X(Enum, cyberArkSIALocation, "CyberArkSIALocation", F::None, CyberArkSiaLocation)                                        \
    X(Text, cyberArkSIANetwork, "CyberArkSIANetwork", F::Resolved, void)                                                     \
    X(Text, cyberArkSIATargetDomain, "CyberArkSIATargetDomain", F::Resolved, void)                                           \
    X(Text, detectNetworkAdapterName, "DetectNetworkAdapterName", F::Resolved, void)                                         \
    X(TextList, quorvaneGatewayAlternateIDs, "QuorvaneGatewayAlternateIDs", F::None, void)                                   \
    X(Text, quorvaneGatewayID, "QuorvaneGatewayID", F::Resolved, void)                                                       \
    X(Flag, quorvaneGatewayPromptAlternateList, "QuorvaneGatewayPromptAlternateList", F::None, void)                         \
    X(Text, domain, "Domain", F::Resolved, void)                                                                             \
    X(Text, embeddedConnectScript, "EmbeddedConnectScript", F::Resolved, void)                                               \
    X(Any, embeddedConnectScriptCompressed, "EmbeddedConnectScriptCompressed", F::None, void)                                \
    X(Text, embeddedDisconnectScript, "EmbeddedDisconnectScript", F::Resolved, void)                                         \
    X(Any, embeddedDisconnectScriptCompressed, "EmbeddedDisconnectScriptCompressed", F::None, void)                          \
    X(Text, embeddedMicrosoftConfiguration, "EmbeddedMicrosoftConfiguration", F::Resolved, void)                             \
    X(Text, embeddedMicrosoftConfigurationFileName, "EmbeddedMicrosoftConfigurationFileName", F::Resolved, void)             \
    X(Enum, enableAutoDetectIsOnlineVPN, "EnableAutoDetectIsOnlineVPN", F::None, DefaultBoolean)                             \
    X(Flag, enabled, "Enabled", F::None, void)                                                                               \
    X(Text, executableFileName, "ExecutableFileName", F::Resolved, void)                                                     \
    X(Text, existingAzureBastionID, "ExistingAzureBastionID", F::Resolved, void)                                             \
    X(Text, existingGatewayID, "ExistingGatewayID", F::Resolved, void)                                                       \
    X(Text, existingSessionID, "ExistingSessionID", F::Resolved, void)                                                       \
    X(Enum, existingSessionSourceMode, "ExistingSessionSourceMode", F::None, ExistingSessionSourceMode)                      \
    X(Text, existingSessionUserVaultSearchString, "ExistingSessionUserVaultSearchString", F::Resolved, void)                 \
    X(Integer, existingSessionWaitTime, "ExistingSessionWaitTime", F::None, void)                                            \
    X(Flag, forceAllowMultipleConnections, "ForceAllowMultipleConnections", F::None, void)                                   \
    X(Flag, forceBackground, "ForceBackground", F::None, void)                                                               \
    X(Enum, forceLocalhostWithDynamicPort, "ForceLocalhostWithDynamicPort", F::None, DefaultBoolean)                         \
    X(Text, fortiClientIPsecPassword, "FortiClientIPsecPassword", F::Resolved | F::Secret, void)                             \
    X(Text, fortiClientIPsecTunnel, "FortiClientIPsecTunnel", F::Resolved, void)                                             \
    X(Text, fortiClientIPsecUserName, "FortiClientIPsecUserName", F::Resolved, void)                                         \
    X(Record, gatewayToken, "GatewayToken", F::Resolved, QuorvaneGatewayToken)                                               \
    X(Flag, goOfflineOnConnect, "GoOfflineOnConnect", F::None, void)                                                         \
    X(Flag, goOnlineOnDisconnect, "GoOnlineOnDisconnect", F::None, void)                                                     \
    X(Integer, goOnlineOnDisconnectDelay, "GoOnlineOnDisconnectDelay", F::None, void)                                        \
    X(Flag, ignoreErrorCode, "IgnoreErrorCode", F::None, void)                                                               \
    X(Flag, isAfterConnectCommandEnabled, "IsAfterConnectCommandEnabled", F::None, void)                                     \
    X(Flag, isBeforeDisconnectCommandEnabled, "IsBeforeDisconnectCommandEnabled", F::None, void)                             \
    X(Flag, isCompressed, "IsCompressed", F::None, void)                                                                     \
    X(Flag, jumpFilterIsJumpHost, "JumpFilterIsJumpHost", F::None, void)                                                     \
    X(Text, jumpPrivateVaultSearchString, "JumpPrivateVaultSearchString", F::Resolved, void)                                 \
    X(Enum, jumpType, "JumpType", F::None, JumpType)                                                                         \
    X(Enum, microsoftVPNAuthenticationMethod, "MicrosoftVPNAuthenticationMethod", F::None, MicrosoftVPNAuthenticationMethod) \
    X(Text, microsoftVPNPresharedKey, "MicrosoftVPNPresharedKey", F::Resolved | F::Secret, void)                             \
    X(Text, microsoftVPNSafePresharedKey, "MicrosoftVPNSafePresharedKey", F::Resolved | F::Safe, void)                       \
    X(Text, microsoftVPNServerAddress, "MicrosoftVPNServerAddress", F::Resolved, void)                                       \
    X(Enum, microsoftVPNType, "MicrosoftVPNType", F::None, MicrosoftVPNType)                                                 \
    X(Flag, microsoftVPNUseDefaultGatewayOnRemoteNetwork, "MicrosoftVPNUseDefaultGatewayOnRemoteNetwork", F::None, void)     \
    X(Enum, mode, "Mode", F::None, VPNMode)                                                                                  \
    X(Text, name, "Name", F::Resolved, void)                                                                                 \
    X(Text, openArguments, "OpenArguments", F::Resolved, void)                                                               \
    X(Flag, overrideParent, "OverrideParent", F::None, void)                                                                 \
    X(Flag, overrideVisibility, "OverrideVisibility", F::None, void)                                                         \
    X(Text, passphrase, "Passphrase", F::Resolved | F::Secret, void)                                                         \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                             \
    X(Text, personalConnectionID, "PersonalConnectionID", F::None, void)                                                     \
    X(Text, phonebook, "Phonebook", F::Resolved, void)                                                                       \
    X(Text, phonebookConnectionID, "PhonebookConnectionID", F::Resolved, void)                                               \
    X(Text, phonebookEmbedded, "PhonebookEmbedded", F::Resolved, void)                                                       \
    X(Any, phonebookEmbeddedBytes, "PhonebookEmbeddedBytes", F::None, void)                                                  \
    X(Text, phonebookEmbeddedData, "PhonebookEmbeddedData", F::Resolved, void)                                               \
    X(Enum, phoneBookType, "PhoneBookType", F::None, PhonebookTypeList)                                                      \
    X(Text, pingCustomHost, "PingCustomHost", F::Resolved, void)                                                             \
    X(Integer, pingCustomPort, "PingCustomPort", F::None, void)                                                              \
    X(Text, privateVaultSearchString, "PrivateVaultSearchString", F::Resolved, void)                                         \
    X(Integer, processID, "ProcessID", F::None, void)                                                                        \
    X(Text, rasPhoneNumber, "RasPhoneNumber", F::Resolved, void)                                                             \
    X(Enum, reconnectMode, "ReconnectMode", F::None, VPNReconnectMode)                                                       \
    X(Flag, runAsAdministrator, "RunAsAdministrator", F::None, void)                                                         \
    X(Flag, runRoutesInBatch, "RunRoutesInBatch", F::None, void)                                                             \
    X(Text, safeFortiClientIPsecPassword, "SafeFortiClientIPsecPassword", F::Resolved | F::Safe, void)                       \
    X(Text, safeSecret, "SafeSecret", F::Resolved | F::Safe, void)                                                           \
    X(Text, safeSonicPassword, "SafeSonicPassword", F::Resolved | F::Safe, void)                                             \
    X(Text, secret, "Secret", F::Resolved | F::Secret, void)                                                                 \
    X(Text, secureGatewayOpenedConnectionID, "SecureGatewayOpenedConnectionID", F::Resolved, void)                           \
    X(Flag, sendCredentialsThroughKeystrokes, "SendCredentialsThroughKeystrokes", F::None, void)                             \
    X(Flag, showConsoleError, "ShowConsoleError", F::None, void)                                                             \
    X(Text, sonicDomain, "SonicDomain", F::Resolved, void)                                                                   \
    X(Text, sonicPassword, "SonicPassword", F::Resolved | F::Secret, void)                                                   \
    X(Text, sonicProfile, "SonicProfile", F::Resolved, void)                                                                 \
    X(Text, sonicRealm, "SonicRealm", F::Resolved, void)                                                                     \
    X(Text, sonicServer, "SonicServer", F::Resolved, void)                                                                   \
    X(Text, sonicUserName, "SonicUserName", F::Resolved, void)                                                               \
    X(Integer, sonicWaitTime, "SonicWaitTime", F::None, void)                                                                \
    X(RecordList, sshGateways, "SSHGateways", F::Resolved, SSHGateway)                                                       \
    X(Text, tailscaleAdditionalParameter, "TailscaleAdditionalParameter", F::Resolved, void)                                 \
    X(Text, tunnelblickConfiguration, "TunnelblickConfiguration", F::Resolved, void)                                         \
    X(Flag, useAdapterToDetectOpened, "UseAdapterToDetectOpened", F::None, void)                                             \
    X(Flag, useCertificateOnly, "UseCertificateOnly", F::None, void)                                                         \
    X(Flag, useConnectionManagerAdministratorKit, "UseConnectionManagerAdministratorKit", F::None, void)                     \
    X(Flag, useDynamicPort, "UseDynamicPort", F::None, void)                                                                 \
    X(Flag, useEntryNameAsAzureResourceName, "UseEntryNameAsAzureResourceName", F::None, void)                               \
    X(Flag, useOverSecureGateway, "UseOverSecureGateway", F::None, void)                                                     \
    X(Flag, usePrivateLinkedSession, "UsePrivateLinkedSession", F::None, void)                                               \
    X(Text, userName, "UserName", F::Resolved, void)                                                                         \
    X(Flag, useTaskkillToClose, "UseTaskkillToClose", F::None, void)                                                         \
    X(Flag, useUnifiedVPN, "UseUnifiedVPN", F::None, void)                                                                   \
    X(Enum, visibility, "Visibility", F::None, DefaultBoolean)                                                               \
    X(RecordList, vpnConnectionCommands, "VPNConnectionCommands", F::Resolved, VPNConnectionCommand)                         \
    X(Enum, vpnConnectionWaitType, "VPNConnectionWaitType", F::None, VPNConnectionWaitType)                                  \
    X(Text, vpnCredentialConnectionID, "VPNCredentialConnectionID", F::Resolved, void)                                       \
    X(Text, vpnCredentialRepositoryID, "VPNCredentialRepositoryID", F::Resolved, void)                                       \
    X(Text, vpnGroupName, "VPNGroupName", F::Resolved, void)                                                                 \
    X(Text, vpnLinkLinuxID, "VPNLinkLinuxID", F::Resolved, void)                                                             \
    X(Text, vpnLinkMacID, "VPNLinkMacID", F::Resolved, void)                                                                 \
    X(Text, vpnLinkWindowsID, "VPNLinkWindowsID", F::Resolved, void)                                                         \
    X(Text, vpnName, "VPNName", F::Resolved, void)                                                                           \
    X(Text, vpnSafePassphrase, "VPNSafePassphrase", F::Resolved | F::Safe, void)                                             \
    X(Text, vpnSafePassword, "VPNSafePassword", F::Resolved | F::Safe, void)                                                 \
    X(Integer, waitInterval, "WaitInterval", F::None, void)                                                                  \
    X(Text, waitVPNCustomMessage, "WaitVPNCustomMessage", F::Resolved, void)                                                 \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct VPNConnectionCommand {
    TESSARY_RECORD_MEMBERS(TESSARY_VPN_CONNECTION_COMMAND)
    TESSARY_RECORD(VPNConnectionCommand)
};

struct QuorvaneGatewayToken {
    TESSARY_RECORD_MEMBERS(TESSARY_QUORVANE_GATEWAY_TOKEN)
    TESSARY_RECORD(QuorvaneGatewayToken)
};

struct VPNConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_VPN_CONNECTION)
    TESSARY_RECORD(VPNConnection)
};

struct VPNConnectionMac {
    TESSARY_RECORD_MEMBERS(TESSARY_VPN_CONNECTION)
    TESSARY_RECORD(VPNConnectionMac)
};

}  // namespace tessary::schema
