#pragma once

// Enumerations of the entry schema's sub-records, with their codes.
// Keep X11 headers out of any file that includes this one: None, True, False and Status are macros there.
#include "core/record/Record.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_PAM_SCRIPT_COMMAND_TYPE(X)                                                                           \
    X(AccountDiscovery, 0) X(Heartbeat, 1) X(ResetPassword, 2) X(Propagation, 3)
TESSARY_ENUM(PamScriptCommandType, TESSARY_PAM_SCRIPT_COMMAND_TYPE)

#define TESSARY_PAM_OTP_SOURCE_MODE(X)                                                                               \
    X(Default, 0) X(None, 1) X(Custom, 2) X(Inherited, 4) X(FromVault, 5) X(Template, 6)
TESSARY_ENUM(PamOtpSourceMode, TESSARY_PAM_OTP_SOURCE_MODE)

#define TESSARY_POWERSHELL_RESOLUTION_MODE(X) X(Default, 0) X(Inherited, 1) X(DataSourceSettings, 2) X(Custom, 3)
TESSARY_ENUM(PowershellResolutionMode, TESSARY_POWERSHELL_RESOLUTION_MODE)

#define TESSARY_PROTECTED_DATA_TYPE(X) X(Unknown, 0) X(Password, 1) X(Certificate, 2)
TESSARY_ENUM(ProtectedDataType, TESSARY_PROTECTED_DATA_TYPE)

#define TESSARY_CREDENTIAL_STATUS(X)                                                                                 \
    X(None, 0) X(Deleted, 1) X(ResetPasswordOnCheckin, 2) X(ResetPasswordOnSchedule, 4) X(PamAccount, 8)             \
    X(PreventCheckout, 16) X(CheckoutRequestRequired, 32)
TESSARY_ENUM_BITS(CredentialStatus, TESSARY_CREDENTIAL_STATUS)

#define TESSARY_DISTRIBUTION(X) X(Custom, 0) X(Ubuntu, 1) X(Debian, 2)
TESSARY_ENUM(Distribution, TESSARY_DISTRIBUTION)

#define TESSARY_PROTOCOL(X) X(Unknown, 0) X(Ldap, 1) X(Ldaps, 2) X(Ssh, 3) X(Sql, 4) X(Windows, 5) X(Azure, 6)
TESSARY_ENUM(Protocol, TESSARY_PROTOCOL)

#define TESSARY_SSH_COMMAND_RESOLUTION_MODE(X) X(Unknown, 0) X(Automatic, 1) X(BuiltIn, 2) X(Custom, 3)
TESSARY_ENUM(SshCommandResolutionMode, TESSARY_SSH_COMMAND_RESOLUTION_MODE)

#define TESSARY_SSH_KEY_TYPE(X) X(DSA, 0) X(RSA, 1) X(ECDSA, 2) X(ED25519, 3) X(Unknown, 4)
TESSARY_ENUM(SSHKeyType, TESSARY_SSH_KEY_TYPE)

#define TESSARY_AWS_CREDENTIAL_MODE(X) X(Password, 0) X(AccessKey, 1)
TESSARY_ENUM(AWSCredentialMode, TESSARY_AWS_CREDENTIAL_MODE)

#define TESSARY_PAM_CONNECTION_TYPE(X)                                                                               \
    X(Unknown, 0) X(Standalone, 1) X(LocalUser, 2) X(DomainUser, 3) X(DomainAdmin, 4) X(SqlServer, 5)                \
    X(Certificate, 6) X(WindowsLocalAccount, 7) X(AzureADUser, 8) X(MySqlUser, 9) X(OracleUser, 10)                  \
    X(CiscoHost, 11) X(Custom, 12) X(Group, 13) X(Root, 14) X(JitTemplate, 15) X(SshKey, 16) X(AWSIAMUser, 17)       \
    X(PostgreSQL, 18) X(MongoDb, 19)
TESSARY_ENUM(PamConnectionType, TESSARY_PAM_CONNECTION_TYPE)

#define TESSARY_PROPAGATION_RESOLUTION_MODE(X)                                                                       \
    X(Inherited, 0) X(Custom, 1) X(Both, 2) X(None, 3) X(Default, 4) X(FromProvider, 5)
TESSARY_ENUM(PropagationResolutionMode, TESSARY_PROPAGATION_RESOLUTION_MODE)

#define TESSARY_PASSWORD_TEMPLATE_MODE(X) X(Inherited, 0) X(Custom, 1) X(FromProvider, 2) X(Default, 3) X(None, 4)
TESSARY_ENUM(PasswordTemplateMode, TESSARY_PASSWORD_TEMPLATE_MODE)

#define TESSARY_RESET_PASSWORD_SCHEDULE_MODE(X)                                                                      \
    X(None, 0) X(Inherited, 1) X(Custom, 2) X(Default, 3) X(FromProvider, 4)
TESSARY_ENUM(ResetPasswordScheduleMode, TESSARY_RESET_PASSWORD_SCHEDULE_MODE)

#define TESSARY_PAM_RESET_PASSWORD_FREQUENCY_UNIT(X) X(Invalid, 0) X(Minute, 1) X(Hour, 2) X(Day, 3)
TESSARY_ENUM(PamResetPasswordFrequencyUnit, TESSARY_PAM_RESET_PASSWORD_FREQUENCY_UNIT)

#define TESSARY_PAM_CHECKOUT_DURATION_MODE(X) X(Duration, 0) X(EndTime, 1)
TESSARY_ENUM(PamCheckoutDurationMode, TESSARY_PAM_CHECKOUT_DURATION_MODE)

#define TESSARY_PAM_CHECKOUT_STATUS(X)                                                                               \
    X(Invalid, 0) X(Pending, 1) X(Granted, 2) X(Denied, 3) X(Active, 4) X(Ended, 5) X(Expired, 6) X(Aborted, 7)      \
    X(RequestCanceled, 8) X(Initial, 9) X(Revoking, 10)
TESSARY_ENUM(PamCheckoutStatus, TESSARY_PAM_CHECKOUT_STATUS)

#define TESSARY_ALLOW_CHECKOUT_OWNER_AS_APPROVER_OPTIONS(X) X(Default, 0) X(Yes, 1) X(No, 2) X(YesUnlessElevation, 3)
TESSARY_ENUM(AllowCheckoutOwnerAsApproverOptions, TESSARY_ALLOW_CHECKOUT_OWNER_AS_APPROVER_OPTIONS)

#define TESSARY_APPROVER_OPTIONS(X) X(Default, 0) X(Yes, 1) X(No, 2)
TESSARY_ENUM(ApproverOptions, TESSARY_APPROVER_OPTIONS)

#define TESSARY_CHECKOUT_POLICY_MODE(X) X(Default, 0) X(Inherited, 1) X(FromProvider, 2) X(Custom, 3)
TESSARY_ENUM(CheckoutPolicyMode, TESSARY_CHECKOUT_POLICY_MODE)

#define TESSARY_CHECKOUT_APPROVAL_MODE(X) X(Default, 0) X(None, 1) X(Mandatory, 2) X(MandatoryOnElevationOnly, 3)
TESSARY_ENUM(CheckoutApprovalMode, TESSARY_CHECKOUT_APPROVAL_MODE)

#define TESSARY_CHECKOUT_REASON_MODE(X)                                                                              \
    X(Default, 0) X(None, 1) X(Mandatory, 2) X(Optional, 3) X(MandatoryOnElevationOnly, 4)
TESSARY_ENUM(CheckoutReasonMode, TESSARY_CHECKOUT_REASON_MODE)

#define TESSARY_PAM_CHECKOUT_MODE(X) X(Default, 0) X(None, 1) X(Mandatory, 2)
TESSARY_ENUM(PamCheckoutMode, TESSARY_PAM_CHECKOUT_MODE)

#define TESSARY_CHECKOUT_TICKET_NUMBER_MODE(X)                                                                       \
    X(Default, 0) X(None, 1) X(Mandatory, 2) X(Optional, 3) X(MandatoryOnElevationOnly, 4)
TESSARY_ENUM(CheckoutTicketNumberMode, TESSARY_CHECKOUT_TICKET_NUMBER_MODE)

#define TESSARY_HEARTBEAT_FREQUENCY_UNIT(X) X(Invalid, 0) X(Minute, 1) X(Hour, 2) X(Day, 3)
TESSARY_ENUM(HeartbeatFrequencyUnit, TESSARY_HEARTBEAT_FREQUENCY_UNIT)

#define TESSARY_HEARTBEAT_SCHEDULE_MODE(X) X(Default, 0) X(None, 1) X(Inherited, 2) X(Custom, 3) X(FromProvider, 4)
TESSARY_ENUM(HeartbeatScheduleMode, TESSARY_HEARTBEAT_SCHEDULE_MODE)

#define TESSARY_ACCOUNT_LIFECYCLE_POLICY_MODE(X)                                                                     \
    X(Default, 0) X(Inherited, 1) X(FromProvider, 2) X(Custom, 3) X(None, 4)
TESSARY_ENUM(AccountLifecyclePolicyMode, TESSARY_ACCOUNT_LIFECYCLE_POLICY_MODE)

#define TESSARY_HEARTBEAT_MODE(X) X(Default, 0) X(Inherited, 1) X(FromProvider, 2) X(Enabled, 3) X(Disabled, 4)
TESSARY_ENUM(HeartbeatMode, TESSARY_HEARTBEAT_MODE)

#define TESSARY_PASSWORD_RESET_MANUAL_MODE(X)                                                                        \
    X(Default, 0) X(Inherited, 1) X(FromProvider, 2) X(Enabled, 3) X(Disabled, 4)
TESSARY_ENUM(PasswordResetManualMode, TESSARY_PASSWORD_RESET_MANUAL_MODE)

#define TESSARY_PAM_CHECK_IN_ACTION_MODE(X) X(Default, 0) X(Inherited, 1) X(FromProvider, 2) X(Custom, 3) X(None, 4)
TESSARY_ENUM(PamCheckInActionMode, TESSARY_PAM_CHECK_IN_ACTION_MODE)

#define TESSARY_PAM_CHECK_IN_ACTION(X) X(Default, 0) X(None, 1) X(ResetPassword, 2)
TESSARY_ENUM(PamCheckInAction, TESSARY_PAM_CHECK_IN_ACTION)

#define TESSARY_CYBER_ARK_AUTHENTICATION_MODE(X)                                                                     \
    X(CyberArk, 0) X(Windows, 1) X(Ldap, 2) X(Radius, 3) X(SAML, 4) X(PKI, 5) X(PKIPN, 6)
TESSARY_ENUM(CyberArkAuthenticationMode, TESSARY_CYBER_ARK_AUTHENTICATION_MODE)

#define TESSARY_CYBER_ARK_DOMAIN_FIELD(X) X(Default, 0) X(Address, 1) X(Domain, 2) X(LogonDomain, 3) X(Custom, 4)
TESSARY_ENUM(CyberArkDomainField, TESSARY_CYBER_ARK_DOMAIN_FIELD)

#define TESSARY_CYBER_ARK_DOMAIN_SEARCH_METHOD(X) X(Default, 0) X(None, 1) X(Field, 2)
TESSARY_ENUM(CyberArkDomainSearchMethod, TESSARY_CYBER_ARK_DOMAIN_SEARCH_METHOD)

#define TESSARY_CYBER_ARK_DASHBOARD_AUTHENTICATION_MODE(X)                                                           \
    X(Custom, 0) X(MAS_PVWA, 1) X(LinkedAAM, 2) X(UserVaultAAM, 3)
TESSARY_ENUM(CyberArkDashboardAuthenticationMode, TESSARY_CYBER_ARK_DASHBOARD_AUTHENTICATION_MODE)

#define TESSARY_CYBER_ARK_RSA_SECUR_ID_CREDENTIAL_SOURCE(X) X(SharedVault, 0) X(UserVaultSearch, 1)
TESSARY_ENUM(CyberArkRSASecurIDCredentialSource, TESSARY_CYBER_ARK_RSA_SECUR_ID_CREDENTIAL_SOURCE)

#define TESSARY_CYBER_ARK_API_VERSION(X) X(Default, 0) X(V9, 1) X(V10, 2) X(V12, 3)
TESSARY_ENUM(CyberArkApiVersion, TESSARY_CYBER_ARK_API_VERSION)

#define TESSARY_CONNECTION_STRING_DATA_PROVIDER_TYPE(X)                                                              \
    X(SqlDataProvider, 0) X(OracleDataProvider, 1) X(OleDBDataProvider, 2) X(OdbcDataProvider, 3)                    \
    X(MySQLDataProvider, 4)
TESSARY_ENUM(ConnectionStringDataProviderType, TESSARY_CONNECTION_STRING_DATA_PROVIDER_TYPE)

#define TESSARY_CONNECTION_STRING_DATA_SOURCE_TYPE(X)                                                                \
    X(SqlDataSource, 0) X(SqlFileDataSource, 1) X(OracleDataSource, 2) X(AccessDataSource, 3)                        \
    X(MySQLDatasource, 4) X(OdbcDataSource, 5)
TESSARY_ENUM(ConnectionStringDataSourceType, TESSARY_CONNECTION_STRING_DATA_SOURCE_TYPE)

#define TESSARY_CREDENTIAL_SOURCE_MODE(X)                                                                            \
    X(SessionSpecific, 0) X(CredentialEntry, 1) X(Embedded, 2) X(Parent, 3) X(Inherited, 4) X(MyDefault, 5)          \
    X(Personal, 6) X(None, 7) X(Prompt, 8) X(CurrentSession, 9) X(SameAsManagement, 10) X(PrivateVaultSearch, 11)    \
    X(SpecifyAtExecution, 12) X(PrivilegedAccount, 13) X(MyPrivilegedAccount, 14) X(UseLinkedHostCredentials, 15)    \
    X(LinkedExternalVaultCredential, 16)
TESSARY_ENUM(CredentialSourceMode, TESSARY_CREDENTIAL_SOURCE_MODE)

#define TESSARY_OTP_CODE_SIZE(X) X(Six, 0) X(Eight, 1)
TESSARY_ENUM(OTPCodeSize, TESSARY_OTP_CODE_SIZE)

#define TESSARY_OTP_COMBINE_MODE(X)                                                                                  \
    X(None, 0) X(Append, 1) X(Prepend, 2) X(SessionSpecific, 3) X(Inherited, 4) X(AppendToUsername, 5)               \
    X(PrependToUsername, 6) X(AppendWithPush, 7)
TESSARY_ENUM(OTPCombineMode, TESSARY_OTP_COMBINE_MODE)

#define TESSARY_OTP_HASH_ALGORITHM(X) X(SHA1, 0) X(SHA256, 1) X(SHA512, 2)
TESSARY_ENUM(OTPHashAlgorithm, TESSARY_OTP_HASH_ALGORITHM)

#define TESSARY_ASSET_SUB_TYPE(X)                                                                                    \
    X(Undefined, 0) X(Desktop, 1) X(Laptop, 2) X(Server, 3) X(Tablet, 4) X(Phone, 5) X(Router, 6)                    \
    X(WirelessRouter, 7) X(Switch, 8) X(Hub, 9) X(Firewall, 10) X(NAS, 11) X(Appliance, 12) X(Printer, 13)           \
    X(Keyboard, 14) X(Mouse, 15) X(Miscellaneous, 16) X(Monitor, 17) X(SAN, 18) X(Rack, 19)
TESSARY_ENUM(AssetSubType, TESSARY_ASSET_SUB_TYPE)

#define TESSARY_CONTACT_CONNECTION_TYPE(X)                                                                           \
    X(Default, 0) X(Employee, 1) X(Customer, 2) X(Company, 3) X(Supplier, 4) X(Familly, 5) X(Support, 6)             \
    X(Team, 7) X(Site, 8)
TESSARY_ENUM(ContactConnectionType, TESSARY_CONTACT_CONNECTION_TYPE)

#define TESSARY_GENDER(X) X(Unspecified, 0) X(Male, 1) X(Female, 2)
TESSARY_ENUM(Gender, TESSARY_GENDER)

#define TESSARY_HARDWARE_STATUS(X)                                                                                   \
    X(Untracked, 0) X(Ordered, 1) X(Used, 2) X(InStorage, 3) X(InRepair, 4) X(Broken, 5) X(Operational, 6)           \
    X(Spare, 7) X(Expired, 8) X(Disposed, 9) X(Production, 10) X(NonProduction, 11)
TESSARY_ENUM(HardwareStatus, TESSARY_HARDWARE_STATUS)

#define TESSARY_HYPER_V_VERSION(X) X(Default, 0) X(V1, 1) X(V2, 2)
TESSARY_ENUM(HyperVVersion, TESSARY_HYPER_V_VERSION)

#define TESSARY_INVENTORY_MANAGEMENT_TYPE(X) X(Default, 0) X(Custom, 1) X(BlueTally, 2) X(Lansweeper, 3)
TESSARY_ENUM(InventoryManagementType, TESSARY_INVENTORY_MANAGEMENT_TYPE)

#define TESSARY_CUSTOM_FIELD_TYPE(X) X(Text, 0) X(Hidden, 1)
TESSARY_ENUM(CustomFieldType, TESSARY_CUSTOM_FIELD_TYPE)

#define TESSARY_RDP_AUDIO_QUALITY_MODE(X) X(Dynamic, 0) X(High, 1) X(Medium, 2) X(Default, 3)
TESSARY_ENUM(RDPAudioQualityMode, TESSARY_RDP_AUDIO_QUALITY_MODE)

#define TESSARY_PRIVATE_KEY_TYPE(X)                                                                                  \
    X(NoKey, 0) X(File, 1) X(Data, 2) X(Link, 3) X(MyDefault, 4) X(PrivateVault, 5) X(UserVaultSearchString, 6)      \
    X(PrivilegedAccount, 7) X(Linked, 8)
TESSARY_ENUM(PrivateKeyType, TESSARY_PRIVATE_KEY_TYPE)

#define TESSARY_RDP_SCREEN_SIZING_MODE(X)                                                                            \
    X(Default, 0) X(AutoScale, 1) X(FitToWindow, 2) X(Server, 3) X(None, 4) X(Scrollbar, 5)                          \
    X(DynamicResolution, 6)
TESSARY_ENUM(RDPScreenSizingMode, TESSARY_RDP_SCREEN_SIZING_MODE)

#define TESSARY_TOOL_CREDENTIAL_SOURCE(X)                                                                            \
    X(None, 0) X(CurrentSession, 1) X(Custom, 2) X(CredentialRepository, 3) X(MyDefault, 4) X(SameAsManagement, 5)   \
    X(Personal, 6) X(Inherited, 7) X(Prompt, 8) X(SpecifyAtExecution, 9) X(PrivilegedAccount, 10)                    \
    X(PrivateVaultSearch, 11) X(MyPrivilegedAccount, 12) X(UseLinkedHostCredentials, 13) X(Linked, 14)
TESSARY_ENUM(ToolCredentialSource, TESSARY_TOOL_CREDENTIAL_SOURCE)

#define TESSARY_CONNECTION_EVENT_TYPE(X)                                                                             \
    X(None, 0) X(Script, 1) X(CommandLine, 2) X(PromptMessage, 3) X(MacroScript, 4) X(PowerShell, 5)                 \
    X(CopyToClipboard, 6) X(CopyToClipboardUsername, 7) X(CopyToClipboardPassword, 8)                                \
    X(CopyToClipboardUsernameAndPassword, 9)
TESSARY_ENUM(ConnectionEventType, TESSARY_CONNECTION_EVENT_TYPE)

#define TESSARY_AFTER_CONNECTION_MACRO_MODE(X) X(Default, 0) X(Link, 1) X(Embedded, 2)
TESSARY_ENUM(AfterConnectionMacroMode, TESSARY_AFTER_CONNECTION_MACRO_MODE)

#define TESSARY_INTERNET_PROTOCOL(X) X(Default, 0) X(IPv4, 1) X(IPv6, 2)
TESSARY_ENUM(InternetProtocol, TESSARY_INTERNET_PROTOCOL)

#define TESSARY_EVENT_MESSAGE_PROMPT_MODE(X) X(Default, 0) X(Passcode, 1) X(Variable, 2)
TESSARY_ENUM(EventMessagePromptMode, TESSARY_EVENT_MESSAGE_PROMPT_MODE)

#define TESSARY_BEFORE_CONNECTION_POWER_ON_MODE(X) X(None, 0) X(WakeOnLan, 1)
TESSARY_ENUM(BeforeConnectionPowerOnMode, TESSARY_BEFORE_CONNECTION_POWER_ON_MODE)

#define TESSARY_DEFAULT_INHERITABLE_BOOLEAN(X) X(Default, 0) X(True, 1) X(False, 2) X(Inherited, 3)
TESSARY_ENUM(DefaultInheritableBoolean, TESSARY_DEFAULT_INHERITABLE_BOOLEAN)

#define TESSARY_LOGS_MODE(X) X(Default, 0) X(Custom, 1)
TESSARY_ENUM(LogsMode, TESSARY_LOGS_MODE)

#define TESSARY_PORT_KNOCK_PROTOCOL_TYPE(X) X(TCP, 0) X(UDP, 1)
TESSARY_ENUM(PortKnockProtocolType, TESSARY_PORT_KNOCK_PROTOCOL_TYPE)

#define TESSARY_CMD_PARAM_DATA_TYPE(X) X(Unused, 0) X(Text, 1) X(Secured, 2) X(EnvironmentVariable, 3)
TESSARY_ENUM(CmdParamDataType, TESSARY_CMD_PARAM_DATA_TYPE)

#define TESSARY_CMD_PARAM_VALUE_TYPE(X)                                                                              \
    X(String, 0) X(SecureString, 1) X(Bool, 2) X(Int, 3) X(DateTime, 4) X(Double, 5) X(Char, 6) X(Decimal, 7)
TESSARY_ENUM(CmdParamValueType, TESSARY_CMD_PARAM_VALUE_TYPE)

#define TESSARY_ALLOW_OFFLINE(X) X(Default, 0) X(True, 1) X(False, 2) X(Inherited, 3)
TESSARY_ENUM(AllowOffline, TESSARY_ALLOW_OFFLINE)

#define TESSARY_CHECK_OUT_COMMENT_MODE(X) X(Default, 0) X(True, 1) X(False, 2) X(Inherited, 3) X(TrueCommentForced, 4)
TESSARY_ENUM(CheckOutCommentMode, TESSARY_CHECK_OUT_COMMENT_MODE)

#define TESSARY_CHECK_OUT_MODE(X)                                                                                    \
    X(Default, 0) X(NotSupported, 1) X(Automatic, 2) X(Manual, 3) X(Inherited, 4) X(Optional, 5)                     \
    X(AutomaticWhenAvailable, 6)
TESSARY_ENUM(CheckOutMode, TESSARY_CHECK_OUT_MODE)

#define TESSARY_CONNECTION_APPROVAL_CONFIRMATION_MODE(X) X(Default, 0) X(Inherited, 1) X(Enabled, 2) X(Disabled, 3)
TESSARY_ENUM(ConnectionApprovalConfirmationMode, TESSARY_CONNECTION_APPROVAL_CONFIRMATION_MODE)

#define TESSARY_CONNECTION_APPROVAL_CONFIRMATION_TYPE(X)                                                             \
    X(Default, 0) X(Inherited, 1) X(QuorvaneTessaryPush, 2) X(Email, 3)
TESSARY_ENUM(ConnectionApprovalConfirmationType, TESSARY_CONNECTION_APPROVAL_CONFIRMATION_TYPE)

#define TESSARY_MULTIPLE_CHECKOUTS_MODE(X) X(Default, 0) X(Inherited, 1) X(Off, 2) X(Infinite, 3) X(Custom, 4)
TESSARY_ENUM(MultipleCheckoutsMode, TESSARY_MULTIPLE_CHECKOUTS_MODE)

#define TESSARY_PASSWORD_COMPLEXITY_USAGE(X)                                                                         \
    X(Default, 0) X(None, 1) X(Enabled, 2) X(EnabledWarning, 3) X(Inherited, 4) X(SystemSettings, 5)
TESSARY_ENUM(PasswordComplexityUsage, TESSARY_PASSWORD_COMPLEXITY_USAGE)

#define TESSARY_PASSWORD_COMPLEXITY_VALIDATION(X) X(None, 0) X(Default, 1) X(Warn, 2) X(Required, 3) X(Inherited, 4)
TESSARY_ENUM(PasswordComplexityValidation, TESSARY_PASSWORD_COMPLEXITY_VALIDATION)

#define TESSARY_PASSWORD_PWNED_USAGE(X)                                                                              \
    X(Default, 0) X(None, 1) X(Enabled, 2) X(Inherited, 3) X(Required, 4) X(SystemSettings, 5)
TESSARY_ENUM(PasswordPwnedUsage, TESSARY_PASSWORD_PWNED_USAGE)

#define TESSARY_SYNCHRONIZE_DOCUMENTATION_TO_OFFLINE_MODE(X)                                                         \
    X(Default, 0) X(Inherited, 1) X(No, 2) X(Yes, 3) X(YesForce, 4)
TESSARY_ENUM(SynchronizeDocumentationToOfflineMode, TESSARY_SYNCHRONIZE_DOCUMENTATION_TO_OFFLINE_MODE)

#define TESSARY_SYNCHRONIZE_DOCUMENT_TO_OFFLINE_MODE(X)                                                              \
    X(Default, 0) X(Inherited, 1) X(No, 2) X(Yes, 3) X(YesForce, 4)
TESSARY_ENUM(SynchronizeDocumentToOfflineMode, TESSARY_SYNCHRONIZE_DOCUMENT_TO_OFFLINE_MODE)

#define TESSARY_TEMPORARY_ACCESS_AUTHORIZER(X) X(Default, 0) X(Inherited, 1) X(AdministratorOnly, 2) X(Custom, 3)
TESSARY_ENUM(TemporaryAccessAuthorizer, TESSARY_TEMPORARY_ACCESS_AUTHORIZER)

#define TESSARY_TEMPORARY_ACCESS_MODE(X) X(Default, 0) X(Inherited, 1) X(Allowed, 2) X(Denied, 3)
TESSARY_ENUM(TemporaryAccessMode, TESSARY_TEMPORARY_ACCESS_MODE)

#define TESSARY_TIME_BASED_CONNECTION_USAGE_DAYS(X)                                                                  \
    X(Default, 0) X(AnyDay, 1) X(Datasource, 2) X(Inherited, 3) X(WeekDays, 4) X(WeekEnds, 5) X(Custom, 6)
TESSARY_ENUM(TimeBasedConnectionUsageDays, TESSARY_TIME_BASED_CONNECTION_USAGE_DAYS)

#define TESSARY_TIME_BASED_CONNECTION_USAGE_HOURS(X)                                                                 \
    X(Default, 0) X(AnyTime, 1) X(Datasource, 2) X(Inherited, 3) X(Custom, 4)
TESSARY_ENUM(TimeBasedConnectionUsageHours, TESSARY_TIME_BASED_CONNECTION_USAGE_HOURS)

#define TESSARY_SECURITY_ROLE_RIGHT(X)                                                                               \
    X(View, 0) X(ViewPassword, 1) X(Add, 2) X(Delete, 3) X(Edit, 4) X(EditStatus, 5) X(EditDescription, 6)           \
    X(EditSecurity, 7) X(PasswordHistory, 8) X(ConnectionHistory, 9) X(RemoteTools, 10) X(Attachment, 11)            \
    X(EditAttachment, 12) X(Inventory, 13) X(ViewLogs, 14) X(Handbook, 15) X(EditHandbook, 16)                       \
    X(WebManagementTools, 17) X(ConsoleManagementTools, 18) X(MacroScriptTools, 19) X(MacroScriptToolsEntry, 20)     \
    X(EditPassword, 21) X(Execute, 22) X(ViewSessionRecording, 23) X(ViewInformation, 24) X(Export, 25)              \
    X(EditInformation, 26) X(Move, 27) X(DeleteHandbook, 28) X(ViewSensitiveInformation, 29) X(ResetPassword, 30)    \
    X(ApproveCheckoutRequest, 31) X(ForceCheckin, 32) X(Checkout, 33) X(ReadLogs, 34) X(Sealed, 35)                  \
    X(EditVPNSSHGatewayConfiguration, 36) X(EditSessionRecordingConfiguration, 37)
TESSARY_ENUM(SecurityRoleRight, TESSARY_SECURITY_ROLE_RIGHT)

#define TESSARY_HANDBOOK_TEMPLATE_TYPE(X) X(Tutorial, 0) X(Empty, 1) X(Custom, 2)
TESSARY_ENUM(HandbookTemplateType, TESSARY_HANDBOOK_TEMPLATE_TYPE)

#define TESSARY_TAG_CONFIGURATION_MODE(X) X(Default, 0) X(Custom, 1) X(CustomInherited, 2)
TESSARY_ENUM(TagConfigurationMode, TESSARY_TAG_CONFIGURATION_MODE)

#define TESSARY_SECURITY_ROLE_DATA_SOURCE_RIGHT(X)                                                                   \
    X(User, 0) X(Role, 1) X(Repository, 2) X(SecurityGroup, 3) X(DataSourceSettings, 4) X(Export, 5) X(Import, 6)    \
    X(AddInRoot, 7) X(Root, 8) X(Report, 9) X(ViewDeleted, 10) X(ViewServerLogs, 11) X(ViewLogs, 12)                 \
    X(Template, 13) X(DefaultEntryTemplate, 14) X(PasswordTemplate, 15) X(ViewAdministrationLogs, 16)                \
    X(RemoteTools, 17) X(WebManagementTools, 18) X(ConsoleManagementTools, 19) X(MacroScriptTools, 20)               \
    X(MacroScriptToolsEntry, 21) X(AllowCheckinOverride, 22) X(RepositoryAdd, 23) X(PamAccess, 24)                   \
    X(PamAllowCheckoutWithoutRequest, 25) X(PamManageCredentials, 26) X(PamManageRequest, 27)                        \
    X(ViewRecordings, 28) X(ViewInformation, 29) X(License, 30) X(FlagAsClosed, 31) X(PamExport, 32)                 \
    X(GatewaysManage, 33) X(EntrySecurityAnalyzer, 34) X(ManageEntryImages, 35) X(PrivilegedSessionsMonitoring, 36)
TESSARY_ENUM(SecurityRoleDataSourceRight, TESSARY_SECURITY_ROLE_DATA_SOURCE_RIGHT)

#define TESSARY_DEFAULT_ENTRY_ACTION(X)                                                                              \
    X(Default, 0) X(CopyPassword, 1) X(Edit, 2) X(OpenUrlDefault, 3) X(OpenUrlExternal, 4) X(OpenUrlEmbedded, 5)     \
    X(None, 6) X(View, 7) X(ViewDashboard, 8) X(ViewDocumentation, 9) X(ViewPassword, 10)                            \
    X(CopyUsernamePassword, 11)
TESSARY_ENUM(DefaultEntryAction, TESSARY_DEFAULT_ENTRY_ACTION)

#define TESSARY_GROUP_CONNECTION_TYPE(X)                                                                             \
    X(Folder, 0) X(Site, 1) X(Company, 2) X(Workstation, 3) X(Server, 4) X(Device, 5) X(Identity, 6)                 \
    X(Customer, 7) X(Database, 8) X(Printer, 9) X(Domain, 10) X(Software, 11) X(Credentials, 12)                     \
    X(MacroScriptTools, 13) X(Team, 14) X(SmartFolder, 15)
TESSARY_ENUM(GroupConnectionType, TESSARY_GROUP_CONNECTION_TYPE)

#define TESSARY_DOCUMENT_CONNECTION_TYPE(X)                                                                          \
    X(Default, 0) X(Word, 1) X(Excel, 2) X(PowerPoint, 3) X(Image, 4) X(Visio, 5) X(OneNote, 6) X(PDF, 7)            \
    X(Certificate, 8) X(Text, 9) X(PhoneBook, 10) X(PrivateKey, 11) X(Email, 12) X(Spreadsheet, 13)                  \
    X(RichText, 14) X(Video, 15) X(Html, 16) X(HtmlEditor, 17) X(DataSourceConfiguration, 18) X(TextPlain, 19)       \
    X(TextEditor, 20) X(Documentation, 21) X(XML, 22) X(Json, 23) X(SourceCode, 24) X(Config, 25)                    \
    X(Dockerfile, 26) X(Terraform, 27) X(YAML, 28)
TESSARY_ENUM(DocumentConnectionType, TESSARY_DOCUMENT_CONNECTION_TYPE)

#define TESSARY_PDF_VIEWER_TYPE(X)                                                                                   \
    X(Default, 0) X(AcrobatReader, 1) X(PDFXViewer, 2) X(PDFXViewerPro, 3) X(EmbeddedFireFox, 4) X(Native, 5)        \
    X(Chrome, 6) X(Edge, 7)
TESSARY_ENUM(PDFViewerType, TESSARY_PDF_VIEWER_TYPE)

#define TESSARY_XML_VIEWER_TYPE(X) X(Default, 0) X(Chrome, 1) X(Edge, 2)
TESSARY_ENUM(XMLViewerType, TESSARY_XML_VIEWER_TYPE)

#define TESSARY_TEMPLATE_EXPIRATION_MODE(X) X(ConfiguredDate, 0) X(ExpiresIn, 1)
TESSARY_ENUM(TemplateExpirationMode, TESSARY_TEMPLATE_EXPIRATION_MODE)

#define TESSARY_TEMPLATE_PORT_SOURCE(X) X(DefaultPort, 0) X(EntryPort, 1) X(TemplatePort, 2)
TESSARY_ENUM(TemplatePortSource, TESSARY_TEMPLATE_PORT_SOURCE)

#define TESSARY_MANDATORY_PROPERTY(X)                                                                                \
    X(Description, 0) X(HostAsset, 1) X(IP, 2) X(MAC, 3) X(CustomField1, 4) X(CustomField2, 5) X(CustomField3, 6)    \
    X(CustomField4, 7) X(CustomField5, 8) X(AlternateHost, 9) X(Site, 10) X(Version, 11) X(Server, 12)               \
    X(ServerType, 13) X(CPU, 14) X(Socket, 15) X(SocketType, 16) X(PhysicalCores, 17) X(LogicalCores, 18)            \
    X(Memory, 19) X(Manufacturer, 20) X(ModelInformation, 21) X(Drives, 22) X(DatePurchase, 23) X(Vendor, 24)        \
    X(SerialNumber, 25) X(ExpireAfterWarranty, 26) X(Name, 27) X(HomePage, 28) X(InventoryPage, 29) X(Tag, 30)       \
    X(DocumentationUrl, 31)
TESSARY_ENUM(MandatoryProperty, TESSARY_MANDATORY_PROPERTY)

#define TESSARY_SNMP_AUTHENTICATION_PROTOCOL(X) X(None, 0) X(MD5, 1) X(SHA, 2)
TESSARY_ENUM(SnmpAuthenticationProtocol, TESSARY_SNMP_AUTHENTICATION_PROTOCOL)

#define TESSARY_SNMP_COMMAND(X) X(Walk, 0) X(Get, 1) X(Status, 2)
TESSARY_ENUM(SnmpCommand, TESSARY_SNMP_COMMAND)

#define TESSARY_SNMP_DESTINATION_ENGINE(X) X(NotSpecified, 0) X(Boots, 1) X(Time, 2)
TESSARY_ENUM(SnmpDestinationEngine, TESSARY_SNMP_DESTINATION_ENGINE)

#define TESSARY_SNMP_PRIVACY_PROTOCOL(X) X(None, 0) X(DES, 1) X(AES, 2) X(AES192, 3) X(AES256, 4)
TESSARY_ENUM(SnmpPrivacyProtocol, TESSARY_SNMP_PRIVACY_PROTOCOL)

#define TESSARY_SNMP_SECURITY_LEVEL(X) X(None, 0) X(AuthenticationOnly, 1) X(AuthenticationAndPrivacy, 2)
TESSARY_ENUM(SnmpSecurityLevel, TESSARY_SNMP_SECURITY_LEVEL)

#define TESSARY_SNMP_VERSION(X) X(V1, 0) X(V2c, 1) X(V3, 2)
TESSARY_ENUM(SnmpVersion, TESSARY_SNMP_VERSION)

#define TESSARY_TRI_STATE_BOOLEAN(X) X(Default, 0) X(Yes, 1) X(No, 2)
TESSARY_ENUM(TriStateBoolean, TESSARY_TRI_STATE_BOOLEAN)

#define TESSARY_DATA_REPORT_PARAM_DATA_TYPE(X)                                                                       \
    X(Unused, 0) X(Text, 1) X(Secured, 2) X(Integer, 3) X(Numeric, 4) X(Date, 5) X(DateTime, 6) X(Guid, 7)           \
    X(List, 8)
TESSARY_ENUM(DataReportParamDataType, TESSARY_DATA_REPORT_PARAM_DATA_TYPE)

#define TESSARY_CUSTOM_REPORT_TOOL_TYPE(X) X(ConnectionList, 0) X(CustomConnectionList, 1) X(Log, 2)
TESSARY_ENUM(CustomReportToolType, TESSARY_CUSTOM_REPORT_TOOL_TYPE)

#define TESSARY_CUSTOM_REPORT_SCRIPT_MODE(X) X(PowerShell, 0) X(Link, 1)
TESSARY_ENUM(CustomReportScriptMode, TESSARY_CUSTOM_REPORT_SCRIPT_MODE)

#define TESSARY_DOUBLE_CLICK_ACTIONS(X) X(SelectTemplate, 0) X(SelectSubConnection, 1)
TESSARY_ENUM(DoubleClickActions, TESSARY_DOUBLE_CLICK_ACTIONS)

#define TESSARY_VPN_OPEN_MODE(X)                                                                                     \
    X(Default, 0) X(UseVPNFromHostOnly, 1) X(UseVPNFromTemplateOnly, 2) X(UseVPNFromHostAndTemplate, 3)
TESSARY_ENUM(VPNOpenMode, TESSARY_VPN_OPEN_MODE)

#define TESSARY_APPLE_REMOTE_MANAGEMENT_POST_COPY_ACTION(X)                                                          \
    X(NoAction, 0) X(OpenItem, 1) X(Install, 2) X(InstallRestart, 3) X(InstallForceRestart, 4)
TESSARY_ENUM(AppleRemoteManagementPostCopyAction, TESSARY_APPLE_REMOTE_MANAGEMENT_POST_COPY_ACTION)

#define TESSARY_APPLE_REMOTE_MANAGEMENT_REPLACE_RULE(X)                                                              \
    X(Ask, 0) X(Force, 1) X(RenameExisting, 2) X(RenameNew, 3) X(IfOlder, 4)
TESSARY_ENUM(AppleRemoteManagementReplaceRule, TESSARY_APPLE_REMOTE_MANAGEMENT_REPLACE_RULE)

#define TESSARY_ELEVATION_MODE(X) X(Default, 0) X(Manual, 1) X(Automatic, 2)
TESSARY_ENUM(ElevationMode, TESSARY_ELEVATION_MODE)

#define TESSARY_ELEVATION_TOOL(X) X(Default, 0) X(None, 1) X(Sudo, 2) X(Su, 3)
TESSARY_ENUM(ElevationTool, TESSARY_ELEVATION_TOOL)

#define TESSARY_DATA_SOURCE_CONNECTION_SOURCE(X) X(Default, 0) X(PrivateVault, 1)
TESSARY_ENUM(DataSourceConnectionSource, TESSARY_DATA_SOURCE_CONNECTION_SOURCE)

#define TESSARY_MACRO_EXECUTION_MODE(X) X(Default, 0) X(Local, 1) X(OSTRELAgent, 2)
TESSARY_ENUM(MacroExecutionMode, TESSARY_MACRO_EXECUTION_MODE)

#define TESSARY_OPEN_CONNECTION_MODE(X)                                                                              \
    X(Default, 0) X(Console, 1) X(Fullscreen, 2) X(External, 3) X(Embedded, 4) X(PromptCredentialLogon, 5)           \
    X(NoVPN, 6) X(ConsolePromptCredentialLogon, 7) X(NoConsole, 8) X(PromptForHost, 9) X(View, 10)                   \
    X(CopyPassword, 11) X(ViewDashboard, 12) X(ViewPassword, 13) X(NoConsolePromptCredentialLogon, 14) X(Edit, 15)   \
    X(Custom, 16) X(ViaJump, 17) X(ExecuteAgainstOpened, 18) X(Undocked, 19) X(OpenIgnoreSpecificSettings, 20)       \
    X(OpenUsingMyPersonalCredentials, 21) X(OpenSelectParentFolderCredential, 22) X(None, 23)                        \
    X(OpenUsingMyPrivilegedAccount, 24) X(OpenWhenAvailable, 25) X(ViewDocumentation, 26)                            \
    X(DefaultDoubleClick, 27) X(OpenUsingParentFolderCredentials, 28) X(Add, 29) X(CopyUsername, 30)                 \
    X(CopyDomain, 31) X(OpenFromTemplate, 32) X(OpenUsingElevatedCredentials, 33) X(CopyOTP, 34)                     \
    X(CopyUsernamePassword, 35)
TESSARY_ENUM(OpenConnectionMode, TESSARY_OPEN_CONNECTION_MODE)

#define TESSARY_SQL_SERVER_LOGIN_MODE(X)                                                                             \
    X(Default, 0) X(IntegratedSecurity, 1) X(Custom, 2) X(AzureActiveDirectoryPassword, 3)                           \
    X(AzureActiveDirectoryIntegrated, 4) X(AzureActiveDirectoryInteractive, 5)
TESSARY_ENUM(SqlServerLoginMode, TESSARY_SQL_SERVER_LOGIN_MODE)

#define TESSARY_ACTIVE_DIRECTORY_COMPUTER_TYPE(X) X(All, 0) X(Server, 1)
TESSARY_ENUM(ActiveDirectoryComputerType, TESSARY_ACTIVE_DIRECTORY_COMPUTER_TYPE)

#define TESSARY_ACTIVE_DIRECTORY_DOMAIN_TYPE(X) X(Custom, 0) X(LDAP, 1) X(MyDomain, 2)
TESSARY_ENUM(ActiveDirectoryDomainType, TESSARY_ACTIVE_DIRECTORY_DOMAIN_TYPE)

#define TESSARY_ACTIVE_DIRECTORY_FILTER_MODE(X) X(Default, 0) X(Custom, 1)
TESSARY_ENUM(ActiveDirectoryFilterMode, TESSARY_ACTIVE_DIRECTORY_FILTER_MODE)

#define TESSARY_ACTIVE_DIRECTORY_SEARCH_SCOPE(X) X(OneLevel, 0) X(Subtree, 1)
TESSARY_ENUM(ActiveDirectorySearchScope, TESSARY_ACTIVE_DIRECTORY_SEARCH_SCOPE)

#define TESSARY_AI_PROVIDER_TYPE(X)                                                                                  \
    X(None, 0) X(OpenAI, 1) X(AzureOpenAI, 2) X(Ollama, 3) X(Gemini, 4) X(Claude, 5) X(Mistral, 6)                   \
    X(HuggingFace, 7) X(ONNX, 8) X(Other, 9) X(AzureAIInference, 10)
TESSARY_ENUM(AIProviderType, TESSARY_AI_PROVIDER_TYPE)

#define TESSARY_URI_HOST_NAME_TYPE(X) X(Unknown, 0) X(Basic, 1) X(Dns, 2) X(IPv4, 3) X(IPv6, 4)
TESSARY_ENUM(UriHostNameType, TESSARY_URI_HOST_NAME_TYPE)

#define TESSARY_SMART_FOLDER_SEARCH_MODE(X) X(Default, 0) X(PowerShell, 1) X(Regex, 2)
TESSARY_ENUM(SmartFolderSearchMode, TESSARY_SMART_FOLDER_SEARCH_MODE)

// clang-format on

}  // namespace tessary::schema
