#pragma once

// The enumerations of the Connection record. Their codes are the members' positions, counted from 0.
// Keep X11 headers out of any file that includes this one: None, True, False and Status are macros there.
#include "core/record/Record.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_CONNECTION_TYPE(X)                                                                                   \
    X(Undefined) X(RDPConfigured) X(RDPFilename) X(CommandLine) X(VNC) X(WebBrowser) X(LogMeIn) X(TeamViewer)        \
    X(Putty) X(Ftp) X(VirtualPC) X(Radmin) X(Dameware) X(VMWare) X(PCAnywhere) X(ICA) X(XWindow) X(HyperV)           \
    X(AddOn) X(RemoteAssistance) X(VPN) X(VirtualBox) X(VMRC) X(XenServer) X(WindowsVirtualPC) X(Group)              \
    X(Credential) X(HpRgs) X(AIAssistant) X(ApplicationTool) X(SessionTool) X(Contact) X(DataEntry) X(DataReport)    \
    X(Agent) X(HostList) X(DropBox) X(S3) X(AzureStorage) X(CitrixWeb) X(PowerShell) X(HostSessionTool)              \
    X(Shortcut) X(IntelAMT) X(Azure) X(Document) X(VMWareConsole) X(InventoryReport) X(SkyDrive) X(ScreenConnect)    \
    X(AzureTableStorage) X(AzureQueueStorage) X(TemplateGroup) X(Host) X(Database) X(Customer) X(ADConsole) X(Aws)   \
    X(SNMPReport) X(Sync) X(Gateway) X(PlayList) X(TerminalConsole) X(PSExec) X(AppleRemoteDesktop) X(Spiceworks)    \
    X(DeskRoll) X(SecureCRT) X(Iterm) X(ServiceNow) X(Splunk) X(PortForward) X(TeamViewerConsole) X(Jira)            \
    X(Telnet) X(Serial) X(SSHTunnel) X(SSHShell) X(ResetPassword) X(Orlath) X(ControlUp) X(DataSource)               \
    X(ChromeRemoteDesktop) X(DUDidezariv) X(IDrac) X(Ilo) X(WebDav) X(BeyondTrustPasswordSafeConsole)                \
    X(MsSQLServerConsole) X(FtpNative) X(PowerShellRemoteConsole) X(ProxyTunnel) X(Root)                             \
    X(BeyondTrustPasswordSafe) X(FileExplorer) X(Scp) X(Sftp) X(AzureBlobStorage) X(TFtp) X(GoToAssist) X(IPTable)   \
    X(Kestrin) X(GoogleDrive) X(GoogleCloud) X(NoVNC) X(Splashtop) X(JumpDesktop) X(BoxNet) X(MSPAnywhere)           \
    X(Repository) X(CyberArkPSM) X(CloudBerryRemoteAssistant) X(ITGlue) X(SmartFolder) X(CyberArkJump)               \
    X(WindowsAdminCenter) X(QuorvaneGateway) X(ProxmoxConsole) X(RDGatewayConsole) X(CyberArkDashboard)              \
    X(DRAEVOPamDashboard) X(SMB) X(AppleRemoteManagement) X(RustDesk) X(PAM) X(TakeControl) X(CustomImage)           \
    X(AzureBastion) X(WindowsTerminal) X(QuorvaneGatewayTunnel) X(UnixTerminal) X(SSHKeyDashboard)                   \
    X(CyberArkAccount) X(CyberArkMachine) X(DellRemoteAccessController) X(AzurePIM) X(ScriptDashboard)               \
    X(HPIntegratedLightsOut) X(TN3270) X(SplashtopDashboard) X(NativeApplicationLogin) X(EntraIDConsole)             \
    X(NiceDCV) X(RDPOverDelineaSecretServerProxy) X(SSHOverDelineaSecretServerProxy) X(PAMProvider) X(IBM5250)       \
    X(CyberArkPSMProxy) X(CyberArkSIA) X(PAMScriptConfiguration) X(None) X(GoogleWorkspace)                          \
    X(AWSIdentityAccessManagementConsole) X(BeyondTrustAdminSession) X(NutanixConsole)                               \
    X(TicketingServiceNowDashboard) X(SynchronizerCustom) X(SalesforceCloudConsole) X(ControlR) X(GetScreen)
TESSARY_ENUM_POSITIONAL(ConnectionType, TESSARY_CONNECTION_TYPE)

#define TESSARY_ALTERNATE_HOST_MODE(X) X(Default) X(Ping) X(Prompt) X(Manual) X(PortScan)
TESSARY_ENUM_POSITIONAL(AlternateHostMode, TESSARY_ALTERNATE_HOST_MODE)

#define TESSARY_APPLICATION_INTEGRATION_MODE(X) X(Default) X(InProcess) X(OutProcess)
TESSARY_ENUM_POSITIONAL(ApplicationIntegrationMode, TESSARY_APPLICATION_INTEGRATION_MODE)

#define TESSARY_AUTHENTIFICATION_LEVEL(X) X(ConnectDontWarnMe) X(DontConnect) X(WarnMe) X(Default)
TESSARY_ENUM_POSITIONAL(AuthentificationLevel, TESSARY_AUTHENTIFICATION_LEVEL)

#define TESSARY_COLOR_MODE(X) X(Custom) X(Inherited)
TESSARY_ENUM_POSITIONAL(ColorMode, TESSARY_COLOR_MODE)

#define TESSARY_CONNECTION_DISPLAY_MODE(X) X(External) X(Embedded) X(Default) X(Unknown) X(Undocked)
TESSARY_ENUM_POSITIONAL(ConnectionDisplayMode, TESSARY_CONNECTION_DISPLAY_MODE)

#define TESSARY_CONNECTION_FORE_COLOR_STYLE(X) X(Status) X(Custom) X(Inherited)
TESSARY_ENUM_POSITIONAL(ConnectionForeColorStyle, TESSARY_CONNECTION_FORE_COLOR_STYLE)

#define TESSARY_CONNECTION_INHERITANCE_SOURCE(X) X(Default) X(None) X(Parent) X(Inherited)
TESSARY_ENUM_POSITIONAL(ConnectionInheritanceSource, TESSARY_CONNECTION_INHERITANCE_SOURCE)

#define TESSARY_CONNECTION_ROOT_TYPE(X) X(Sessions) X(Credentials) X(SessionTools)
TESSARY_ENUM_POSITIONAL(ConnectionRootType, TESSARY_CONNECTION_ROOT_TYPE)

#define TESSARY_CONNECTION_SETTING_OVERRIDE_MODE(X) X(None) X(Local) X(User) X(Both)
TESSARY_ENUM_POSITIONAL(ConnectionSettingOverrideMode, TESSARY_CONNECTION_SETTING_OVERRIDE_MODE)

#define TESSARY_CONNECTION_STRING_MODE(X) X(Default) X(CredentialEntry) X(Inherited) X(Prompt) X(PrivateVault)
TESSARY_ENUM_POSITIONAL(ConnectionStringMode, TESSARY_CONNECTION_STRING_MODE)

#define TESSARY_CONNECTION_USER_NAME_FORMAT(X)                                                                       \
    X(Default) X(DomainBackslashUser) X(UserAtDomain) X(User) X(AssociatedEmail) X(UPN) X(LowerCase)
TESSARY_ENUM_POSITIONAL(ConnectionUserNameFormat, TESSARY_CONNECTION_USER_NAME_FORMAT)

#define TESSARY_CREDENTIAL_INHERITED_MODE(X) X(Default) X(Parent) X(Folder)
TESSARY_ENUM_POSITIONAL(CredentialInheritedMode, TESSARY_CREDENTIAL_INHERITED_MODE)

#define TESSARY_DEFAULT_BOOLEAN(X) X(Default) X(True) X(False)
TESSARY_ENUM_POSITIONAL(DefaultBoolean, TESSARY_DEFAULT_BOOLEAN)

#define TESSARY_DESCRIPTION_MODE(X) X(Text) X(RTF) X(Url) X(Html)
TESSARY_ENUM_POSITIONAL(DescriptionMode, TESSARY_DESCRIPTION_MODE)

#define TESSARY_DISCONNECT_ACTION(X) X(Default) X(True) X(False) X(Reconnect)
TESSARY_ENUM_POSITIONAL(DisconnectAction, TESSARY_DISCONNECT_ACTION)

#define TESSARY_DISPLAY_MONITOR(X)                                                                                   \
    X(Primary) X(Secondary) X(Current) X(Configured) X(Default) X(First) X(Second) X(Third) X(Fourth) X(Fifth)       \
    X(Sixth) X(PromptOnConnection)
TESSARY_ENUM_POSITIONAL(DisplayMonitor, TESSARY_DISPLAY_MONITOR)

#define TESSARY_DISPLAY_VIRTUAL_DESKTOP(X)                                                                           \
    X(Current) X(Default) X(First) X(Second) X(Third) X(Fourth) X(Fifth) X(Sixth) X(PromptOnConnection)
TESSARY_ENUM_POSITIONAL(DisplayVirtualDesktop, TESSARY_DISPLAY_VIRTUAL_DESKTOP)

#define TESSARY_DOCUMENT_DATA_MODE(X) X(Link) X(EmbeddedInConnection) X(EmbeddedInAttachment) X(Url)
TESSARY_ENUM_POSITIONAL(DocumentDataMode, TESSARY_DOCUMENT_DATA_MODE)

#define TESSARY_DOCUMENTATION_EXTERNAL_TYPE(X) X(Default) X(Confluence) X(Custom) X(Sharepoint)
TESSARY_ENUM_POSITIONAL(DocumentationExternalType, TESSARY_DOCUMENTATION_EXTERNAL_TYPE)

#define TESSARY_DOCUMENTATION_TYPE(X) X(Default) X(Markdown) X(PlainText) X(Html) X(Form)
TESSARY_ENUM_POSITIONAL(DocumentationType, TESSARY_DOCUMENTATION_TYPE)

#define TESSARY_DOCUMENTATION_VARIABLE_SUPPORT(X) X(Default) X(Inherited) X(Simple) X(All) X(None)
TESSARY_ENUM_POSITIONAL(DocumentationVariableSupport, TESSARY_DOCUMENTATION_VARIABLE_SUPPORT)

#define TESSARY_DOMAIN_OVERRIDE_TYPE(X) X(Default) X(MachineName) X(CustomDomain) X(UpnUsername)
TESSARY_ENUM_POSITIONAL(DomainOverrideType, TESSARY_DOMAIN_OVERRIDE_TYPE)

#define TESSARY_EXPIRATION_NOTIFICATION_DELAY(X)                                                                     \
    X(Default) X(Never) X(Inherited) X(ThirtyDaysBefore) X(SixtyDaysBefore) X(NinetyDaysBefore) X(Custom)
TESSARY_ENUM_POSITIONAL(ExpirationNotificationDelay, TESSARY_EXPIRATION_NOTIFICATION_DELAY)

#define TESSARY_FAVORITE_STATUS(X) X(None) X(Local) X(Shared) X(Both)
TESSARY_ENUM_POSITIONAL(FavoriteStatus, TESSARY_FAVORITE_STATUS)

#define TESSARY_HOST_SOURCE_MODE(X) X(SessionSpecific) X(HostEntry) X(Inherited) X(Prompt) X(UserVaultHostEntry)
TESSARY_ENUM_POSITIONAL(HostSourceMode, TESSARY_HOST_SOURCE_MODE)

#define TESSARY_INTELLIGENT_CACHE_ACTION(X) X(AddUpdate) X(Delete)
TESSARY_ENUM_POSITIONAL(IntelligentCacheAction, TESSARY_INTELLIGENT_CACHE_ACTION)

#define TESSARY_KEYBOARD_HOOK(X) X(OnTheLocalComputer) X(OnTheRemoteComputer) X(InFullScreenMode) X(Default)
TESSARY_ENUM_POSITIONAL(KeyboardHook, TESSARY_KEYBOARD_HOOK)

#define TESSARY_OFFLINE_ACTION(X) X(None) X(Add) X(Edit) X(Delete)
TESSARY_ENUM_POSITIONAL(OfflineAction, TESSARY_OFFLINE_ACTION)

#define TESSARY_PING_CONNECTION_METHOD(X) X(Default) X(Ping) X(PortScan) X(Automatic) X(HTTPCheck)
TESSARY_ENUM_POSITIONAL(PingConnectionMethod, TESSARY_PING_CONNECTION_METHOD)

#define TESSARY_PING_CONNECTION_MODE(X) X(Default) X(Off) X(On)
TESSARY_ENUM_POSITIONAL(PingConnectionMode, TESSARY_PING_CONNECTION_MODE)

#define TESSARY_RECONNECT_MODE(X) X(Default) X(Full) X(SmartReconnect) X(Legacy)
TESSARY_ENUM_POSITIONAL(ReconnectMode, TESSARY_RECONNECT_MODE)

#define TESSARY_RISKY_EVENTS(X)                                                                                      \
    X(Default) X(Enabled) X(EnabledWarning) X(OptionalPerVault) X(DisableRiskyEvents) X(Disabled)
TESSARY_ENUM_POSITIONAL(RiskyEvents, TESSARY_RISKY_EVENTS)

#define TESSARY_SCREEN_COLOR(X) X(C256) X(C15Bits) X(C16Bits) X(C24Bits) X(C32Bits)
TESSARY_ENUM_POSITIONAL(ScreenColor, TESSARY_SCREEN_COLOR)

#define TESSARY_SCREEN_SIZE(X)                                                                                       \
    X(Default) X(FullScreen) X(R640x480) X(R800x600) X(R1024x768) X(R1152x864) X(R1280x800) X(R1280x1024)            \
    X(R1440x900) X(R1400x1050) X(R1600x1024) X(R1600x1200) X(R1600x1280) X(R1680x1050) X(R1900x1200) X(R1920x1080)   \
    X(R1920x1200) X(R2048x1536) X(R2560x2048) X(R3200x2400) X(R3840x2400) X(Custom) X(CurrentScreenSize)             \
    X(CurrentWorkAreaSize)
TESSARY_ENUM_POSITIONAL(ScreenSize, TESSARY_SCREEN_SIZE)

#define TESSARY_SEAL_STATE(X) X(None) X(Sealed) X(Unsealed)
TESSARY_ENUM_POSITIONAL(SealState, TESSARY_SEAL_STATE)

#define TESSARY_SECURITY_ROLE_OVERRIDE(X) X(Default) X(Custom) X(Inherited) X(Everyone) X(Never) X(CustomInherited)
TESSARY_ENUM_POSITIONAL(SecurityRoleOverride, TESSARY_SECURITY_ROLE_OVERRIDE)

#define TESSARY_SERIALIZATION_MODE(X)                                                                                \
    X(Default) X(Compare) X(Offline) X(Jump) X(Export) X(Full) X(AndroidMemory) X(ReGuid) X(OptionSensitive)         \
    X(MCPServer)
TESSARY_ENUM_POSITIONAL(SerializationMode, TESSARY_SERIALIZATION_MODE)

#define TESSARY_SOUND_HOOK(X) X(BringToThisComputer) X(DoNotPlay) X(LeaveAtRemoteComputer) X(Default)
TESSARY_ENUM_POSITIONAL(SoundHook, TESSARY_SOUND_HOOK)

#define TESSARY_TAB_GROUP_MODE(X) X(Custom) X(Inherited)
TESSARY_ENUM_POSITIONAL(TabGroupMode, TESSARY_TAB_GROUP_MODE)

#define TESSARY_TEMPLATE_SEARCH_PATH_MODE(X) X(Default) X(None) X(List) X(Inherited)
TESSARY_ENUM_POSITIONAL(TemplateSearchPathMode, TESSARY_TEMPLATE_SEARCH_PATH_MODE)

#define TESSARY_VAULT_CONTENT_TYPE(X) X(Default) X(Everything) X(Secrets) X(Credentials) X(BusinessInformation) X(PAM)
TESSARY_ENUM_POSITIONAL(VaultContentType, TESSARY_VAULT_CONTENT_TYPE)

#define TESSARY_WEB_BROWSER_APPLICATION(X) X(Default) X(IE) X(FireFox) X(GoogleChrome) X(Safari) X(Opera) X(Edge)
TESSARY_ENUM_POSITIONAL(WebBrowserApplication, TESSARY_WEB_BROWSER_APPLICATION)

// clang-format on

}  // namespace tessary::schema
