#pragma once

// Enumerations of the web sub-connection and of the web consoles built on it, with their codes.
// Keep X11 headers out of any file that includes this one: None and Status are macros there.
#include "core/record/Record.h"

namespace tessary::schema {

// clang-format off
// Browser settings that the web sub-connection shares with other records of the entry schema.
#define TESSARY_WEB_BROWSER_AUTHENTICATION_MODE(X) X(Form, 0) X(Basic, 1) X(Digest, 2) X(Ntlm, 3) X(Spnego, 4)
TESSARY_ENUM(WebBrowserAuthenticationMode, TESSARY_WEB_BROWSER_AUTHENTICATION_MODE)

#define TESSARY_WEB_BROWSER_CUSTOM_SCRIPT_TYPE(X) X(Default, 0) X(Custom, 1) X(Linked, 2)
TESSARY_ENUM(WebBrowserCustomScriptType, TESSARY_WEB_BROWSER_CUSTOM_SCRIPT_TYPE)

#define TESSARY_WEB_BROWSER_EXTENSION_MODE(X) X(Default, 0) X(Enabled, 1) X(Disabled, 2)
TESSARY_ENUM(WebBrowserExtensionMode, TESSARY_WEB_BROWSER_EXTENSION_MODE)

#define TESSARY_WEB_PRIVATE_SESSION_MODE(X) X(Default, 0) X(Enabled, 1) X(Disabled, 2) X(Connection, 3)
TESSARY_ENUM(WebPrivateSessionMode, TESSARY_WEB_PRIVATE_SESSION_MODE)

#define TESSARY_WEB_SMART_SCREEN_MODE(X) X(Default, 0) X(Enabled, 1) X(Disabled, 2)
TESSARY_ENUM(WebSmartScreenMode, TESSARY_WEB_SMART_SCREEN_MODE)

#define TESSARY_WEB_TAB_PAGE_MODE(X) X(Automatic, 0) X(Always, 1) X(Never, 2)
TESSARY_ENUM(WebTabPageMode, TESSARY_WEB_TAB_PAGE_MODE)

#define TESSARY_BROWSER_EXTENSION_LINKER_COMPARE_TYPE(X) \
    X(Default, 0) X(BaseDomain, 1) X(RegexDomain, 2) X(RegexURL, 3) X(Host, 4) X(StartWith, 5) X(Exact, 6) \
    X(Never, 7)
TESSARY_ENUM(BrowserExtensionLinkerCompareType, TESSARY_BROWSER_EXTENSION_LINKER_COMPARE_TYPE)

#define TESSARY_CHROME_DOWNLOAD_ACTION(X) X(Default, 0) X(Save, 1) X(SaveAs, 2) X(Execute, 3) X(None, 4)
TESSARY_ENUM(ChromeDownloadAction, TESSARY_CHROME_DOWNLOAD_ACTION)

#define TESSARY_CHROME_PROXY_TYPE(X) \
    X(Default, 0) X(None, 1) X(Http, 2) X(Https, 3) X(Socks4, 4) X(Socks4a, 5) X(Socks5, 6)
TESSARY_ENUM(ChromeProxyType, TESSARY_CHROME_PROXY_TYPE)

// The vendor web consoles.
#define TESSARY_TEAM_VIEWER_CONSOLE_MODE(X) X(Default, 0) X(Flash, 1)
TESSARY_ENUM(TeamViewerConsoleMode, TESSARY_TEAM_VIEWER_CONSOLE_MODE)

#define TESSARY_SPLASHTOP_MODE(X) X(Default, 0) X(Cloud, 1) X(OnPremises, 2)
TESSARY_ENUM(SplashtopMode, TESSARY_SPLASHTOP_MODE)

#define TESSARY_SPLASHTOP_REGION(X) X(Default, 0) X(Global, 1) X(EU, 2)
TESSARY_ENUM(SplashtopRegion, TESSARY_SPLASHTOP_REGION)

#define TESSARY_LOG_ME_IN_MODE(X) X(DesktopShortcut, 0) X(DashboardHost, 1)
TESSARY_ENUM(LogMeInMode, TESSARY_LOG_ME_IN_MODE)

#define TESSARY_SPICEWORKS_MODE(X) X(Device, 0) X(Dashboard, 1) X(Group, 2) X(HelpDesk, 3)
TESSARY_ENUM(SpiceworksMode, TESSARY_SPICEWORKS_MODE)

#define TESSARY_SPICEWORKS_TOOL_DEVICE_MODE(X) X(Default, 0) X(Link, 1) X(Host, 2)
TESSARY_ENUM(SpiceworksToolDeviceMode, TESSARY_SPICEWORKS_TOOL_DEVICE_MODE)

#define TESSARY_ILO_VERSION(X) X(Default, 0) X(Version2, 1) X(Version4, 2) X(Version5, 3)
TESSARY_ENUM(ILOVersion, TESSARY_ILO_VERSION)

#define TESSARY_I_DRAC_HTML_CONTROL_MODE(X) X(Default, 0) X(Legacy, 1) X(Custom, 2)
TESSARY_ENUM(IDracHtmlControlMode, TESSARY_I_DRAC_HTML_CONTROL_MODE)

#define TESSARY_DESK_ROLL_CONNECT_MODE(X) X(Client, 0) X(Computer, 1)
TESSARY_ENUM(DeskRollConnectMode, TESSARY_DESK_ROLL_CONNECT_MODE)

#define TESSARY_CITRIX_TYPE(X) X(ConfigFileName, 0) X(Custom, 1) X(EmbeddedFileData, 2)
TESSARY_ENUM(CitrixType, TESSARY_CITRIX_TYPE)

#define TESSARY_CITRIX_COLOR_DEPTH(X) X(Color16, 0) X(Color256, 1) X(Color16Bit, 2) X(Color24Bit, 3)
TESSARY_ENUM(CitrixColorDepth, TESSARY_CITRIX_COLOR_DEPTH)

#define TESSARY_CITRIX_ENCRYPTION_STRENGTH(X) \
    X(Basic, 0) X(E128BitLogonOnly, 1) X(E40Bit, 2) X(E56Bit, 3) X(E128Bit, 4)
TESSARY_ENUM(CitrixEncryptionStrength, TESSARY_CITRIX_ENCRYPTION_STRENGTH)

#define TESSARY_CITRIX_SCREEN_SIZE(X) \
    X(Default, 0) X(FullScreen, 1) X(R640x480, 2) X(R800x600, 3) X(R1024x768, 4) X(R1152x864, 5) X(R1280x800, 6) \
    X(R1280x1024, 7) X(R1400x1050, 8) X(R1440x900, 9) X(R1600x1024, 10) X(R1600x1200, 11) X(R1600x1280, 12) \
    X(R1680x1050, 13) X(R1900x1200, 14) X(R1920x1200, 15) X(R2048x1536, 16) X(R2560x2048, 17) X(R3200x2400, 18) \
    X(R3840x2400, 19) X(CurrentScreenSize, 20)
TESSARY_ENUM(CitrixScreenSize, TESSARY_CITRIX_SCREEN_SIZE)

#define TESSARY_BEYOND_TRUST_PASSWORD_SAFE_ADMIN_SESSION_CREDENTIAL_MODE(X) \
    X(Custom, 0) X(LinkedCred, 1) X(UserVaultCred, 2)
TESSARY_ENUM(BeyondTrustPasswordSafeAdminSessionCredentialMode, TESSARY_BEYOND_TRUST_PASSWORD_SAFE_ADMIN_SESSION_CREDENTIAL_MODE)

#define TESSARY_BEYOND_TRUST_PASSWORD_SAFE_CONSOLE_CONNECTION_MODE(X) \
    X(Default, 0) X(Proxy, 1) X(Direct, 2) X(AdminSession, 3)
TESSARY_ENUM(BeyondTrustPasswordSafeConsoleConnectionMode, TESSARY_BEYOND_TRUST_PASSWORD_SAFE_CONSOLE_CONNECTION_MODE)

#define TESSARY_BEYOND_TRUST_PASSWORD_SAFE_CONSOLE_HOST_FIELD(X) X(SystemName, 0) X(IPAddress, 1) X(DNSName, 2)
TESSARY_ENUM(BeyondTrustPasswordSafeConsoleHostField, TESSARY_BEYOND_TRUST_PASSWORD_SAFE_CONSOLE_HOST_FIELD)

#define TESSARY_BEYOND_TRUST_PASSWORD_SAFE_CONSOLE_SESSION_TYPE(X) X(Default, 0) X(RDP, 1) X(SSH, 2)
TESSARY_ENUM(BeyondTrustPasswordSafeConsoleSessionType, TESSARY_BEYOND_TRUST_PASSWORD_SAFE_CONSOLE_SESSION_TYPE)

// clang-format on

}  // namespace tessary::schema
