#pragma once

// Enumerations of what the two services send or receive: requests, states, two-factor settings, login
// attempts, permissions, spaces, search, telemetry.
// The text form of a value is "Type.Member" (EnumText.h). Never include X11 headers here.
#include "core/record/Record.h"

namespace tessary::models {

// clang-format off
#define TESSARY_ACCESS_REQUEST_STATUS(X)                                              \
    X(All, 0) X(Pending, 1) X(Approved, 2) X(Denied, 3) X(Cancelled, 4) X(Expired, 5)
TESSARY_ENUM(AccessRequestStatus, TESSARY_ACCESS_REQUEST_STATUS)

#define TESSARY_ACCESS_REQUEST_ACTION(X) X(All, 0) X(Use, 1) X(Execute, 2) X(ViewPassword, 3) X(PermissionSet, 4)
TESSARY_ENUM(AccessRequestAction, TESSARY_ACCESS_REQUEST_ACTION)

#define TESSARY_TEMPORARY_ACCESS_REQUEST_STATUS(X)                                       \
    X(Allowed, 0) X(Denied, 1) X(Pending, 2) X(Expired, 3) X(Cancelled, 4) X(Revoked, 5)
TESSARY_ENUM(TemporaryAccessRequestStatus, TESSARY_TEMPORARY_ACCESS_REQUEST_STATUS)

#define TESSARY_CHECKOUT_APPROVAL_REQUEST_STATUS(X)                                                      \
    X(Allowed, 0) X(Denied, 1) X(Pending, 2) X(Expired, 3) X(Cancelled, 4) X(Completed, 5) X(Granted, 6)
TESSARY_ENUM(CheckoutApprovalRequestStatus, TESSARY_CHECKOUT_APPROVAL_REQUEST_STATUS)

#define TESSARY_TEMP_ACCESS_TYPE(X) X(Request) X(Grant)
TESSARY_ENUM_POSITIONAL(TempAccessType, TESSARY_TEMP_ACCESS_TYPE)

#define TESSARY_CONNECTION_STATUS_BEHAVIOR(X)                                                         \
    X(Default, 0) X(Locked, 1) X(Disabled, 2) X(Warning, 3) X(Expired, 4) X(Archived, 5) X(Broken, 6) \
    X(PendingApproval, 7)
TESSARY_ENUM(ConnectionStatusBehavior, TESSARY_CONNECTION_STATUS_BEHAVIOR)

#define TESSARY_DRAEVO_ENTRY_ACTION(X)                                                                         \
    X(Invalid, 0) X(Ready, 1) X(EntryCheckout, 2) X(CredentialWaitForAvailability, 3)                          \
    X(CredentialCheckoutRequest, 4) X(CredentialCheckoutPending, 5) X(CredentialStartCheckout, 6)              \
    X(TemporaryAccessRequestWaitingApproval, 7) X(TemporaryAccessRequestCreate, 8) X(PamModuleNotAvailable, 9) \
    X(PromptConnection, 10) X(PromptPasswordList, 11) X(EntryConnectionTypeNotAvailablePamBrokering, 12)
TESSARY_ENUM(DraevoEntryAction, TESSARY_DRAEVO_ENTRY_ACTION)

#define TESSARY_DRAEVO_OPEN_SESSION_NEXT_STEP(X)                                                                \
    X(CHECKOUT_ENTRY) X(CHECKOUT_CREDENTIAL) X(OPEN_SESSION) X(GOTO_REPOSITORY)                                 \
    X(TEMPORARY_ACCESS_REQUEST_CREATE) X(TEMPORARY_ACCESS_REQUEST_WAITING_APPROVAL) X(PAM_MODULE_NOT_AVAILABLE) \
    X(PROMPT_CONNECTION) X(PROMPT_PASSWORD_LIST) X(ENTRY_CONNECTION_TYPE_NOT_AVAILABLE_PAM_BROKERING)
TESSARY_ENUM_POSITIONAL(DraevoOpenSessionNextStep, TESSARY_DRAEVO_OPEN_SESSION_NEXT_STEP)

#define TESSARY_LOGIN_ISSUE(X) X(PAMPending) X(Cancelled)
TESSARY_ENUM_POSITIONAL(LoginIssue, TESSARY_LOGIN_ISSUE)

#define TESSARY_SAVE_RESULT(X)                                                                              \
    X(error, 0) X(success, 1) X(accessDenied, 2) X(invalidData, 3) X(alreadyExists, 4) X(maximumReached, 5) \
    X(notFound, 6) X(unknown, 8) X(twoFactorTypeNotConfigured, 9) X(webApiRedirectToLogin, 10)              \
    X(duplicateLoginEmail, 11)
TESSARY_ENUM(SaveResult, TESSARY_SAVE_RESULT)

#define TESSARY_ACTION_RESULT(X) X(conflict) X(forbid)
TESSARY_ENUM_POSITIONAL(ActionResult, TESSARY_ACTION_RESULT)

#define TESSARY_SECURE_ATTACHMENT_TYPE(X)                                                                        \
    X(Password, 0) X(PrivateConnection, 1) X(PamCheckout, 2) X(File, 3) X(TemporaryAccessRequest, 4) X(Issue, 5) \
    X(RepositoryAccessRequest, 6)
TESSARY_ENUM(SecureAttachmentType, TESSARY_SECURE_ATTACHMENT_TYPE)

// Travels as its member name (a text code).
#define TESSARY_PERMISSION_SET_TYPE(X) X(Shared) X(PAM)
TESSARY_ENUM_POSITIONAL(PermissionSetType, TESSARY_PERMISSION_SET_TYPE)

#define TESSARY_TWO_FACTOR_AUTHENTICATION_TYPE(X)                                                    \
    X(None, 0) X(GoogleAuthenticator, 1) X(Yubikey, 2) X(Email, 3) X(Sms, 4) X(Duo, 5) X(SafeNet, 6) \
    X(AuthAnvil, 7) X(AzureMFA, 8) X(Radius, 9) X(VascoSoap, 10)
TESSARY_ENUM(TwoFactorAuthenticationType, TESSARY_TWO_FACTOR_AUTHENTICATION_TYPE)

#define TESSARY_ALTERNATE_TWO_FACTOR_TYPE(X) X(None, 0) X(Email, 1) X(BackupCodes, 2)
TESSARY_ENUM(AlternateTwoFactorType, TESSARY_ALTERNATE_TWO_FACTOR_TYPE)

#define TESSARY_DUO_CAPABILITY(X) X(None, 0) X(Push, 1) X(Phone, 2) X(Sms, 3)
TESSARY_ENUM(DuoCapability, TESSARY_DUO_CAPABILITY)

#define TESSARY_APPLICATION_PLATFORM(X)                                                 \
    X(Default, 0) X(Windows, 1) X(Web, 2) X(Mac, 3) X(Android, 4) X(IOS, 5) X(Linux, 6)
TESSARY_ENUM(ApplicationPlatform, TESSARY_APPLICATION_PLATFORM)

#define TESSARY_APPLICATION_SOURCE(X)                                                                     \
    X(Default, 0) X(Ostrel, 1) X(Selvane, 2) X(Web, 3) X(Agent, 4) X(ChromeOstrelExtension, 5)            \
    X(FireFoxOstrelExtension, 6) X(IEOstrelExtension, 7) X(SafariOstrelExtension, 8)                      \
    X(ChromeSelvaneExtension, 9) X(FireFoxSelvaneExtension, 10) X(IESelvaneExtension, 11)                 \
    X(SafariSelvaneExtension, 12) X(MirsalConsole, 13) X(WebLogin, 14) X(Scripting, 15) X(Powershell, 16) \
    X(Pontrel, 17) X(Cli, 18) X(KestrinImporter, 19) X(RecordingServer, 20) X(Tessary, 21)
TESSARY_ENUM(ApplicationSource, TESSARY_APPLICATION_SOURCE)

#define TESSARY_LOGIN_ATTEMPT_FAIL_TYPE(X)                                                                     \
    X(Error, 0) X(UserName, 1) X(Password, 2) X(UserNamePassword, 3) X(Expired, 4) X(Locked, 5) X(Disabled, 6) \
    X(InvalidIP, 7) X(InvalidDataSource, 8) X(DisabledDataSource, 9) X(NotApproved, 12) X(BlackListed, 13)     \
    X(Success, 14) X(UnableToCreateUser, 15) X(TwoFactorFailed, 16) X(TwoFactorUserIsDenied, 17)               \
    X(TwoFactorSecondStepIsRequired, 18) X(TwoFactorTimeout, 19) X(TwoFactorUserFraud, 20)                     \
    X(TwoFactorUserLockedOut, 21) X(TwoFactorSmsSended, 22) X(TwoFactorUserEmailNotConfigured, 23)             \
    X(TwoFactorUserSmsNotConfigured, 24) X(NotAccessToApplication, 25) X(FailedGeoIpPValidation, 26)           \
    X(TwoFactorInvalid, 27) X(NotInTrustedGroup, 28) X(TwoFactorNotConfigured, 29)                             \
    X(OutsideValidUsageTimePeriod, 30) X(UserApplicationAccessDenied, 31) X(SecurityPolicyAccessDenied, 32)
TESSARY_ENUM(LoginAttemptFailType, TESSARY_LOGIN_ATTEMPT_FAIL_TYPE)

#define TESSARY_LOGIN_ATTEMPT_LIST_FIELDS(X) X(Username) X(IP) X(Source) X(Platform) X(FailType) X(CreationDate)
TESSARY_ENUM_POSITIONAL(LoginAttemptListFields, TESSARY_LOGIN_ATTEMPT_LIST_FIELDS)

#define TESSARY_DRAEVO_ENTRY_PERMISSION_TYPE(X)                                                            \
    X(AddEntries) X(EditEntries) X(DeleteEntries) X(ExecuteEntries) X(ViewPassword) X(ViewPasswordHistory) \
    X(ViewAttachment) X(ManageAttachments) X(ManageDocumentation) X(ViewEntryLogs) X(ViewEntryHistory)     \
    X(ViewSensitive) X(MoveEntries)
TESSARY_ENUM_POSITIONAL(DraevoEntryPermissionType, TESSARY_DRAEVO_ENTRY_PERMISSION_TYPE)

#define TESSARY_ROLE_CATEGORY(X) X(GENERAL) X(SECURITY) X(ATTACHMENTS) X(DOCUMENTATION) X(MORE)
TESSARY_ENUM_POSITIONAL(RoleCategory, TESSARY_ROLE_CATEGORY)

// Travels as its member name (a text code).
#define TESSARY_TRAY_QUICK_ACCESS_ENTITY_SOURCE(X) X(Memory) X(Locale) X(Remote)
TESSARY_ENUM_POSITIONAL(TrayQuickAccessEntitySource, TESSARY_TRAY_QUICK_ACCESS_ENTITY_SOURCE)

// Travels as its member name (a text code).
#define TESSARY_SPACE_TYPE(X) X(Business) X(Personal) X(DRAEVO)
TESSARY_ENUM_POSITIONAL(SpaceType, TESSARY_SPACE_TYPE)

// Travels as its member name (a text code).
#define TESSARY_CONNECTION_EXPORT_TYPE(X) X(Csv) X(Html) X(Xlsx) X(Xml)
TESSARY_ENUM_POSITIONAL(ConnectionExportType, TESSARY_CONNECTION_EXPORT_TYPE)

// Travels as its member name (a text code).
#define TESSARY_SEARCH_ITEM_SUB_CONNECTION_MODE(X) X(Include) X(Ignore) X(ExactMatch)
TESSARY_ENUM_POSITIONAL(SearchItemSubConnectionMode, TESSARY_SEARCH_ITEM_SUB_CONNECTION_MODE)

#define TESSARY_KESTRIN_PLATFORM(X)                                                                          \
    X(Unknown, 0) X(WebClient, 1) X(Ostrel, 2) X(QuorvaneWebLogin, 3) X(MobileApplication, 4) X(Importer, 5) \
    X(Powershell, 6) X(Orvesk, 7) X(Pontrel, 8) X(TessaryMobile, 9) X(TessaryDesktop, 10) X(Scheduler, 11)   \
    X(SCIM, 12) X(OstrelMac, 13) X(OstrelAndroid, 14) X(OstrelIOS, 15) X(OstrelLinux, 16)
TESSARY_ENUM(KestrinPlatform, TESSARY_KESTRIN_PLATFORM)

#define TESSARY_PAM_CREDENTIAL_TYPE(X)                                                                       \
    X(Unknown) X(Standalone) X(LocalUser) X(DomainUser) X(DomainAdmin) X(SqlServer) X(Certificate)           \
    X(WindowsLocalAccount) X(AzureADUser) X(MySqlUser) X(OracleUser) X(CiscoHost) X(Custom) X(Group) X(Root) \
    X(JitTemplate) X(SshKey) X(AWSIAMUser) X(PostgreSQL) X(MongoDb)
TESSARY_ENUM_POSITIONAL(PamCredentialType, TESSARY_PAM_CREDENTIAL_TYPE)

#define TESSARY_DASHBOARD_ENTRY_TYPE(X)                                                             \
    X(Information) X(Folder) X(Credential) X(Document) X(Session) X(SessionTool) X(VPN) X(Shortcut) \
    X(BeyondTrustPasswordSafe) X(BeyondTrustPasswordSafeDashboard)
TESSARY_ENUM_POSITIONAL(DashboardEntryType, TESSARY_DASHBOARD_ENTRY_TYPE)

#define TESSARY_DASHBOARD_WIDGET_TYPE(X) X(Counter, 0) X(List, 1) X(Graph, 2)
TESSARY_ENUM(DashboardWidgetType, TESSARY_DASHBOARD_WIDGET_TYPE)

#define TESSARY_NOTIFICATION_STATUS(X) X(Unread) X(Read)
TESSARY_ENUM_POSITIONAL(NotificationStatus, TESSARY_NOTIFICATION_STATUS)

#define TESSARY_LOG_EVENT_LEVEL(X) X(Verbose) X(Debug) X(Information) X(Warning) X(Error) X(Fatal)
TESSARY_ENUM_POSITIONAL(LogEventLevel, TESSARY_LOG_EVENT_LEVEL)

#define TESSARY_GATEWAY_HEALTH_STATE(X) X(Up) X(Error) X(ConfigurationNotInSync)
TESSARY_ENUM_POSITIONAL(GatewayHealthState, TESSARY_GATEWAY_HEALTH_STATE)

// Travels as its member name (a text code).
#define TESSARY_AUTHENTICATOR_ENTRY_TYPE(X) X(totp) X(hotp) X(sso)
TESSARY_ENUM_POSITIONAL(AuthenticatorEntryType, TESSARY_AUTHENTICATOR_ENTRY_TYPE)

// Travels as its member name (a text code).
#define TESSARY_AUTHENTICATOR_IMAGE_TYPE(X) X(Default) X(Web) X(Custom)
TESSARY_ENUM_POSITIONAL(AuthenticatorImageType, TESSARY_AUTHENTICATOR_IMAGE_TYPE)

#define TESSARY_SUPPORTED_VARIABLES(X)                                                                  \
    X(HOST) X(DOMAIN) X(PORT) X(HOST_WITH_PORT) X(PARENT_HOST) X(PARENT_NAME) X(NAME) X(ALTERNATE_HOST) \
    X(HOST_WITHOUT_DOMAIN) X(REPOSITORY_NAME) X(CREDENTIAL_EMAIL) X(CREDENTIAL_UPN) X(CONTACT_USERNAME) \
    X(CONTACT_DOMAIN) X(VPN_USERNAME) X(VPN_DOMAIN) X(CUSTOM_FIELD1) X(CUSTOM_FIELD2) X(CUSTOM_FIELD3)  \
    X(CUSTOM_FIELD4) X(CUSTOM_FIELD5)
TESSARY_ENUM_POSITIONAL(SupportedVariables, TESSARY_SUPPORTED_VARIABLES)

// Travels as its member name (a text code).
#define TESSARY_DATASOURCE_EVENT_TYPE(X) X(Added) X(Opened)
TESSARY_ENUM_POSITIONAL(DatasourceEventType, TESSARY_DATASOURCE_EVENT_TYPE)

// Travels as its member name (a text code).
#define TESSARY_DATASOURCE_INFO_TYPE(X) X(EntriesCount)
TESSARY_ENUM_POSITIONAL(DatasourceInfoType, TESSARY_DATASOURCE_INFO_TYPE)

// Travels as its member name (a text code).
#define TESSARY_GENERAL_EVENT_TYPE(X) X(ApplicationStart) X(ApplicationCrash)
TESSARY_ENUM_POSITIONAL(GeneralEventType, TESSARY_GENERAL_EVENT_TYPE)
// clang-format on

}  // namespace tessary::models
