#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_MS_SQL_SERVER_CONSOLE_CONNECTION(X)                    \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Text, host, "Host", F::Resolved, void)                           \
    X(Integer, port, "Port", F::None, void)                            \
    X(Enum, loginMode, "LoginMode", F::None, SqlServerLoginMode)       \
    X(Text, password, "Password", F::Resolved | F::Secret, void)       \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void) \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_GOOGLE_WORKSPACE_CONNECTION(X)                                 \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)          \
    X(Text, email, "Email", F::Resolved, void)                                 \
    X(Text, refreshToken, "RefreshToken", F::Resolved | F::Secret, void)       \
    X(Text, safeRefreshToken, "SafeRefreshToken", F::Resolved | F::Safe, void)

#define TESSARY_ENTRA_ID_CONSOLE_CONNECTION(X)                        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, clientID, "ClientID", F::Resolved, void)                  \
    X(Text, tenantID, "TenantID", F::Resolved, void)                  \
    X(Text, tenantName, "TenantName", F::Resolved, void)

#define TESSARY_QUORVANE_GATEWAY_TUNNEL_CONNECTION(X)                 \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(RecordList, allowRules, "AllowRules", F::Resolved, TandrelRule)               \
    X(RecordList, listeners, "Listeners", F::Resolved, BrundleListener)

#define TESSARY_ACTIVE_DIRECTORY_CONSOLE_CONNECTION(X)                                                  \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                   \
    X(Enum, computerType, "ComputerType", F::None, ActiveDirectoryComputerType)                         \
    X(Text, domain, "Domain", F::Resolved, void)                                                        \
    X(Enum, domainControllerSelection, "DomainControllerSelection", F::None, ActiveDirectoryDomainType) \
    X(Enum, filterModeComputer, "FilterModeComputer", F::None, ActiveDirectoryFilterMode)               \
    X(Enum, filterModeGroup, "FilterModeGroup", F::None, ActiveDirectoryFilterMode)                     \
    X(Enum, filterModePrinter, "FilterModePrinter", F::None, ActiveDirectoryFilterMode)                 \
    X(Enum, filterModeUser, "FilterModeUser", F::None, ActiveDirectoryFilterMode)                       \
    X(Text, host, "Host", F::Resolved, void)                                                            \
    X(Flag, isLDAPS, "IsLDAPS", F::None, void)                                                          \
    X(Integer, ldapsCustomPort, "LDAPSCustomPort", F::None, void)                                       \
    X(Text, organisationalUnit, "OrganisationalUnit", F::Resolved, void)                                \
    X(Text, otherFilterComputer, "OtherFilterComputer", F::Resolved, void)                              \
    X(Text, otherFilterGroup, "OtherFilterGroup", F::Resolved, void)                                    \
    X(Text, otherFilterPrinter, "OtherFilterPrinter", F::Resolved, void)                                \
    X(Text, otherFilterUser, "OtherFilterUser", F::Resolved, void)                                      \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                        \
    X(Flag, resolveIPAddress, "ResolveIPAddress", F::None, void)                                        \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                  \
    X(Enum, searchScope, "SearchScope", F::None, ActiveDirectorySearchScope)                            \
    X(Flag, showComputersOnDashboard, "ShowComputersOnDashboard", F::None, void)                        \
    X(Flag, showGroupsOnDashboard, "ShowGroupsOnDashboard", F::None, void)                              \
    X(Flag, showPrintersOnDashboard, "ShowPrintersOnDashboard", F::None, void)                          \
    X(Flag, showUsersOnDashboard, "ShowUsersOnDashboard", F::None, void)                                \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_ADD_ON_CONNECTION(X)                                         \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)        \
    X(Text, compressedProperties, "CompressedProperties", F::Resolved, void) \
    X(Text, domain, "Domain", F::Resolved, void)                             \
    X(TextList, fields, "Fields", F::None, void)                             \
    X(Text, host, "Host", F::Resolved, void)                                 \
    X(Text, password, "Password", F::Resolved | F::Secret, void)             \
    X(Integer, port, "Port", F::None, void)                                  \
    X(Text, properties, "Properties", F::Resolved, void)                     \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)       \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_AUTOFILL_CONNECTION(X)                                \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, className, "ClassName", F::Resolved, void)                \
    X(Text, credentialID, "CredentialID", F::Resolved, void)          \
    X(Text, idPackage, "IdPackage", F::Resolved, void)                \
    X(Flag, quickAccess, "QuickAccess", F::None, void)                \
    X(Text, website, "Website", F::Resolved, void)

#define TESSARY_AI_CONNECTION(X)                                       \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Text, apiKey, "APIKey", F::Resolved, void)                       \
    X(Text, apiVersion, "APIVersion", F::Resolved, void)               \
    X(Text, assistantID, "AssistantID", F::Resolved, void)             \
    X(Text, endpoint, "Endpoint", F::Resolved, void)                   \
    X(Flag, includePlugins, "IncludePlugins", F::None, void)           \
    X(Integer, maxTokenCount, "MaxTokenCount", F::None, void)          \
    X(Text, model, "Model", F::Resolved, void)                         \
    X(Text, password, "Password", F::Resolved | F::Secret, void)       \
    X(Enum, provider, "Provider", F::None, AIProviderType)             \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void) \
    X(Text, systemPrompt, "SystemPrompt", F::Resolved, void)           \
    X(Real, temperature, "Temperature", F::None, void)                 \
    X(Real, topP, "TopP", F::None, void)                               \
    X(Text, username, "Username", F::Resolved, void)

#define TESSARY_CUSTOM_IMAGE_CONNECTION(X)                            \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Any, image, "Image", F::None, void)                             \
    X(Text, imageMD5, "ImageMD5", F::Resolved, void)

#define TESSARY_URI(X)                                              \
    X(Text, absolutePath, "AbsolutePath", F::Resolved, void)        \
    X(Text, absoluteUri, "AbsoluteUri", F::Resolved, void)          \
    X(Text, localPath, "LocalPath", F::Resolved, void)              \
    X(Text, authority, "Authority", F::Resolved, void)              \
    X(Enum, hostNameType, "HostNameType", F::None, UriHostNameType) \
    X(Flag, isDefaultPort, "IsDefaultPort", F::None, void)          \
    X(Flag, isFile, "IsFile", F::None, void)                        \
    X(Flag, isLoopback, "IsLoopback", F::None, void)                \
    X(Text, pathAndQuery, "PathAndQuery", F::Resolved, void)        \
    X(TextList, segments, "Segments", F::None, void)                \
    X(Flag, isUnc, "IsUnc", F::None, void)                          \
    X(Text, host, "Host", F::Resolved, void)                        \
    X(Integer, port, "Port", F::None, void)                         \
    X(Text, query, "Query", F::Resolved, void)                      \
    X(Text, fragment, "Fragment", F::Resolved, void)                \
    X(Text, scheme, "Scheme", F::Resolved, void)                    \
    X(Text, originalString, "OriginalString", F::Resolved, void)    \
    X(Text, dnsSafeHost, "DnsSafeHost", F::Resolved, void)          \
    X(Text, idnHost, "IdnHost", F::Resolved, void)                  \
    X(Flag, isAbsoluteUri, "IsAbsoluteUri", F::None, void)          \
    X(Flag, userEscaped, "UserEscaped", F::None, void)              \
    X(Text, userInfo, "UserInfo", F::Resolved, void)

#define TESSARY_CUSTOMER_CONNECTION(X)                                \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct MsSQLServerConsoleConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_MS_SQL_SERVER_CONSOLE_CONNECTION)
    TESSARY_RECORD(MsSQLServerConsoleConnection)
};

struct GoogleWorkspaceConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_GOOGLE_WORKSPACE_CONNECTION)
    TESSARY_RECORD(GoogleWorkspaceConnection)
};

struct EntraIDConsoleConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_ENTRA_ID_CONSOLE_CONNECTION)
    TESSARY_RECORD(EntraIDConsoleConnection)
};

struct QuorvaneGatewayTunnelConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_QUORVANE_GATEWAY_TUNNEL_CONNECTION)
    TESSARY_RECORD(QuorvaneGatewayTunnelConnection)
};

struct ActiveDirectoryConsoleConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_ACTIVE_DIRECTORY_CONSOLE_CONNECTION)
    TESSARY_RECORD(ActiveDirectoryConsoleConnection)
};

struct AddOnConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_ADD_ON_CONNECTION)
    TESSARY_RECORD(AddOnConnection)
};

struct AutofillConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_AUTOFILL_CONNECTION)
    TESSARY_RECORD(AutofillConnection)
};

struct AIConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_AI_CONNECTION)
    TESSARY_RECORD(AIConnection)
};

struct CustomImageConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CUSTOM_IMAGE_CONNECTION)
    TESSARY_RECORD(CustomImageConnection)
};

struct Uri {
    TESSARY_RECORD_MEMBERS(TESSARY_URI)
    TESSARY_RECORD(Uri)
};

struct CustomerConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CUSTOMER_CONNECTION)
    TESSARY_RECORD(CustomerConnection)
};

}  // namespace tessary::schema
