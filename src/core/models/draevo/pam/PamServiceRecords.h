#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// The records of a Draevo server's privileged-access interface. Mode and option codes are kept as numbers
// and nested settings as the server writes them, so a server that adds codes does not break the reading.

#define TESSARY_DRAEVO_PAM_USER_SUMMARY(X)       \
    X(Text, id, "id", F::None, void)             \
    X(Text, fullName, "fullName", F::None, void) \
    X(Text, iconUrl, "iconUrl", F::None, void)   \
    X(Text, username, "username", F::None, void)

struct DraevoPamUserSummary {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PAM_USER_SUMMARY)
    TESSARY_RECORD(DraevoPamUserSummary)
};

#define TESSARY_PROVIDER_VIEW_MODEL(X)                                          \
    X(Text, id, "id", F::None, void)                                            \
    X(Text, name, "name", F::None, void)                                        \
    X(Integer, type, "type", F::None, void)                                     \
    X(Text, typeDisplayValue, "typeDisplayValue", F::None, void)                \
    X(Text, description, "description", F::None, void)                          \
    X(Any, details, "details", F::None, void)                                   \
    X(Text, domain, "domain", F::None, void)                                    \
    X(Any, domainList, "domainList", F::None, void)                             \
    X(Text, ipAddress, "ipAddress", F::None, void)                              \
    X(Flag, isLastPingSuccessful, "isLastPingSuccessful", F::None, void)        \
    X(Flag, isPingRunning, "isPingRunning", F::None, void)                      \
    X(Text, lastPingDate, "lastPingDate", F::None, void)                        \
    X(Any, jitElevationSettings, "jitElevationSettings", F::None, void)         \
    X(Text, parentProviderId, "parentProviderId", F::None, void)                \
    X(Any, providerTemplate, "providerTemplate", F::None, void)                 \
    X(Integer, scanConfigurationCount, "scanConfigurationCount", F::None, void) \
    X(Any, scanConfigurations, "scanConfigurations", F::None, void)             \
    X(Integer, subProvidersCount, "subProvidersCount", F::None, void)

struct ProviderViewModel {
    TESSARY_RECORD_MEMBERS(TESSARY_PROVIDER_VIEW_MODEL)
    TESSARY_RECORD(ProviderViewModel)
};

#define TESSARY_DRAEVO_PAM_CONFIGURATION_ENTITY(X)                                                      \
    X(Integer, pamAllowCheckoutOwnerAsApprover, "pamAllowCheckoutOwnerAsApprover", F::None, void)       \
    X(Flag, pamAllowVaultAccessRequests, "pamAllowVaultAccessRequests", F::None, void)                  \
    X(Any, pamDefaultAccessRight, "pamDefaultAccessRight", F::None, void)                               \
    X(Integer, pamDefaultCheckoutApprovalMode, "pamDefaultCheckoutApprovalMode", F::None, void)         \
    X(Integer, pamDefaultCheckoutReasonMode, "pamDefaultCheckoutReasonMode", F::None, void)             \
    X(Integer, pamDefaultCheckoutTicketNumberMode, "pamDefaultCheckoutTicketNumberMode", F::None, void) \
    X(Integer, pamDefaultCheckoutTime, "pamDefaultCheckoutTime", F::None, void)                         \
    X(Integer, pamDefaultMaxCheckoutTime, "pamDefaultMaxCheckoutTime", F::None, void)                   \
    X(Integer, pamHeartbeatScheduleXMinutes, "pamHeartbeatScheduleXMinutes", F::None, void)             \
    X(Integer, pamIncludeAdminAsApprovers, "pamIncludeAdminAsApprovers", F::None, void)                 \
    X(Integer, pamIncludeManagersAsApprovers, "pamIncludeManagersAsApprovers", F::None, void)           \
    X(Any, pamVaultPermissions, "pamVaultPermissions", F::None, void)                                   \
    X(Integer, pamVaultSecurityRoleOverride, "pamVaultSecurityRoleOverride", F::None, void)

struct DraevoPamConfigurationEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PAM_CONFIGURATION_ENTITY)
    TESSARY_RECORD(DraevoPamConfigurationEntity)
};

#define TESSARY_DRAEVO_PAM_CHECKOUT_POLICY(X)                                               \
    X(Text, id, "id", F::None, void)                                                        \
    X(Text, name, "name", F::None, void)                                                    \
    X(Flag, isDefault, "isDefault", F::None, void)                                          \
    X(Integer, checkoutApprovalMode, "checkoutApprovalMode", F::None, void)                 \
    X(Integer, checkoutReasonMode, "checkoutReasonMode", F::None, void)                     \
    X(Integer, checkoutTicketNumberMode, "checkoutTicketNumberMode", F::None, void)         \
    X(Integer, checkoutTime, "checkoutTime", F::None, void)                                 \
    X(Integer, maxCheckoutTime, "maxCheckoutTime", F::None, void)                           \
    X(Integer, allowCheckoutOwnerAsApprover, "allowCheckoutOwnerAsApprover", F::None, void) \
    X(Integer, includeAdminsAsApprovers, "includeAdminsAsApprovers", F::None, void)         \
    X(Integer, includeManagersAsApprovers, "includeManagersAsApprovers", F::None, void)

struct DraevoPamCheckoutPolicy {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PAM_CHECKOUT_POLICY)
    TESSARY_RECORD(DraevoPamCheckoutPolicy)
};

#define TESSARY_DRAEVO_PAM_CHECKOUT_SUMMARY(X)                                  \
    X(RecordList, approvers, "approvers", F::None, DraevoPamUserSummary)        \
    X(Any, jitElevationSettings, "jitElevationSettings", F::None, void)         \
    X(Integer, maxCheckoutDefaultTime, "maxCheckoutDefaultTime", F::None, void) \
    X(Record, requester, "requester", F::None, DraevoPamUserSummary)            \
    X(Record, reviewer, "reviewer", F::None, DraevoPamUserSummary)              \
    X(Integer, type, "type", F::None, void)

struct DraevoPamCheckoutSummary {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PAM_CHECKOUT_SUMMARY)
    TESSARY_RECORD(DraevoPamCheckoutSummary)
};

#define TESSARY_DRAEVO_OTP_RESULT(X)                                \
    X(Text, code, "code", F::Secret, void)                          \
    X(Text, endTimeUTC, "endTimeUTC", F::None, void)                \
    X(Any, otpInfo, "otpInfo", F::None, void)                       \
    X(Integer, remainingSeconds, "remainingSeconds", F::None, void) \
    X(Any, status, "status", F::None, void)

struct DraevoOtpResult {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_OTP_RESULT)
    TESSARY_RECORD(DraevoOtpResult)
};

#define TESSARY_DRAEVO_OTP_COMBINE_INFO(X)            \
    X(Any, combineMode, "combineMode", F::None, void) \
    X(Text, combineString, "combineString", F::Secret, void)

struct DraevoOtpCombineInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_OTP_COMBINE_INFO)
    TESSARY_RECORD(DraevoOtpCombineInfo)
};

#define TESSARY_DRAEVO_CERTIFICATE_INFO(X)               \
    X(Text, certificate, "certificate", F::Secret, void) \
    X(Text, passphrase, "passphrase", F::Secret, void)

struct DraevoCertificateInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_CERTIFICATE_INFO)
    TESSARY_RECORD(DraevoCertificateInfo)
};

}  // namespace tessary::models
