#pragma once

// The items that a personal-information sub-connection holds in its lists and sub-objects. Members in document
// order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/dataentry/DataEntryEnums.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off
// One kind of personal information; the kind of an entry is that of the first "ConnectionTypeInfos" element.
#define TESSARY_DATA_ENTRY_CONNECTION_TYPE_INFO(X)                                                \
    X(Text, data, "Data", F::Resolved | F::Secret, void)                                          \
    X(Enum, dataEntryConnectionType, "DataEntryConnectionType", F::None, DataEntryConnectionType) \
    X(Text, safeData, "SafeData", F::Resolved | F::Safe, void)                                    \
    X(Text, subConnectionType, "SubConnectionType", F::Resolved, void)                            \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_DATA_ENTRY_DOOR_CODE_VALUE(X)                         \
    X(Text, doorCode, "DoorCode", F::Resolved | F::Secret, void)      \
    X(Text, doorLocation, "DoorLocation", F::Resolved, void)          \
    X(Flag, isProtected, "IsProtected", F::None, void)                \
    X(Text, note, "Note", F::Resolved, void)                          \
    X(Text, safeCode, "SafeCode", F::Resolved | F::Safe, void)        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_DATA_ENTRY_ALARM_VALUE(X)                                \
    X(Text, alarmCode, "AlarmCode", F::Resolved | F::Secret, void)       \
    X(Text, employee, "Employee", F::Resolved, void)                     \
    X(Text, employeeCode, "EmployeeCode", F::Resolved, void)             \
    X(Flag, isProtected, "IsProtected", F::None, void)                   \
    X(Text, note, "Note", F::Resolved, void)                             \
    X(Text, safeAlarmCode, "SafeAlarmCode", F::Resolved | F::Safe, void) \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_DATA_ENTRY_OTHER_VALUE(X)                             \
    X(Text, description, "Description", F::Resolved, void)            \
    X(Flag, isProtected, "IsProtected", F::None, void)                \
    X(Text, name, "Name", F::Resolved, void)                          \
    X(Integer, order, "Order", F::None, void)                         \
    X(Text, safeValue, "SafeValue", F::Resolved | F::Safe, void)      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, value, "Value", F::Resolved | F::Secret, void)

#define TESSARY_DATA_BITKEYS(X)                                            \
    X(Text, privateKey, "PrivateKey", F::Resolved | F::Secret, void)       \
    X(Text, publicAddress, "PublicAddress", F::Resolved, void)             \
    X(Text, safePrivateKey, "SafePrivateKey", F::Resolved | F::Safe, void) \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_SOFTWARE_CONTACT_ITEM(X)                              \
    X(Text, contactID, "ContactID", F::Resolved, void)                \
    X(Text, description, "Description", F::Resolved, void)            \
    X(Text, license, "License", F::Resolved | F::Secret, void)        \
    X(Text, name, "Name", F::Resolved, void)                          \
    X(Text, safeLicense, "SafeLicense", F::Resolved | F::Safe, void)  \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_DATA_ENTRY_IP_LIST_ITEM(X)                            \
    X(Text, description, "Description", F::Resolved, void)            \
    X(Text, dhcpRange, "DHCPRange", F::Resolved, void)                \
    X(Text, dhcpServer, "DHCPServer", F::Resolved, void)              \
    X(Text, firewallZone, "FirewallZone", F::Resolved, void)          \
    X(Text, folder, "Folder", F::Resolved, void)                      \
    X(Text, gateway, "Gateway", F::Resolved, void)                    \
    X(Text, host, "Host", F::Resolved, void)                          \
    X(Text, id, "Id", F::Resolved, void)                              \
    X(Text, ip, "IP", F::Resolved, void)                              \
    X(Text, ipRange, "IPRange", F::Resolved, void)                    \
    X(Text, name, "Name", F::Resolved, void)                          \
    X(Text, subnet, "Subnet", F::Resolved, void)                      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, vlanID, "VlanID", F::Resolved, void)

// How a dynamic IP list selects its items. Its keys keep the documents' own order, not alphabetical.
#define TESSARY_DATA_ENTRY_IP_LIST_DYNAMIC_SETTINGS(X)                                \
    X(Text, keywords, "Keywords", F::Resolved, void)                                  \
    X(Text, folder, "Folder", F::Resolved, void)                                      \
    X(Flag, filterByKeywords, "FilterByKeywords", F::None, void)                      \
    X(Flag, filterByFolder, "FilterByFolder", F::None, void)                          \
    X(Enum, tagOperator, "TagOperator", F::None, SearchItemLogicalOperator)           \
    X(Enum, duplicateCheckMode, "DuplicateCheckMode", F::None, ResolveDuplicatesMode) \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct DataEntryConnectionTypeInfo {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_ENTRY_CONNECTION_TYPE_INFO)
    TESSARY_RECORD(DataEntryConnectionTypeInfo)
};

struct DataEntryDoorCodeValue {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_ENTRY_DOOR_CODE_VALUE)
    TESSARY_RECORD(DataEntryDoorCodeValue)
};

struct DataEntryAlarmValue {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_ENTRY_ALARM_VALUE)
    TESSARY_RECORD(DataEntryAlarmValue)
};

struct DataEntryOtherValue {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_ENTRY_OTHER_VALUE)
    TESSARY_RECORD(DataEntryOtherValue)
};

struct DataBitkeys {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_BITKEYS)
    TESSARY_RECORD(DataBitkeys)
};

struct SoftwareContactItem {
    TESSARY_RECORD_MEMBERS(TESSARY_SOFTWARE_CONTACT_ITEM)
    TESSARY_RECORD(SoftwareContactItem)
};

struct DataEntryIPListItem {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_ENTRY_IP_LIST_ITEM)
    TESSARY_RECORD(DataEntryIPListItem)
};

struct DataEntryIPListDynamicSettings {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_ENTRY_IP_LIST_DYNAMIC_SETTINGS)
    TESSARY_RECORD(DataEntryIPListDynamicSettings)
};

}  // namespace tessary::schema
