#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_ROOT_CONNECTION(X)                                                                 \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                              \
    X(Flag, allowClearPasswordHistory, "AllowClearPasswordHistory", F::None, void)                 \
    X(Flag, allowDataEntryMultiSelect, "AllowDataEntryMultiSelect", F::None, void)                 \
    X(Flag, allowInformationNote, "AllowInformationNote", F::None, void)                           \
    X(Flag, allowRTF, "AllowRTF", F::None, void)                                                   \
    X(Flag, allowVPNChaining, "AllowVPNChaining", F::None, void)                                   \
    X(Integer, dataVersion, "DataVersion", F::None, void)                                          \
    X(Text, description, "Description", F::Resolved, void)                                         \
    X(Text, domain, "Domain", F::Resolved, void)                                                   \
    X(Text, forceDefaultStatus, "ForceDefaultStatus", F::Resolved, void)                           \
    X(Text, forceDefaultStatusMessage, "ForceDefaultStatusMessage", F::Resolved, void)             \
    X(Text, handbookDefaultCustomTemplateID, "HandbookDefaultCustomTemplateID", F::Resolved, void) \
    X(RecordList, handbookStyleSheets, "HandbookStyleSheets", F::Resolved, HandbookStyleSheet)     \
    X(RecordList, handbookTemplates, "HandbookTemplates", F::Resolved, HandbookTemplate)           \
    X(Enum, handbookTemplateType, "HandbookTemplateType", F::None, HandbookTemplateType)           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                   \
    X(RecordList, permissions, "Permissions", F::Resolved, DataSourcePermission)                   \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                             \
    X(Enum, tagConfigurationMode, "TagConfigurationMode", F::None, TagConfigurationMode)           \
    X(Text, treeViewCustomField1ColumnLabel, "TreeViewCustomField1ColumnLabel", F::Resolved, void) \
    X(Text, treeViewCustomField2ColumnLabel, "TreeViewCustomField2ColumnLabel", F::Resolved, void) \
    X(Text, treeViewCustomField3ColumnLabel, "TreeViewCustomField3ColumnLabel", F::Resolved, void) \
    X(Text, treeViewCustomField4ColumnLabel, "TreeViewCustomField4ColumnLabel", F::Resolved, void) \
    X(Text, treeViewCustomField5ColumnLabel, "TreeViewCustomField5ColumnLabel", F::Resolved, void) \
    X(Text, userName, "UserName", F::Resolved, void)                                               \
    X(RecordList, variables, "Variables", F::Resolved, VaultVariable)                              \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_VAULT_VARIABLE(X)                                     \
    X(Text, description, "Description", F::Resolved, void)            \
    X(Text, name, "Name", F::Resolved, void)                          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, value, "Value", F::Resolved, void)

#define TESSARY_DATA_SOURCE_PERMISSION(X)                                                          \
    X(Flag, dataSourcePermissionDefaultValue, "DataSourcePermissionDefaultValue", F::None, void)   \
    X(Enum, dataSourcePermissionValue, "DataSourcePermissionValue", F::None, SecurityRoleOverride) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)                                                     \
    X(Enum, override, "Override", F::None, SecurityRoleOverride)                                   \
    X(Enum, right, "Right", F::None, SecurityRoleDataSourceRight)                                  \
    X(TextList, roles, "Roles", F::None, void)                                                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_HANDBOOK_TEMPLATE(X)                                            \
    X(Text, data, "Data", F::Resolved, void)                                    \
    X(Enum, documentationType, "DocumentationType", F::None, DocumentationType) \
    X(Text, id, "ID", F::Resolved, void)                                        \
    X(Text, name, "Name", F::Resolved, void)                                    \
    X(Integer, sortPriority, "SortPriority", F::None, void)                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_HANDBOOK_STYLE_SHEET(X)                               \
    X(Text, data, "Data", F::Resolved, void)                          \
    X(Text, id, "ID", F::Resolved, void)                              \
    X(Text, name, "Name", F::Resolved, void)                          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct RootConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_ROOT_CONNECTION)
    TESSARY_RECORD(RootConnection)
};

struct VaultVariable {
    TESSARY_RECORD_MEMBERS(TESSARY_VAULT_VARIABLE)
    TESSARY_RECORD(VaultVariable)
};

struct DataSourcePermission {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_SOURCE_PERMISSION)
    TESSARY_RECORD(DataSourcePermission)
};

struct HandbookTemplate {
    TESSARY_RECORD_MEMBERS(TESSARY_HANDBOOK_TEMPLATE)
    TESSARY_RECORD(HandbookTemplate)
};

struct HandbookStyleSheet {
    TESSARY_RECORD_MEMBERS(TESSARY_HANDBOOK_STYLE_SHEET)
    TESSARY_RECORD(HandbookStyleSheet)
};

}  // namespace tessary::schema
