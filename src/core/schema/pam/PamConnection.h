#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_PAM_CONNECTION(X)                                                                                   \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                               \
    X(Record, accountLifecyclePolicy, "AccountLifecyclePolicy", F::Resolved, AccountLifecyclePolicyInfo)            \
    X(Text, anyIdentityTemplateID, "AnyIdentityTemplateID", F::Resolved, void)                                      \
    X(Flag, autoResetPasswordOnChecking, "AutoResetPasswordOnChecking", F::None, void)                              \
    X(Record, aws, "AWS", F::Resolved, AWSAccountInfo)                                                              \
    X(Record, certificateInfo, "CertificateInfo", F::Resolved, CertificateInfo)                                     \
    X(Record, checkoutPolicy, "CheckoutPolicy", F::Resolved, PamCheckoutPolicyInfo)                                 \
    X(RecordList, checkouts, "Checkouts", F::Resolved, PamCheckout)                                                 \
    X(Flag, clearOtherKeysOnImport, "ClearOtherKeysOnImport", F::None, void)                                        \
    X(Text, connectionSubType, "ConnectionSubType", F::Resolved, void)                                              \
    X(RecordList, customProperties, "CustomProperties", F::Resolved, PamCustomProperty)                             \
    X(Text, databaseName, "DatabaseName", F::Resolved, void)                                                        \
    X(Enum, dependantComputerResolutionMode, "DependantComputerResolutionMode", F::None, PropagationResolutionMode) \
    X(RecordList, dependantComputers, "DependantComputers", F::Resolved, DependantComputer)                         \
    X(Text, domain, "Domain", F::Resolved, void)                                                                    \
    X(EnumList, enabledTemplateCommandType, "EnabledTemplateCommandType", F::None, PamScriptCommandType)            \
    X(RecordList, externalGroups, "ExternalGroups", F::Resolved, PamExternalGroup)                                  \
    X(Record, heartbeat, "Heartbeat", F::Resolved, PamHeartbeatInfo)                                                \
    X(Text, id, "Id", F::Resolved, void)                                                                            \
    X(Flag, isJitProvisioningAccount, "IsJitProvisioningAccount", F::None, void)                                    \
    X(Flag, isOtpConfigured, "IsOtpConfigured", F::None, void)                                                      \
    X(Flag, isUnManaged, "IsUnManaged", F::None, void)                                                              \
    X(DateTime, lastHeartbeatDateTime, "LastHeartbeatDateTime", F::None, void)                                      \
    X(Flag, lastHeartbeatSuccessful, "LastHeartbeatSuccessful", F::None, void)                                      \
    X(DateTime, lastPasswordUpdate, "LastPasswordUpdate", F::None, void)                                            \
    X(RecordList, managedSshKeys, "ManagedSshKeys", F::Resolved, PamSshKey)                                         \
    X(Text, netBiosName, "NetBiosName", F::Resolved, void)                                                          \
    X(Record, otpSettings, "OtpSettings", F::Resolved, DraevoPamCredentialOtpSettings)                              \
    X(Enum, otpSourceMode, "OtpSourceMode", F::None, PamOtpSourceMode)                                              \
    X(Text, otpTemplateID, "OtpTemplateID", F::Resolved, void)                                                      \
    X(Enum, pamType, "PamType", F::None, PamConnectionType)                                                         \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                    \
    X(Flag, passwordTemplateEnabled, "PasswordTemplateEnabled", F::None, void)                                      \
    X(Text, passwordTemplateIdentifier, "PasswordTemplateIdentifier", F::Resolved, void)                            \
    X(Enum, passwordTemplateMode, "PasswordTemplateMode", F::None, PasswordTemplateMode)                            \
    X(Record, permissions, "Permissions", F::Resolved, PamPermissions)                                              \
    X(Enum, powershellResolutionMode, "PowershellResolutionMode", F::None, PowershellResolutionMode)                \
    X(Enum, propagationResolutionMode, "PropagationResolutionMode", F::None, PropagationResolutionMode)             \
    X(TextList, propagationScriptConfigIds, "PropagationScriptConfigIds", F::None, void)                            \
    X(Enum, protectedDataType, "ProtectedDataType", F::None, ProtectedDataType)                                     \
    X(Text, providerId, "ProviderId", F::Resolved, void)                                                            \
    X(Text, providerName, "ProviderName", F::Resolved, void)                                                        \
    X(Enum, resetPasswordScheduleMode, "ResetPasswordScheduleMode", F::None, ResetPasswordScheduleMode)             \
    X(Text, safeCertificateInfo, "SafeCertificateInfo", F::Resolved | F::Safe, void)                                \
    X(Text, safeOtpSettings, "SafeOtpSettings", F::Resolved | F::Safe, void)                                        \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                              \
    X(Text, samAccountName, "SamAccountName", F::Resolved, void)                                                    \
    X(DateTime, scheduleAtDateTime, "ScheduleAtDateTime", F::None, void)                                            \
    X(Integer, scheduleFrequency, "ScheduleFrequency", F::None, void)                                               \
    X(Enum, scheduleFrequencyUnit, "ScheduleFrequencyUnit", F::None, PamResetPasswordFrequencyUnit)                 \
    X(DateTime, scheduleLastResetDateTime, "ScheduleLastResetDateTime", F::None, void)                              \
    X(DateTime, scheduleNextResetDateTime, "ScheduleNextResetDateTime", F::None, void)                              \
    X(Text, sid, "Sid", F::Resolved, void)                                                                          \
    X(Record, sqlCredentialSettings, "SqlCredentialSettings", F::Resolved, SqlPamCredentialSettingsDto)             \
    X(Record, sshKey, "SshKey", F::Resolved, PamSshKey)                                                             \
    X(Enum, status, "Status", F::None, CredentialStatus)                                                            \
    X(Text, username, "Username", F::Resolved, void)                                                                \
    X(Enum, usernameFormat, "UsernameFormat", F::None, ConnectionUserNameFormat)                                    \
    X(Text, userPrincipalName, "UserPrincipalName", F::Resolved, void)                                              \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PAM_PROVIDER_CONNECTION(X)                                                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                    \
    X(Record, accountLifecyclePolicy, "AccountLifecyclePolicy", F::Resolved, AccountLifecyclePolicyInfo) \
    X(Text, anyIdentityTemplateID, "AnyIdentityTemplateID", F::Resolved, void)                           \
    X(Text, authenticationDatabase, "AuthenticationDatabase", F::Resolved, void)                         \
    X(Record, aws, "AWS", F::Resolved, AWSProviderInfo)                                                  \
    X(Record, checkoutPolicy, "CheckoutPolicy", F::Resolved, PamCheckoutPolicyInfo)                      \
    X(Text, clientID, "ClientID", F::Resolved, void)                                                     \
    X(TextList, connectionStringProperties, "ConnectionStringProperties", F::None, void)                 \
    X(Text, connectionSubType, "ConnectionSubType", F::Resolved, void)                                   \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)                             \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)                         \
    X(RecordList, customProperties, "CustomProperties", F::Resolved, PamCustomProperty)                  \
    X(Text, databaseName, "DatabaseName", F::Resolved, void)                                             \
    X(Text, quorvaneGatewayID, "QuorvaneGatewayID", F::Resolved, void)                                   \
    X(Enum, distribution, "Distribution", F::None, Distribution)                                         \
    X(Text, domainController, "DomainController", F::Resolved, void)                                     \
    X(Text, domainName, "DomainName", F::Resolved, void)                                                 \
    X(Record, heartbeat, "Heartbeat", F::Resolved, PamHeartbeatInfo)                                     \
    X(Text, ipAddress, "IpAddress", F::Resolved, void)                                                   \
    X(Record, jitElevation, "JitElevation", F::Resolved, PamJitElevationInfo)                            \
    X(Flag, ldapsEnable, "LDAPSEnable", F::None, void)                                                   \
    X(Enum, pamType, "PamType", F::None, PamConnectionType)                                              \
    X(Text, parentProviderID, "ParentProviderID", F::Resolved, void)                                     \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                         \
    X(Text, passwordTemplateID, "PasswordTemplateID", F::Resolved, void)                                 \
    X(Integer, port, "Port", F::None, void)                                                              \
    X(Enum, powershellResolutionMode, "PowershellResolutionMode", F::None, PowershellResolutionMode)     \
    X(Enum, protocol, "Protocol", F::None, Protocol)                                                     \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                   \
    X(Text, sid, "Sid", F::Resolved, void)                                                               \
    X(Enum, sshCommandResolutionMode, "SshCommandResolutionMode", F::None, SshCommandResolutionMode)     \
    X(Integer, sshKeyRotationBitCount, "SshKeyRotationBitCount", F::None, void)                          \
    X(Enum, sshKeyRotationType, "SshKeyRotationType", F::None, SSHKeyType)                               \
    X(Text, tenantID, "TenantID", F::Resolved, void)                                                     \
    X(Integer, timeout, "Timeout", F::None, void)                                                        \
    X(Flag, useCredSSP, "UseCredSSP", F::None, void)                                                     \
    X(Text, username, "Username", F::Resolved, void)

#define TESSARY_PAM_SCRIPT_CONFIGURATION(X)                                                          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                \
    X(RecordList, customProperties, "CustomProperties", F::Resolved, PamCustomProperty)              \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                     \
    X(Enum, powershellResolutionMode, "PowershellResolutionMode", F::None, PowershellResolutionMode) \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                               \
    X(Text, templateID, "TemplateID", F::Resolved, void)                                             \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PAM_CUSTOM_PROPERTY(X)         \
    X(Text, key, "Key", F::None, void)         \
    X(Text, value, "Value", F::Resolved, void)

#define TESSARY_PAM_SSH_KEY(X)                                             \
    X(Text, keyId, "KeyId", F::Resolved, void)                             \
    X(Text, privateKey, "PrivateKey", F::Resolved | F::Secret, void)       \
    X(Text, publicKey, "PublicKey", F::Resolved, void)                     \
    X(Text, safePrivateKey, "SafePrivateKey", F::Resolved | F::Safe, void)

#define TESSARY_SQL_PAM_CREDENTIAL_SETTINGS_DTO(X)                                       \
    X(TextList, connectionStringProperties, "ConnectionStringProperties", F::None, void) \
    X(Enum, credentialType, "CredentialType", F::None, PamConnectionType)                \
    X(Text, databaseName, "DatabaseName", F::Resolved, void)

#define TESSARY_DRAEVO_PAM_CREDENTIAL_OTP_SETTINGS(X)                                    \
    X(Enum, codeSize, "CodeSize", F::None, OTPCodeSize)                                  \
    X(Enum, combineMode, "CombineMode", F::None, OTPCombineMode)                         \
    X(Text, combineString, "CombineString", F::Resolved, void)                           \
    X(Enum, hashAlgorithm, "HashAlgorithm", F::None, OTPHashAlgorithm)                   \
    X(Text, keyItem, "KeyItem", F::Resolved, void)                                       \
    X(RecordList, recoveryCodeItems, "RecoveryCodeItems", F::Resolved, RecoveryCodeItem) \
    X(Integer, timeStep, "TimeStep", F::None, void)                                      \
    X(Text, vaultConnectionId, "VaultConnectionId", F::Resolved, void)

#define TESSARY_CERTIFICATE_INFO(X)                        \
    X(Text, certificate, "Certificate", F::Resolved, void) \
    X(Text, passphrase, "Passphrase", F::Resolved, void)

#define TESSARY_AWS_ACCOUNT_INFO(X)                                       \
    X(Enum, credentialMode, "CredentialMode", F::None, AWSCredentialMode) \
    X(Text, accessKeyId, "AccessKeyId", F::Resolved, void)

#define TESSARY_AWS_PROVIDER_INFO(X)                       \
    X(Text, accessKeyId, "AccessKeyId", F::Resolved, void)

#define TESSARY_PAM_EXTERNAL_GROUP(X)                    \
    X(Text, externalId, "ExternalId", F::Resolved, void) \
    X(Text, name, "Name", F::Resolved, void)

#define TESSARY_DEPENDANT_COMPUTER(X)                        \
    X(Text, computerName, "ComputerName", F::Resolved, void)

#define TESSARY_PAM_CHECKOUT(X)                                                                \
    X(Text, approverID, "ApproverID", F::None, void)                                           \
    X(Text, approverMessage, "ApproverMessage", F::Resolved, void)                             \
    X(Text, approverName, "ApproverName", F::Resolved, void)                                   \
    X(DateTime, checkInDateTime, "CheckInDateTime", F::None, void)                             \
    X(DateTime, checkoutDateTime, "CheckoutDateTime", F::None, void)                           \
    X(Text, credentialID, "CredentialID", F::None, void)                                       \
    X(Text, credentialName, "CredentialName", F::Resolved, void)                               \
    X(Integer, duration, "Duration", F::None, void)                                            \
    X(Enum, durationMode, "DurationMode", F::None, PamCheckoutDurationMode)                    \
    X(Text, id, "ID", F::None, void)                                                           \
    X(Record, jitElevationSettings, "JitElevationSettings", F::None, PamCredentialSettingsDto) \
    X(Enum, pamType, "PamType", F::None, PamConnectionType)                                    \
    X(Text, reason, "Reason", F::Resolved, void)                                               \
    X(DateTime, requestDateTime, "RequestDateTime", F::None, void)                             \
    X(DateTime, requestEndTime, "RequestEndTime", F::None, void)                               \
    X(Flag, resetPasswordOnCheckin, "ResetPasswordOnCheckin", F::None, void)                   \
    X(Record, resolvedPermissions, "ResolvedPermissions", F::None, PamPermissions)             \
    X(Text, reviewerID, "ReviewerID", F::None, void)                                           \
    X(Enum, status, "Status", F::None, PamCheckoutStatus)                                      \
    X(Text, ticketNumber, "TicketNumber", F::Resolved, void)                                   \
    X(RecordList, ticketsSelection, "TicketsSelection", F::Resolved, PamTicket)                \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                          \
    X(Text, userID, "UserID", F::None, void)                                                   \
    X(Text, userName, "UserName", F::Resolved, void)                                           \
    X(Text, vaultId, "VaultId", F::None, void)

#define TESSARY_PAM_PERMISSIONS(X)                                                                        \
    X(Flag, canApproveCheckoutRequest, "CanApproveCheckoutRequest", F::None, void)                        \
    X(Enum, canApproveOwnCheckout, "CanApproveOwnCheckout", F::None, AllowCheckoutOwnerAsApproverOptions) \
    X(Flag, canCheckout, "CanCheckout", F::None, void)                                                    \
    X(Flag, canExecuteSensitiveData, "CanExecuteSensitiveData", F::None, void)                            \
    X(Flag, canForceCheckin, "CanForceCheckin", F::None, void)                                            \
    X(Flag, canReadAccount, "CanReadAccount", F::None, void)                                              \
    X(Flag, canReadLog, "CanReadLog", F::None, void)                                                      \
    X(Flag, canReadSensitiveData, "CanReadSensitiveData", F::None, void)                                  \
    X(Flag, canRotateSensitiveData, "CanRotateSensitiveData", F::None, void)                              \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_PAM_CHECKOUT_POLICY(X)                                                                                  \
    X(Enum, allowCheckoutOwnerAsApprover, "AllowCheckoutOwnerAsApprover", F::None, AllowCheckoutOwnerAsApproverOptions) \
    X(Enum, checkoutApprovalMode, "CheckoutApprovalMode", F::None, CheckoutApprovalMode)                                \
    X(Enum, checkoutReasonMode, "CheckoutReasonMode", F::None, CheckoutReasonMode)                                      \
    X(Enum, checkoutMode, "CheckoutMode", F::None, PamCheckoutMode)                                                     \
    X(Enum, checkoutTicketNumberMode, "CheckoutTicketNumberMode", F::None, CheckoutTicketNumberMode)                    \
    X(Integer, checkoutTime, "CheckoutTime", F::None, void)                                                             \
    X(Flag, enableMfa, "EnableMfa", F::None, void)                                                                      \
    X(Text, id, "ID", F::None, void)                                                                                    \
    X(Flag, isCheckoutRequired, "IsCheckoutRequired", F::None, void)                                                    \
    X(Flag, isOwnerAsApproverAllowed, "IsOwnerAsApproverAllowed", F::None, void)                                        \
    X(Flag, isApprovalRequired, "IsApprovalRequired", F::None, void)                                                    \
    X(Flag, isReasonMandatory, "IsReasonMandatory", F::None, void)                                                      \
    X(Flag, isTicketNumberMandatory, "IsTicketNumberMandatory", F::None, void)                                          \
    X(Enum, includeAdminsAsApprovers, "IncludeAdminsAsApprovers", F::None, ApproverOptions)                             \
    X(Enum, includeManagersAsApprovers, "IncludeManagersAsApprovers", F::None, ApproverOptions)                         \
    X(Flag, isDefault, "IsDefault", F::None, void)                                                                      \
    X(Integer, maxCheckoutTime, "MaxCheckoutTime", F::None, void)                                                       \
    X(Text, name, "Name", F::Resolved, void)

#define TESSARY_PAM_JIT_ELEVATION_INFO(X)                                                          \
    X(RecordList, authorizedGroups, "AuthorizedGroups", F::Resolved, PamJitGroup)                  \
    X(Integer, delayInSecond, "DelayInSecond", F::None, void)                                      \
    X(Flag, privilegeSetsEnabled, "PrivilegeSetsEnabled", F::None, void)                           \
    X(Flag, associatePrivilegeSetsWithEntries, "AssociatePrivilegeSetsWithEntries", F::None, void) \
    X(RecordList, privilegeSets, "PrivilegeSets", F::Resolved, PamJitPrivilegeSet)                 \
    X(Text, temporaryGroupNamePrefix, "TemporaryGroupNamePrefix", F::Resolved, void)               \
    X(Text, temporaryGroupCreationLocation, "TemporaryGroupCreationLocation", F::Resolved, void)   \
    X(Text, templateAccountCreationLocation, "TemplateAccountCreationLocation", F::Resolved, void) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_ACCOUNT_LIFECYCLE_POLICY(X)                                                       \
    X(Record, checkInAction, "CheckInAction", F::None, PamCheckInActionInfo)                      \
    X(Record, heartbeat, "Heartbeat", F::None, PamHeartbeatInfo)                                  \
    X(Enum, heartbeatMode, "HeartbeatMode", F::None, HeartbeatMode)                               \
    X(Text, id, "ID", F::Resolved, void)                                                          \
    X(Flag, isBuiltIn, "IsBuiltIn", F::None, void)                                                \
    X(Flag, isDefault, "IsDefault", F::None, void)                                                \
    X(Text, name, "Name", F::Resolved, void)                                                      \
    X(Record, passwordReset, "PasswordReset", F::None, PamPasswordResetInfo)                      \
    X(Enum, passwordResetManualMode, "PasswordResetManualMode", F::None, PasswordResetManualMode) \
    X(Record, passwordTemplate, "PasswordTemplate", F::Resolved, PamPasswordTemplateInfo)         \
    X(Record, propagation, "Propagation", F::None, PamPropagationInfo)                            \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PAM_CHECK_IN_ACTION_INFO(X)                                  \
    X(EnumList, actions, "Actions", F::None, PamCheckInAction)               \
    X(Enum, mode, "Mode", F::None, PamCheckInActionMode)                     \
    X(Flag, shouldSerializeActions, "ShouldSerializeActions", F::None, void) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PAM_PASSWORD_RESET_INFO(X)                                                          \
    X(DateTime, scheduleAtDateTime, "ScheduleAtDateTime", F::None, void)                            \
    X(Integer, scheduleFrequency, "ScheduleFrequency", F::None, void)                               \
    X(Enum, scheduleFrequencyUnit, "ScheduleFrequencyUnit", F::None, PamResetPasswordFrequencyUnit) \
    X(Enum, scheduleMode, "ScheduleMode", F::None, ResetPasswordScheduleMode)                       \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PAM_PASSWORD_TEMPLATE_INFO(X)            \
    X(Enum, mode, "Mode", F::None, PasswordTemplateMode) \
    X(Text, templateID, "TemplateID", F::Resolved, void) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PAM_PROPAGATION_INFO(X)                                          \
    X(Enum, mode, "Mode", F::None, PropagationResolutionMode)                    \
    X(TextList, scriptConfigurationIds, "ScriptConfigurationIds", F::None, void) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PAM_TICKET(X)                                         \
    X(Text, code, "Code", F::Resolved, void)                          \
    X(Text, description, "Description", F::Resolved, void)            \
    X(Text, name, "Name", F::Resolved, void)                          \
    X(Text, project, "Project", F::Resolved, void)                    \
    X(Text, summary, "Summary", F::Resolved, void)                    \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_PAM_CREDENTIAL_SETTINGS_DTO(X)                        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_PAM_CHECKOUT_POLICY_INFO(X)                        \
    X(Record, policy, "Policy", F::Resolved, PamCheckoutPolicy)    \
    X(Text, policyID, "PolicyID", F::Resolved, void)               \
    X(Enum, policyMode, "PolicyMode", F::None, CheckoutPolicyMode)

#define TESSARY_PAM_JIT_PRIVILEGE_SET(X)                                         \
    X(Text, privilegeSetName, "PrivilegeSetName", F::Resolved, void)             \
    X(TextList, groupExternalIds, "GroupExternalIds", F::None, void)             \
    X(RecordList, connectionIds, "ConnectionIds", F::Resolved, PamJitConnection)

#define TESSARY_PAM_JIT_CONNECTION(X)        \
    X(Text, id, "Id", F::None, void)         \
    X(Text, name, "Name", F::Resolved, void)

#define TESSARY_PAM_JIT_GROUP(X)                           \
    X(Text, displayName, "DisplayName", F::Resolved, void) \
    X(Text, externalId, "ExternalId", F::Resolved, void)   \
    X(Text, name, "Name", F::Resolved, void)               \
    X(Text, detail, "Detail", F::Resolved, void)

#define TESSARY_PAM_HEARTBEAT_INFO(X)                                                        \
    X(DateTime, scheduleAtDateTime, "ScheduleAtDateTime", F::None, void)                     \
    X(Integer, scheduleFrequency, "ScheduleFrequency", F::None, void)                        \
    X(Enum, scheduleFrequencyUnit, "ScheduleFrequencyUnit", F::None, HeartbeatFrequencyUnit) \
    X(Enum, scheduleMode, "ScheduleMode", F::None, HeartbeatScheduleMode)                    \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_ACCOUNT_LIFECYCLE_POLICY_INFO(X)                           \
    X(Record, policy, "Policy", F::Resolved, AccountLifecyclePolicy)       \
    X(Text, policyID, "PolicyID", F::Resolved, void)                       \
    X(Enum, policyMode, "PolicyMode", F::None, AccountLifecyclePolicyMode) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct PamConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_CONNECTION)
    TESSARY_RECORD(PamConnection)
};

struct PamProviderConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_PROVIDER_CONNECTION)
    TESSARY_RECORD(PamProviderConnection)
};

struct PamScriptConfiguration {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_SCRIPT_CONFIGURATION)
    TESSARY_RECORD(PamScriptConfiguration)
};

struct PamCustomProperty {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_CUSTOM_PROPERTY)
    TESSARY_RECORD(PamCustomProperty)
};

struct PamSshKey {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_SSH_KEY)
    TESSARY_RECORD(PamSshKey)
};

struct SqlPamCredentialSettingsDto {
    TESSARY_RECORD_MEMBERS(TESSARY_SQL_PAM_CREDENTIAL_SETTINGS_DTO)
    TESSARY_RECORD(SqlPamCredentialSettingsDto)
};

struct DraevoPamCredentialOtpSettings {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PAM_CREDENTIAL_OTP_SETTINGS)
    TESSARY_RECORD(DraevoPamCredentialOtpSettings)
};

struct CertificateInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_CERTIFICATE_INFO)
    TESSARY_RECORD(CertificateInfo)
};

struct AWSAccountInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_AWS_ACCOUNT_INFO)
    TESSARY_RECORD(AWSAccountInfo)
};

struct AWSProviderInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_AWS_PROVIDER_INFO)
    TESSARY_RECORD(AWSProviderInfo)
};

struct PamExternalGroup {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_EXTERNAL_GROUP)
    TESSARY_RECORD(PamExternalGroup)
};

struct DependantComputer {
    TESSARY_RECORD_MEMBERS(TESSARY_DEPENDANT_COMPUTER)
    TESSARY_RECORD(DependantComputer)
};

struct PamCheckout {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_CHECKOUT)
    TESSARY_RECORD(PamCheckout)
};

struct PamPermissions {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_PERMISSIONS)
    TESSARY_RECORD(PamPermissions)
};

struct PamCheckoutPolicy {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_CHECKOUT_POLICY)
    TESSARY_RECORD(PamCheckoutPolicy)
};

struct PamJitElevationInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_JIT_ELEVATION_INFO)
    TESSARY_RECORD(PamJitElevationInfo)
};

struct AccountLifecyclePolicy {
    TESSARY_RECORD_MEMBERS(TESSARY_ACCOUNT_LIFECYCLE_POLICY)
    TESSARY_RECORD(AccountLifecyclePolicy)
};

struct PamCheckInActionInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_CHECK_IN_ACTION_INFO)
    TESSARY_RECORD(PamCheckInActionInfo)
};

struct PamPasswordResetInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_PASSWORD_RESET_INFO)
    TESSARY_RECORD(PamPasswordResetInfo)
};

struct PamPasswordTemplateInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_PASSWORD_TEMPLATE_INFO)
    TESSARY_RECORD(PamPasswordTemplateInfo)
};

struct PamPropagationInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_PROPAGATION_INFO)
    TESSARY_RECORD(PamPropagationInfo)
};

struct PamTicket {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_TICKET)
    TESSARY_RECORD(PamTicket)
};

struct PamCredentialSettingsDto {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_CREDENTIAL_SETTINGS_DTO)
    TESSARY_RECORD(PamCredentialSettingsDto)
};

struct PamCheckoutPolicyInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_CHECKOUT_POLICY_INFO)
    TESSARY_RECORD(PamCheckoutPolicyInfo)
};

struct PamJitPrivilegeSet {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_JIT_PRIVILEGE_SET)
    TESSARY_RECORD(PamJitPrivilegeSet)
};

struct PamJitConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_JIT_CONNECTION)
    TESSARY_RECORD(PamJitConnection)
};

struct PamJitGroup {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_JIT_GROUP)
    TESSARY_RECORD(PamJitGroup)
};

struct PamHeartbeatInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_PAM_HEARTBEAT_INFO)
    TESSARY_RECORD(PamHeartbeatInfo)
};

struct AccountLifecyclePolicyInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_ACCOUNT_LIFECYCLE_POLICY_INFO)
    TESSARY_RECORD(AccountLifecyclePolicyInfo)
};

}  // namespace tessary::schema
