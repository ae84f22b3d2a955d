#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_CONNECTION_META_INFORMATION(X)                                                                   \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                            \
    X(Text, accountingNumber, "AccountingNumber", F::Resolved, void)                                             \
    X(Text, address, "Address", F::Resolved, void)                                                               \
    X(Integer, agentConnectionTimeOut, "AgentConnectionTimeOut", F::None, void)                                  \
    X(Enum, allowMultipleConnections, "AllowMultipleConnections", F::None, DefaultBoolean)                       \
    X(Text, amortization, "Amortization", F::Resolved, void)                                                     \
    X(Text, antiVirus, "AntiVirus", F::Resolved, void)                                                           \
    X(Text, architecture, "Architecture", F::Resolved, void)                                                     \
    X(Enum, assetSource, "AssetSource", F::None, ConnectionInheritanceSource)                                    \
    X(Enum, assetSubType, "AssetSubType", F::None, AssetSubType)                                                 \
    X(Text, assetTag, "AssetTag", F::Resolved, void)                                                             \
    X(Text, associatedEmail, "AssociatedEmail", F::Resolved, void)                                               \
    X(Enum, attachmentSource, "AttachmentSource", F::None, ConnectionInheritanceSource)                          \
    X(Text, birthdayDateTimeString, "BirthdayDateTimeString", F::Resolved, void)                                 \
    X(Text, blade, "Blade", F::Resolved, void)                                                                   \
    X(Text, bladeDetails, "BladeDetails", F::Resolved, void)                                                     \
    X(Text, cell, "Cell", F::Resolved, void)                                                                     \
    X(Text, chatLabel, "ChatLabel", F::Resolved, void)                                                           \
    X(Text, city, "City", F::Resolved, void)                                                                     \
    X(Text, company, "Company", F::Resolved, void)                                                               \
    X(Text, companyLinkID, "CompanyLinkID", F::None, void)                                                       \
    X(Text, connectionSubType, "ConnectionSubType", F::Resolved, void)                                           \
    X(Text, contactDomain, "ContactDomain", F::Resolved, void)                                                   \
    X(Text, contactLinkCustom, "ContactLinkCustom", F::Resolved, void)                                           \
    X(Text, contactLinkCustomLabel, "ContactLinkCustomLabel", F::Resolved, void)                                 \
    X(RecordList, contactLinkHistory, "ContactLinkHistory", F::Resolved, ContactLinkHistory)                     \
    X(Text, contactLinkID, "ContactLinkID", F::None, void)                                                       \
    X(Text, contactName, "ContactName", F::Resolved, void)                                                       \
    X(Enum, contactType, "ContactType", F::None, ContactConnectionType)                                          \
    X(Text, contactUsername, "ContactUsername", F::Resolved, void)                                               \
    X(Text, container, "Container", F::Resolved, void)                                                           \
    X(Real, cost, "Cost", F::None, void)                                                                         \
    X(Text, country, "Country", F::Resolved, void)                                                               \
    X(Text, cpu, "Cpu", F::Resolved, void)                                                                       \
    X(Integer, cpuCoreCount, "CPUCoreCount", F::None, void)                                                      \
    X(Text, customerNumber, "CustomerNumber", F::Resolved, void)                                                 \
    X(Text, customerNumberLabel, "CustomerNumberLabel", F::Resolved, void)                                       \
    X(Flag, customField1Hidden, "CustomField1Hidden", F::None, void)                                             \
    X(Text, customField1Title, "CustomField1Title", F::Resolved, void)                                           \
    X(Text, customField1Value, "CustomField1Value", F::Resolved, void)                                           \
    X(Text, customField1ValueSensitive, "CustomField1ValueSensitive", F::Secret, void)                           \
    X(Flag, customField2Hidden, "CustomField2Hidden", F::None, void)                                             \
    X(Text, customField2Title, "CustomField2Title", F::Resolved, void)                                           \
    X(Text, customField2Value, "CustomField2Value", F::Resolved, void)                                           \
    X(Text, customField2ValueSensitive, "CustomField2ValueSensitive", F::Secret, void)                           \
    X(Flag, customField3Hidden, "CustomField3Hidden", F::None, void)                                             \
    X(Text, customField3Title, "CustomField3Title", F::Resolved, void)                                           \
    X(Text, customField3Value, "CustomField3Value", F::Resolved, void)                                           \
    X(Text, customField3ValueSensitive, "CustomField3ValueSensitive", F::Secret, void)                           \
    X(Flag, customField4Hidden, "CustomField4Hidden", F::None, void)                                             \
    X(Text, customField4Title, "CustomField4Title", F::Resolved, void)                                           \
    X(Text, customField4Value, "CustomField4Value", F::Resolved, void)                                           \
    X(Text, customField4ValueSensitive, "CustomField4ValueSensitive", F::Secret, void)                           \
    X(Flag, customField5Hidden, "CustomField5Hidden", F::None, void)                                             \
    X(Text, customField5Title, "CustomField5Title", F::Resolved, void)                                           \
    X(Text, customField5Value, "CustomField5Value", F::Resolved, void)                                           \
    X(Text, customField5ValueSensitive, "CustomField5ValueSensitive", F::Secret, void)                           \
    X(RecordList, customFieldEntities, "CustomFieldEntities", F::Resolved, CustomFieldEntity)                    \
    X(TextList, customServerFeatureRoles, "CustomServerFeatureRoles", F::None, void)                             \
    X(DateTime, disposedDate, "DisposedDate", F::None, void)                                                     \
    X(Text, domain, "Domain", F::Resolved, void)                                                                 \
    X(Text, drives, "Drives", F::Resolved, void)                                                                 \
    X(Text, email, "Email", F::Resolved, void)                                                                   \
    X(DateTime, expiration, "Expiration", F::None, void)                                                         \
    X(Integer, expiringDays, "ExpiringDays", F::None, void)                                                      \
    X(Text, fax, "Fax", F::Resolved, void)                                                                       \
    X(Text, firstName, "FirstName", F::Resolved, void)                                                           \
    X(Text, floor, "Floor", F::Resolved, void)                                                                   \
    X(Enum, gender, "Gender", F::None, Gender)                                                                   \
    X(Text, hardware, "Hardware", F::Resolved, void)                                                             \
    X(Text, hardwareDisposalMethod, "HardwareDisposalMethod", F::Resolved, void)                                 \
    X(Enum, hardwareStatus, "HardwareStatus", F::None, HardwareStatus)                                           \
    X(Flag, hasContact, "HasContact", F::None, void)                                                             \
    X(Flag, hasHardware, "HasHardware", F::None, void)                                                           \
    X(Flag, hasSoftware, "HasSoftware", F::None, void)                                                           \
    X(Text, hypervisorParentID, "HypervisorParentID", F::None, void)                                             \
    X(Text, hypervisorParentName, "HypervisorParentName", F::Resolved, void)                                     \
    X(Enum, hyperVVersion, "HyperVVersion", F::None, HyperVVersion)                                              \
    X(Text, inventoryManagementTitle, "InventoryManagementTitle", F::Resolved, void)                             \
    X(Enum, inventoryManagementType, "InventoryManagementType", F::None, InventoryManagementType)                \
    X(Text, inventoryManagementUrl, "InventoryManagementUrl", F::Resolved, void)                                 \
    X(Text, invoiceNumber, "InvoiceNumber", F::Resolved, void)                                                   \
    X(Text, ip, "IP", F::Resolved, void)                                                                         \
    X(Flag, isHyperVServer, "IsHyperVServer", F::None, void)                                                     \
    X(Flag, isJumpHost, "IsJumpHost", F::None, void)                                                             \
    X(Flag, isTerminalServer, "IsTerminalServer", F::None, void)                                                 \
    X(Flag, isVirtualMachine, "IsVirtualMachine", F::None, void)                                                 \
    X(Flag, isVMwareServer, "IsVMwareServer", F::None, void)                                                     \
    X(Flag, isXenServer, "IsXenServer", F::None, void)                                                           \
    X(Flag, jumpForceNewSession, "JumpForceNewSession", F::None, void)                                           \
    X(Flag, jumpShowWaitDialog, "JumpShowWaitDialog", F::None, void)                                             \
    X(Text, keywords, "Keywords", F::Resolved, void)                                                             \
    X(DateTime, lastLoadFromInventoryDate, "LastLoadFromInventoryDate", F::None, void)                           \
    X(Text, lastName, "LastName", F::Resolved, void)                                                             \
    X(Integer, logicalCPUCount, "LogicalCPUCount", F::None, void)                                                \
    X(Text, mac, "MAC", F::Resolved, void)                                                                       \
    X(Text, machineName, "MachineName", F::Resolved, void)                                                       \
    X(Text, manufacturer, "Manufacturer", F::Resolved, void)                                                     \
    X(Text, memory, "Memory", F::Resolved, void)                                                                 \
    X(Text, middleName, "MiddleName", F::Resolved, void)                                                         \
    X(Text, modelInformation, "ModelInformation", F::Resolved, void)                                             \
    X(Text, monitors, "Monitors", F::Resolved, void)                                                             \
    X(Text, nameLabel, "NameLabel", F::Resolved, void)                                                           \
    X(Flag, networkAdvancedSettingsCollapsed, "NetworkAdvancedSettingsCollapsed", F::None, void)                 \
    X(Text, networkDHCPRange, "NetworkDHCPRange", F::Resolved, void)                                             \
    X(Text, networkDHCPServer, "NetworkDHCPServer", F::Resolved, void)                                           \
    X(Text, networkFirewallZone, "NetworkFirewallZone", F::Resolved, void)                                       \
    X(Text, networkGateway, "NetworkGateway", F::Resolved, void)                                                 \
    X(Text, networkIPRange, "NetworkIPRange", F::Resolved, void)                                                 \
    X(Text, networkSubnet, "NetworkSubnet", F::Resolved, void)                                                   \
    X(Text, networkVLANID, "NetworkVLANID", F::Resolved, void)                                                   \
    X(Text, notes, "Notes", F::Resolved, void)                                                                   \
    X(Text, os, "OS", F::Resolved, void)                                                                         \
    X(RecordList, otherContactLinkList, "OtherContactLinkList", F::Resolved, ContactLinkItem)                    \
    X(RecordList, otpRecoveryCodes, "OTPRecoveryCodes", F::Resolved, RecoveryCodeItem)                           \
    X(Text, ownerText, "OwnerText", F::Resolved, void)                                                           \
    X(RecordList, passwordHistory, "PasswordHistory", F::Resolved, PasswordHistory)                              \
    X(Text, phone, "Phone", F::Resolved, void)                                                                   \
    X(Text, poNumber, "PONumber", F::Resolved, void)                                                             \
    X(Text, prefix, "Prefix", F::Resolved, void)                                                                 \
    X(Integer, privilegeTier, "PrivilegeTier", F::None, void)                                                    \
    X(DateTime, purchaseDate, "PurchaseDate", F::None, void)                                                     \
    X(Text, rack, "Rack", F::Resolved, void)                                                                     \
    X(Text, rackUnit, "RackUnit", F::Resolved, void)                                                             \
    X(Text, resolvedTags, "ResolvedTags", F::Resolved, void)                                                     \
    X(Text, resourceText, "ResourceText", F::Resolved, void)                                                     \
    X(Text, room, "Room", F::Resolved, void)                                                                     \
    X(Text, safeContactPassword, "SafeContactPassword", F::Resolved | F::Safe, void)                             \
    X(Text, safeCustomField1ValueSensitive, "SafeCustomField1ValueSensitive", F::Safe, void)                     \
    X(Text, safeCustomField2ValueSensitive, "SafeCustomField2ValueSensitive", F::Safe, void)                     \
    X(Text, safeCustomField3ValueSensitive, "SafeCustomField3ValueSensitive", F::Safe, void)                     \
    X(Text, safeCustomField4ValueSensitive, "SafeCustomField4ValueSensitive", F::Safe, void)                     \
    X(Text, safeCustomField5ValueSensitive, "SafeCustomField5ValueSensitive", F::Safe, void)                     \
    X(Text, safePasswordHistory, "SafePasswordHistory", F::Resolved | F::Safe, void)                             \
    X(Text, serialNumber, "SerialNumber", F::Resolved, void)                                                     \
    X(TextList, serverFeatureRoles, "ServerFeatureRoles", F::None, void)                                         \
    X(Text, serverHomePageTitle, "ServerHomePageTitle", F::Resolved, void)                                       \
    X(Text, serverHomePageUrl, "ServerHomePageUrl", F::Resolved, void)                                           \
    X(Text, serverRemoteManagementUrl, "ServerRemoteManagementUrl", F::Resolved, void)                           \
    X(Text, serverRemoteManagementUrlLabelOverride, "ServerRemoteManagementUrlLabelOverride", F::Resolved, void) \
    X(Text, serviceTag, "ServiceTag", F::Resolved, void)                                                         \
    X(Enum, showHomePageTab, "ShowHomePageTab", F::None, SecurityRoleOverride)                                   \
    X(Enum, showInventoryManagementTab, "ShowInventoryManagementTab", F::None, SecurityRoleOverride)             \
    X(Enum, showServerRemoteManagementTab, "ShowServerRemoteManagementTab", F::None, SecurityRoleOverride)       \
    X(Text, site, "Site", F::Resolved, void)                                                                     \
    X(Text, siteLinkID, "SiteLinkID", F::None, void)                                                             \
    X(Text, skype, "Skype", F::Resolved, void)                                                                   \
    X(Integer, socketCount, "SocketCount", F::None, void)                                                        \
    X(Text, socketType, "SocketType", F::Resolved, void)                                                         \
    X(Text, softwares, "Softwares", F::Resolved, void)                                                           \
    X(Integer, sshKeyCount, "SshKeyCount", F::None, void)                                                        \
    X(Text, state, "State", F::Resolved, void)                                                                   \
    X(Text, supportServiceLevel, "SupportServiceLevel", F::Resolved, void)                                       \
    X(Text, supportTier, "SupportTier", F::Resolved, void)                                                       \
    X(Text, teamLinkCustom, "TeamLinkCustom", F::Resolved, void)                                                 \
    X(Text, teamLinkID, "TeamLinkID", F::None, void)                                                             \
    X(Text, timeZoneId, "TimeZoneId", F::Resolved, void)                                                         \
    X(Text, title, "Title", F::Resolved, void)                                                                   \
    X(Text, upn, "UPN", F::Resolved, void)                                                                       \
    X(Text, vendor, "Vendor", F::Resolved, void)                                                                 \
    X(Text, vendorLinkID, "VendorLinkID", F::None, void)                                                         \
    X(Text, version, "Version", F::Resolved, void)                                                               \
    X(Text, virtualMachineName, "VirtualMachineName", F::Resolved, void)                                         \
    X(Text, virtualMachineType, "VirtualMachineType", F::Resolved, void)                                         \
    X(DateTime, warranty, "Warranty", F::None, void)                                                             \
    X(Text, website, "Website", F::Resolved, void)                                                               \
    X(Text, workPhone, "WorkPhone", F::Resolved, void)                                                           \
    X(Text, zipCode, "ZipCode", F::Resolved, void)                                                               \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PASSWORD_HISTORY(X)                                                    \
    X(Flag, isRevealed, "IsRevealed", F::None, void)                                   \
    X(Text, itemID, "ItemID", F::Resolved, void)                                       \
    X(Text, loggedModifiedBy, "LoggedModifiedBy", F::Resolved, void)                   \
    X(Text, modifiedBy, "ModifiedBy", F::Resolved, void)                               \
    X(DateTime, modifiedDateTime, "ModifiedDateTime", F::None, void)                   \
    X(Text, modifiedDateTimeString, "ModifiedDateTimeString", F::Resolved, void)       \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                       \
    X(Integer, passwordAge, "PasswordAge", F::None, void)                              \
    X(DateTime, passwordAgeDateTime, "PasswordAgeDateTime", F::None, void)             \
    X(DateTime, passwordAgeDateTimeLocal, "PasswordAgeDateTimeLocal", F::None, void)   \
    X(Text, passwordAgeDateTimeString, "PasswordAgeDateTimeString", F::Resolved, void) \
    X(Text, passwordAgo, "PasswordAgo", F::Resolved, void)                             \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                 \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_RECOVERY_CODE_ITEM(X)                                 \
    X(Text, code, "Code", F::Resolved | F::Secret, void)              \
    X(Text, id, "Id", F::Resolved, void)                              \
    X(Flag, isValid, "IsValid", F::None, void)                        \
    X(Text, safeCode, "SafeCode", F::Resolved | F::Safe, void)        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_CONTACT_LINK_ITEM(X)                                   \
    X(Text, contactLinkID, "ContactLinkID", F::None, void)             \
    X(Text, contactLinkCustom, "ContactLinkCustom", F::Resolved, void) \
    X(Text, description, "Description", F::Resolved, void)             \
    X(Text, id, "Id", F::Resolved, void)                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_CONTACT_LINK_HISTORY(X)                                \
    X(Text, contactLinkID, "ContactLinkID", F::None, void)             \
    X(Text, contactLinkCustom, "ContactLinkCustom", F::Resolved, void) \
    X(Text, description, "Description", F::Resolved, void)             \
    X(Text, id, "Id", F::Resolved, void)                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(DateTime, endDateTime, "EndDateTime", F::None, void)

#define TESSARY_CUSTOM_FIELD_ENTITY(X)                                                                   \
    X(Flag, customFieldHidden, "CustomFieldHidden", F::None, void)                                       \
    X(Text, customFieldTitle, "CustomFieldTitle", F::Resolved, void)                                     \
    X(Enum, customFieldType, "CustomFieldType", F::None, CustomFieldType)                                \
    X(Text, customFieldValue, "CustomFieldValue", F::Resolved, void)                                     \
    X(Text, customFieldValueSensitive, "CustomFieldValueSensitive", F::Resolved | F::Secret, void)       \
    X(Text, safeCustomFieldValueSensitive, "SafeCustomFieldValueSensitive", F::Resolved | F::Safe, void) \
    X(Any, tag, "Tag", F::None, void)                                                                    \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_SENSITIVE_ITEM(X)                                \
    X(Flag, hasSensitiveData, "hasSensitiveData", F::None, void) \
    X(Text, sensitiveData, "sensitiveData", F::None, void)

// clang-format on

struct ConnectionMetaInformation {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_META_INFORMATION)
    TESSARY_RECORD(ConnectionMetaInformation)
};

struct PasswordHistory {
    TESSARY_RECORD_MEMBERS(TESSARY_PASSWORD_HISTORY)
    TESSARY_RECORD(PasswordHistory)
};

struct RecoveryCodeItem {
    TESSARY_RECORD_MEMBERS(TESSARY_RECOVERY_CODE_ITEM)
    TESSARY_RECORD(RecoveryCodeItem)
};

struct ContactLinkItem {
    TESSARY_RECORD_MEMBERS(TESSARY_CONTACT_LINK_ITEM)
    TESSARY_RECORD(ContactLinkItem)
};

struct ContactLinkHistory {
    TESSARY_RECORD_MEMBERS(TESSARY_CONTACT_LINK_HISTORY)
    TESSARY_RECORD(ContactLinkHistory)
};

struct CustomFieldEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_CUSTOM_FIELD_ENTITY)
    TESSARY_RECORD(CustomFieldEntity)
};

struct SensitiveItem {
    TESSARY_RECORD_MEMBERS(TESSARY_SENSITIVE_ITEM)
    TESSARY_RECORD(SensitiveItem)
    // A missing or null key reads as false and as the empty text.
    SensitiveItem() {
        hasSensitiveData = false;
        sensitiveData = QString();
    }
};

}  // namespace tessary::schema
