#pragma once

// A synchronizer (an import of entries from an outside inventory) with its field maps and asset query.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

struct SyncField;
struct ADSyncField;
struct LansweeperAssetQueryParameters;
struct LansweeperFilterCondition;

// clang-format off

#define TESSARY_SYNC_CONNECTION(X)                                                                                           \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                        \
    X(Enum, activeDirectoryComputerType, "ActiveDirectoryComputerType", F::None, ActiveDirectoryComputerType)                \
    X(Text, activeDirectoryFilter, "ActiveDirectoryFilter", F::Resolved, void)                                               \
    X(Enum, activeDirectoryHostName, "ActiveDirectoryHostName", F::None, ActiveDirectorySyncValueMapping)                    \
    X(Flag, activeDirectoryIsLDAPS, "ActiveDirectoryIsLDAPS", F::None, void)                                                 \
    X(Integer, activeDirectoryLDAPSCustomPort, "ActiveDirectoryLDAPSCustomPort", F::None, void)                              \
    X(Enum, activeDirectorySessionName, "ActiveDirectorySessionName", F::None, ActiveDirectorySyncValueMapping)              \
    X(RecordList, adFields, "ADFields", F::Resolved, ADSyncField)                                                            \
    X(Enum, afterSynchronizationAction, "AfterSynchronizationAction", F::None, AfterSynchronizationAction)                   \
    X(Text, afterSynchronizationMovePath, "AfterSynchronizationMovePath", F::Resolved, void)                                 \
    X(Flag, allowDeletion, "AllowDeletion", F::None, void)                                                                   \
    X(Flag, alwaysDeleteEntriesOnSync, "AlwaysDeleteEntriesOnSync", F::None, void)                                           \
    X(Flag, automaticSync, "AutomaticSync", F::None, void)                                                                   \
    X(Flag, azureVMsGroupByResourceGroup, "AzureVMsGroupByResourceGroup", F::None, void)                                     \
    X(Enum, azureVMsHostType, "AzureVMsHostType", F::None, AzureSyncVMsHostType)                                             \
    X(Text, azureVMsLoginHint, "AzureVMsLoginHint", F::Resolved, void)                                                       \
    X(TextList, azureVMsResourceGroups, "AzureVMsResourceGroups", F::None, void)                                             \
    X(Text, azureVMsSubscriptionID, "AzureVMsSubscriptionID", F::Resolved, void)                                             \
    X(Text, azureVMsTenantID, "AzureVMsTenantID", F::Resolved, void)                                                         \
    X(Text, bitwardenAccountName, "BitwardenAccountName", F::Resolved, void)                                                 \
    X(Enum, bitwardenAuthenticationMode, "BitwardenAuthenticationMode", F::None, BitwardenAuthenticationMode)                \
    X(Text, bitwardenClientID, "BitwardenClientID", F::Resolved, void)                                                       \
    X(Text, bitwardenClientSecret, "BitwardenClientSecret", F::Resolved | F::Secret, void)                                   \
    X(TextList, bitwardenCollectionIDs, "BitwardenCollectionIDs", F::None, void)                                             \
    X(Flag, bitwardenCreateTags, "BitwardenCreateTags", F::None, void)                                                       \
    X(Text, bitwardenCustomUrl, "BitwardenCustomUrl", F::Resolved, void)                                                     \
    X(Text, bitwardenEmail, "BitwardenEmail", F::Resolved, void)                                                             \
    X(TextList, bitwardenFolders, "BitwardenFolders", F::None, void)                                                         \
    X(Enum, bitwardenHostMode, "BitwardenHostMode", F::None, BitwardenHostMode)                                              \
    X(Text, bitwardenMyVaultName, "BitwardenMyVaultName", F::Resolved, void)                                                 \
    X(TextList, bitwardenOrganizationIDs, "BitwardenOrganizationIDs", F::None, void)                                         \
    X(Text, bitwardenPassword, "BitwardenPassword", F::Resolved | F::Secret, void)                                           \
    X(Text, connectionSubType, "ConnectionSubType", F::Resolved, void)                                                       \
    X(Integer, containersOUGroupsLevel, "ContainersOUGroupsLevel", F::None, void)                                            \
    X(Flag, createGroups, "CreateGroups", F::None, void)                                                                     \
    X(Flag, createVirtualGroups, "CreateVirtualGroups", F::None, void)                                                       \
    X(Text, customImportHost, "CustomImportHost", F::Resolved, void)                                                         \
    X(Text, customImportName, "CustomImportName", F::Resolved, void)                                                         \
    X(Text, customImportTags, "CustomImportTags", F::Resolved, void)                                                         \
    X(Text, customImportUsername, "CustomImportUsername", F::Resolved, void)                                                 \
    X(Text, descriptionAttributeOverride, "DescriptionAttributeOverride", F::Resolved, void)                                 \
    X(Text, destinationGroup, "DestinationGroup", F::Resolved, void)                                                         \
    X(Text, domain, "Domain", F::Resolved, void)                                                                             \
    X(Enum, domainControllerSelection, "DomainControllerSelection", F::None, ActiveDirectoryDomainType)                      \
    X(Enum, duplicateCheck, "DuplicateCheck", F::None, ActiveDirectoryDuplicateCheck)                                        \
    X(Enum, entryMismatchAction, "EntryMismatchAction", F::None, SyncActionEntryMismatch)                                    \
    X(Text, entryMismatchDestinationGroup, "EntryMismatchDestinationGroup", F::Resolved, void)                               \
    X(Text, entryMismatchExpirationMessage, "EntryMismatchExpirationMessage", F::Resolved, void)                             \
    X(RecordList, fields, "Fields", F::Resolved, SyncField)                                                                  \
    X(Text, fileName, "FileName", F::Resolved, void)                                                                         \
    X(Text, groupFilter, "GroupFilter", F::Resolved, void)                                                                   \
    X(Flag, groupFilteringEnabled, "GroupFilteringEnabled", F::None, void)                                                   \
    X(Text, groupTemplateID, "GroupTemplateID", F::Resolved, void)                                                           \
    X(Text, host, "Host", F::Resolved, void)                                                                                 \
    X(Enum, hyperVHostType, "HyperVHostType", F::None, HyperVHostType)                                                       \
    X(Enum, hyperVVersion, "HyperVVersion", F::None, HyperVVersion)                                                          \
    X(Flag, ignoreEntryTypeOnDuplicateCheck, "IgnoreEntryTypeOnDuplicateCheck", F::None, void)                               \
    X(Flag, importDescription, "ImportDescription", F::None, void)                                                           \
    X(Flag, importGroup, "ImportGroup", F::None, void)                                                                       \
    X(Enum, importHost, "ImportHost", F::None, AwsFieldImportSettings)                                                       \
    X(Flag, importKeywords, "ImportKeywords", F::None, void)                                                                 \
    X(Enum, importName, "ImportName", F::None, AwsFieldImportSettings)                                                       \
    X(Enum, importTags, "ImportTags", F::None, AwsFieldImportSettings)                                                       \
    X(Enum, importUsername, "ImportUsername", F::None, AwsFieldImportSettings)                                               \
    X(Flag, isSilent, "IsSilent", F::None, void)                                                                             \
    X(TextList, jamfAdvancedComputerSearchIds, "JamfAdvancedComputerSearchIds", F::None, void)                               \
    X(TextList, jamfComputerGroups, "JamfComputerGroups", F::None, void)                                                     \
    X(Text, jamfRsqlFilter, "JamfRsqlFilter", F::Resolved, void)                                                             \
    X(Enum, jamfSelectedFilteringOption, "JamfSelectedFilteringOption", F::None, JamfFilteringTypes)                         \
    X(Enum, jamfSelectedGroupMatchOption, "JamfSelectedGroupMatchOption", F::None, SearchItemLogicalOperator)                \
    X(Text, jamfUrl, "JamfUrl", F::Resolved, void)                                                                           \
    X(Enum, keePassEntryType, "KeePassEntryType", F::None, XmlTransferType)                                                  \
    X(Record, lansweeperAssetQueryParameters, "LansweeperAssetQueryParameters", F::Resolved, LansweeperAssetQueryParameters) \
    X(Text, lansweeperIdentityCode, "LansweeperIdentityCode", F::Resolved | F::Secret, void)                                 \
    X(Text, lansweeperSite, "LansweeperSite", F::Resolved, void)                                                             \
    X(Text, lansweeperSiteID, "LansweeperSiteID", F::Resolved, void)                                                         \
    X(Flag, lansweeperUseMyAcountSettings, "LansweeperUseMyAcountSettings", F::None, void)                                   \
    X(Flag, mergeUsernameAndDomain, "MergeUsernameAndDomain", F::None, void)                                                 \
    X(Text, netBoxToken, "NetBoxToken", F::Resolved | F::Secret, void)                                                       \
    X(Text, netBoxUrl, "NetBoxUrl", F::Resolved, void)                                                                       \
    X(Text, organizationalUnit, "OrganizationalUnit", F::Resolved, void)                                                     \
    X(Text, parameter1Label, "Parameter1Label", F::Resolved, void)                                                           \
    X(Text, parameter2Label, "Parameter2Label", F::Resolved, void)                                                           \
    X(Text, parameter3Label, "Parameter3Label", F::Resolved, void)                                                           \
    X(Text, parameter4Label, "Parameter4Label", F::Resolved, void)                                                           \
    X(Text, parameter5Label, "Parameter5Label", F::Resolved, void)                                                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                             \
    X(Flag, pingDomainMachine, "PingDomainMachine", F::None, void)                                                           \
    X(Text, powerShellDiscoveryScript, "PowerShellDiscoveryScript", F::Resolved, void)                                       \
    X(Integer, powerShellTimeout, "PowerShellTimeout", F::None, void)                                                        \
    X(Text, region, "Region", F::Resolved, void)                                                                             \
    X(Text, safeBitwardenClientSecret, "SafeBitwardenClientSecret", F::Resolved | F::Safe, void)                             \
    X(Text, safeBitwardenPassword, "SafeBitwardenPassword", F::Resolved | F::Safe, void)                                     \
    X(Text, safeLansweeperIdentityCode, "SafeLansweeperIdentityCode", F::Resolved | F::Safe, void)                           \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                                       \
    X(Integer, scheduledEveryXDays, "ScheduledEveryXDays", F::None, void)                                                    \
    X(DateTime, scheduledNextRunTimeUtc, "ScheduledNextRunTimeUtc", F::None, void)                                           \
    X(DateTime, scheduledStartHourUtc, "ScheduledStartHourUtc", F::None, void)                                               \
    X(Flag, scheduleEnabled, "ScheduleEnabled", F::None, void)                                                               \
    X(Text, scriptParameter1, "ScriptParameter1", F::Resolved, void)                                                         \
    X(Text, scriptParameter2, "ScriptParameter2", F::Resolved, void)                                                         \
    X(Text, scriptParameter3, "ScriptParameter3", F::Resolved, void)                                                         \
    X(Text, scriptParameter4, "ScriptParameter4", F::Resolved, void)                                                         \
    X(Text, scriptParameter5, "ScriptParameter5", F::Resolved, void)                                                         \
    X(Enum, searchScope, "SearchScope", F::None, ActiveDirectorySearchScope)                                                 \
    X(Text, sessionNamePrefix, "SessionNamePrefix", F::Resolved, void)                                                       \
    X(Text, sessionNameSuffix, "SessionNameSuffix", F::Resolved, void)                                                       \
    X(Text, spiceworksGroup, "SpiceworksGroup", F::Resolved, void)                                                           \
    X(Flag, syncFolders, "SyncFolders", F::None, void)                                                                       \
    X(Enum, syncHostType, "SyncHostType", F::None, SyncHostType)                                                             \
    X(Enum, synchronizationMode, "SynchronizationMode", F::None, SynchronizationMode)                                        \
    X(Enum, syncType, "SyncType", F::None, SyncConnectionType)                                                               \
    X(Text, templateID, "TemplateID", F::Resolved, void)                                                                     \
    X(Flag, updateNonCriticalFieldsOnMismatch, "UpdateNonCriticalFieldsOnMismatch", F::None, void)                           \
    X(Flag, useIPAddress, "UseIPAddress", F::None, void)                                                                     \
    X(Text, userName, "UserName", F::Resolved, void)                                                                         \
    X(Flag, verifyFolderOnMismatch, "VerifyFolderOnMismatch", F::None, void)                                                 \
    X(Enum, vMwareApiMode, "VMwareApiMode", F::None, VMWareApiMode)                                                          \
    X(Enum, vmWareConnectionType, "VMWareConnectionType", F::None, VMWareSyncConnectionType)                                 \
    X(Enum, vmWareConsoleType, "VMWareConsoleType", F::None, VMWareConsoleType)                                              \
    X(Text, vmWareDatacenterId, "VMWareDatacenterId", F::Resolved, void)                                                     \
    X(Text, vmWareDatacenterName, "VMWareDatacenterName", F::Resolved, void)                                                 \
    X(Enum, vmWareSyncMode, "VMWareSyncMode", F::None, VMWareSyncMode)

#define TESSARY_SYNC_FIELD(X)                                            \
    X(Flag, enabled, "Enabled", F::None, void)                           \
    X(Enum, field, "Field", F::None, SyncFieldName)                      \
    X(Text, fieldOverride, "FieldOverride", F::Resolved, void)           \
    X(Text, fieldString, "FieldString", F::Resolved, void)               \
    X(Text, id, "ID", F::None, void)                                     \
    X(Flag, isDefault, "IsDefault", F::None, void)                       \
    X(Enum, matchingField, "MatchingField", F::None, SyncMatchingField)  \
    X(Text, matchingFieldName, "MatchingFieldName", F::Resolved, void)   \
    X(Flag, supportFieldOverride, "SupportFieldOverride", F::None, void) \
    X(Flag, supportMatchingField, "SupportMatchingField", F::None, void) \
    X(Enum, syncType, "SyncType", F::None, SyncConnectionType)

#define TESSARY_AD_SYNC_FIELD(X)                                         \
    X(Flag, enabled, "Enabled", F::None, void)                           \
    X(Enum, field, "Field", F::None, ADSyncFieldName)                    \
    X(Text, fieldOverride, "FieldOverride", F::Resolved, void)           \
    X(Text, id, "ID", F::None, void)                                     \
    X(Enum, matchingField, "MatchingField", F::None, SyncMatchingField)  \
    X(Flag, supportFieldOverride, "SupportFieldOverride", F::None, void) \
    X(Flag, supportMatchingField, "SupportMatchingField", F::None, void)

#define TESSARY_LANSWEEPER_ASSET_QUERY_PARAMETERS(X)                                \
    X(RecordList, conditions, "Conditions", F::Resolved, LansweeperFilterCondition) \
    X(Text, customQuery, "CustomQuery", F::Resolved, void)                          \
    X(Text, customQueryXml, "CustomQueryXml", F::Resolved, void)                    \
    X(Flag, isCustom, "IsCustom", F::None, void)                                    \
    X(TextList, types, "Types", F::None, void)

#define TESSARY_LANSWEEPER_FILTER_CONDITION(X)                       \
    X(Enum, expression, "Expression", F::None, SearchItemText)       \
    X(Enum, property, "Property", F::None, LansweeperFilterProperty) \
    X(Text, value, "Value", F::Resolved, void)

// clang-format on

struct SyncConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SYNC_CONNECTION)
    TESSARY_RECORD(SyncConnection)
};

struct SyncField {
    TESSARY_RECORD_MEMBERS(TESSARY_SYNC_FIELD)
    TESSARY_RECORD(SyncField)
};

struct ADSyncField {
    TESSARY_RECORD_MEMBERS(TESSARY_AD_SYNC_FIELD)
    TESSARY_RECORD(ADSyncField)
};

struct LansweeperAssetQueryParameters {
    TESSARY_RECORD_MEMBERS(TESSARY_LANSWEEPER_ASSET_QUERY_PARAMETERS)
    TESSARY_RECORD(LansweeperAssetQueryParameters)
};

struct LansweeperFilterCondition {
    TESSARY_RECORD_MEMBERS(TESSARY_LANSWEEPER_FILTER_CONDITION)
    TESSARY_RECORD(LansweeperFilterCondition)
};

}  // namespace tessary::schema
