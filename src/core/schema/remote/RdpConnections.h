#pragma once

// Remote desktop records: the RDP session, the RD gateway entry and the RD commander entry.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_RDP_CONNECTION(X)                                                                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                           \
    X(Text, aadTenantId, "AadTenantId", F::Resolved, void)                                                      \
    X(Flag, accomodateWindowChromeMac, "AccomodateWindowChromeMac", F::None, void)                              \
    X(Integer, afterLoginDelay, "AfterLoginDelay", F::None, void)                                               \
    X(Text, afterLoginProgram, "AfterLoginProgram", F::Resolved, void)                                          \
    X(Flag, allowBackgroundInput, "AllowBackgroundInput", F::None, void)                                        \
    X(Text, alternateFullAddress, "AlternateFullAddress", F::Resolved, void)                                    \
    X(Enum, alternateKeyMask, "AlternateKeyMask", F::None, RDPKeyMask)                                          \
    X(Flag, alwaysSendVirtualKeyCodes, "AlwaysSendVirtualKeyCodes", F::None, void)                              \
    X(Flag, audioCaptureRedirectionMode, "AudioCaptureRedirectionMode", F::None, void)                          \
    X(Enum, audioQualityMode, "AudioQualityMode", F::None, RDPAudioQualityMode)                                 \
    X(Integer, autoReconnectionAttempts, "AutoReconnectionAttempts", F::None, void)                             \
    X(Flag, autoScaleWithScreen, "AutoScaleWithScreen", F::None, void)                                          \
    X(Text, azureGeography, "AzureGeography", F::Resolved, void)                                                \
    X(Integer, azureInstanceID, "AzureInstanceID", F::None, void)                                               \
    X(Text, azureRoleName, "AzureRoleName", F::Resolved, void)                                                  \
    X(Flag, bandWidthAutoDetect, "BandWidthAutoDetect", F::None, void)                                          \
    X(Flag, barPinned, "BarPinned", F::None, void)                                                              \
    X(Flag, centered, "Centered", F::None, void)                                                                \
    X(Enum, clientSpec, "ClientSpec", F::None, RDPClientSpec)                                                   \
    X(Enum, commandKeyMask, "CommandKeyMask", F::None, RDPKeyMask)                                              \
    X(Flag, compression, "Compression", F::None, void)                                                          \
    X(Enum, compressionLevel, "CompressionLevel", F::None, CompressionLevel)                                    \
    X(Enum, connectionType, "ConnectionType", F::None, RDPNetworkConnectionType)                                \
    X(Enum, controlKeyMask, "ControlKeyMask", F::None, RDPKeyMask)                                              \
    X(Enum, credentialInjectionMode, "CredentialInjectionMode", F::None, RdpCredentialInjectionMode)            \
    X(Integer, customHeight, "CustomHeight", F::None, void)                                                     \
    X(Integer, customWidth, "CustomWidth", F::None, void)                                                       \
    X(Integer, desktopScalingLevel, "DesktopScalingLevel", F::None, void)                                       \
    X(Integer, deviceScalingLevel, "DeviceScalingLevel", F::None, void)                                         \
    X(Text, diagnosticServiceUrl, "DiagnosticServiceUrl", F::Resolved, void)                                    \
    X(Flag, disableAutoReconnection, "DisableAutoReconnection", F::None, void)                                  \
    X(Flag, disableConnectionSharing, "DisableConnectionSharing", F::None, void)                                \
    X(Enum, disableUDPTransport, "DisableUDPTransport", F::None, DefaultBoolean)                                \
    X(Text, domain, "Domain", F::Resolved, void)                                                                \
    X(Enum, embeddedModelIsolation, "EmbeddedModelIsolation", F::None, RdpEmbeddedModelIsolation)               \
    X(Flag, enableAzureADSSO, "EnableAzureADSSO", F::None, void)                                                \
    X(Enum, enableMouseJiggler, "EnableMouseJiggler", F::None, DefaultBoolean)                                  \
    X(Flag, enableMstscCredentialParsing, "EnableMstscCredentialParsing", F::None, void)                        \
    X(Flag, enableSuperPan, "EnableSuperPan", F::None, void)                                                    \
    X(Flag, frameBufferRedirection, "FrameBufferRedirection", F::None, void)                                    \
    X(Enum, freeRDPCodecLevel, "FreeRDPCodecLevel", F::None, FreeRDPCodecLevel)                                 \
    X(Enum, freeRDPGatewayTransport, "FreeRDPGatewayTransport", F::None, FreeRDPGatewayTransport)               \
    X(Text, gatewayAccessToken, "GatewayAccessToken", F::Resolved | F::Secret, void)                            \
    X(Enum, gatewayBrokeringType, "GatewayBrokeringType", F::None, RDPGatewayBrokeringType)                     \
    X(Text, gatewayCredentialConnectionGroup, "GatewayCredentialConnectionGroup", F::Resolved, void)            \
    X(Text, gatewayCredentialConnectionID, "GatewayCredentialConnectionID", F::Resolved, void)                  \
    X(Text, gatewayCredentialDynamicDescription, "GatewayCredentialDynamicDescription", F::Resolved, void)      \
    X(Text, gatewayCredentialDynamicValue, "GatewayCredentialDynamicValue", F::Resolved, void)                  \
    X(Enum, gatewayCredentialInheritedMode, "GatewayCredentialInheritedMode", F::None, CredentialInheritedMode) \
    X(Text, gatewayCredentialRepositoryID, "GatewayCredentialRepositoryID", F::Resolved, void)                  \
    X(Enum, gatewayCredentialsSource, "GatewayCredentialsSource", F::None, RDPGatewayCredentialsSource)         \
    X(Text, gatewayDomain, "GatewayDomain", F::Resolved, void)                                                  \
    X(Text, gatewayHostname, "GatewayHostname", F::Resolved, void)                                              \
    X(Text, gatewayPassword, "GatewayPassword", F::Resolved | F::Secret, void)                                  \
    X(Text, gatewayPersonalConnectionID, "GatewayPersonalConnectionID", F::Resolved, void)                      \
    X(Text, gatewayPrivateVaultSearchString, "GatewayPrivateVaultSearchString", F::Resolved, void)              \
    X(Enum, gatewayProfileUsageMethod, "GatewayProfileUsageMethod", F::None, RDPGatewayProfileUsageMethod)      \
    X(Text, gatewaySafePassword, "GatewaySafePassword", F::Resolved | F::Safe, void)                            \
    X(Enum, gatewaySelection, "GatewaySelection", F::None, RDPGatewayUsageMethodSelection)                      \
    X(Enum, gatewayUsageMethod, "GatewayUsageMethod", F::None, RDPGatewayUsageMethod)                           \
    X(Text, gatewayUserName, "GatewayUserName", F::Resolved, void)                                              \
    X(Flag, glyphCacheEnabled, "GlyphCacheEnabled", F::None, void)                                              \
    X(Text, hostPoolArmPath, "HostPoolArmPath", F::Resolved, void)                                              \
    X(Text, hostPoolId, "HostPoolId", F::Resolved, void)                                                        \
    X(Text, hubDiscoveryGeoUrl, "HubDiscoveryGeoUrl", F::Resolved, void)                                        \
    X(Text, hyperVInstanceID, "HyperVInstanceID", F::Resolved, void)                                            \
    X(Flag, invertHungarianCharactersMac, "InvertHungarianCharactersMac", F::None, void)                        \
    X(Flag, isAzureADHost, "IsAzureADHost", F::None, void)                                                      \
    X(Flag, isShadowSession, "IsShadowSession", F::None, void)                                                  \
    X(Enum, kdcDetectionMethod, "KDCDetectionMethod", F::None, RDPKDCDetectionMethod)                           \
    X(Text, kdcProxyName, "KDCProxyName", F::Resolved, void)                                                    \
    X(Integer, keepAliveInterval, "KeepAliveInterval", F::None, void)                                           \
    X(Text, keyboardLayoutStr, "KeyboardLayoutStr", F::Resolved, void)                                          \
    X(Text, keyboardLayoutText, "KeyboardLayoutText", F::Resolved, void)                                        \
    X(Enum, loadAddOnsMode, "LoadAddOnsMode", F::None, DefaultBoolean)                                          \
    X(Text, loadBalanceInfo, "LoadBalanceInfo", F::Resolved, void)                                              \
    X(Integer, maxReconnectAttempts, "MaxReconnectAttempts", F::None, void)                                     \
    X(Enum, maxTlsVersion, "MaxTlsVersion", F::None, TlsVersion)                                                \
    X(Integer, minInputSendInterval, "MinInputSendInterval", F::None, void)                                     \
    X(Integer, minutesToIdleTimeout, "MinutesToIdleTimeout", F::None, void)                                     \
    X(Integer, mouseJigglerInterval, "MouseJigglerInterval", F::None, void)                                     \
    X(Enum, mouseJigglerMethod, "MouseJigglerMethod", F::None, RDPMouseJigglerMethod)                           \
    X(Flag, multiMonitors, "MultiMonitors", F::None, void)                                                      \
    X(Flag, networkAutoDetect, "NetworkAutoDetect", F::None, void)                                              \
    X(Flag, networkLevelAuthentication, "NetworkLevelAuthentication", F::None, void)                            \
    X(Enum, optimizeForRetinaDisplays, "OptimizeForRetinaDisplays", F::None, DefaultBoolean)                    \
    X(Flag, optimizeForXRDP, "OptimizeForXRDP", F::None, void)                                                  \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                \
    X(Flag, pingForGateway, "PingForGateway", F::None, void)                                                    \
    X(Text, preconnectionBlob, "PreconnectionBlob", F::Resolved, void)                                          \
    X(Enum, preResolveHostname, "PreResolveHostname", F::None, DefaultBoolean)                                  \
    X(Flag, promptCredentialOnce, "PromptCredentialOnce", F::None, void)                                        \
    X(Flag, promptForCredsOnClient, "PromptForCredsOnClient", F::None, void)                                    \
    X(Flag, publicMode, "PublicMode", F::None, void)                                                            \
    X(Flag, rdgIsKDCProxy, "RDGIsKDCProxy", F::None, void)                                                      \
    X(Enum, rdpAuthenticationPackage, "RdpAuthenticationPackage", F::None, RDPAuthenticationPackage)            \
    X(Enum, rdpLogOffMethod, "RDPLogOffMethod", F::None, RDPLogOffMethod)                                       \
    X(Enum, rdpLogOffWhenDisconnecting, "RDPLogOffWhenDisconnecting", F::None, DefaultBoolean)                  \
    X(Flag, rdpSecurity, "RdpSecurity", F::None, void)                                                          \
    X(Enum, rdpType, "RDPType", F::None, RDPType)                                                               \
    X(Flag, redirectCameras, "RedirectCameras", F::None, void)                                                  \
    X(Flag, redirectDrivesMac, "RedirectDrivesMac", F::None, void)                                              \
    X(TextList, redirectedDrives, "RedirectedDrives", F::None, void)                                            \
    X(TextList, redirectedDrivesAndroid, "RedirectedDrivesAndroid", F::None, void)                              \
    X(TextList, redirectedDrivesIOS, "RedirectedDrivesIOS", F::None, void)                                      \
    X(TextList, redirectedDrivesMac, "RedirectedDrivesMac", F::None, void)                                      \
    X(Flag, redirectHomeMac, "RedirectHomeMac", F::None, void)                                                  \
    X(Flag, redirectLocation, "RedirectLocation", F::None, void)                                                \
    X(Flag, redirectRootMac, "RedirectRootMac", F::None, void)                                                  \
    X(Flag, redirectWebAuthn, "RedirectWebAuthn", F::None, void)                                                \
    X(Flag, rememberPassword, "RememberPassword", F::None, void)                                                \
    X(Flag, remoteApp, "RemoteApp", F::None, void)                                                              \
    X(Text, remoteApplicationCmdLine, "RemoteApplicationCmdLine", F::Resolved, void)                            \
    X(Text, remoteApplicationName, "RemoteApplicationName", F::Resolved, void)                                  \
    X(Text, remoteApplicationProgram, "RemoteApplicationProgram", F::Resolved, void)                            \
    X(Flag, remoteCredentialGuard, "RemoteCredentialGuard", F::None, void)                                      \
    X(Enum, renderingEngineMac, "RenderingEngineMac", F::None, RenderingEngine)                                 \
    X(Text, resourceProvider, "ResourceProvider", F::Resolved, void)                                            \
    X(Flag, restrictedAdminMode, "RestrictedAdminMode", F::None, void)                                          \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                          \
    X(Enum, screenSizingMode, "ScreenSizingMode", F::None, RDPScreenSizingMode)                                 \
    X(Text, selectedMonitors, "SelectedMonitors", F::Resolved, void)                                            \
    X(Enum, sendInputAsUnicode, "SendInputAsUnicode", F::None, DefaultBoolean)                                  \
    X(Flag, sendNumLockAfterConnect, "SendNumLockAfterConnect", F::None, void)                                  \
    X(Flag, shadowSessionConsentPrompt, "ShadowSessionConsentPrompt", F::None, void)                            \
    X(Flag, shadowSessionControl, "ShadowSessionControl", F::None, void)                                        \
    X(Integer, shadowSessionID, "ShadowSessionID", F::None, void)                                               \
    X(Enum, shiftKeyMask, "ShiftKeyMask", F::None, RDPKeyMask)                                                  \
    X(Flag, smartcardLogonEnabled, "SmartcardLogonEnabled", F::None, void)                                      \
    X(Integer, smartReconnectDelayOnLogin, "SmartReconnectDelayOnLogin", F::None, void)                         \
    X(Flag, smartSizingStreched, "SmartSizingStreched", F::None, void)                                          \
    X(Enum, sspiModuleType, "SspiModuleType", F::None, SspiModuleType)                                          \
    X(Flag, targetIsAadJoined, "TargetIsAadJoined", F::None, void)                                              \
    X(Integer, tcpAcknowledgementTimeout, "TcpAcknowledgementTimeout", F::None, void)                           \
    X(Flag, tlsSecurity, "TlsSecurity", F::None, void)                                                          \
    X(Text, usbDevicesToRedirect, "USBDevicesToRedirect", F::Resolved, void)                                    \
    X(Flag, useDefaultDesktopScalingLevel, "UseDefaultDesktopScalingLevel", F::None, void)                      \
    X(Flag, useEnhancedSessionMode, "UseEnhancedSessionMode", F::None, void)                                    \
    X(Enum, useLegacyKeyboardProcessing, "UseLegacyKeyboardProcessing", F::None, DefaultBoolean)                \
    X(Flag, useRedirectionServerName, "UseRedirectionServerName", F::None, void)                                \
    X(Text, userName, "UserName", F::Resolved, void)                                                            \
    X(Text, userSpecifiedServerName, "UserSpecifiedServerName", F::Resolved, void)                              \
    X(Flag, useWinposstr, "UseWinposstr", F::None, void)                                                        \
    X(Enum, version, "Version", F::None, RDPVersion)                                                            \
    X(Enum, videoPlaybackMode, "VideoPlaybackMode", F::None, RDPVideoPlaybackMode)                              \
    X(Flag, vmConnectImplicitCredentials, "VMConnectImplicitCredentials", F::None, void)                        \
    X(Flag, windowsKeyCutPasteMac, "WindowsKeyCutPasteMac", F::None, void)                                      \
    X(Flag, windowsKeyPassthroughMac, "WindowsKeyPassthroughMac", F::None, void)                                \
    X(Text, winposstr, "Winposstr", F::Resolved, void)                                                          \
    X(Flag, winSCardEmulationEnabled, "WinSCardEmulationEnabled", F::None, void)                                \
    X(Text, workspaceId, "WorkspaceId", F::Resolved, void)                                                      \
    X(Integer, zoomLevel, "ZoomLevel", F::None, void)                                                           \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_RD_GATEWAY_CONNECTION(X)                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Text, domain, "Domain", F::Resolved, void)                       \
    X(Text, host, "Host", F::Resolved, void)                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)       \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void) \
    X(Text, username, "Username", F::Resolved, void)

#define TESSARY_DU_DIDEZARIV_CONNECTION(X)                             \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Flag, closeOtherInstances, "CloseOtherInstances", F::None, void) \
    X(Enum, edition, "Edition", F::None, DUDidezarivEdition)           \
    X(Text, host, "Host", F::Resolved, void)

// clang-format on

struct RDPConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_RDP_CONNECTION)
    TESSARY_RECORD(RDPConnection)
};

struct RDGatewayConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_RD_GATEWAY_CONNECTION)
    TESSARY_RECORD(RDGatewayConnection)
};

struct DUDidezarivConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DU_DIDEZARIV_CONNECTION)
    TESSARY_RECORD(DUDidezarivConnection)
};

}  // namespace tessary::schema
