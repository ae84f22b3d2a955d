#pragma once

// Enumerations of the remote-desktop, VPN, tool, console and synchronizer records, with their codes.
// Keep X11 headers out of any file that includes this one: None, True, False and Status are macros there.
#include "core/record/Record.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_JUMP_TYPE(X)                                                                                    \
    X(Default, 0) X(ParentConnection, 1) X(Inherited, 2) X(LinkedConnection, 3) X(LinkedConnectionUserVault, 4) \
    X(PrivateVaultSearchString, 5)
TESSARY_ENUM(JumpType, TESSARY_JUMP_TYPE)

#define TESSARY_VNC_KEY_SYMBOL(KEY)                                                                              \
    KEY(Space, 32) KEY(Apostrophe, 39) KEY(Coma, 44) KEY(Minus, 45) KEY(Period, 46) KEY(Slash, 47) KEY(Zero, 48) \
    KEY(One, 49) KEY(Two, 50) KEY(Three, 51) KEY(Four, 52) KEY(Five, 53) KEY(Six, 54) KEY(Seven, 55)             \
    KEY(Eight, 56) KEY(Nine, 57) KEY(Semicolon, 59) KEY(Equal, 61) KEY(LeftBracket, 91) KEY(Backslash, 92)       \
    KEY(RightBracket, 93) KEY(Grave, 96) KEY(A, 97) KEY(B, 98) KEY(C, 99) KEY(D, 100) KEY(E, 101) KEY(F, 102)    \
    KEY(G, 103) KEY(H, 104) KEY(I, 105) KEY(J, 106) KEY(K, 107) KEY(L, 108) KEY(M, 109) KEY(N, 110) KEY(O, 111)  \
    KEY(P, 112) KEY(Q, 113) KEY(R, 114) KEY(S, 115) KEY(T, 116) KEY(U, 117) KEY(V, 118) KEY(W, 119) KEY(X, 120)  \
    KEY(Y, 121) KEY(Z, 122) KEY(Back, 65288) KEY(Tab, 65289) KEY(Enter, 65293) KEY(Escape, 65307)                \
    KEY(Home, 65360) KEY(Left, 65361) KEY(Up, 65362) KEY(Right, 65363) KEY(Down, 65364) KEY(PageUp, 65365)       \
    KEY(PageDown, 65366) KEY(End, 65367) KEY(Insert, 65379) KEY(F1, 65470) KEY(F2, 65471) KEY(F3, 65472)         \
    KEY(F4, 65473) KEY(F5, 65474) KEY(F6, 65475) KEY(F7, 65476) KEY(F8, 65477) KEY(F9, 65478) KEY(F10, 65479)    \
    KEY(F11, 65480) KEY(F12, 65481) KEY(ShiftKey, 65505) KEY(ControlKey, 65507) KEY(RControlKey, 65508)          \
    KEY(MetaKey, 65511) KEY(Alt, 65513) KEY(LWin, 65515) KEY(RWin, 65516) KEY(Apps, 65518) KEY(Delete, 65535)
TESSARY_ENUM(VNCKeySymbol, TESSARY_VNC_KEY_SYMBOL)

#define TESSARY_VNC_CURSOR_MODE(X) X(TrackLocally, 0) X(RemoteDeal, 1) X(DontShowRemote, 2)
TESSARY_ENUM(VNCCursorMode, TESSARY_VNC_CURSOR_MODE)

#define TESSARY_VNC_ENCODING(X)                                                                               \
    X(Default, 0) X(Auto, 1) X(CoRRE, 2) X(Hextile, 3) X(Raw, 4) X(RRE, 5) X(Tight, 6) X(Ultra, 7) X(Zlib, 8) \
    X(ZlibHEX, 9) X(ZlibHalftone, 10) X(Zlib16Gray, 11) X(ZlibThousands, 12) X(Zrle, 13) X(Adaptive, 14)
TESSARY_ENUM(VNCEncoding, TESSARY_VNC_ENCODING)

#define TESSARY_RENDERING_ENGINE(X) X(Default, 0) X(Metal, 1) X(OpenGL, 2) X(CoreGraphics, 3)
TESSARY_ENUM(RenderingEngine, TESSARY_RENDERING_ENGINE)

#define TESSARY_VNC_COLOR_DEPTH(X)                                                                             \
    X(CFull, 0) X(C8Bit, 1) X(C256, 2) X(C64, 3) X(C8, 4) X(C8Grey, 5) X(C4Grey, 6) X(C2Grey, 7) X(Default, 8) \
    X(Auto, 9)
TESSARY_ENUM(VNCColorDepth, TESSARY_VNC_COLOR_DEPTH)

#define TESSARY_VNC_EMBEDDED_TYPE(X) X(Default, 0) X(FreeVNC, 1) X(UltraVNC, 2) X(IronVNC, 3)
TESSARY_ENUM(VNCEmbeddedType, TESSARY_VNC_EMBEDDED_TYPE)

#define TESSARY_VNC_TYPE(X)                                                                         \
    X(RealVNC, 0) X(TightVNC, 1) X(UltraVNC, 2) X(Configured, 3) X(DefaultEmbeddedConfiguration, 4) \
    X(RealVNCPlus, 5)
TESSARY_ENUM(VNCType, TESSARY_VNC_TYPE)

#define TESSARY_VM_WARE_API_MODE(X) X(Default, 0) X(Experimental, 1) X(Legacy, 2)
TESSARY_ENUM(VMWareApiMode, TESSARY_VM_WARE_API_MODE)

#define TESSARY_VM_WARE_CONSOLE_TYPE(X)                                                                     \
    X(Default, 0) X(VMWarePlayer, 1) X(VMWareVMRC, 2) X(VMWareVMRC5, 3) X(VMWareVMRC6, 4) X(VMWareVMRC7, 5) \
    X(VMWareVMRC8, 6)
TESSARY_ENUM(VMWareConsoleType, TESSARY_VM_WARE_CONSOLE_TYPE)

#define TESSARY_INTEL_AMTKVM_REDIRECTION_TYPE(X)                                \
    X(Default, 0) X(NoRedirection, 1) X(TCPRedirection, 2) X(TLSRedirection, 3)
TESSARY_ENUM(IntelAMTKVMRedirectionType, TESSARY_INTEL_AMTKVM_REDIRECTION_TYPE)

#define TESSARY_RDP_KEY_MASK(X) X(Shift, 131072) X(Control, 262144) X(Alternate, 524288) X(Windows, 1048576)
TESSARY_ENUM(RDPKeyMask, TESSARY_RDP_KEY_MASK)

#define TESSARY_RDP_CLIENT_SPEC(X) X(Default, 0) X(FullMode, 1) X(ThinClientMode, 2) X(SmallCacheMode, 3)
TESSARY_ENUM(RDPClientSpec, TESSARY_RDP_CLIENT_SPEC)

#define TESSARY_COMPRESSION_LEVEL(X) X(RDP4, 0) X(RDP5, 1) X(RDP6, 2) X(RDP61, 3) X(RDP8, 4)
TESSARY_ENUM(CompressionLevel, TESSARY_COMPRESSION_LEVEL)

#define TESSARY_RDP_NETWORK_CONNECTION_TYPE(X)                                                           \
    X(Default, 0) X(Modem, 1) X(LowSpeedBroadband, 2) X(Satellite, 3) X(HighSpeedBroadband, 4) X(WAN, 5) \
    X(LAN, 6)
TESSARY_ENUM(RDPNetworkConnectionType, TESSARY_RDP_NETWORK_CONNECTION_TYPE)

#define TESSARY_RDP_CREDENTIAL_INJECTION_MODE(X) X(Default, 0) X(CredMan, 1) X(NamedPipe, 2)
TESSARY_ENUM(RdpCredentialInjectionMode, TESSARY_RDP_CREDENTIAL_INJECTION_MODE)

#define TESSARY_RDP_EMBEDDED_MODEL_ISOLATION(X) X(Default, 0) X(InProcess, 1) X(OutOfProcess, 2)
TESSARY_ENUM(RdpEmbeddedModelIsolation, TESSARY_RDP_EMBEDDED_MODEL_ISOLATION)

#define TESSARY_FREE_RDP_CODEC_LEVEL(X) X(Level6, 6) X(Level7, 7) X(Level8, 8) X(Default, 2147483647)
TESSARY_ENUM(FreeRDPCodecLevel, TESSARY_FREE_RDP_CODEC_LEVEL)

#define TESSARY_FREE_RDP_GATEWAY_TRANSPORT(X) X(Default, 0) X(Http, 1) X(RPC, 2) X(Auto, 3)
TESSARY_ENUM(FreeRDPGatewayTransport, TESSARY_FREE_RDP_GATEWAY_TRANSPORT)

#define TESSARY_RDP_GATEWAY_BROKERING_TYPE(X) X(None, 0) X(RDMI, 1)
TESSARY_ENUM(RDPGatewayBrokeringType, TESSARY_RDP_GATEWAY_BROKERING_TYPE)

#define TESSARY_RDP_GATEWAY_CREDENTIALS_SOURCE(X)                                \
    X(UserPassword, 0) X(Smartcard, 1) X(AskMeLater, 4) X(GatewayAccessToken, 5)
TESSARY_ENUM(RDPGatewayCredentialsSource, TESSARY_RDP_GATEWAY_CREDENTIALS_SOURCE)

#define TESSARY_RDP_GATEWAY_PROFILE_USAGE_METHOD(X) X(Default, 0) X(Explicit, 1)
TESSARY_ENUM(RDPGatewayProfileUsageMethod, TESSARY_RDP_GATEWAY_PROFILE_USAGE_METHOD)

#define TESSARY_RDP_GATEWAY_USAGE_METHOD_SELECTION(X) X(Default, 0) X(SpecificGateway, 1) X(None, 2)
TESSARY_ENUM(RDPGatewayUsageMethodSelection, TESSARY_RDP_GATEWAY_USAGE_METHOD_SELECTION)

#define TESSARY_RDP_GATEWAY_USAGE_METHOD(X)                                                                  \
    X(ProxyModeNoneDirect, 0) X(ModeDirect, 1) X(ProxyModeDetect, 2) X(ProxyModeDefault, 3) X(NoneDetect, 4)
TESSARY_ENUM(RDPGatewayUsageMethod, TESSARY_RDP_GATEWAY_USAGE_METHOD)

#define TESSARY_RDPKDC_DETECTION_METHOD(X) X(Default, 0) X(Automatic, 1) X(Explicit, 2)
TESSARY_ENUM(RDPKDCDetectionMethod, TESSARY_RDPKDC_DETECTION_METHOD)

#define TESSARY_TLS_VERSION(X) X(Default, 0) X(v10, 1) X(v11, 2) X(v12, 3) X(v13, 4)
TESSARY_ENUM(TlsVersion, TESSARY_TLS_VERSION)

#define TESSARY_RDP_MOUSE_JIGGLER_METHOD(X) X(Default, 0) X(MouseMove, 1) X(FunctionKey, 2)
TESSARY_ENUM(RDPMouseJigglerMethod, TESSARY_RDP_MOUSE_JIGGLER_METHOD)

#define TESSARY_RDP_AUTHENTICATION_PACKAGE(X) X(Default, 0) X(Negotiate, 1) X(NTLM, 2) X(Kerberos, 3)
TESSARY_ENUM(RDPAuthenticationPackage, TESSARY_RDP_AUTHENTICATION_PACKAGE)

#define TESSARY_RDP_LOG_OFF_METHOD(X)                                                         \
    X(Default, 0) X(Automatic, 1) X(OSTRELAgent, 2) X(WMI, 3) X(Macro, 4) X(QuorvaneAgent, 5)
TESSARY_ENUM(RDPLogOffMethod, TESSARY_RDP_LOG_OFF_METHOD)

#define TESSARY_RDP_TYPE(X) X(Normal, 0) X(Azure, 1) X(HyperV, 2)
TESSARY_ENUM(RDPType, TESSARY_RDP_TYPE)

#define TESSARY_SSPI_MODULE_TYPE(X) X(Default, 0) X(System, 1) X(Portable, 2)
TESSARY_ENUM(SspiModuleType, TESSARY_SSPI_MODULE_TYPE)

#define TESSARY_RDP_VERSION(X)                                                                          \
    X(Unknown, 0) X(RDP50, 1) X(RDP60, 2) X(RDP61, 3) X(RDP70, 4) X(RDP80, 5) X(RDP81, 6) X(Default, 7) \
    X(FreeRDP, 8) X(FreeRDP7, 9) X(MSRDC, 10) X(RDP10, 11) X(RDP11, 12) X(LurvinRDP, 13)
TESSARY_ENUM(RDPVersion, TESSARY_RDP_VERSION)

#define TESSARY_RDP_VIDEO_PLAYBACK_MODE(X) X(Disabled, 0) X(Default, 1)
TESSARY_ENUM(RDPVideoPlaybackMode, TESSARY_RDP_VIDEO_PLAYBACK_MODE)

#define TESSARY_DU_DIDEZARIV_EDITION(X) X(Default, 0) X(Suite, 1) X(Lite, 2)
TESSARY_ENUM(DUDidezarivEdition, TESSARY_DU_DIDEZARIV_EDITION)

#define TESSARY_VPN_CONNECTION_COMMAND_TYPE(X) X(Default, 0) X(Custom, 1) X(Route, 2) X(Delay, 3)
TESSARY_ENUM(VPNConnectionCommandType, TESSARY_VPN_CONNECTION_COMMAND_TYPE)

#define TESSARY_VPN_APPLICATION(X)                                                                              \
    X(Microsoft, 0) X(Cisco, 1) X(SonicWall, 2) X(ExistingSession, 3) X(SSH, 4) X(AddOn, 5) X(Apple, 6)         \
    X(Gateway, 7) X(JumpHost, 8) X(SSHGateway, 9) X(Custom, 10) X(SSHNative, 11) X(ProxyTunnel, 12)             \
    X(ExistingProxyTunnel, 13) X(VPNLink, 14) X(Tunnelblick, 15) X(QuorvaneGateway, 16) X(CustomPowerShell, 17) \
    X(Default, 18) X(Inherited, 19) X(AzureBastion, 20) X(ExistingAzureBastion, 21) X(RDPGateway, 22)           \
    X(AmazonSSHTunnel, 23) X(QuorvaneGatewayTunnel, 24) X(FortiClientIPsec, 25) X(CyberArkPSMProxy, 26)         \
    X(CyberArkSIA, 27) X(Tailscale, 28) X(CloudflareWarp, 29)
TESSARY_ENUM(VPNApplication, TESSARY_VPN_APPLICATION)

#define TESSARY_VPN_MODE(X)                                                                         \
    X(None, 0) X(AlwaysConnect, 1) X(Manual, 2) X(ConnectPingHost, 3) X(ConnectPingHostCustom, 4)   \
    X(Inherited, 5) X(Confirm, 6) X(ConnectWithAdapter, 7) X(PromptPingHost, 8) X(CheckHTTPCode, 9)
TESSARY_ENUM(VPNMode, TESSARY_VPN_MODE)

#define TESSARY_APPLE_VPN_METHOD(X) X(AppleScript, 0) X(Terminal, 1)
TESSARY_ENUM(AppleVPNMethod, TESSARY_APPLE_VPN_METHOD)

#define TESSARY_AZURE_RESOURCE_MODE(X) X(Default, 0) X(Inherited, 1) X(Custom, 2)
TESSARY_ENUM(AzureResourceMode, TESSARY_AZURE_RESOURCE_MODE)

#define TESSARY_VPN_CLOSE_MODE(X) X(OnDisconnect, 0) X(Manually, 1) X(Confirm, 2)
TESSARY_ENUM(VPNCloseMode, TESSARY_VPN_CLOSE_MODE)

#define TESSARY_CUSTOM_POWER_SHELL_VPN_MODE(X) X(PowerShell, 0) X(Link, 1)
TESSARY_ENUM(CustomPowerShellVPNMode, TESSARY_CUSTOM_POWER_SHELL_VPN_MODE)

#define TESSARY_CYBER_ARK_SIA_ACCESS_MODE(X) X(ZeroStandingPrivileges, 0) X(VaultedCredentials, 1)
TESSARY_ENUM(CyberArkSiaAccessMode, TESSARY_CYBER_ARK_SIA_ACCESS_MODE)

#define TESSARY_CYBER_ARK_SIA_LOCATION(X) X(OnPremises, 0) X(Cloud, 1)
TESSARY_ENUM(CyberArkSiaLocation, TESSARY_CYBER_ARK_SIA_LOCATION)

#define TESSARY_EXISTING_SESSION_SOURCE_MODE(X)                                 \
    X(Default, 0) X(LinkedVault, 1) X(LinkedUserVault, 2) X(UserVaultSearch, 3)
TESSARY_ENUM(ExistingSessionSourceMode, TESSARY_EXISTING_SESSION_SOURCE_MODE)

#define TESSARY_MICROSOFT_VPN_AUTHENTICATION_METHOD(X) X(Pap, 0) X(Chap, 1) X(MSChapv2, 2) X(Eap, 3)
TESSARY_ENUM(MicrosoftVPNAuthenticationMethod, TESSARY_MICROSOFT_VPN_AUTHENTICATION_METHOD)

#define TESSARY_MICROSOFT_VPN_TYPE(X) X(Automatic, 0) X(L2TP, 1) X(SSTP, 2) X(PPTP, 3)
TESSARY_ENUM(MicrosoftVPNType, TESSARY_MICROSOFT_VPN_TYPE)

#define TESSARY_PHONEBOOK_TYPE_LIST(X) X(Default, 0) X(FileSpecific, 1) X(Embedded, 2) X(Linked, 3)
TESSARY_ENUM(PhonebookTypeList, TESSARY_PHONEBOOK_TYPE_LIST)

#define TESSARY_VPN_RECONNECT_MODE(X) X(Default, 0) X(VPNReconnect, 1) X(NoVPNReconnect, 2)
TESSARY_ENUM(VPNReconnectMode, TESSARY_VPN_RECONNECT_MODE)

#define TESSARY_VPN_CONNECTION_WAIT_TYPE(X) X(Default, 0) X(Time, 1) X(Adapter, 2)
TESSARY_ENUM(VPNConnectionWaitType, TESSARY_VPN_CONNECTION_WAIT_TYPE)

#define TESSARY_SESSION_TOOL_CONNECTION_TYPE(X)                                                                 \
    X(CommandLine, 0) X(PSExec, 1) X(PowerShell, 2) X(WMI, 3) X(VBScript, 4) X(Template, 5) X(DatabaseQuery, 6) \
    X(PowerShellLocal, 7) X(Macro, 8) X(JitBit, 9) X(WASPPowerShell, 10) X(AutoIT, 11) X(AutoHotKey, 12)        \
    X(AppleScript, 13) X(SSHCommandLine, 14) X(ResetPassword, 15) X(RemoteDeploy, 16) X(Report, 17)             \
    X(JavaScript, 18) X(ShellScript, 19)
TESSARY_ENUM(SessionToolConnectionType, TESSARY_SESSION_TOOL_CONNECTION_TYPE)

#define TESSARY_DATABASE_QUERY_EXPECTED_RESULT_TYPE(X) X(SingleCommand, 0) X(DataReport, 1)
TESSARY_ENUM(DatabaseQueryExpectedResultType, TESSARY_DATABASE_QUERY_EXPECTED_RESULT_TYPE)

#define TESSARY_EXECUTE_MACRO_SCRIPT_MODE(X)                                                               \
    X(Default, 0) X(InPreviousWindow, 1) X(InTabPage, 2) X(ExecuteAgainstOpened, 3) X(ExecuteInProcess, 4) \
    X(ExecuteOnProcessFocus, 5)
TESSARY_ENUM(ExecuteMacroScriptMode, TESSARY_EXECUTE_MACRO_SCRIPT_MODE)

#define TESSARY_INTEL_AMT_AUTH_METHOD_TYPE(X) X(Default, 0) X(Digest, 1) X(Kerberos, 2)
TESSARY_ENUM(IntelAMTAuthMethodType, TESSARY_INTEL_AMT_AUTH_METHOD_TYPE)

#define TESSARY_INTEL_AMT_WEB_SECURITY_TYPE(X) X(Default, 0) X(Http, 1) X(Https, 2)
TESSARY_ENUM(IntelAMTWebSecurityType, TESSARY_INTEL_AMT_WEB_SECURITY_TYPE)

#define TESSARY_CONNECTION_MANAGEMENT_MODE(X) X(ILO, 0) X(IDRAC, 1) X(Custom, 2) X(AutoTask, 3) X(ITManager, 4)
TESSARY_ENUM(ConnectionManagementMode, TESSARY_CONNECTION_MANAGEMENT_MODE)

#define TESSARY_MACRO_SCRIPT_TOOL_VISIBILITY(X)                                                                \
    X(Default, 0) X(Always, 1) X(Hidden, 2) X(WindowsOnly, 3) X(MacOnly, 4) X(LinuxOnly, 5) X(WindowsOrMac, 6)
TESSARY_ENUM(MacroScriptToolVisibility, TESSARY_MACRO_SCRIPT_TOOL_VISIBILITY)

#define TESSARY_COMMAND_LINE_CAPTURE_OUTPUT_MODE(X) X(Default, 0) X(File, 1)
TESSARY_ENUM(CommandLineCaptureOutputMode, TESSARY_COMMAND_LINE_CAPTURE_OUTPUT_MODE)

#define TESSARY_COMMAND_LINE_EXECUTION_MODE(X) X(Default, 0) X(KeepOpen, 1) X(Capture, 2)
TESSARY_ENUM(CommandLineExecutionMode, TESSARY_COMMAND_LINE_EXECUTION_MODE)

#define TESSARY_POWER_SHELL_AUTH_METHOD(X) X(Basic, 0) X(NTLM, 1) X(SSPI_NEGOTIATE, 2) X(SSPI_KERBEROS, 3)
TESSARY_ENUM(PowerShellAuthMethod, TESSARY_POWER_SHELL_AUTH_METHOD)

#define TESSARY_POWER_SHELL_EXECUTION_MODE(X)                                             \
    X(Default, 0) X(Command, 1) X(EncodedCommand, 2) X(Automation, 3) X(SecureCommand, 4)
TESSARY_ENUM(PowerShellExecutionMode, TESSARY_POWER_SHELL_EXECUTION_MODE)

#define TESSARY_POWER_SHELL_EXECUTION_POLICY(X)                                                       \
    X(Default, 0) X(Unrestricted, 1) X(RemoteSigned, 2) X(AllSigned, 3) X(Restricted, 4) X(Bypass, 5) \
    X(Undefined, 6)
TESSARY_ENUM(PowerShellExecutionPolicy, TESSARY_POWER_SHELL_EXECUTION_POLICY)

#define TESSARY_POWER_SHELL_INPUT_FORMAT(X) X(Default, 0) X(Text, 1) X(XML, 2)
TESSARY_ENUM(PowerShellInputFormat, TESSARY_POWER_SHELL_INPUT_FORMAT)

#define TESSARY_POWER_SHELL_OUTPUT_FORMAT(X) X(Default, 0) X(Text, 1) X(XML, 2)
TESSARY_ENUM(PowerShellOutputFormat, TESSARY_POWER_SHELL_OUTPUT_FORMAT)

#define TESSARY_POWER_SHELL_REMOTE_CONSOLE_CONNECTION_MODE(X)                \
    X(ComputerName, 0) X(ConnectionUri, 1) X(VMName, 2) X(VMId, 3) X(SSH, 4)
TESSARY_ENUM(PowerShellRemoteConsoleConnectionMode, TESSARY_POWER_SHELL_REMOTE_CONSOLE_CONNECTION_MODE)

#define TESSARY_POWER_SHELL_SCRIPT_OUTPUT_VIEW(X) X(Default, 0) X(Terminal, 1) X(Text, 2) X(Silent, 3) X(Grid, 4)
TESSARY_ENUM(PowerShellScriptOutputView, TESSARY_POWER_SHELL_SCRIPT_OUTPUT_VIEW)

#define TESSARY_POWER_SHELL_SCRIPT_RUN_MODE(X) X(Default, 0) X(Local, 1) X(Remote, 2) X(Linked, 3)
TESSARY_ENUM(PowerShellScriptRunMode, TESSARY_POWER_SHELL_SCRIPT_RUN_MODE)

#define TESSARY_TERMINAL_CONSOLE_APPLICATION(X)                                                \
    X(Default, 0) X(ConsoleHost, 1) X(WindowsTerminal, 2) X(LetWindowsDecide, 3) X(Capture, 4)
TESSARY_ENUM(TerminalConsoleApplication, TESSARY_TERMINAL_CONSOLE_APPLICATION)

#define TESSARY_POWER_SHELL_VERSION(X) X(Default, 0) X(V2, 1) X(PowerShell5, 2) X(PowerShell7, 3)
TESSARY_ENUM(PowerShellVersion, TESSARY_POWER_SHELL_VERSION)

#define TESSARY_WIN_RM_CLIENT_MODE(X) X(Default, 0) X(New, 1) X(Legacy, 2)
TESSARY_ENUM(WinRMClientMode, TESSARY_WIN_RM_CLIENT_MODE)

#define TESSARY_SCRIPT_DASHBOARD_SCRIPTS_MODE(X) X(Default, 0) X(All, 1) X(Custom, 2)
TESSARY_ENUM(ScriptDashboardScriptsMode, TESSARY_SCRIPT_DASHBOARD_SCRIPTS_MODE)

#define TESSARY_RUN_AS_CREDENTIAL_SOURCE(X)                                                 \
    X(None, 0) X(CurrentSession, 1) X(Custom, 2) X(CredentialRepository, 3) X(MyDefault, 4) \
    X(SameAsManagement, 5) X(UserVaultSearchString, 6) X(MyPrivilegedAccount, 7)
TESSARY_ENUM(RunAsCredentialSource, TESSARY_RUN_AS_CREDENTIAL_SOURCE)

#define TESSARY_RUN_AS_MODE(X) X(Default, 0) X(ShellExecute, 1) X(GSudo, 2)
TESSARY_ENUM(RunAsMode, TESSARY_RUN_AS_MODE)

#define TESSARY_SYNC_CONNECTION_TYPE(X)                                                                       \
    X(None, 0) X(ActiveDirectory, 1) X(CSV, 2) X(Spiceworks, 3) X(ScreenConnect, 4) X(OSTREL, 5) X(HyperV, 6) \
    X(VMWare, 7) X(EC2, 8) X(PowerShell, 9) X(KeePassXml, 10) X(Bitwarden, 11) X(Lansweeper, 12) X(JAMF, 13)  \
    X(Azure, 14) X(NetBox, 15)
TESSARY_ENUM(SyncConnectionType, TESSARY_SYNC_CONNECTION_TYPE)

#define TESSARY_SYNCHRONIZATION_MODE(X) X(File, 0) X(Folder, 1)
TESSARY_ENUM(SynchronizationMode, TESSARY_SYNCHRONIZATION_MODE)

#define TESSARY_SYNC_HOST_TYPE(X) X(Default, 0) X(IPv4, 1) X(IPv6, 2)
TESSARY_ENUM(SyncHostType, TESSARY_SYNC_HOST_TYPE)

#define TESSARY_ACTIVE_DIRECTORY_SYNC_VALUE_MAPPING(X)                                      \
    X(SameAsSessionName, 0) X(CommonName, 1) X(DNSHostNameFQDN, 2) X(SameAsTemplateHost, 3) \
    X(HostAndDescription, 4)
TESSARY_ENUM(ActiveDirectorySyncValueMapping, TESSARY_ACTIVE_DIRECTORY_SYNC_VALUE_MAPPING)

#define TESSARY_ACTIVE_DIRECTORY_DUPLICATE_CHECK(X) X(Root, 0) X(DestinationGroup, 1)
TESSARY_ENUM(ActiveDirectoryDuplicateCheck, TESSARY_ACTIVE_DIRECTORY_DUPLICATE_CHECK)

#define TESSARY_AFTER_SYNCHRONIZATION_ACTION(X) X(None, 0) X(Move, 1) X(Delete, 2)
TESSARY_ENUM(AfterSynchronizationAction, TESSARY_AFTER_SYNCHRONIZATION_ACTION)

#define TESSARY_SYNC_ACTION_ENTRY_MISMATCH(X) X(None, 0) X(Delete, 1) X(MoveTo, 2) X(MakeExpired, 3)
TESSARY_ENUM(SyncActionEntryMismatch, TESSARY_SYNC_ACTION_ENTRY_MISMATCH)

#define TESSARY_AZURE_SYNC_V_MS_HOST_TYPE(X) X(SessionName, 0) X(PublicIp, 1) X(PrivateIp, 2)
TESSARY_ENUM(AzureSyncVMsHostType, TESSARY_AZURE_SYNC_V_MS_HOST_TYPE)

#define TESSARY_BITWARDEN_AUTHENTICATION_MODE(X) X(Default, 0) X(Email, 1) X(APIKey, 2)
TESSARY_ENUM(BitwardenAuthenticationMode, TESSARY_BITWARDEN_AUTHENTICATION_MODE)

#define TESSARY_BITWARDEN_HOST_MODE(X) X(Default, 0) X(Custom, 1) X(UnitedStates, 2) X(Europe, 3)
TESSARY_ENUM(BitwardenHostMode, TESSARY_BITWARDEN_HOST_MODE)

#define TESSARY_HYPER_V_HOST_TYPE(X) X(Default, 0) X(HyperVHost, 1) X(VirtualMachineIP, 2)
TESSARY_ENUM(HyperVHostType, TESSARY_HYPER_V_HOST_TYPE)

#define TESSARY_AWS_FIELD_IMPORT_SETTINGS(X)                                                              \
    X(Default, 0) X(InstanceName, 1) X(InstanceId, 2) X(Platform, 3) X(Type, 4) X(State, 5) X(GroupId, 6) \
    X(KeyName, 7) X(DnsName, 8) X(PrivateDnsName, 9) X(IPAddress, 10) X(PrivateIPAddress, 11) X(Tags, 12) \
    X(Custom, 13)
TESSARY_ENUM(AwsFieldImportSettings, TESSARY_AWS_FIELD_IMPORT_SETTINGS)

#define TESSARY_JAMF_FILTERING_TYPES(X) X(None, 0) X(Groups, 1) X(AdvancedComputerSearches, 2) X(RSQL, 3)
TESSARY_ENUM(JamfFilteringTypes, TESSARY_JAMF_FILTERING_TYPES)

#define TESSARY_SEARCH_ITEM_LOGICAL_OPERATOR(X) X(And, 0) X(Or, 1) X(Exclude, 2)
TESSARY_ENUM(SearchItemLogicalOperator, TESSARY_SEARCH_ITEM_LOGICAL_OPERATOR)

#define TESSARY_XML_TRANSFER_TYPE(X) X(Account, 0) X(Web, 1) X(Credential, 2)
TESSARY_ENUM(XmlTransferType, TESSARY_XML_TRANSFER_TYPE)

#define TESSARY_VM_WARE_SYNC_CONNECTION_TYPE(X) X(Default, 0) X(VMRC, 1) X(RDP, 2)
TESSARY_ENUM(VMWareSyncConnectionType, TESSARY_VM_WARE_SYNC_CONNECTION_TYPE)

#define TESSARY_VM_WARE_SYNC_MODE(X) X(AllDatacenters, 0) X(SpecficDatacenter, 1)
TESSARY_ENUM(VMWareSyncMode, TESSARY_VM_WARE_SYNC_MODE)

#define TESSARY_SYNC_FIELD_NAME(X)                                                                               \
    X(None, 0) X(SessionName, 1) X(HostName, 2) X(Description, 3) X(OUContainers, 4)                             \
    X(InventoryManagementUrl, 5) X(IP, 6) X(AssetDomain, 7) X(MAC, 8) X(Manufacturer, 9) X(ModelInformation, 10) \
    X(SerialNumber, 11) X(PONumber, 12) X(PurchaseDate, 13) X(Warranty, 14) X(Username, 15) X(Password, 16)      \
    X(Tags, 17) X(URL, 18) X(AlternateHosts, 19) X(Folders, 20) X(OTPInformation, 21) X(Region, 22) X(Site, 23)  \
    X(Room, 24) X(Rack, 25) X(AssetTag, 26)
TESSARY_ENUM(SyncFieldName, TESSARY_SYNC_FIELD_NAME)

#define TESSARY_AD_SYNC_FIELD_NAME(X)                                                \
    X(None, 0) X(HostName, 1) X(Description, 2) X(SessionName, 3) X(OUContainers, 4)
TESSARY_ENUM(ADSyncFieldName, TESSARY_AD_SYNC_FIELD_NAME)

#define TESSARY_SYNC_MATCHING_FIELD(X)                                                                       \
    X(Default, 0) X(Host, 1) X(Description, 2) X(Putty_LoginName, 3) X(DataEntry_Url, 4) X(WebBrowserUrl, 5)
TESSARY_ENUM(SyncMatchingField, TESSARY_SYNC_MATCHING_FIELD)

#define TESSARY_SEARCH_ITEM_TEXT(X)                                                                       \
    X(Contains, 0) X(StartsWith, 1) X(EndsWith, 2) X(ExactExpression, 3) X(DoesNotContain, 4) X(Regex, 5)
TESSARY_ENUM(SearchItemText, TESSARY_SEARCH_ITEM_TEXT)

#define TESSARY_LANSWEEPER_FILTER_PROPERTY(X)                                                        \
    X(Description, 0) X(Domain, 1) X(IPAddress, 2) X(MAC, 3) X(Name, 4) X(Username, 5) X(DNSName, 6) \
    X(Manufacturer, 7) X(Model, 8) X(SerialNumber, 9) X(StateName, 10)
TESSARY_ENUM(LansweeperFilterProperty, TESSARY_LANSWEEPER_FILTER_PROPERTY)

#define TESSARY_ARD_SESSION_SELECT_REQUEST_TYPE(X) X(AskToShare, 0) X(Share, 1) X(Virtual, 2)
TESSARY_ENUM(ARDSessionSelectRequestType, TESSARY_ARD_SESSION_SELECT_REQUEST_TYPE)

#define TESSARY_VNC_AUTHENTIFICATION_TYPE(X)                                                             \
    X(Ard, 0) X(ArdAskObserve, 1) X(ArdAskControl, 2) X(Invalid, 3) X(MsLogon, 4) X(None, 5) X(Ultra, 6) \
    X(Vnc, 7)
TESSARY_ENUM(VNCAuthentificationType, TESSARY_VNC_AUTHENTIFICATION_TYPE)

#define TESSARY_VNC_CLIPBOARD_ENCODING(X)                                              \
    X(ASCII, 0) X(BigEndianUnicode, 1) X(Unicode, 2) X(UTF7, 3) X(UTF8, 4) X(UTF32, 5)
TESSARY_ENUM(VNCClipboardEncoding, TESSARY_VNC_CLIPBOARD_ENCODING)

#define TESSARY_VNC_KEYBOARD_LAYOUT(X) X(Default, 0) X(Qwerty, 1) X(Azerty, 2)
TESSARY_ENUM(VNCKeyboardLayout, TESSARY_VNC_KEYBOARD_LAYOUT)

#define TESSARY_VNC_RESOLUTION_QUALITY(X) X(Default, 0) X(Low, 1) X(High, 2)
TESSARY_ENUM(VNCResolutionQuality, TESSARY_VNC_RESOLUTION_QUALITY)

#define TESSARY_VNC_SELECT_DISPLAY_MODE(X) X(Default, 0) X(Primary, 1) X(Custom, 2) X(Prompt, 3)
TESSARY_ENUM(VNCSelectDisplayMode, TESSARY_VNC_SELECT_DISPLAY_MODE)

#define TESSARY_VNC_CONFIG(X) X(CustomConfiguration, 0) X(ConfigFilename, 1)
TESSARY_ENUM(VNCConfig, TESSARY_VNC_CONFIG)

#define TESSARY_TEAM_VIEWER_CONNECTION_TYPE(X)                                      \
    X(RemoteControl, 0) X(Presentation, 1) X(FileTranfer, 2) X(VPN, 3) X(Choose, 4)
TESSARY_ENUM(TeamViewerConnectionType, TESSARY_TEAM_VIEWER_CONNECTION_TYPE)

#define TESSARY_RADMIN_COLOR(X)                                                                     \
    X(Default, 0) X(Color24bpp, 1) X(Color16bpp, 2) X(Color8bpp, 3) X(Color4bpp, 4) X(Color2bpp, 5) \
    X(Color1bpp, 6)
TESSARY_ENUM(RadminColor, TESSARY_RADMIN_COLOR)

#define TESSARY_RADMIN_MODE(X)                                                                                  \
    X(FullControl, 0) X(NoInput, 1) X(Telnet, 2) X(File, 3) X(Shutdown, 4) X(Chat, 5) X(Voice, 6) X(Message, 7) \
    X(PromptForSelection, 8)
TESSARY_ENUM(RadminMode, TESSARY_RADMIN_MODE)

#define TESSARY_RADMIN_SCREEN_MODE(X) X(Default, 0) X(Fullscreen, 1) X(FullscreenStretch, 2)
TESSARY_ENUM(RadminScreenMode, TESSARY_RADMIN_SCREEN_MODE)

#define TESSARY_DAMEWARE_AUTHENTIFICATION_MODE(X)                                            \
    X(ProprietaryChallengeResponse, 0) X(NTChallengeResponse, 1) X(EncryptedWindowsLogon, 2) \
    X(SmartCardLogon, 3) X(Default, 4)
TESSARY_ENUM(DamewareAuthentificationMode, TESSARY_DAMEWARE_AUTHENTIFICATION_MODE)

#define TESSARY_JUMP_DESKTOP_DEPTH(X) X(Eight, 8) X(Sixteen, 16)
TESSARY_ENUM(JumpDesktopDepth, TESSARY_JUMP_DESKTOP_DEPTH)

#define TESSARY_JUMP_DESKTOP_PROTOCOL(X) X(RDP, 0) X(VNC, 1)
TESSARY_ENUM(JumpDesktopProtocol, TESSARY_JUMP_DESKTOP_PROTOCOL)

#define TESSARY_DCV_CERTIFICATE_VALIDATION_POLICY(X)               \
    X(Default, 0) X(Strict, 1) X(AskUser, 2) X(AcceptUntrusted, 3)
TESSARY_ENUM(DCVCertificateValidationPolicy, TESSARY_DCV_CERTIFICATE_VALIDATION_POLICY)

#define TESSARY_DCV_EXTENSIONS_LOAD_POLICY(X) X(Default, 0) X(All, 1) X(OnlySigned, 2)
TESSARY_ENUM(DCVExtensionsLoadPolicy, TESSARY_DCV_EXTENSIONS_LOAD_POLICY)

#define TESSARY_DCV_LOG_LEVEL(X) X(Default, 0) X(Error, 1) X(Warning, 2) X(Info, 3) X(Debug, 4) X(Trace, 5)
TESSARY_ENUM(DCVLogLevel, TESSARY_DCV_LOG_LEVEL)

#define TESSARY_DCV_LOSSLESS_COLORSPACE(X) X(Default, 0) X(RGB, 1) X(YUVRec601, 2) X(YUVRec709, 3)
TESSARY_ENUM(DCVLosslessColorspace, TESSARY_DCV_LOSSLESS_COLORSPACE)

#define TESSARY_DCV_PROXY_TYPE(X) X(Default, 0) X(None, 1) X(System, 2) X(HTTP, 3) X(NTLM, 4) X(SOCKS, 5)
TESSARY_ENUM(DCVProxyType, TESSARY_DCV_PROXY_TYPE)

#define TESSARY_DCV_STREAMING_PROFILE(X) X(Default, 0) X(Smooth, 1) X(Sharp, 2)
TESSARY_ENUM(DCVStreamingProfile, TESSARY_DCV_STREAMING_PROFILE)

#define TESSARY_DCV_TRANSPORT(X) X(Default, 0) X(Auto, 1) X(WebSocket, 2) X(Quic, 3)
TESSARY_ENUM(DCVTransport, TESSARY_DCV_TRANSPORT)

#define TESSARY_HYPER_V_CONNECTION_METHOD(X)                                                                \
    X(Default, 0) X(Wmi, 1) X(PowershellOverWinRm, 2) X(PowershellOverSsh, 3) X(PowershellOverNamedPipe, 4) \
    X(PowershellLocalProcess, 5) X(PowershellSocketServer, 6)
TESSARY_ENUM(HyperVConnectionMethod, TESSARY_HYPER_V_CONNECTION_METHOD)

#define TESSARY_VM_WARE_APPLICATION(X) X(VMPlayer, 0) X(VMWorkstation, 1) X(VMInfra, 2)
TESSARY_ENUM(VMWareApplication, TESSARY_VM_WARE_APPLICATION)

#define TESSARY_VM_WARE_CONSOLE_CATEGORY(X) X(Embedded, 0) X(External, 1)
TESSARY_ENUM(VMWareConsoleCategory, TESSARY_VM_WARE_CONSOLE_CATEGORY)

#define TESSARY_VM_WARE_REMOTE_CONNECTION_TYPE(X) X(Default, 0) X(VNC, 1) X(WMKS, 2)
TESSARY_ENUM(VMWareRemoteConnectionType, TESSARY_VM_WARE_REMOTE_CONNECTION_TYPE)

#define TESSARY_PROXMOX_AUTHENTICATION_MODE(X) X(Ticket, 0) X(Token, 1)
TESSARY_ENUM(ProxmoxAuthenticationMode, TESSARY_PROXMOX_AUTHENTICATION_MODE)

#define TESSARY_DELL_REMOTE_ACCESS_CONTROLLERE_CONNECTION_MODE(X)            \
    X(Default, 0) X(Automatic, 1) X(Avocent, 2) X(VNCWebSocket, 3) X(VNC, 4)
TESSARY_ENUM(DellRemoteAccessControllereConnectionMode, TESSARY_DELL_REMOTE_ACCESS_CONTROLLERE_CONNECTION_MODE)

#define TESSARY_AMAZON_REGION_ENDPOINT(X)                                                                        \
    X(Default, 0) X(AfricaCapeTown, 1) X(AsiaPacificHongKong, 2) X(AsiaPacificTokyo, 3)                          \
    X(AsiaPacificOsakaLocal, 4) X(AsiaPacificSeoul, 5) X(AsiaPacificMumbai, 6) X(AsiaPacificSingapore, 7)        \
    X(AsiaPacificSydney, 8) X(AsiaPacificJakarta, 9) X(CanadaCentral, 10) X(ChinaBeijing, 11)                    \
    X(ChinaNingxia, 12) X(EUCentralFrankfurt, 13) X(EUCentralZurich, 14) X(EUSouthMilan, 15) X(EUSouthSpain, 16) \
    X(EUWestIreland, 17) X(EUWestLondon, 18) X(EUWestParis, 19) X(EUNorthStockholm, 20) X(MiddleEastBahrain, 21) \
    X(SouthAmericaSaoPaulo, 22) X(MiddleEastUAE, 23) X(USEastVirginia, 24) X(USEastOhio, 25)                     \
    X(USWestNCalifornia, 26) X(USWestOregon, 27) X(USGovCloudEast, 28) X(USGovCloudWestOregon, 29)
TESSARY_ENUM(AmazonRegionEndpoint, TESSARY_AMAZON_REGION_ENDPOINT)

#define TESSARY_AWS_QUICK_CONNECT_CREDENTIAL_USAGE(X) X(AskOnQuickConnect, 0) X(StoredCredentials, 1)
TESSARY_ENUM(AwsQuickConnectCredentialUsage, TESSARY_AWS_QUICK_CONNECT_CREDENTIAL_USAGE)

#define TESSARY_PROXY_AUTHENTICATION_TYPE(X) X(Basic, 0) X(Ntlm, 1)
TESSARY_ENUM(ProxyAuthenticationType, TESSARY_PROXY_AUTHENTICATION_TYPE)

#define TESSARY_PROXY_TUNNEL_TYPE(X) X(Http, 0) X(Https, 1) X(Socks4, 2) X(Socks4A, 3) X(Socks5, 4)
TESSARY_ENUM(ProxyTunnelType, TESSARY_PROXY_TUNNEL_TYPE)

#define TESSARY_AZURE_CLOUD(X) X(Default, 0) X(Cloud, 1) X(China, 2) X(USGovernment, 3) X(German, 4)
TESSARY_ENUM(AzureCloud, TESSARY_AZURE_CLOUD)

#define TESSARY_AZURE_BASTION_PROXY_TYPE(X) X(Default, 0) X(None, 1) X(Http, 2)
TESSARY_ENUM(AzureBastionProxyType, TESSARY_AZURE_BASTION_PROXY_TYPE)

#define TESSARY_AZURE_BASTION_VPN_MODE(X) X(Gateway, 0) X(Tunnel, 1) X(Default, 2)
TESSARY_ENUM(AzureBastionVPNMode, TESSARY_AZURE_BASTION_VPN_MODE)

#define TESSARY_BRUNDLE_LISTENER_MODE(X) X(Socks5Proxy, 0) X(HttpProxy, 1) X(TcpForward, 2)
TESSARY_ENUM(BrundleListenerMode, TESSARY_BRUNDLE_LISTENER_MODE)

#define TESSARY_SESSION_RECORDING_DIRECTORY_MODE(X) X(Default, 0) X(Inherited, 1) X(Custom, 2) X(Root, 3)
TESSARY_ENUM(SessionRecordingDirectoryMode, TESSARY_SESSION_RECORDING_DIRECTORY_MODE)

#define TESSARY_SESSION_RECORDING_DYNAMIC_MODE(X) X(None, 0) X(SecretServer, 1)
TESSARY_ENUM(SessionRecordingDynamicMode, TESSARY_SESSION_RECORDING_DYNAMIC_MODE)

#define TESSARY_SESSION_RECORDING_FILE_NAME_MODE(X)                                                 \
    X(Default, 0) X(ConnectionLogID, 1) X(ConnectionName, 2) X(DateTime, 3) X(Custom, 4) X(Root, 5)
TESSARY_ENUM(SessionRecordingFileNameMode, TESSARY_SESSION_RECORDING_FILE_NAME_MODE)

#define TESSARY_SESSION_RECORDING_FILE_UPLOADING_MODE(X)                           \
    X(Default, 0) X(Inherited, 1) X(Root, 2) X(Normal, 3) X(UploadInBackground, 4)
TESSARY_ENUM(SessionRecordingFileUploadingMode, TESSARY_SESSION_RECORDING_FILE_UPLOADING_MODE)

#define TESSARY_SESSION_RECORDING_MODE(X)                                                              \
    X(Default, 0) X(Enabled, 1) X(Required, 2) X(RequiredWhenAvailable, 3) X(Never, 4) X(Inherited, 5) \
    X(Root, 6)
TESSARY_ENUM(SessionRecordingMode, TESSARY_SESSION_RECORDING_MODE)

#define TESSARY_SESSION_RECORDING_TARGET(X) X(Default, 0) X(Local, 1) X(Remote, 2) X(Inherited, 3) X(Root, 4)
TESSARY_ENUM(SessionRecordingTarget, TESSARY_SESSION_RECORDING_TARGET)

#define TESSARY_SERVICE_NOW_AUTHENTICATION_MODE(X) X(Default, 0) X(Basic, 1) X(BasicWithMfa, 2) X(OAuth, 3)
TESSARY_ENUM(ServiceNowAuthenticationMode, TESSARY_SERVICE_NOW_AUTHENTICATION_MODE)

#define TESSARY_TICKETING_SERVICE_FILTER_MODES(X) X(Default, 0) X(Incident, 1) X(Problem, 2) X(ChangeRequest, 3)
TESSARY_ENUM(TicketingServiceFilterModes, TESSARY_TICKETING_SERVICE_FILTER_MODES)
// clang-format on

}  // namespace tessary::schema
