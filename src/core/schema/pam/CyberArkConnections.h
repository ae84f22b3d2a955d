#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_CYBER_ARK_PSM_CONNECTION(X)                                          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                \
    X(Flag, alwaysAskPassword, "AlwaysAskPassword", F::None, void)                   \
    X(Text, component, "Component", F::Resolved, void)                               \
    X(TextList, componentList, "ComponentList", F::None, void)                       \
    X(Text, cyberArkAAMConnectionID, "CyberArkAAMConnectionID", F::Resolved, void)   \
    X(Text, cyberArkJumpConnectionID, "CyberArkJumpConnectionID", F::Resolved, void) \
    X(Text, cyberArkServer, "CyberArkServer", F::Resolved, void)                     \
    X(Text, domain, "Domain", F::Resolved, void)                                     \
    X(Text, host, "Host", F::Resolved, void)                                         \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                     \
    X(Text, privilegedAccount, "PrivilegedAccount", F::Resolved, void)               \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)               \
    X(Text, templateID, "TemplateID", F::Resolved, void)                             \
    X(Flag, useCyberArkMFACaching, "UseCyberArkMFACaching", F::None, void)           \
    X(Flag, useMyAccountSettings, "UseMyAccountSettings", F::None, void)             \
    X(Text, username, "Username", F::Resolved, void)

#define TESSARY_CYBER_ARK_PRIVILEGE_CLOUD_CONNECTION(X)                \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Text, password, "Password", F::Resolved | F::Secret, void)       \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void) \
    X(Text, subdomain, "Subdomain", F::Resolved, void)                 \
    X(Flag, useMFACaching, "UseMFACaching", F::None, void)             \
    X(Text, username, "Username", F::Resolved, void)                   \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_CYBER_ARK_DASHBOARD_CONNECTION(X)                                                                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                 \
    X(Text, aamUserVaultSearchString, "AAMUserVaultSearchString", F::Resolved, void)                                  \
    X(Flag, allowConnectHost, "AllowConnectHost", F::None, void)                                                      \
    X(Flag, allowConnectPSM, "AllowConnectPSM", F::None, void)                                                        \
    X(Flag, allowConnectPVWA, "AllowConnectPVWA", F::None, void)                                                      \
    X(Flag, alwaysAskPassword, "AlwaysAskPassword", F::None, void)                                                    \
    X(Flag, askForReason, "AskForReason", F::None, void)                                                              \
    X(Flag, askForTicket, "AskForTicket", F::None, void)                                                              \
    X(Enum, authenticationMode, "AuthenticationMode", F::None, CyberArkAuthenticationMode)                            \
    X(Flag, autoRefresh, "AutoRefresh", F::None, void)                                                                \
    X(Text, cyberArkAAMConnectionID, "CyberArkAAMConnectionID", F::Resolved, void)                                    \
    X(Flag, cyberArkAppendRSASecurIDCodeToPassword, "CyberArkAppendRSASecurIDCodeToPassword", F::None, void)          \
    X(Text, cyberArkDomainCustomField, "CyberArkDomainCustomField", F::Resolved, void)                                \
    X(Enum, cyberArkDomainField, "CyberArkDomainField", F::None, CyberArkDomainField)                                 \
    X(Enum, cyberArkDomainSearchMethod, "CyberArkDomainSearchMethod", F::None, CyberArkDomainSearchMethod)            \
    X(Text, cyberArkRSASecurIDConnectionID, "CyberArkRSASecurIDConnectionID", F::Resolved, void)                      \
    X(Enum, dashboardAuthenticationMode, "DashboardAuthenticationMode", F::None, CyberArkDashboardAuthenticationMode) \
    X(Text, defaultSafe, "DefaultSafe", F::Resolved, void)                                                            \
    X(Text, host, "Host", F::Resolved, void)                                                                          \
    X(Text, idPSignInURL, "IdPSignInURL", F::Resolved, void)                                                          \
    X(Flag, loadFavoritesByDefault, "LoadFavoritesByDefault", F::None, void)                                          \
    X(Text, mfaDelimiter, "MFADelimiter", F::Resolved, void)                                                          \
    X(Flag, openSessionsExternally, "OpenSessionsExternally", F::None, void)                                          \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                      \
    X(Text, psmServerConnectionID, "PSMServerConnectionID", F::Resolved, void)                                        \
    X(Text, psmServerConnectionName, "PSMServerConnectionName", F::Resolved, void)                                    \
    X(Record, rdpOverride, "RDPOverride", F::Resolved, BaseConnectionOverride)                                        \
    X(Enum, rsaSecurIdCredentialSource, "RsaSecurIdCredentialSource", F::None, CyberArkRSASecurIDCredentialSource)    \
    X(Text, rsaSecurIDUserVaultSearchString, "RSASecurIDUserVaultSearchString", F::Resolved, void)                    \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                                \
    X(Text, ticketingSystem, "TicketingSystem", F::Resolved, void)                                                    \
    X(Text, username, "Username", F::Resolved, void)                                                                  \
    X(Enum, userNameFormat, "UserNameFormat", F::None, ConnectionUserNameFormat)                                      \
    X(Enum, version, "Version", F::None, CyberArkApiVersion)                                                          \
    X(Text, virtualDirectory, "VirtualDirectory", F::Resolved, void)                                                  \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_CYBER_ARK_ACCOUNT_CONNECTION(X)                       \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, address, "Address", F::Resolved, void)                    \
    X(Text, domain, "Domain", F::Resolved, void)                      \
    X(Text, id, "ID", F::Resolved, void)                              \
    X(Text, name, "Name", F::Resolved | F::Secret, void)              \
    X(Text, platformID, "PlatformID", F::Resolved, void)              \
    X(Text, safeName, "SafeName", F::Resolved | F::Safe, void)        \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_DRAEVO_PAM_DASHBOARD_CONNECTION(X)                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)            \
    X(Text, host, "Host", F::Resolved, void)                                     \
    X(Text, username, "Username", F::Resolved, void)                             \
    X(Flag, useWindowsAuthenticaiton, "UseWindowsAuthenticaiton", F::None, void)

// clang-format on

struct CyberArkPSMConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CYBER_ARK_PSM_CONNECTION)
    TESSARY_RECORD(CyberArkPSMConnection)
};

struct CyberArkPrivilegeCloudConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CYBER_ARK_PRIVILEGE_CLOUD_CONNECTION)
    TESSARY_RECORD(CyberArkPrivilegeCloudConnection)
};

struct CyberArkDashboardConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CYBER_ARK_DASHBOARD_CONNECTION)
    TESSARY_RECORD(CyberArkDashboardConnection)
};

struct CyberArkAccountConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CYBER_ARK_ACCOUNT_CONNECTION)
    TESSARY_RECORD(CyberArkAccountConnection)
};

struct DRAEVOPamDashboardConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PAM_DASHBOARD_CONNECTION)
    TESSARY_RECORD(DRAEVOPamDashboardConnection)
};

}  // namespace tessary::schema
