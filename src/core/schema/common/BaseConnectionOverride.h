#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_BASE_CONNECTION_OVERRIDE(X)                                                                \
    X(Enum, audioQualityMode, "AudioQualityMode", F::None, RDPAudioQualityMode)                            \
    X(Text, connectionID, "ConnectionID", F::None, void)                                                   \
    X(Text, createdBy, "CreatedBy", F::Resolved, void)                                                     \
    X(DateTime, creationDateTime, "CreationDateTime", F::None, void)                                       \
    X(Text, creationDateTimeString, "CreationDateTimeString", F::Resolved, void)                           \
    X(Text, credentialConnectionGroup, "CredentialConnectionGroup", F::Resolved, void)                     \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)                               \
    X(Text, credentialDynamicDescription, "CredentialDynamicDescription", F::Resolved, void)               \
    X(Text, credentialDynamicValue, "CredentialDynamicValue", F::Resolved, void)                           \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)                           \
    X(Record, credentials, "Credentials", F::Resolved, CredentialsConnection)                                               \
    X(Flag, customField1Hidden, "CustomField1Hidden", F::None, void)                                       \
    X(Text, customField1Title, "CustomField1Title", F::Resolved, void)                                     \
    X(Text, customField1Value, "CustomField1Value", F::Resolved, void)                                     \
    X(Text, customField1ValueSensitive, "CustomField1ValueSensitive", F::Secret, void)                     \
    X(Flag, customField2Hidden, "CustomField2Hidden", F::None, void)                                       \
    X(Text, customField2Title, "CustomField2Title", F::Resolved, void)                                     \
    X(Text, customField2Value, "CustomField2Value", F::Resolved, void)                                     \
    X(Text, customField2ValueSensitive, "CustomField2ValueSensitive", F::Secret, void)                     \
    X(Flag, customField3Hidden, "CustomField3Hidden", F::None, void)                                       \
    X(Text, customField3Title, "CustomField3Title", F::Resolved, void)                                     \
    X(Text, customField3Value, "CustomField3Value", F::Resolved, void)                                     \
    X(Text, customField3ValueSensitive, "CustomField3ValueSensitive", F::Secret, void)                     \
    X(Flag, customField4Hidden, "CustomField4Hidden", F::None, void)                                       \
    X(Text, customField4Title, "CustomField4Title", F::Resolved, void)                                     \
    X(Text, customField4Value, "CustomField4Value", F::Resolved, void)                                     \
    X(Text, customField4ValueSensitive, "CustomField4ValueSensitive", F::Secret, void)                     \
    X(Flag, customField5Hidden, "CustomField5Hidden", F::None, void)                                       \
    X(Text, customField5Title, "CustomField5Title", F::Resolved, void)                                     \
    X(Text, customField5Value, "CustomField5Value", F::Resolved, void)                                     \
    X(Text, customField5ValueSensitive, "CustomField5ValueSensitive", F::Secret, void)                     \
    X(RecordList, customFieldEntities, "CustomFieldEntities", F::Resolved, CustomFieldEntity)              \
    X(Integer, customHeight, "CustomHeight", F::None, void)                                                \
    X(Integer, customWidth, "CustomWidth", F::None, void)                                                  \
    X(Text, cyberArkConnectionComponent, "CyberArkConnectionComponent", F::Resolved, void)                 \
    X(Text, cyberArkJumpConnectionID, "CyberArkJumpConnectionID", F::Resolved, void)                       \
    X(Text, cyberArkPrivilegedAccount, "CyberArkPrivilegedAccount", F::Resolved, void)                     \
    X(Enum, display, "Display", F::None, ConnectionDisplayMode)                                            \
    X(Enum, displayMonitor, "DisplayMonitor", F::None, DisplayMonitor)                                     \
    X(Enum, displayVirtualDesktop, "DisplayVirtualDesktop", F::None, DisplayVirtualDesktop)                \
    X(Text, domain, "Domain", F::Resolved, void)                                                           \
    X(Flag, externalRDPCentered, "ExternalRDPCentered", F::None, void)                                     \
    X(Text, gatewayCredentialConnectionGroup, "GatewayCredentialConnectionGroup", F::Resolved, void)       \
    X(Text, gatewayCredentialConnectionID, "GatewayCredentialConnectionID", F::Resolved, void)             \
    X(Text, gatewayCredentialDynamicDescription, "GatewayCredentialDynamicDescription", F::Resolved, void) \
    X(Text, gatewayCredentialDynamicValue, "GatewayCredentialDynamicValue", F::Resolved, void)             \
    X(Text, gatewayDomain, "GatewayDomain", F::Resolved, void)                                             \
    X(Text, gatewayPamCredentialId, "GatewayPamCredentialId", F::Resolved, void)                           \
    X(Text, gatewayPamCredentialName, "GatewayPamCredentialName", F::Resolved, void)                       \
    X(Text, gatewayPassword, "GatewayPassword", F::Resolved | F::Secret, void)                             \
    X(Text, gatewayPersonalConnectionID, "GatewayPersonalConnectionID", F::Resolved, void)                 \
    X(Text, gatewayUserName, "GatewayUserName", F::Resolved, void)                                         \
    X(Flag, isEmpty, "IsEmpty", F::None, void)                                                             \
    X(Record, jump, "Jump", F::Resolved, JumpConnection)                                                             \
    X(Enum, keyboardHook, "KeyboardHook", F::None, KeyboardHook)                                           \
    X(Text, modifiedBy, "ModifiedBy", F::Resolved, void)                                                   \
    X(DateTime, modifiedDateTime, "ModifiedDateTime", F::None, void)                                       \
    X(Text, modifiedDateTimeString, "ModifiedDateTimeString", F::Resolved, void)                           \
    X(Flag, multiMonitors, "MultiMonitors", F::None, void)                                                 \
    X(Flag, overrideCameras, "OverrideCameras", F::None, void)                                             \
    X(Flag, overrideClipboard, "OverrideClipboard", F::None, void)                                         \
    X(Flag, overrideCredential, "OverrideCredential", F::None, void)                                       \
    X(Flag, overrideCustomFields, "OverrideCustomFields", F::None, void)                                   \
    X(Flag, overrideCyberArkJumpConnectionID, "OverrideCyberArkJumpConnectionID", F::None, void)           \
    X(Flag, overrideCyberArkPrivilegedAccount, "OverrideCyberArkPrivilegedAccount", F::None, void)         \
    X(Flag, overrideDisplay, "OverrideDisplay", F::None, void)                                             \
    X(Flag, overrideGateway, "OverrideGateway", F::None, void)                                             \
    X(Flag, overrideJump, "OverrideJump", F::None, void)                                                   \
    X(Flag, overrideKeyboardHook, "OverrideKeyboardHook", F::None, void)                                   \
    X(Flag, overrideLocation, "OverrideLocation", F::None, void)                                           \
    X(Flag, overrideMore, "OverrideMore", F::None, void)                                                   \
    X(Flag, overrideOpenConsole, "OverrideOpenConsole", F::None, void)                                     \
    X(Flag, overridePorts, "OverridePorts", F::None, void)                                                 \
    X(Flag, overridePrinters, "OverridePrinters", F::None, void)                                           \
    X(Flag, overridePrivateKey, "OverridePrivateKey", F::None, void)                                       \
    X(Flag, overrideRDPAdvanced, "OverrideRDPAdvanced", F::None, void)                                     \
    X(Flag, overrideRemoteSound, "OverrideRemoteSound", F::None, void)                                     \
    X(Flag, overrideResources, "OverrideResources", F::None, void)                                         \
    X(Flag, overrideScreenSize, "OverrideScreenSize", F::None, void)                                       \
    X(Flag, overrideSmartCards, "OverrideSmartCards", F::None, void)                                       \
    X(Flag, overrideTabGroupMode, "OverrideTabGroupMode", F::None, void)                                   \
    X(Flag, overrideToolCredential, "OverrideToolCredential", F::None, void)                               \
    X(Flag, overrideVPN, "OverrideVPN", F::None, void)                                                     \
    X(Flag, overrideVPNCredential, "OverrideVPNCredential", F::None, void)                                 \
    X(Flag, overrideWebAuthn, "OverrideWebAuthn", F::None, void)                                           \
    X(Flag, overrideWebBrowserApplication, "OverrideWebBrowserApplication", F::None, void)                 \
    X(Text, pamCredentialId, "PamCredentialId", F::Resolved, void)                                         \
    X(Text, pamCredentialName, "PamCredentialName", F::Resolved, void)                                     \
    X(Text, pamCredentialVaultId, "PamCredentialVaultId", F::Resolved, void)                               \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                           \
    X(Text, personalCredentialConnectionID, "PersonalCredentialConnectionID", F::Resolved, void)           \
    X(Enum, pinEmbeddedMode, "PinEmbeddedMode", F::None, DisconnectAction)                                 \
    X(Text, privateKeyConnectionID, "PrivateKeyConnectionID", F::None, void)                               \
    X(Text, privateKeyData, "PrivateKeyData", F::Resolved, void)                                           \
    X(Text, privateKeyDynamicDescription, "PrivateKeyDynamicDescription", F::Resolved, void)               \
    X(Text, privateKeyDynamicValue, "PrivateKeyDynamicValue", F::Resolved, void)                           \
    X(Text, privateKeyFileName, "PrivateKeyFileName", F::Resolved, void)                                   \
    X(Text, privateKeyOverrideUsername, "PrivateKeyOverrideUsername", F::Resolved, void)                   \
    X(Text, privateKeyPassPhrase, "PrivateKeyPassPhrase", F::Resolved, void)                               \
    X(Flag, privateKeyPromptForPassPhrase, "PrivateKeyPromptForPassPhrase", F::None, void)                 \
    X(Enum, privateKeyType, "PrivateKeyType", F::None, PrivateKeyType)                                     \
    X(Enum, rdpLogOffWhenDisconnecting, "RDPLogOffWhenDisconnecting", F::None, DefaultBoolean)             \
    X(Enum, rdpScreenSizingMode, "RDPScreenSizingMode", F::None, RDPScreenSizingMode)                      \
    X(Flag, redirectDrivesMac, "RedirectDrivesMac", F::None, void)                                         \
    X(TextList, redirectedDrives, "RedirectedDrives", F::None, void)                                       \
    X(TextList, redirectedDrivesMac, "RedirectedDrivesMac", F::None, void)                                 \
    X(Flag, redirectHomeMac, "RedirectHomeMac", F::None, void)                                             \
    X(Flag, redirectRootMac, "RedirectRootMac", F::None, void)                                             \
    X(Enum, remoteComputerSound, "RemoteComputerSound", F::None, SoundHook)                                \
    X(Text, repositoryID, "RepositoryID", F::None, void)                                                   \
    X(Text, safeCustomField1ValueSensitive, "SafeCustomField1ValueSensitive", F::Safe, void)               \
    X(Text, safeCustomField2ValueSensitive, "SafeCustomField2ValueSensitive", F::Safe, void)               \
    X(Text, safeCustomField3ValueSensitive, "SafeCustomField3ValueSensitive", F::Safe, void)               \
    X(Text, safeCustomField4ValueSensitive, "SafeCustomField4ValueSensitive", F::Safe, void)               \
    X(Text, safeCustomField5ValueSensitive, "SafeCustomField5ValueSensitive", F::Safe, void)               \
    X(Text, safeGatewayPassword, "SafeGatewayPassword", F::Resolved | F::Safe, void)                       \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                     \
    X(Text, safePrivateKeyOverridePassword, "SafePrivateKeyOverridePassword", F::Resolved | F::Safe, void) \
    X(Text, safeToolPassword, "SafeToolPassword", F::Resolved | F::Safe, void)                             \
    X(Text, safeVPNPassword, "SafeVPNPassword", F::Resolved | F::Safe, void)                               \
    X(Enum, screenSize, "ScreenSize", F::None, ScreenSize)                                                 \
    X(Text, selectedMonitors, "SelectedMonitors", F::Resolved, void)                                       \
    X(Flag, span, "Span", F::None, void)                                                                   \
    X(Text, tabGroup, "TabGroup", F::Resolved, void)                                                       \
    X(Enum, tabGroupMode, "TabGroupMode", F::None, TabGroupMode)                                           \
    X(Text, toolCredentialConnectionGroup, "ToolCredentialConnectionGroup", F::Resolved, void)             \
    X(Text, toolCredentialConnectionID, "ToolCredentialConnectionID", F::Resolved, void)                   \
    X(Text, toolCredentialDynamicDescription, "ToolCredentialDynamicDescription", F::Resolved, void)       \
    X(Text, toolCredentialDynamicValue, "ToolCredentialDynamicValue", F::Resolved, void)                   \
    X(Text, toolCredentialRepositoryID, "ToolCredentialRepositoryID", F::Resolved, void)                   \
    X(Enum, toolCredentialSource, "ToolCredentialSource", F::None, ToolCredentialSource)                   \
    X(Text, toolDomain, "ToolDomain", F::Resolved, void)                                                   \
    X(Text, toolPamCredentialId, "ToolPamCredentialId", F::Resolved, void)                                 \
    X(Text, toolPamCredentialName, "ToolPamCredentialName", F::Resolved, void)                             \
    X(Text, toolPassword, "ToolPassword", F::Resolved | F::Secret, void)                                   \
    X(Text, toolPersonalConnectionID, "ToolPersonalConnectionID", F::Resolved, void)                       \
    X(Text, toolUserName, "ToolUserName", F::Resolved, void)                                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                      \
    X(Flag, useOpenConsoleAdminMode, "UseOpenConsoleAdminMode", F::None, void)                             \
    X(Text, userName, "UserName", F::Resolved, void)                                                       \
    X(Text, userVaultCredentialSearchString, "UserVaultCredentialSearchString", F::Resolved, void)         \
    X(Flag, usesCameras, "UsesCameras", F::None, void)                                                     \
    X(Flag, usesClipboard, "UsesClipboard", F::None, void)                                                 \
    X(Flag, usesHardDrives, "UsesHardDrives", F::None, void)                                               \
    X(Flag, usesLocation, "UsesLocation", F::None, void)                                                   \
    X(Flag, usesPorts, "UsesPorts", F::None, void)                                                         \
    X(Flag, usesPrinters, "UsesPrinters", F::None, void)                                                   \
    X(Flag, usesSmartCards, "UsesSmartCards", F::None, void)                                               \
    X(Flag, usesWebAuthn, "UsesWebAuthn", F::None, void)                                                   \
    X(Text, vpnCredentialConnectionGroup, "VPNCredentialConnectionGroup", F::Resolved, void)               \
    X(Text, vpnCredentialConnectionID, "VPNCredentialConnectionID", F::Resolved, void)                     \
    X(Text, vpnCredentialDynamicDescription, "VPNCredentialDynamicDescription", F::Resolved, void)         \
    X(Text, vpnCredentialDynamicValue, "VPNCredentialDynamicValue", F::Resolved, void)                     \
    X(Text, vpnDomain, "VPNDomain", F::Resolved, void)                                                     \
    X(Text, vpnPamCredentialId, "VPNPamCredentialId", F::Resolved, void)                                   \
    X(Text, vpnPamCredentialName, "VPNPamCredentialName", F::Resolved, void)                               \
    X(Text, vpnPassword, "VPNPassword", F::Resolved | F::Secret, void)                                     \
    X(Text, vpnPersonalConnectionID, "VPNPersonalConnectionID", F::Resolved, void)                         \
    X(Text, vpnUserName, "VPNUserName", F::Resolved, void)                                                 \
    X(Enum, webBrowserApplication, "WebBrowserApplication", F::None, WebBrowserApplication)

// clang-format on

struct BaseConnectionOverride {
    TESSARY_RECORD_MEMBERS(TESSARY_BASE_CONNECTION_OVERRIDE)
    TESSARY_RECORD(BaseConnectionOverride)
};

}  // namespace tessary::schema
