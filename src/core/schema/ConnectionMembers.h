#pragma once

// The members of the Connection record in document order: "UnknownProperties", the 286 common members,
// the 114 sub-connections (the comment names each one's record) and the 115 "Has..." flags.
//
// A sub-connection that is not modelled yet is an Opaque member: its JSON object is carried whole. To
// model it, change its row from `X(Opaque, rdp, "RDP", F::Resolved, void)` to
// `X(Record, rdp, "RDP", F::Resolved, RDPConnection)` and add the record's header to SchemaRecords.h
// (the class is already declared in SubConnectionClasses.h).

// clang-format off
#define TESSARY_CONNECTION_MEMBERS(X)                                                                                                                                                 \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                                                                                 \
    X(Integer, typingDelay, "TypingDelay", F::None, void)                                                                                                                             \
    X(Text, confluenceDocumentationUrl, "ConfluenceDocumentationUrl", F::Resolved, void)                                                                                              \
    X(Enum, documentationExternalType, "DocumentationExternalType", F::None, DocumentationExternalType)                                                                               \
    X(Enum, documentationSource, "DocumentationSource", F::None, ConnectionInheritanceSource)                                                                                         \
    X(Text, documentationTitle, "DocumentationTitle", F::Resolved, void)                                                                                                              \
    X(Enum, documentationType, "DocumentationType", F::None, DocumentationType)                                                                                                       \
    X(Enum, documentationVariables, "DocumentationVariables", F::None, DocumentationVariableSupport)                                                                                  \
    X(Enum, showDocumentationTab, "ShowDocumentationTab", F::None, SecurityRoleOverride)                                                                                              \
    X(Text, alternateShell, "AlternateShell", F::Resolved, void)                                                                                                                      \
    X(Flag, alwaysAskForResources, "AlwaysAskForResources", F::None, void)                                                                                                            \
    X(Enum, applicationIntegrationMode, "ApplicationIntegrationMode", F::None, ApplicationIntegrationMode)                                                                            \
    X(Enum, authentificationLevel, "AuthentificationLevel", F::None, AuthentificationLevel)                                                                                           \
    X(Flag, autoReconnection, "AutoReconnection", F::None, void)                                                                                                                      \
    X(Text, commandLine, "CommandLine", F::Resolved, void)                                                                                                                            \
    X(Flag, commandLineWaitForApplicationToExit, "CommandLineWaitForApplicationToExit", F::None, void)                                                                                \
    X(Text, commandLineWorkingDirectory, "CommandLineWorkingDirectory", F::Resolved, void)                                                                                            \
    X(Flag, console, "Console", F::None, void)                                                                                                                                        \
    X(Flag, desktopComposition, "DesktopComposition", F::None, void)                                                                                                                  \
    X(Flag, disableBitmapCache, "DisableBitmapCache", F::None, void)                                                                                                                  \
    X(Flag, disableCursorSetting, "DisableCursorSetting", F::None, void)                                                                                                              \
    X(Flag, disableFullWindowDrag, "DisableFullWindowDrag", F::None, void)                                                                                                            \
    X(Flag, disableMenuAnims, "DisableMenuAnims", F::None, void)                                                                                                                      \
    X(Flag, disableThemes, "DisableThemes", F::None, void)                                                                                                                            \
    X(Flag, disableWallpaper, "DisableWallpaper", F::None, void)                                                                                                                      \
    X(Flag, displayConnectionBar, "DisplayConnectionBar", F::None, void)                                                                                                              \
    X(Flag, fontSmoothing, "FontSmoothing", F::None, void)                                                                                                                            \
    X(Text, rdpFileName, "RDPFileName", F::Resolved, void)                                                                                                                            \
    X(Integer, rdpScreenHeight, "RdpScreenHeight", F::None, void)                                                                                                                     \
    X(Integer, rdpScreenWidth, "RdpScreenWidth", F::None, void)                                                                                                                       \
    X(Enum, screenColor, "ScreenColor", F::None, ScreenColor)                                                                                                                         \
    X(Enum, screenSize, "ScreenSize", F::None, ScreenSize)                                                                                                                            \
    X(Text, shellWorkingDirectory, "ShellWorkingDirectory", F::Resolved, void)                                                                                                        \
    X(Enum, soundHook, "SoundHook", F::None, SoundHook)                                                                                                                               \
    X(Flag, span, "Span", F::None, void)                                                                                                                                              \
    X(Text, url, "Url", F::Resolved, void)                                                                                                                                            \
    X(Flag, usesClipboard, "UsesClipboard", F::None, void)                                                                                                                            \
    X(Flag, usesDevices, "UsesDevices", F::None, void)                                                                                                                                \
    X(Flag, usesHardDrives, "UsesHardDrives", F::None, void)                                                                                                                          \
    X(Flag, usesPrinters, "UsesPrinters", F::None, void)                                                                                                                              \
    X(Flag, usesSerialPorts, "UsesSerialPorts", F::None, void)                                                                                                                        \
    X(Flag, usesSmartDevices, "UsesSmartDevices", F::None, void)                                                                                                                      \
    X(Enum, webBrowserApplication, "WebBrowserApplication", F::None, WebBrowserApplication)                                                                                           \
    X(Text, webBrowserUrl, "WebBrowserUrl", F::Resolved, void)                                                                                                                        \
    X(Text, webBrowserUrlMain, "WebBrowserUrlMain", F::Resolved, void)                                                                                                                \
    X(Text, attachmentCountLabel, "AttachmentCountLabel", F::Resolved, void)                                                                                                          \
    X(Text, connectionMasterSubType, "ConnectionMasterSubType", F::None, void)                                                                                                        \
    X(Text, customerNumber, "CustomerNumber", F::Resolved, void)                                                                                                                      \
    X(Text, details, "Details", F::Resolved, void)                                                                                                                                    \
    X(Text, expirationText, "ExpirationText", F::Resolved, void)                                                                                                                      \
    X(Enum, favoriteStatus, "FavoriteStatus", F::None, FavoriteStatus)                                                                                                                \
    X(Text, handbookCountLabel, "HandbookCountLabel", F::Resolved, void)                                                                                                              \
    X(Flag, hasContact, "HasContact", F::None, void)                                                                                                                                  \
    X(Flag, hasEnvironmentVariables, "HasEnvironmentVariables", F::None, void)                                                                                                        \
    X(Flag, hasOstrelVariables, "HasOstrelVariables", F::None, void)                                                                                                                  \
    X(Text, hostIP, "HostIP", F::Resolved, void)                                                                                                                                      \
    X(Text, ipAddressLabel, "IPAddressLabel", F::Resolved, void)                                                                                                                      \
    X(Flag, isBroken, "IsBroken", F::None, void)                                                                                                                                      \
    X(Flag, isConnected, "IsConnected", F::None, void)                                                                                                                                \
    X(Flag, isCrossDepartment, "IsCrossDepartment", F::None, void)                                                                                                                    \
    X(Flag, isExpired, "IsExpired", F::None, void)                                                                                                                                    \
    X(Flag, isExpiredAny, "IsExpiredAny", F::None, void)                                                                                                                              \
    X(Flag, isExpiredCreditCard, "IsExpiredCreditCard", F::None, void)                                                                                                                \
    X(Flag, isExpiredPassport, "IsExpiredPassport", F::None, void)                                                                                                                    \
    X(Flag, isExpiredPasswordList, "IsExpiredPasswordList", F::None, void)                                                                                                            \
    X(Flag, isExpiredSoftwareRenewal, "IsExpiredSoftwareRenewal", F::None, void)                                                                                                      \
    X(Flag, isExpiredWarranty, "IsExpiredWarranty", F::None, void)                                                                                                                    \
    X(Flag, isExpiring, "IsExpiring", F::None, void)                                                                                                                                  \
    X(Flag, isExpiringAny, "IsExpiringAny", F::None, void)                                                                                                                            \
    X(Flag, isExpiringPassport, "IsExpiringPassport", F::None, void)                                                                                                                  \
    X(Flag, isExpiringPasswordList, "IsExpiringPasswordList", F::None, void)                                                                                                          \
    X(Flag, isExpiringSoftwareRenewal, "IsExpiringSoftwareRenewal", F::None, void)                                                                                                    \
    X(Flag, isExpiringWarranty, "IsExpiringWarranty", F::None, void)                                                                                                                  \
    X(Flag, isJump, "IsJump", F::None, void)                                                                                                                                          \
    X(Flag, isPendingApproval, "IsPendingApproval", F::None, void)                                                                                                                    \
    X(Flag, isTemplate, "IsTemplate", F::None, void)                                                                                                                                  \
    X(Flag, isTemplateGroup, "IsTemplateGroup", F::None, void)                                                                                                                        \
    X(Text, isVirtualMachineLabel, "IsVirtualMachineLabel", F::Resolved, void)                                                                                                        \
    X(Text, modelInformation, "ModelInformation", F::Resolved, void)                                                                                                                  \
    X(Text, nameToString, "NameToString", F::Resolved, void)                                                                                                                          \
    X(Text, originalId, "OriginalId", F::None, void)                                                                                                                                  \
    X(Text, osLabel, "OSLabel", F::Resolved, void)                                                                                                                                    \
    X(Enum, overrideMode, "OverrideMode", F::None, ConnectionSettingOverrideMode)                                                                                                     \
    X(Text, overrideModeLabel, "OverrideModeLabel", F::Resolved, void)                                                                                                                \
    X(Text, parameter, "Parameter", F::Resolved, void)                                                                                                                                \
    X(Text, parentGroupName, "ParentGroupName", F::Resolved, void)                                                                                                                    \
    X(Text, passwordAgoLabel, "PasswordAgoLabel", F::Resolved, void)                                                                                                                  \
    X(Text, portLabel, "PortLabel", F::Resolved, void)                                                                                                                                \
    X(Text, remoteAppName, "RemoteAppName", F::Resolved, void)                                                                                                                        \
    X(Text, serializedConnectionForVariables, "SerializedConnectionForVariables", F::Resolved, void)                                                                                  \
    X(Text, serialNumberLabel, "SerialNumberLabel", F::Resolved, void)                                                                                                                \
    X(Text, serverFeatureRoleLabel, "ServerFeatureRoleLabel", F::Resolved, void)                                                                                                      \
    X(Text, statusText, "StatusText", F::Resolved, void)                                                                                                                              \
    X(Text, templateSourceText, "TemplateSourceText", F::Resolved, void)                                                                                                              \
    X(Text, todoOpenCountLabel, "TodoOpenCountLabel", F::Resolved, void)                                                                                                              \
    X(Flag, allowPasswordVariable, "AllowPasswordVariable", F::None, void)                                                                                                            \
    X(Flag, alternalteHostVPNBefore, "AlternalteHostVPNBefore", F::None, void)                                                                                                        \
    X(Flag, alternateHostAllowCustomHost, "AlternateHostAllowCustomHost", F::None, void)                                                                                              \
    X(TextList, alternateHostList, "AlternateHostList", F::None, void)                                                                                                                \
    X(Enum, alternateHostMode, "AlternateHostMode", F::None, AlternateHostMode)                                                                                                       \
    X(Text, alternateHosts, "AlternateHosts", F::Resolved, void)                                                                                                                      \
    X(Text, alternateHostsResolved, "AlternateHostsResolved", F::Resolved, void)                                                                                                      \
    X(Text, appVersion, "AppVersion", F::Resolved, void)                                                                                                                              \
    X(Flag, automaticallyClose, "AutomaticallyClose", F::None, void)                                                                                                                  \
    X(Real, automaticallyCloseInterval, "AutomaticallyCloseInterval", F::None, void)                                                                                                  \
    X(RecordList, children, "Children", F::Resolved | F::CarriedCopy, Connection)                                                                                                     \
    X(Integer, childrenCount, "ChildrenCount", F::None, void)                                                                                                                         \
    X(Text, clearTextPassword, "ClearTextPassword", F::Resolved | F::Secret, void)                                                                                                    \
    X(Text, clearTextPrivateKeyData, "ClearTextPrivateKeyData", F::Resolved | F::Secret, void)                                                                                        \
    X(Text, color, "Color", F::Resolved, void)                                                                                                                                        \
    X(Enum, colorMode, "ColorMode", F::None, ColorMode)                                                                                                                               \
    X(Text, connectionStringConnectionID, "ConnectionStringConnectionID", F::None, void)                                                                                              \
    X(Enum, connectionStringMode, "ConnectionStringMode", F::None, ConnectionStringMode)                                                                                              \
    X(Text, connectionSubType, "ConnectionSubType", F::Resolved, void)                                                                                                                \
    X(Enum, connectionType, "ConnectionType", F::None, ConnectionType)                                                                                                                \
    X(Enum, connectUsingDashboardOnDoubleClick, "ConnectUsingDashboardOnDoubleClick", F::None, DefaultBoolean)                                                                        \
    X(Enum, contentType, "ContentType", F::None, VaultContentType)                                                                                                                    \
    X(Text, createdBy, "CreatedBy", F::Resolved, void)                                                                                                                                \
    X(DateTime, creationDateTime, "CreationDateTime", F::None, void)                                                                                                                  \
    X(Text, creationDateTimeString, "CreationDateTimeString", F::Resolved, void)                                                                                                      \
    X(Text, creationSource, "CreationSource", F::Resolved, void)                                                                                                                      \
    X(Text, credentialConnectionGroup, "CredentialConnectionGroup", F::Resolved, void)                                                                                                \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)                                                                                                          \
    X(Text, credentialConnectionSavedPath, "CredentialConnectionSavedPath", F::Resolved, void)                                                                                        \
    X(Text, credentialDynamicDescription, "CredentialDynamicDescription", F::Resolved, void)                                                                                          \
    X(Text, credentialDynamicValue, "CredentialDynamicValue", F::Resolved, void)                                                                                                      \
    X(Enum, credentialInheritedMode, "CredentialInheritedMode", F::None, CredentialInheritedMode)                                                                                     \
    X(Text, credentialPrivateVaultSearchString, "CredentialPrivateVaultSearchString", F::Resolved, void)                                                                              \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)                                                                                                      \
    X(Text, customDnsServer, "CustomDnsServer", F::Resolved, void)                                                                                                                    \
    X(Text, customImageID, "CustomImageID", F::None, void)                                                                                                                            \
    X(Text, customPort, "CustomPort", F::Resolved, void)                                                                                                                              \
    X(Text, customStatus, "CustomStatus", F::Resolved, void)                                                                                                                          \
    X(Text, cyberarkPreferredComponent, "CyberarkPreferredComponent", F::Resolved, void)                                                                                              \
    X(Text, data, "Data", F::Resolved, void)                                                                                                                                          \
    X(Text, dataFileName, "DataFileName", F::Resolved, void)                                                                                                                          \
    X(Text, dataSourceID, "DataSourceID", F::None, void)                                                                                                                              \
    X(Text, description, "Description", F::Resolved, void)                                                                                                                            \
    X(Enum, descriptionMode, "DescriptionMode", F::None, DescriptionMode)                                                                                                             \
    X(Text, descriptionRtf, "DescriptionRtf", F::Resolved, void)                                                                                                                      \
    X(Text, descriptionUrl, "DescriptionUrl", F::Resolved, void)                                                                                                                      \
    X(Flag, disableSpecificSettingsApplyCredentialsOnMain, "DisableSpecificSettingsApplyCredentialsOnMain", F::None, void)                                                            \
    X(Flag, disableUserSpecificSettings, "DisableUserSpecificSettings", F::None, void)                                                                                                \
    X(Enum, displayMode, "DisplayMode", F::None, ConnectionDisplayMode)                                                                                                               \
    X(Enum, displayMonitor, "DisplayMonitor", F::None, DisplayMonitor)                                                                                                                \
    X(Enum, displayVirtualDesktop, "DisplayVirtualDesktop", F::None, DisplayVirtualDesktop)                                                                                           \
    X(Flag, documentAllowExport, "DocumentAllowExport", F::None, void)                                                                                                                \
    X(Enum, documentDataMode, "DocumentDataMode", F::None, DocumentDataMode)                                                                                                          \
    X(Text, documentLinkConnectionID, "DocumentLinkConnectionID", F::None, void)                                                                                                      \
    X(Integer, documentSize, "DocumentSize", F::None, void)                                                                                                                           \
    X(Flag, domainHostOverride, "DomainHostOverride", F::None, void)                                                                                                                  \
    X(Enum, domainOverrideType, "DomainOverrideType", F::None, DomainOverrideType)                                                                                                    \
    X(Integer, dynamicPort, "DynamicPort", F::None, void)                                                                                                                             \
    X(Any, embeddedData, "EmbeddedData", F::None, void)                                                                                                                               \
    X(Flag, encrypt, "Encrypt", F::None, void)                                                                                                                                        \
    X(Flag, excludeFromNotifications, "ExcludeFromNotifications", F::None, void)                                                                                                      \
    X(Flag, exludeFromOpenedSession, "ExludeFromOpenedSession", F::None, void)                                                                                                        \
    X(Enum, expirationNotificationDelay, "ExpirationNotificationDelay", F::None, ExpirationNotificationDelay)                                                                         \
    X(Integer, expirationNotificationDelayValue, "ExpirationNotificationDelayValue", F::None, void)                                                                                   \
    X(Text, favoritePath, "FavoritePath", F::Resolved, void)                                                                                                                          \
    X(Text, foreColor, "ForeColor", F::Resolved, void)                                                                                                                                \
    X(Enum, foreColorStyle, "ForeColorStyle", F::None, ConnectionForeColorStyle)                                                                                                      \
    X(Flag, goOfflineOnConnect, "GoOfflineOnConnect", F::None, void)                                                                                                                  \
    X(Text, group, "Group", F::Resolved, void)                                                                                                                                        \
    X(Text, groupCredentialPrompt, "GroupCredentialPrompt", F::Resolved, void)                                                                                                        \
    X(Text, groupMain, "GroupMain", F::Resolved, void)                                                                                                                                \
    X(TextList, groups, "Groups", F::None, void)                                                                                                                                      \
    X(Text, groupTab, "GroupTab", F::Resolved, void)                                                                                                                                  \
    X(Flag, hasAttachedDocument, "HasAttachedDocument", F::None, void)                                                                                                                \
    X(Flag, hasAzureResourceInfo, "HasAzureResourceInfo", F::None, void)                                                                                                              \
    X(Flag, hasChildrenLegacy, "HasChildrenLegacy", F::None, void)                                                                                                                    \
    X(Flag, hasImage, "HasImage", F::None, void)                                                                                                                                      \
    X(Flag, hasLinkedImage, "HasLinkedImage", F::None, void)                                                                                                                          \
    X(Flag, hasSecurityQuestions, "HasSecurityQuestions", F::None, void)                                                                                                              \
    X(Text, host, "Host", F::Resolved, void)                                                                                                                                          \
    X(Text, hostConnectionID, "HostConnectionID", F::None, void)                                                                                                                      \
    X(Text, hostConnectionSavedPath, "HostConnectionSavedPath", F::Resolved, void)                                                                                                    \
    X(Text, hostDomain, "HostDomain", F::Resolved, void)                                                                                                                              \
    X(Text, hostDomainValue, "HostDomainValue", F::Resolved, void)                                                                                                                    \
    X(Text, hostExtended, "HostExtended", F::Resolved, void)                                                                                                                          \
    X(Text, hostFull, "HostFull", F::Resolved, void)                                                                                                                                  \
    X(Flag, hostHasPromptForCredentials, "HostHasPromptForCredentials", F::None, void)                                                                                                \
    X(Text, hostNetworkInterfaceMac, "HostNetworkInterfaceMac", F::Resolved, void)                                                                                                    \
    X(Record, hostOTP, "HostOTP", F::Resolved, OTPInfo)                                                                                                                               \
    X(Text, hostPassword, "HostPassword", F::Resolved | F::Secret, void)                                                                                                              \
    X(Integer, hostPort, "HostPort", F::None, void)                                                                                                                                   \
    X(Enum, hostSourceMode, "HostSourceMode", F::None, HostSourceMode)                                                                                                                \
    X(Text, hostUrl, "HostUrl", F::Resolved, void)                                                                                                                                    \
    X(Text, hostUrlMain, "HostUrlMain", F::Resolved, void)                                                                                                                            \
    X(Text, hostUserName, "HostUserName", F::Resolved, void)                                                                                                                          \
    X(Text, hostUserNameValue, "HostUserNameValue", F::Resolved, void)                                                                                                                \
    X(Text, hostWithPort, "HostWithPort", F::Resolved, void)                                                                                                                          \
    X(Text, id, "ID", F::None, void)                                                                                                                                                  \
    X(Text, idString, "IDString", F::Resolved, void)                                                                                                                                  \
    X(Any, image, "Image", F::None, void)                                                                                                                                             \
    X(Text, imageMD5, "ImageMD5", F::Resolved, void)                                                                                                                                  \
    X(Text, imageName, "ImageName", F::Resolved, void)                                                                                                                                \
    X(Text, importSource, "ImportSource", F::Resolved, void)                                                                                                                          \
    X(Flag, includeInFavorite, "IncludeInFavorite", F::None, void)                                                                                                                    \
    X(Enum, intelligentCacheAction, "IntelligentCacheAction", F::None, IntelligentCacheAction)                                                                                        \
    X(Flag, isChildLegacy, "IsChildLegacy", F::None, void)                                                                                                                            \
    X(Flag, isExternalRepository, "IsExternalRepository", F::None, void)                                                                                                              \
    X(Flag, isFavorite, "IsFavorite", F::None, void)                                                                                                                                  \
    X(Flag, isGlobal, "IsGlobal", F::None, void)                                                                                                                                      \
    X(Flag, isMruFavoritePayload, "IsMruFavoritePayload", F::None, void)                                                                                                              \
    X(Flag, isPrepared, "IsPrepared", F::None, void)                                                                                                                                  \
    X(Flag, isPrivate, "IsPrivate", F::None, void)                                                                                                                                    \
    X(Flag, isQuickConnect, "IsQuickConnect", F::None, void)                                                                                                                          \
    X(Flag, isReadOnly, "IsReadOnly", F::None, void)                                                                                                                                  \
    X(Flag, isRepositoryIDSet, "IsRepositoryIDSet", F::None, void)                                                                                                                    \
    X(Flag, isShortcut, "IsShortcut", F::None, void)                                                                                                                                  \
    X(Flag, isShortcutRoot, "IsShortcutRoot", F::None, void)                                                                                                                          \
    X(Flag, isSubConnection, "IsSubConnection", F::None, void)                                                                                                                        \
    X(Enum, keyboardHook, "KeyboardHook", F::None, KeyboardHook)                                                                                                                      \
    X(Text, linkedHostCredentialsHostConnectionID, "LinkedHostCredentialsHostConnectionID", F::Resolved, void)                                                                        \
    X(Text, linkedHostCredentialsHostCredentialConnectionID, "LinkedHostCredentialsHostCredentialConnectionID", F::Resolved, void)                                                    \
    X(Flag, localTemplate, "LocalTemplate", F::None, void)                                                                                                                            \
    X(Text, name, "Name", F::Resolved, void)                                                                                                                                          \
    X(Enum, offlineAction, "OfflineAction", F::None, OfflineAction)                                                                                                                   \
    X(Text, offlineOriginalData, "OfflineOriginalData", F::Resolved, void)                                                                                                            \
    X(Text, oldPassword, "OldPassword", F::Resolved | F::Secret, void)                                                                                                                \
    X(Flag, openEmbedded, "OpenEmbedded", F::None, void)                                                                                                                              \
    X(Text, pamCredentialID, "PamCredentialID", F::None, void)                                                                                                                        \
    X(Text, pamCredentialName, "PamCredentialName", F::Resolved, void)                                                                                                                \
    X(Text, pamCredentialVaultID, "PamCredentialVaultID", F::None, void)                                                                                                              \
    X(Text, parentID, "ParentID", F::None, void)                                                                                                                                      \
    X(Flag, permissionChanged, "PermissionChanged", F::None, void)                                                                                                                    \
    X(Text, personalConnectionID, "PersonalConnectionID", F::None, void)                                                                                                              \
    X(Enum, pinEmbeddedMode, "PinEmbeddedMode", F::None, DisconnectAction)                                                                                                            \
    X(Enum, pingConnectionMethod, "PingConnectionMethod", F::None, PingConnectionMethod)                                                                                              \
    X(Enum, pingConnectionMode, "PingConnectionMode", F::None, PingConnectionMode)                                                                                                    \
    X(Integer, pingConnectionScanPort, "PingConnectionScanPort", F::None, void)                                                                                                       \
    X(Text, privateKeyConnectionID, "PrivateKeyConnectionID", F::None, void)                                                                                                          \
    X(Text, privateKeyDynamicDescription, "PrivateKeyDynamicDescription", F::Resolved, void)                                                                                          \
    X(Text, privateKeyDynamicValue, "PrivateKeyDynamicValue", F::Resolved, void)                                                                                                      \
    X(Text, privateKeyRepositoryID, "PrivateKeyRepositoryID", F::Resolved, void)                                                                                                      \
    X(Text, privateKeySearchString, "PrivateKeySearchString", F::Resolved, void)                                                                                                      \
    X(Flag, promptCredentials, "PromptCredentials", F::None, void)                                                                                                                    \
    X(Flag, quickConnectTemplate, "QuickConnectTemplate", F::None, void)                                                                                                              \
    X(Enum, reconnectMode, "ReconnectMode", F::None, ReconnectMode)                                                                                                                   \
    X(Text, repositoryID, "RepositoryID", F::None, void)                                                                                                                              \
    X(Enum, riskyEvents, "RiskyEvents", F::None, RiskyEvents)                                                                                                                         \
    X(Enum, rootType, "RootType", F::None, ConnectionRootType)                                                                                                                        \
    X(Enum, sealState, "SealState", F::None, SealState)                                                                                                                               \
    X(Enum, serializationMode, "SerializationMode", F::None, SerializationMode)                                                                                                       \
    X(Flag, sharedTemplate, "SharedTemplate", F::None, void)                                                                                                                          \
    X(Flag, showInTrayIcon, "ShowInTrayIcon", F::None, void)                                                                                                                          \
    X(Integer, sortPriority, "SortPriority", F::None, void)                                                                                                                           \
    X(Text, status, "Status", F::None, void)                                                                                                                                          \
    X(Text, statusLockedBy, "StatusLockedBy", F::Resolved, void)                                                                                                                      \
    X(Text, statusMessage, "StatusMessage", F::Resolved, void)                                                                                                                        \
    X(Integer, subMode, "SubMode", F::None, void)                                                                                                                                     \
    X(Text, switchDataSourceID, "SwitchDataSourceID", F::None, void)                                                                                                                  \
    X(Text, switchDataSourceName, "SwitchDataSourceName", F::Resolved, void)                                                                                                          \
    X(Text, switchRepositoryFolder, "SwitchRepositoryFolder", F::Resolved, void)                                                                                                      \
    X(Text, switchRepositoryID, "SwitchRepositoryID", F::None, void)                                                                                                                  \
    X(Text, switchRepositoryName, "SwitchRepositoryName", F::Resolved, void)                                                                                                          \
    X(Text, syncedDestination, "SyncedDestination", F::Resolved, void)                                                                                                                \
    X(Text, synchronizedItemID, "SynchronizedItemID", F::None, void)                                                                                                                  \
    X(Enum, tabGroupMode, "TabGroupMode", F::None, TabGroupMode)                                                                                                                      \
    X(Text, tabTitle, "TabTitle", F::Resolved, void)                                                                                                                                  \
    X(Any, tag, "Tag", F::None, void)                                                                                                                                                 \
    X(RecordList, templateGroup, "TemplateGroup", F::Resolved | F::CarriedCopy, Connection)                                                                                           \
    X(Any, templateGroupData, "TemplateGroupData", F::None, void)                                                                                                                     \
    X(Text, templateName, "TemplateName", F::Resolved, void)                                                                                                                          \
    X(Text, templateSearchPath, "TemplateSearchPath", F::Resolved, void)                                                                                                              \
    X(Enum, templateSearchPathMode, "TemplateSearchPathMode", F::None, TemplateSearchPathMode)                                                                                        \
    X(Text, templateSourceID, "TemplateSourceID", F::None, void)                                                                                                                      \
    X(Flag, undocked, "Undocked", F::None, void)                                                                                                                                      \
    X(Enum, undockMaximized, "UndockMaximized", F::None, DefaultBoolean)                                                                                                              \
    X(DateTime, updateDateTime, "UpdateDateTime", F::None, void)                                                                                                                      \
    X(Text, updateDateTimeString, "UpdateDateTimeString", F::Resolved, void)                                                                                                          \
    X(Text, updatedBy, "UpdatedBy", F::Resolved, void)                                                                                                                                \
    X(Enum, userNameFormat, "UserNameFormat", F::None, ConnectionUserNameFormat)                                                                                                      \
    X(Text, userVaultMigrationID, "UserVaultMigrationID", F::None, void)                                                                                                              \
    X(Enum, visibility, "Visibility", F::None, DefaultBoolean)                                                                                                                        \
    X(Text, wakeOnLANBroadcastIPAddress, "WakeOnLANBroadcastIPAddress", F::Resolved, void)                                                                                            \
    X(Integer, wakeOnLANPort, "WakeOnLANPort", F::None, void)                                                                                                                         \
    X(Text, webView2RunningCachePath, "WebView2RunningCachePath", F::Resolved, void)                                                                                                  \
    X(Text, webView2RunningProfileName, "WebView2RunningProfileName", F::Resolved, void)                                                                                              \
    X(Flag, useVPN, "UseVPN", F::None, void)                                                                                                                                          \
    X(Text, vncOptions, "VNCOptions", F::Resolved, void)                                                                                                                              \
    X(Text, vncUrl, "VNCUrl", F::Resolved, void)                                                                                                                                      \
    X(Text, vpnDomain, "VPNDomain", F::Resolved, void)                                                                                                                                \
    X(Text, vpnName, "VPNName", F::Resolved, void)                                                                                                                                    \
    X(Text, vpnSafePassword, "VPNSafePassword", F::Resolved | F::Safe, void)                                                                                                          \
    X(Text, vpnUserName, "VPNUserName", F::Resolved, void)                                                                                                                            \
    X(Record, activeDirectoryConsole, "ActiveDirectoryConsole", F::Resolved, ActiveDirectoryConsoleConnection) /* ActiveDirectoryConsoleConnection */                                 \
    X(Record, addOn, "AddOn", F::Resolved, AddOnConnection) /* AddOnConnection */                                                                                                     \
    X(Record, agent, "Agent", F::Resolved, AgentConnection) /* AgentConnection */                                                                                                     \
    X(Record, ai, "AI", F::Resolved, AIConnection) /* AIConnection */                                                                                                                 \
    X(Record, alternate, "Alternate", F::Resolved, AlternateConnection) /* AlternateConnection */                                                                                     \
    X(Record, appleRemoteManagement, "AppleRemoteManagement", F::Resolved, AppleRemoteManagementConnection) /* AppleRemoteManagementConnection */                                     \
    X(Record, autofill, "Autofill", F::Resolved, AutofillConnection) /* AutofillConnection */                                                                                         \
    X(Record, aws, "Aws", F::Resolved, AwsConnection) /* AwsConnection */                                                                                                             \
    X(Record, awsIam, "AwsIam", F::Resolved, AwsIamConnection) /* AwsIamConnection */                                                                                                 \
    X(Record, azureBastion, "AzureBastion", F::Resolved, AzureBastionConnection) /* AzureBastionConnection */                                                                         \
    X(Record, azurePIM, "AzurePIM", F::Resolved, AzurePIMConnection) /* AzurePIMConnection */                                                                                         \
    X(Record, azureStorage, "AzureStorage", F::Resolved, AzureStorageConnection) /* AzureStorageConnection */                                                                         \
    X(Record, beyondTrustPasswordSafeConsole, "BeyondTrustPasswordSafeConsole", F::Resolved, BeyondTrustPasswordSafeConsoleConnection) /* BeyondTrustPasswordSafeConsoleConnection */ \
    X(Record, citrix, "Citrix", F::Resolved, CitrixConnection) /* CitrixConnection */                                                                                                 \
    X(Record, cloudBerryRemoteAssistant, "CloudBerryRemoteAssistant", F::Resolved, CloudBerryRemoteAssistantConnection) /* CloudBerryRemoteAssistantConnection */                     \
    X(Record, cmd, "Cmd", F::Resolved, CmdConnection) /* CmdConnection */                                                                                                             \
    X(Record, controlUp, "ControlUp", F::Resolved, ControlUpConnection) /* ControlUpConnection */                                                                                     \
    X(Record, credentials, "Credentials", F::Resolved, CredentialsConnection) /* CredentialsConnection */                                                                             \
    X(Record, customer, "Customer", F::Resolved, CustomerConnection) /* CustomerConnection */                                                                                         \
    X(Record, customImage, "CustomImage", F::Resolved, CustomImageConnection) /* CustomImageConnection */                                                                             \
    X(Record, cyberArkAccount, "CyberArkAccount", F::Resolved, CyberArkAccountConnection) /* CyberArkAccountConnection */                                                             \
    X(Record, cyberArkDashboard, "CyberArkDashboard", F::Resolved, CyberArkDashboardConnection) /* CyberArkDashboardConnection */                                                     \
    X(Record, cyberArkPrivilegeCloud, "CyberArkPrivilegeCloud", F::Resolved, CyberArkPrivilegeCloudConnection) /* CyberArkPrivilegeCloudConnection */                                 \
    X(Record, cyberArkPSM, "CyberArkPSM", F::Resolved, CyberArkPSMConnection) /* CyberArkPSMConnection */                                                                             \
    X(Record, dameware, "Dameware", F::Resolved, DamewareConnection) /* DamewareConnection */                                                                                         \
    X(Record, dataEntry, "DataEntry", F::Resolved, DataEntryConnection) /* DataEntryConnection */                                                                                     \
    X(Record, dataReport, "DataReport", F::Resolved, DataReportConnection) /* DataReportConnection */                                                                                 \
    X(Record, dcv, "DCV", F::Resolved, DCVConnection) /* DCVConnection */                                                                                                             \
    X(Record, delineaSecretServerProxy, "DelineaSecretServerProxy", F::Resolved, DelineaSecretServerProxyConnection) /* DelineaSecretServerProxyConnection */                         \
    X(Record, dellRemoteAccessController, "DellRemoteAccessController", F::Resolved, DellRemoteAccessControllerConnection) /* DellRemoteAccessControllerConnection */                 \
    X(Record, deskRoll, "DeskRoll", F::Resolved, DeskRollConnection) /* DeskRollConnection */                                                                                         \
    X(Record, quorvaneGateway, "QuorvaneGateway", F::Resolved, QuorvaneGatewayConnection) /* QuorvaneGatewayConnection */                                                             \
    X(Record, quorvaneGatewayTunnel, "QuorvaneGatewayTunnel", F::Resolved, QuorvaneGatewayTunnelConnection) /* QuorvaneGatewayTunnelConnection */                                     \
    X(Record, document, "Document", F::Resolved, DocumentConnection) /* DocumentConnection */                                                                                         \
    X(Record, dropBox, "DropBox", F::Resolved, DropBoxConnection) /* DropBoxConnection */                                                                                             \
    X(Record, draevoPamDashboard, "DraevoPamDashboard", F::Resolved, DRAEVOPamDashboardConnection) /* DRAEVOPamDashboardConnection */                                                 \
    X(Record, entraIDConsole, "EntraIDConsole", F::Resolved, EntraIDConsoleConnection) /* EntraIDConsoleConnection */                                                                 \
    X(Record, events, "Events", F::Resolved, ConnectionEvents) /* ConnectionEvents */                                                                                                 \
    X(Record, fileExplorer, "FileExplorer", F::Resolved, FileExplorerConnection) /* FileExplorerConnection */                                                                         \
    X(Record, ftp, "Ftp", F::Resolved, FtpConnection) /* FtpConnection */                                                                                                             \
    X(Record, googleCloud, "GoogleCloud", F::Resolved, GoogleCloudConnection) /* GoogleCloudConnection */                                                                             \
    X(Record, googleDrive, "GoogleDrive", F::Resolved, GoogleDriveConnection) /* GoogleDriveConnection */                                                                             \
    X(Record, googleWorkspace, "GoogleWorkspace", F::Resolved, GoogleWorkspaceConnection) /* GoogleWorkspaceConnection */                                                             \
    X(Record, groupDetails, "GroupDetails", F::Resolved, GroupConnection) /* GroupConnection */                                                                                       \
    X(Record, hostDetails, "HostDetails", F::Resolved, HostConnection) /* HostConnection */                                                                                           \
    X(Record, hpIntegratedLightsOut, "HPIntegratedLightsOut", F::Resolved, HPIntegratedLightsOutConnection) /* HPIntegratedLightsOutConnection */                                     \
    X(Record, kestrin, "Kestrin", F::Resolved, KestrinConnection) /* KestrinConnection */                                                                                             \
    X(Record, hyperV, "HyperV", F::Resolved, HyperVConnection) /* HyperVConnection */                                                                                                 \
    X(Record, iDrac, "IDrac", F::Resolved, IDracConnection) /* IDracConnection */                                                                                                     \
    X(Record, ilo, "ILO", F::Resolved, ILOConnection) /* ILOConnection */                                                                                                             \
    X(Record, intel, "Intel", F::Resolved, IntelConnection) /* IntelConnection */                                                                                                     \
    X(Record, inventoryReport, "InventoryReport", F::Resolved, InventoryReportConnection) /* InventoryReportConnection */                                                             \
    X(Record, iTerm, "ITerm", F::Resolved, ITermConnection) /* ITermConnection */                                                                                                     \
    X(Record, jump, "Jump", F::Resolved, JumpConnection) /* JumpConnection */                                                                                                         \
    X(Record, jumpCommand, "JumpCommand", F::Resolved, JumpCommand) /* JumpCommand */                                                                                                 \
    X(Record, jumpDesktop, "JumpDesktop", F::Resolved, JumpDesktopConnection) /* JumpDesktopConnection */                                                                             \
    X(Record, logMeIn, "LogMeIn", F::Resolved, LogMeInConnection) /* LogMeInConnection */                                                                                             \
    X(Record, metaInformation, "MetaInformation", F::Resolved, ConnectionMetaInformation) /* ConnectionMetaInformation */                                                             \
    X(Record, msSQLServerConsole, "MsSQLServerConsole", F::Resolved, MsSQLServerConsoleConnection) /* MsSQLServerConsoleConnection */                                                 \
    X(Record, otp, "OTP", F::Resolved, ConnectionOTP) /* ConnectionOTP */                                                                                                             \
    X(Record, pam, "PAM", F::Resolved, PamConnection) /* PamConnection */                                                                                                             \
    X(Record, pamProvider, "PAMProvider", F::Resolved, PamProviderConnection) /* PamProviderConnection */                                                                             \
    X(Record, pamScriptConfiguration, "PAMScriptConfiguration", F::Resolved, PamScriptConfiguration) /* PamScriptConfiguration */                                                     \
    X(Record, playList, "PlayList", F::Resolved, PlayListConnection) /* PlayListConnection */                                                                                         \
    X(Record, powerShell, "PowerShell", F::Resolved, PowerShellConnection) /* PowerShellConnection */                                                                                 \
    X(Record, proxmox, "Proxmox", F::Resolved, ProxmoxConnection) /* ProxmoxConnection */                                                                                             \
    X(Record, proxyTunnel, "ProxyTunnel", F::Resolved, ProxyTunnelConnection) /* ProxyTunnelConnection */                                                                             \
    X(Record, proxyTunnelMac, "ProxyTunnelMac", F::Resolved, ProxyTunnelConnectionMac) /* ProxyTunnelConnectionMac */                                                                 \
    X(Record, putty, "Putty", F::Resolved, PuttyConnection) /* PuttyConnection */                                                                                                     \
    X(Record, radmin, "Radmin", F::Resolved, RadminConnection) /* RadminConnection */                                                                                                 \
    X(Record, duDidezariv, "DUDidezariv", F::Resolved, DUDidezarivConnection) /* DUDidezarivConnection */                                                                             \
    X(Record, rdGateway, "RDGateway", F::Resolved, RDGatewayConnection) /* RDGatewayConnection */                                                                                     \
    X(Record, rdp, "RDP", F::Resolved, RDPConnection) /* RDPConnection */                                                                                                             \
    X(Record, recording, "Recording", F::Resolved, RecordingConnection) /* RecordingConnection */                                                                                     \
    X(Record, reportTool, "ReportTool", F::Resolved, ReportToolConnection) /* ReportToolConnection */                                                                                 \
    X(Record, root, "Root", F::Resolved, RootConnection) /* RootConnection */                                                                                                         \
    X(Record, runAsConnection, "RunAsConnection", F::Resolved, RunAsConnection) /* RunAsConnection */                                                                                 \
    X(Record, s3, "S3", F::Resolved, S3Connection) /* S3Connection */                                                                                                                 \
    X(Record, salesforcesCloud, "SalesforcesCloud", F::Resolved, SalesforceCloudConnection) /* SalesforceCloudConnection */                                                           \
    X(Record, scp, "Scp", F::Resolved, ScpConnection) /* ScpConnection */                                                                                                             \
    X(Record, script, "Script", F::Resolved, ScriptConnection) /* ScriptConnection */                                                                                                 \
    X(Record, scriptDashboard, "ScriptDashboard", F::Resolved, ScriptDashboardConnection) /* ScriptDashboardConnection */                                                             \
    X(Record, security, "Security", F::Resolved, SecurityConnection) /* SecurityConnection */                                                                                         \
    X(Record, shortcut, "Shortcut", F::Resolved, ShortcutConnection) /* ShortcutConnection */                                                                                         \
    X(Record, skyDrive, "SkyDrive", F::Resolved, SkyDriveConnection) /* SkyDriveConnection */                                                                                         \
    X(Record, smartFolder, "SmartFolder", F::Resolved, SmartFolderConnection) /* SmartFolderConnection */                                                                             \
    X(Record, smb, "SMB", F::Resolved, SMBConnection) /* SMBConnection */                                                                                                             \
    X(Record, snmpReport, "SNMPReport", F::Resolved, SNMPReportConnection) /* SNMPReportConnection */                                                                                 \
    X(Record, spiceworks, "Spiceworks", F::Resolved, SpiceworksConnection) /* SpiceworksConnection */                                                                                 \
    X(Record, splashtopDashboard, "SplashtopDashboard", F::Resolved, SplashtopDashboardConnection) /* SplashtopDashboardConnection */                                                 \
    X(Record, splunk, "Splunk", F::Resolved, SplunkConnection) /* SplunkConnection */                                                                                                 \
    X(Record, stats, "Stats", F::Resolved, StatsConnection) /* StatsConnection */                                                                                                     \
    X(Record, sync, "Sync", F::Resolved, SyncConnection) /* SyncConnection */                                                                                                         \
    X(Record, teamViewer, "TeamViewer", F::Resolved, TeamViewerConnection) /* TeamViewerConnection */                                                                                 \
    X(Record, teamViewerConsole, "TeamViewerConsole", F::Resolved, TeamViewerConsoleConnection) /* TeamViewerConsoleConnection */                                                     \
    X(Record, template_, "Template", F::Resolved, TemplateConnection) /* TemplateConnection */                                                                                        \
    X(Record, terminal, "Terminal", F::Resolved, TerminalConnection) /* TerminalConnection */                                                                                         \
    X(Record, terminalConsole, "TerminalConsole", F::Resolved, TerminalServerConnection) /* TerminalServerConnection */                                                               \
    X(Record, terminalMac, "TerminalMac", F::Resolved, TerminalConnectionMac) /* TerminalConnectionMac */                                                                             \
    X(Record, ticketing, "Ticketing", F::Resolved, TicketingConnection) /* TicketingConnection */                                                                                     \
    X(Record, ticketingServiceNow, "TicketingServiceNow", F::Resolved, TicketingServiceNowConnection) /* TicketingServiceNowConnection */                                             \
    X(Record, tools, "Tools", F::Resolved, ToolConnection) /* ToolConnection */                                                                                                       \
    X(Record, virtualBox, "VirtualBox", F::Resolved, VirtualBoxConnection) /* VirtualBoxConnection */                                                                                 \
    X(Record, vmrc, "VMRC", F::Resolved, VMRCConnection) /* VMRCConnection */                                                                                                         \
    X(Record, vmWare, "VMWare", F::Resolved, VMWareConnection) /* VMWareConnection */                                                                                                 \
    X(Record, vnc, "VNC", F::Resolved, VNCConnection) /* VNCConnection */                                                                                                             \
    X(Record, vpn, "VPN", F::Resolved, VPNConnection) /* VPNConnection */                                                                                                             \
    X(Record, vpnMac, "VPNMac", F::Resolved, VPNConnectionMac) /* VPNConnectionMac */                                                                                                 \
    X(Record, web, "Web", F::Resolved, WebConnection) /* WebConnection */                                                                                                             \
    X(Record, webDav, "WebDav", F::Resolved, WebDavConnection) /* WebDavConnection */                                                                                                 \
    X(Record, windowsAdminCenter, "WindowsAdminCenter", F::Resolved, WindowsAdminCenterConnection) /* WindowsAdminCenterConnection */                                                 \
    X(Record, windowsTerminal, "WindowsTerminal", F::Resolved, WindowsTerminalConnection) /* WindowsTerminalConnection */                                                             \
    X(Record, xenServer, "XenServer", F::Resolved, XenServerConnection) /* XenServerConnection */                                                                                     \
    X(Record, xWindow, "XWindow", F::Resolved, XWindowConnection) /* XWindowConnection */                                                                                             \
    X(Flag, hasActiveDirectoryConsole, "HasActiveDirectoryConsole", F::None, void)                                                                                                    \
    X(Flag, hasAddOn, "HasAddOn", F::None, void)                                                                                                                                      \
    X(Flag, hasAgent, "HasAgent", F::None, void)                                                                                                                                      \
    X(Flag, hasAI, "HasAI", F::None, void)                                                                                                                                            \
    X(Flag, hasAlternate, "HasAlternate", F::None, void)                                                                                                                              \
    X(Flag, hasAppleRemoteManagement, "HasAppleRemoteManagement", F::None, void)                                                                                                      \
    X(Flag, hasAutofill, "HasAutofill", F::None, void)                                                                                                                                \
    X(Flag, hasAws, "HasAws", F::None, void)                                                                                                                                          \
    X(Flag, hasAwsIam, "HasAwsIam", F::None, void)                                                                                                                                    \
    X(Flag, hasAzureBastion, "HasAzureBastion", F::None, void)                                                                                                                        \
    X(Flag, hasAzurePIM, "HasAzurePIM", F::None, void)                                                                                                                                \
    X(Flag, hasAzureStorage, "HasAzureStorage", F::None, void)                                                                                                                        \
    X(Flag, hasBeyondTrustPasswordSafeConsole, "HasBeyondTrustPasswordSafeConsole", F::None, void)                                                                                    \
    X(Flag, hasCitrix, "HasCitrix", F::None, void)                                                                                                                                    \
    X(Flag, hasCloudBerryRemoteAssistant, "HasCloudBerryRemoteAssistant", F::None, void)                                                                                              \
    X(Flag, hasCmd, "HasCmd", F::None, void)                                                                                                                                          \
    X(Flag, hasControlUp, "HasControlUp", F::None, void)                                                                                                                              \
    X(Flag, hasCredentials, "HasCredentials", F::None, void)                                                                                                                          \
    X(Flag, hasCustomer, "HasCustomer", F::None, void)                                                                                                                                \
    X(Flag, hasCustomImage, "HasCustomImage", F::None, void)                                                                                                                          \
    X(Flag, hasCyberArkAccount, "HasCyberArkAccount", F::None, void)                                                                                                                  \
    X(Flag, hasCyberArkDashboard, "HasCyberArkDashboard", F::None, void)                                                                                                              \
    X(Flag, hasCyberArkPrivilegeCloud, "HasCyberArkPrivilegeCloud", F::None, void)                                                                                                    \
    X(Flag, hasCyberArkPSM, "HasCyberArkPSM", F::None, void)                                                                                                                          \
    X(Flag, hasDameware, "HasDameware", F::None, void)                                                                                                                                \
    X(Flag, hasDataEntry, "HasDataEntry", F::None, void)                                                                                                                              \
    X(Flag, hasDataReport, "HasDataReport", F::None, void)                                                                                                                            \
    X(Flag, hasDCV, "HasDCV", F::None, void)                                                                                                                                          \
    X(Flag, hasDelineaSecretServerProxy, "HasDelineaSecretServerProxy", F::None, void)                                                                                                \
    X(Flag, hasDellRemoteAccessController, "HasDellRemoteAccessController", F::None, void)                                                                                            \
    X(Flag, hasDeskRoll, "HasDeskRoll", F::None, void)                                                                                                                                \
    X(Flag, hasQuorvaneGateway, "HasQuorvaneGateway", F::None, void)                                                                                                                  \
    X(Flag, hasQuorvaneGatewayTunnel, "HasQuorvaneGatewayTunnel", F::None, void)                                                                                                      \
    X(Flag, hasDocument, "HasDocument", F::None, void)                                                                                                                                \
    X(Flag, hasDropBox, "HasDropBox", F::None, void)                                                                                                                                  \
    X(Flag, hasDraevoPamDashboard, "HasDraevoPamDashboard", F::None, void)                                                                                                            \
    X(Flag, hasEntraIDConsole, "HasEntraIDConsole", F::None, void)                                                                                                                    \
    X(Flag, hasEvents, "HasEvents", F::None, void)                                                                                                                                    \
    X(Flag, hasFileExplorer, "HasFileExplorer", F::None, void)                                                                                                                        \
    X(Flag, hasFtp, "HasFtp", F::None, void)                                                                                                                                          \
    X(Flag, hasGoogleCloud, "HasGoogleCloud", F::None, void)                                                                                                                          \
    X(Flag, hasGoogleDrive, "HasGoogleDrive", F::None, void)                                                                                                                          \
    X(Flag, hasGoogleWorkspace, "HasGoogleWorkspace", F::None, void)                                                                                                                  \
    X(Flag, hasGroupDetails, "HasGroupDetails", F::None, void)                                                                                                                        \
    X(Flag, hasHostDetails, "HasHostDetails", F::None, void)                                                                                                                          \
    X(Flag, hasHPIntegratedLightsOut, "HasHPIntegratedLightsOut", F::None, void)                                                                                                      \
    X(Flag, hasKestrin, "HasKestrin", F::None, void)                                                                                                                                  \
    X(Flag, hasHyperV, "HasHyperV", F::None, void)                                                                                                                                    \
    X(Flag, hasIDrac, "HasIDrac", F::None, void)                                                                                                                                      \
    X(Flag, hasILO, "HasILO", F::None, void)                                                                                                                                          \
    X(Flag, hasIntel, "HasIntel", F::None, void)                                                                                                                                      \
    X(Flag, hasInventoryReport, "HasInventoryReport", F::None, void)                                                                                                                  \
    X(Flag, hasITerm, "HasITerm", F::None, void)                                                                                                                                      \
    X(Flag, hasJump, "HasJump", F::None, void)                                                                                                                                        \
    X(Flag, hasJumpCommand, "HasJumpCommand", F::None, void)                                                                                                                          \
    X(Flag, hasJumpDesktop, "HasJumpDesktop", F::None, void)                                                                                                                          \
    X(Flag, hasLogMeIn, "HasLogMeIn", F::None, void)                                                                                                                                  \
    X(Flag, hasMetaInformation, "HasMetaInformation", F::None, void)                                                                                                                  \
    X(Flag, hasMsSQLServerConsole, "HasMsSQLServerConsole", F::None, void)                                                                                                            \
    X(Flag, hasOfflineEmbeddedDataInfo, "HasOfflineEmbeddedDataInfo", F::None, void)                                                                                                  \
    X(Flag, hasOTP, "HasOTP", F::None, void)                                                                                                                                          \
    X(Flag, hasPAM, "HasPAM", F::None, void)                                                                                                                                          \
    X(Flag, hasPAMProvider, "HasPAMProvider", F::None, void)                                                                                                                          \
    X(Flag, hasPAMScriptConfiguration, "HasPAMScriptConfiguration", F::None, void)                                                                                                    \
    X(Flag, hasPlayList, "HasPlayList", F::None, void)                                                                                                                                \
    X(Flag, hasPowerShell, "HasPowerShell", F::None, void)                                                                                                                            \
    X(Flag, hasProxmox, "HasProxmox", F::None, void)                                                                                                                                  \
    X(Flag, hasProxyTunnel, "HasProxyTunnel", F::None, void)                                                                                                                          \
    X(Flag, hasProxyTunnelMac, "HasProxyTunnelMac", F::None, void)                                                                                                                    \
    X(Flag, hasPutty, "HasPutty", F::None, void)                                                                                                                                      \
    X(Flag, hasRadmin, "HasRadmin", F::None, void)                                                                                                                                    \
    X(Flag, hasDUDidezariv, "HasDUDidezariv", F::None, void)                                                                                                                          \
    X(Flag, hasRDGateway, "HasRDGateway", F::None, void)                                                                                                                              \
    X(Flag, hasRDP, "HasRDP", F::None, void)                                                                                                                                          \
    X(Flag, hasRecording, "HasRecording", F::None, void)                                                                                                                              \
    X(Flag, hasReportTool, "HasReportTool", F::None, void)                                                                                                                            \
    X(Flag, hasRoot, "HasRoot", F::None, void)                                                                                                                                        \
    X(Flag, hasRunAsConnection, "HasRunAsConnection", F::None, void)                                                                                                                  \
    X(Flag, hasS3, "HasS3", F::None, void)                                                                                                                                            \
    X(Flag, hasSalesforcesCloud, "HasSalesforcesCloud", F::None, void)                                                                                                                \
    X(Flag, hasScp, "HasScp", F::None, void)                                                                                                                                          \
    X(Flag, hasScript, "HasScript", F::None, void)                                                                                                                                    \
    X(Flag, hasScriptDashboard, "HasScriptDashboard", F::None, void)                                                                                                                  \
    X(Flag, hasSecurity, "HasSecurity", F::None, void)                                                                                                                                \
    X(Flag, hasShortcut, "HasShortcut", F::None, void)                                                                                                                                \
    X(Flag, hasSkyDrive, "HasSkyDrive", F::None, void)                                                                                                                                \
    X(Flag, hasSmartFolder, "HasSmartFolder", F::None, void)                                                                                                                          \
    X(Flag, hasSMB, "HasSMB", F::None, void)                                                                                                                                          \
    X(Flag, hasSNMPReport, "HasSNMPReport", F::None, void)                                                                                                                            \
    X(Flag, hasSpiceworks, "HasSpiceworks", F::None, void)                                                                                                                            \
    X(Flag, hasSplashtopDashboard, "HasSplashtopDashboard", F::None, void)                                                                                                            \
    X(Flag, hasSplunk, "HasSplunk", F::None, void)                                                                                                                                    \
    X(Flag, hasStats, "HasStats", F::None, void)                                                                                                                                      \
    X(Flag, hasSync, "HasSync", F::None, void)                                                                                                                                        \
    X(Flag, hasTeamViewer, "HasTeamViewer", F::None, void)                                                                                                                            \
    X(Flag, hasTeamViewerConsole, "HasTeamViewerConsole", F::None, void)                                                                                                              \
    X(Flag, hasTemplate, "HasTemplate", F::None, void)                                                                                                                                \
    X(Flag, hasTerminal, "HasTerminal", F::None, void)                                                                                                                                \
    X(Flag, hasTerminalConsole, "HasTerminalConsole", F::None, void)                                                                                                                  \
    X(Flag, hasTerminalMac, "HasTerminalMac", F::None, void)                                                                                                                          \
    X(Flag, hasTicketing, "HasTicketing", F::None, void)                                                                                                                              \
    X(Flag, hasTicketingServiceNow, "HasTicketingServiceNow", F::None, void)                                                                                                          \
    X(Flag, hasTools, "HasTools", F::None, void)                                                                                                                                      \
    X(Flag, hasVirtualBox, "HasVirtualBox", F::None, void)                                                                                                                            \
    X(Flag, hasVMRC, "HasVMRC", F::None, void)                                                                                                                                        \
    X(Flag, hasVMWare, "HasVMWare", F::None, void)                                                                                                                                    \
    X(Flag, hasVNC, "HasVNC", F::None, void)                                                                                                                                          \
    X(Flag, hasVPN, "HasVPN", F::None, void)                                                                                                                                          \
    X(Flag, hasVPNMac, "HasVPNMac", F::None, void)                                                                                                                                    \
    X(Flag, hasWeb, "HasWeb", F::None, void)                                                                                                                                          \
    X(Flag, hasWebDav, "HasWebDav", F::None, void)                                                                                                                                    \
    X(Flag, hasWindowsAdminCenter, "HasWindowsAdminCenter", F::None, void)                                                                                                            \
    X(Flag, hasWindowsTerminal, "HasWindowsTerminal", F::None, void)                                                                                                                  \
    X(Flag, hasXenServer, "HasXenServer", F::None, void)                                                                                                                              \
    X(Flag, hasXWindow, "HasXWindow", F::None, void)
// clang-format on
