#pragma once

#include "core/models/business/Audit.h"
#include "core/models/business/SystemPermission.h"
#include "core/models/business/Vault.h"
#include "core/record/Record.h"

namespace tessary::models {

#define TESSARY_NETWORK_FILTER_TYPE(X) X(AllowSingleIP, 0) X(AllowIPRange, 1) X(AllowCountry, 2)
TESSARY_ENUM(NetworkFilterType, TESSARY_NETWORK_FILTER_TYPE)

// The app-lock policy an instance imposes on this application.
#define TESSARY_TESSARY_SETTINGS(X)                                           \
    X(Flag, enforceBiometricLock, "enforceBiometricLock", F::None, void)      \
    X(Flag, forceAutoLock, "forceAutoLock", F::None, void)                    \
    X(Integer, forceAutoLockDuration, "forceAutoLockDuration", F::None, void) \
    X(Flag, forceBackgroundLock, "forceBackgroundLock", F::None, void)

struct TessarySettings {
    TESSARY_RECORD_MEMBERS(TESSARY_TESSARY_SETTINGS)
    TESSARY_RECORD(TessarySettings)
    TessarySettings();
};

#define TESSARY_OFFLINE_SETTINGS(X) X(Integer, expirationDays, "expirationDays", F::None, void)

struct OfflineSettings {
    TESSARY_RECORD_MEMBERS(TESSARY_OFFLINE_SETTINGS)
    TESSARY_RECORD(OfflineSettings)
    OfflineSettings();
};

// Emergency-key reminders.
#define TESSARY_KESTRIN_NOTIFICATION(X)                                                  \
    X(DateTime, lastEmergencyKeyValidation, "lastEmergencyKeyValidation", F::None, void) \
    X(DateTime, nextEmergencyKeyNotification, "nextEmergencyKeyNotification", F::None, void)

struct KestrinNotification {
    TESSARY_RECORD_MEMBERS(TESSARY_KESTRIN_NOTIFICATION)
    TESSARY_RECORD(KestrinNotification)
};

#define TESSARY_DEFAULT_STATUS(X)                                    \
    X(Text, connectionStatusID, "connectionStatusID", F::None, void) \
    X(Text, statusMessage, "statusMessage", F::None, void)

struct DefaultStatus {
    TESSARY_RECORD_MEMBERS(TESSARY_DEFAULT_STATUS)
    TESSARY_RECORD(DefaultStatus)
};

#define TESSARY_NETWORK_FILTER(X)            \
    X(Text, filter, "filter", F::None, void) \
    X(Text, name, "name", F::None, void)     \
    X(Enum, type, "type", F::None, NetworkFilterType)

struct NetworkFilter {
    TESSARY_RECORD_MEMBERS(TESSARY_NETWORK_FILTER)
    TESSARY_RECORD(NetworkFilter)
};

// Read from the instance's emergency-reset answer.
#define TESSARY_EMERGENCY_RESET_DETAILS(X)                                 \
    X(Text, encryptedEmergencyKey, "encryptedEmergencyKey", F::Safe, void) \
    X(Integer, emergencyKeyVersion, "emergencyKeyVersion", F::None, void)

struct EmergencyResetDetails {
    TESSARY_RECORD_MEMBERS(TESSARY_EMERGENCY_RESET_DETAILS)
    TESSARY_RECORD(EmergencyResetDetails)
};

// The configuration of a Kestrin Business instance. "kestrinNotification" is required.
#define TESSARY_SYSTEM_SETTINGS(X)                                                          \
    X(Flag, allowUserVault, "allowUserVault", F::None, void)                                \
    X(Record, audit, "audit", F::None, Audit)                                               \
    X(Flag, automaticFlagAsClosedEnabled, "automaticFlagAsClosedEnabled", F::None, void)    \
    X(Integer, automaticFlagAsClosedAfter, "automaticFlagAsClosedAfter", F::None, void)     \
    X(Flag, blockTorTraffic, "blockTorTraffic", F::None, void)                              \
    X(Integer, disableReason, "disableReason", F::None, void)                               \
    X(Text, encryptedEmergencyKey, "encryptedEmergencyKey", F::Safe, void)                  \
    X(Integer, emergencyKeyVersion, "emergencyKeyVersion", F::None, void)                   \
    X(Flag, forceTwoFactorAuthentication, "forceTwoFactorAuthentication", F::None, void)    \
    X(Flag, forceTwoFactorUnlocking, "forceTwoFactorUnlocking", F::None, void)              \
    X(Text, id, "id", F::None, void)                                                        \
    X(Integer, inactivityLogoutTime, "inactivityLogoutTime", F::None, void)                 \
    X(Flag, isEnabled, "isEnabled", F::None, void)                                          \
    X(Flag, isTrusted, "isTrusted", F::None, void)                                          \
    X(RecordList, networkFilters, "networkFilters", F::NoNullItems, NetworkFilter)          \
    X(Integer, passwordTemplateEnforcement, "passwordTemplateEnforcement", F::None, void)   \
    X(Text, passwordTemplateId, "passwordTemplateId", F::None, void)                        \
    X(Record, systemPermissions, "systemPermissions", F::None, SystemPermissions)           \
    X(Record, systemVaultPermissions, "systemVaultPermissions", F::None, VaultPermissions)  \
    X(Integer, temporaryPasswordInviteType, "temporaryPasswordInviteType", F::None, void)   \
    X(Flag, isLoginViaOrganizationEnabled, "isLoginViaOrganizationEnabled", F::None, void)  \
    X(Flag, isLoginViaOrganizationPending, "isLoginViaOrganizationPending", F::None, void)  \
    X(Flag, isOrgSyncEnabled, "isOrgSyncEnabled", F::None, void)                            \
    X(Flag, hasBetaOktaSCIMAccess, "hasBetaOktaSCIMAccess", F::None, void)                  \
    X(DateTime, lastOrgSyncedDate, "lastOrgSyncedDate", F::None, void)                      \
    X(Record, offlineSettings, "offlineSettings", F::None, OfflineSettings)                 \
    X(Text, organizationId, "organizationId", F::None, void)                                \
    X(Flag, forcePromptLogin, "forcePromptLogin", F::None, void)                            \
    X(Flag, forceSSOLogin, "forceSSOLogin", F::None, void)                                  \
    X(Integer, vaultVersion, "vaultVersion", F::None, void)                                 \
    X(Integer, usageProfile, "usageProfile", F::None, void)                                 \
    X(Integer, userSendMessagePermission, "userSendMessagePermission", F::None, void)       \
    X(Integer, webBrowserExtensionMode, "webBrowserExtensionMode", F::None, void)           \
    X(Flag, quorvaneSendEnabled, "quorvaneSendEnabled", F::None, void)                      \
    X(Record, tessarySettings, "tessarySettings", F::None, TessarySettings)                 \
    X(Text, systemMessage, "systemMessage", F::None, void)                                  \
    X(Record, kestrinNotification, "kestrinNotification", F::Required, KestrinNotification) \
    X(Record, defaultStatus, "defaultStatus", F::None, DefaultStatus)

struct SystemSettings {
    TESSARY_RECORD_MEMBERS(TESSARY_SYSTEM_SETTINGS)
    TESSARY_RECORD(SystemSettings)
    SystemSettings();
};

}  // namespace tessary::models
