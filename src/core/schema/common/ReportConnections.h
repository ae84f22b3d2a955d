#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_SNMP_REPORT_CONNECTION(X)                                                              \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                  \
    X(Text, authenticationPassphrase, "AuthenticationPassphrase", F::Resolved | F::Secret, void)       \
    X(Enum, authenticationProtocol, "AuthenticationProtocol", F::None, SnmpAuthenticationProtocol)     \
    X(Enum, command, "Command", F::None, SnmpCommand)                                                  \
    X(Text, community, "Community", F::Resolved | F::Secret, void)                                     \
    X(Text, contextEngineID, "ContextEngineID", F::Resolved, void)                                     \
    X(Text, contextName, "ContextName", F::Resolved, void)                                             \
    X(Enum, destinationEngine, "DestinationEngine", F::None, SnmpDestinationEngine)                    \
    X(Text, host, "Host", F::Resolved, void)                                                           \
    X(Text, mibDirectory, "MIBDirectory", F::Resolved, void)                                           \
    X(Text, oiDs, "OIDs", F::Resolved, void)                                                           \
    X(Text, privacyPassphrase, "PrivacyPassphrase", F::Resolved | F::Secret, void)                     \
    X(Enum, privacyProtocol, "PrivacyProtocol", F::None, SnmpPrivacyProtocol)                          \
    X(Flag, promptForOptions, "PromptForOptions", F::None, void)                                       \
    X(Text, safeAuthenticationPassphrase, "SafeAuthenticationPassphrase", F::Resolved | F::Safe, void) \
    X(Text, safeCommunity, "SafeCommunity", F::Resolved | F::Safe, void)                               \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                 \
    X(Text, safePrivacyPassphrase, "SafePrivacyPassphrase", F::Resolved | F::Safe, void)               \
    X(Text, securityEngineID, "SecurityEngineID", F::Resolved, void)                                   \
    X(Enum, securityLevel, "SecurityLevel", F::None, SnmpSecurityLevel)                                \
    X(Text, securityName, "SecurityName", F::Resolved, void)                                           \
    X(Flag, trimMIBNames, "TrimMIBNames", F::None, void)                                               \
    X(Enum, version, "Version", F::None, SnmpVersion)

#define TESSARY_INVENTORY_REPORT_CONNECTION(X)                                    \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)             \
    X(Text, domain, "Domain", F::Resolved, void)                                  \
    X(Text, host, "Host", F::Resolved, void)                                      \
    X(Text, parentConnectionID, "ParentConnectionID", F::Resolved, void)          \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                  \
    X(Enum, pingBeforeInventory, "PingBeforeInventory", F::None, TriStateBoolean) \
    X(Flag, promptForOptions, "PromptForOptions", F::None, void)                  \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)            \
    X(Flag, showLocalAccounts, "ShowLocalAccounts", F::None, void)                \
    X(Flag, showLogicalDrives, "ShowLogicalDrives", F::None, void)                \
    X(Flag, showNetworkAdapters, "ShowNetworkAdapters", F::None, void)            \
    X(Flag, showPrinters, "ShowPrinters", F::None, void)                          \
    X(Flag, showProducts, "ShowProducts", F::None, void)                          \
    X(Flag, showServices, "ShowServices", F::None, void)                          \
    X(Flag, showShares, "ShowShares", F::None, void)                              \
    X(Flag, showStartUp, "ShowStartUp", F::None, void)                            \
    X(Flag, showSystemInformations, "ShowSystemInformations", F::None, void)      \
    X(Flag, showWindowsHotFixs, "ShowWindowsHotFixs", F::None, void)              \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_DATA_REPORT_CONNECTION(X)                                                                \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                    \
    X(Text, connectionString, "ConnectionString", F::Resolved | F::Secret, void)                         \
    X(Text, connectionStringAdvancedParameters, "ConnectionStringAdvancedParameters", F::Resolved, void) \
    X(Enum, dataProviderType, "DataProviderType", F::None, ConnectionStringDataProviderType)             \
    X(RecordList, dataReportParameters, "DataReportParameters", F::Resolved, DataReportParameter)        \
    X(Enum, dataSourceType, "DataSourceType", F::None, ConnectionStringDataSourceType)                   \
    X(Text, domain, "Domain", F::Resolved, void)                                                         \
    X(Flag, fitColumnsToContent, "FitColumnsToContent", F::None, void)                                   \
    X(Text, host, "Host", F::Resolved, void)                                                             \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                         \
    X(Text, query, "Query", F::Resolved, void)                                                           \
    X(Text, safeConnectionString, "SafeConnectionString", F::Resolved | F::Safe, void)                   \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                   \
    X(Flag, showParametersInReportHeader, "ShowParametersInReportHeader", F::None, void)                 \
    X(Text, url, "Url", F::Resolved, void)                                                               \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_DATA_REPORT_PARAMETER(X)                                              \
    X(Enum, parameterDataType, "ParameterDataType", F::None, DataReportParamDataType) \
    X(Text, parameterDefaultValue, "ParameterDefaultValue", F::Resolved, void)        \
    X(Text, parameterLabel, "ParameterLabel", F::Resolved, void)                      \
    X(Text, parameterName, "ParameterName", F::Resolved, void)                        \
    X(Integer, parameterNumber, "ParameterNumber", F::None, void)                     \
    X(Text, safeParamDefault, "SafeParamDefault", F::Resolved | F::Safe, void)        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_REPORT_TOOL_CONNECTION(X)                                    \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)        \
    X(TextList, headers, "Headers", F::None, void)                           \
    X(Text, parameter1Label, "Parameter1Label", F::Resolved, void)           \
    X(Text, parameter2Label, "Parameter2Label", F::Resolved, void)           \
    X(Text, parameter3Label, "Parameter3Label", F::Resolved, void)           \
    X(Text, parameter4Label, "Parameter4Label", F::Resolved, void)           \
    X(Text, parameter5Label, "Parameter5Label", F::Resolved, void)           \
    X(Enum, reportToolType, "ReportToolType", F::None, CustomReportToolType) \
    X(Text, script, "Script", F::Resolved, void)                             \
    X(Text, scriptLinkID, "ScriptLinkID", F::Resolved, void)                 \
    X(Enum, scriptMode, "ScriptMode", F::None, CustomReportScriptMode)       \
    X(Text, scriptParameter1, "ScriptParameter1", F::Resolved, void)         \
    X(Text, scriptParameter2, "ScriptParameter2", F::Resolved, void)         \
    X(Text, scriptParameter3, "ScriptParameter3", F::Resolved, void)         \
    X(Text, scriptParameter4, "ScriptParameter4", F::Resolved, void)         \
    X(Text, scriptParameter5, "ScriptParameter5", F::Resolved, void)         \
    X(Integer, timeout, "Timeout", F::None, void)                            \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_STATS_CONNECTION(X)                                             \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)           \
    X(Integer, attachmentCount, "AttachmentCount", F::None, void)               \
    X(Integer, attachmentPrivateCount, "AttachmentPrivateCount", F::None, void) \
    X(Integer, handbookCount, "HandbookCount", F::None, void)                   \
    X(Flag, handbookCountHasValue, "HandbookCountHasValue", F::None, void)      \
    X(Flag, isComputed, "IsComputed", F::None, void)                            \
    X(Flag, isComputing, "IsComputing", F::None, void)                          \
    X(Flag, isEmpty, "IsEmpty", F::None, void)                                  \
    X(Integer, todoOpenCount, "TodoOpenCount", F::None, void)

// clang-format on

struct SNMPReportConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SNMP_REPORT_CONNECTION)
    TESSARY_RECORD(SNMPReportConnection)
};

struct InventoryReportConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_INVENTORY_REPORT_CONNECTION)
    TESSARY_RECORD(InventoryReportConnection)
};

struct DataReportConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_REPORT_CONNECTION)
    TESSARY_RECORD(DataReportConnection)
};

struct DataReportParameter {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_REPORT_PARAMETER)
    TESSARY_RECORD(DataReportParameter)
};

struct ReportToolConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_REPORT_TOOL_CONNECTION)
    TESSARY_RECORD(ReportToolConnection)
};

struct StatsConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_STATS_CONNECTION)
    TESSARY_RECORD(StatsConnection)
};

}  // namespace tessary::schema
