#pragma once

// The vendor web consoles: web sub-connections with members of their own (see TESSARY_WEB_MEMBERS for the
// members they share), and the Splashtop dashboard, which is not a web sub-connection. The resolved twin of
// each console holds only the console's own texts. Members in document order (see core/record/README.md).
#include "core/schema/web/WebConnection.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_TEAM_VIEWER_CONSOLE_CONNECTION(X)                                          \
    TESSARY_WEB_MEMBERS(X, F::None, X, X, TESSARY_WEB_OWN, X, X, TESSARY_WEB_OWN)          \
    X(Enum, mode, "Mode", F::None, TeamViewerConsoleMode)                                  \
    X(Text, passwordControlId, "PasswordControlId", F::Resolved, void)                     \
    X(Text, safeTeamViewerPassword, "SafeTeamViewerPassword", F::Resolved | F::Safe, void) \
    X(Text, teamViewerId, "TeamViewerId", F::Resolved, void)                               \
    X(Text, teamViewerPassword, "TeamViewerPassword", F::Resolved | F::Secret, void)       \
    X(Text, userNameControlId, "UserNameControlId", F::Resolved, void)

#define TESSARY_SPLUNK_CONNECTION(X)                  \
    TESSARY_WEB_MEMBERS(X, F::None, X, X, X, X, X, X) \
    X(Text, host, "Host", F::Resolved, void)

#define TESSARY_LOG_ME_IN_CONNECTION(X)                                                                       \
    TESSARY_WEB_MEMBERS(X, F::None, X, X, TESSARY_WEB_OWN, TESSARY_WEB_OWN, TESSARY_WEB_OWN, TESSARY_WEB_OWN) \
    X(Text, dashboardCredentialConnectionID, "DashboardCredentialConnectionID", F::Resolved, void)            \
    X(Text, dashboardEmail, "DashboardEmail", F::Resolved, void)                                              \
    X(Text, dashboardHostUrl, "DashboardHostUrl", F::Resolved, void)                                          \
    X(Text, dashboardPassword, "DashboardPassword", F::Resolved | F::Secret, void)                            \
    X(Enum, mode, "Mode", F::None, LogMeInMode)                                                               \
    X(Text, passwordControlId, "PasswordControlId", F::Resolved, void)                                        \
    X(Text, rssChannel, "RssChannel", F::Resolved, void)                                                      \
    X(Text, rssImportName, "RssImportName", F::Resolved, void)                                                \
    X(Text, rssUrl, "RssUrl", F::Resolved | F::Secret, void)                                                  \
    X(Text, safePasswordDashboard, "SafePasswordDashboard", F::Resolved | F::Safe, void)                      \
    X(Text, safeRssUrl, "SafeRssUrl", F::Resolved | F::Safe, void)                                            \
    X(Text, submitControlId, "SubmitControlId", F::Resolved, void)                                            \
    X(Flag, submitWithoutUserName, "SubmitWithoutUserName", F::None, void)                                    \
    X(Text, url, "Url", F::Resolved, void)                                                                    \
    X(Text, userNameControlId, "UserNameControlId", F::Resolved, void)

#define TESSARY_SPICEWORKS_CONNECTION(X)                                         \
    TESSARY_WEB_MEMBERS(X, F::None, X, X, X, X, X, X)                            \
    X(Integer, deviceId, "DeviceId", F::None, void)                              \
    X(Text, deviceName, "DeviceName", F::Resolved, void)                         \
    X(Integer, groupId, "GroupId", F::None, void)                                \
    X(Text, groupName, "GroupName", F::Resolved, void)                           \
    X(Text, host, "Host", F::Resolved, void)                                     \
    X(Enum, mode, "Mode", F::None, SpiceworksMode)                               \
    X(Enum, toolDeviceMode, "ToolDeviceMode", F::None, SpiceworksToolDeviceMode)

#define TESSARY_ILO_CONNECTION(X)                                                                             \
    TESSARY_WEB_MEMBERS(X, F::None, TESSARY_WEB_OWN, X, TESSARY_WEB_OWN, TESSARY_WEB_OWN, X, TESSARY_WEB_OWN) \
    X(Text, formId, "FormId", F::Resolved, void)                                                              \
    X(Text, overrideFormId, "OverrideFormId", F::Resolved, void)                                              \
    X(Text, overridePasswordControlId, "OverridePasswordControlId", F::Resolved, void)                        \
    X(Text, overrideSubmitControlId, "OverrideSubmitControlId", F::Resolved, void)                            \
    X(Text, overrideUsernameControlId, "OverrideUsernameControlId", F::Resolved, void)                        \
    X(Text, passwordControlId, "PasswordControlId", F::Resolved, void)                                        \
    X(Text, submitControlId, "SubmitControlId", F::Resolved, void)                                            \
    X(Text, url, "Url", F::Resolved, void)                                                                    \
    X(Text, userNameControlId, "UserNameControlId", F::Resolved, void)                                        \
    X(Enum, version, "Version", F::None, ILOVersion)

#define TESSARY_I_DRAC_CONNECTION(X)                                                            \
    TESSARY_WEB_MEMBERS(X, F::None, X, X, TESSARY_WEB_OWN, TESSARY_WEB_OWN, X, TESSARY_WEB_OWN) \
    X(Integer, autoFillTimer, "AutoFillTimer", F::None, void)                                   \
    X(Text, customPasswordControlId, "CustomPasswordControlId", F::Resolved, void)              \
    X(Text, customUserNameControlId, "CustomUserNameControlId", F::Resolved, void)              \
    X(Enum, htmlControlMode, "HtmlControlMode", F::None, IDracHtmlControlMode)                  \
    X(Text, passwordControlId, "PasswordControlId", F::Resolved, void)                          \
    X(Text, url, "Url", F::Resolved, void)                                                      \
    X(Flag, useAutoFillTimer, "UseAutoFillTimer", F::None, void)                                \
    X(Flag, useLegacyControlIDs, "UseLegacyControlIDs", F::None, void)                          \
    X(Text, userNameControlId, "UserNameControlId", F::Resolved, void)                          \
    X(Text, submitControlId, "SubmitControlId", F::Resolved, void)

#define TESSARY_DESK_ROLL_CONNECTION(X)                                           \
    TESSARY_WEB_MEMBERS(X, F::None, X, X, TESSARY_WEB_OWN, X, X, TESSARY_WEB_OWN) \
    X(Enum, connectMode, "ConnectMode", F::None, DeskRollConnectMode)             \
    X(Text, passwordControlId, "PasswordControlId", F::Resolved, void)            \
    X(Text, selectedConnectionGuid, "SelectedConnectionGuid", F::Resolved, void)  \
    X(Text, selectedConnectionName, "SelectedConnectionName", F::Resolved, void)  \
    X(Text, userNameControlId, "UserNameControlId", F::Resolved, void)

#define TESSARY_CONTROL_UP_CONNECTION(X)                               \
    TESSARY_WEB_MEMBERS(X, F::None, X, X, X, X, X, X)                  \
    X(Flag, closeOtherInstances, "CloseOtherInstances", F::None, void) \
    X(Text, pane, "Pane", F::Resolved, void)                           \
    X(Text, searchString, "SearchString", F::Resolved, void)           \
    X(Text, view, "View", F::Resolved, void)

#define TESSARY_CITRIX_CONNECTION(X)                                                                          \
    TESSARY_WEB_MEMBERS(X, F::None, X, TESSARY_WEB_OWN, TESSARY_WEB_OWN, TESSARY_WEB_OWN, X, TESSARY_WEB_OWN) \
    X(Text, applicationName, "ApplicationName", F::Resolved, void)                                            \
    X(Text, applicationPath, "ApplicationPath", F::Resolved, void)                                            \
    X(Text, applicationWorkingFolder, "ApplicationWorkingFolder", F::Resolved, void)                          \
    X(Flag, bitmapCaching, "BitmapCaching", F::None, void)                                                    \
    X(Enum, citrixType, "CitrixType", F::None, CitrixType)                                                    \
    X(Text, clientIni, "ClientIni", F::Resolved, void)                                                        \
    X(Text, configFileName, "ConfigFileName", F::Resolved, void)                                              \
    X(Text, customUserNameControlId, "CustomUserNameControlId", F::Resolved, void)                            \
    X(Enum, desiredColor, "DesiredColor", F::None, CitrixColorDepth)                                          \
    X(Text, embeddedConfiguration, "EmbeddedConfiguration", F::Resolved, void)                                \
    X(Flag, enableAudioMapping, "EnableAudioMapping", F::None, void)                                          \
    X(Flag, enableCompression, "EnableCompression", F::None, void)                                            \
    X(Enum, encryptionStrength, "EncryptionStrength", F::None, CitrixEncryptionStrength)                      \
    X(Any, fileData, "FileData", F::None, void)                                                               \
    X(Text, fileName, "FileName", F::Resolved, void)                                                          \
    X(Text, host, "Host", F::Resolved, void)                                                                  \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                              \
    X(Text, passwordControlId, "PasswordControlId", F::Resolved, void)                                        \
    X(Integer, port, "Port", F::None, void)                                                                   \
    X(Enum, screenSize, "ScreenSize", F::None, CitrixScreenSize)                                              \
    X(Text, serverIni, "ServerIni", F::Resolved, void)                                                        \
    X(Text, submitControlId, "SubmitControlId", F::Resolved, void)                                            \
    X(Text, url, "Url", F::Resolved, void)                                                                    \
    X(Flag, usePasscode, "UsePasscode", F::None, void)                                                        \
    X(Text, userNameControlId, "UserNameControlId", F::Resolved, void)

#define TESSARY_BEYOND_TRUST_PASSWORD_SAFE_CONSOLE_CONNECTION(X)                                                                  \
    TESSARY_WEB_MEMBERS(X, F::None, X, X, X, X, X, X)                                                                             \
    X(Text, accountID, "AccountID", F::Resolved, void)                                                                            \
    X(Text, accountName, "AccountName", F::Resolved, void)                                                                        \
    X(Enum, adminSessionCredentialMode, "AdminSessionCredentialMode", F::None, BeyondTrustPasswordSafeAdminSessionCredentialMode) \
    X(Text, adminSessionDomain, "AdminSessionDomain", F::Resolved, void)                                                          \
    X(Text, adminSessionLinkedConnectionID, "AdminSessionLinkedConnectionID", F::Resolved, void)                                  \
    X(Text, adminSessionPassword, "AdminSessionPassword", F::Resolved | F::Secret, void)                                          \
    X(Text, adminSessionUsername, "AdminSessionUsername", F::Resolved, void)                                                      \
    X(Text, adminSessionUserVaultSearchString, "AdminSessionUserVaultSearchString", F::Resolved, void)                            \
    X(Text, applicationAPIKey, "ApplicationAPIKey", F::Resolved | F::Secret, void)                                                \
    X(Flag, checkInRequestOnClose, "CheckInRequestOnClose", F::None, void)                                                        \
    X(Enum, connectionMode, "ConnectionMode", F::None, BeyondTrustPasswordSafeConsoleConnectionMode)                              \
    X(Text, host, "Host", F::Resolved, void)                                                                                      \
    X(Enum, hostField, "HostField", F::None, BeyondTrustPasswordSafeConsoleHostField)                                             \
    X(Text, safeAdminSessionPassword, "SafeAdminSessionPassword", F::Resolved | F::Safe, void)                                    \
    X(Text, safeApplicationAPIKey, "SafeApplicationAPIKey", F::Resolved | F::Safe, void)                                          \
    X(Enum, sessionType, "SessionType", F::None, BeyondTrustPasswordSafeConsoleSessionType)                                       \
    X(Text, systemID, "SystemID", F::Resolved, void)                                                                              \
    X(Text, systemName, "SystemName", F::Resolved, void)                                                                          \
    X(Text, templateID, "TemplateID", F::Resolved, void)

#define TESSARY_SPLASHTOP_DASHBOARD_CONNECTION(X)                              \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)          \
    X(Text, account, "Account", F::Resolved, void)                             \
    X(Text, apiKey, "APIKey", F::Resolved | F::Secret, void)                   \
    X(Text, clientID, "ClientID", F::Resolved, void)                           \
    X(Text, clientSecret, "ClientSecret", F::Resolved | F::Secret, void)       \
    X(Enum, mode, "Mode", F::None, SplashtopMode)                              \
    X(Enum, region, "Region", F::None, SplashtopRegion)                        \
    X(Text, safeAPIKey, "SafeAPIKey", F::Resolved | F::Safe, void)             \
    X(Text, safeClientSecret, "SafeClientSecret", F::Resolved | F::Safe, void) \
    X(Text, url, "Url", F::Resolved, void)

// clang-format on

struct TeamViewerConsoleConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_TEAM_VIEWER_CONSOLE_CONNECTION)
    TESSARY_RECORD(TeamViewerConsoleConnection)
};

struct SplunkConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SPLUNK_CONNECTION)
    TESSARY_RECORD(SplunkConnection)
};

struct LogMeInConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_LOG_ME_IN_CONNECTION)
    TESSARY_RECORD(LogMeInConnection)
};

struct SpiceworksConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SPICEWORKS_CONNECTION)
    TESSARY_RECORD(SpiceworksConnection)
};

struct ILOConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_ILO_CONNECTION)
    TESSARY_RECORD(ILOConnection)
};

struct IDracConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_I_DRAC_CONNECTION)
    TESSARY_RECORD(IDracConnection)
};

struct DeskRollConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DESK_ROLL_CONNECTION)
    TESSARY_RECORD(DeskRollConnection)
};

struct ControlUpConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CONTROL_UP_CONNECTION)
    TESSARY_RECORD(ControlUpConnection)
};

struct CitrixConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CITRIX_CONNECTION)
    TESSARY_RECORD(CitrixConnection)
};

struct BeyondTrustPasswordSafeConsoleConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_BEYOND_TRUST_PASSWORD_SAFE_CONSOLE_CONNECTION)
    TESSARY_RECORD(BeyondTrustPasswordSafeConsoleConnection)
};

struct SplashtopDashboardConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SPLASHTOP_DASHBOARD_CONNECTION)
    TESSARY_RECORD(SplashtopDashboardConnection)
};

}  // namespace tessary::schema
