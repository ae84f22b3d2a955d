#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_HOST_CONNECTION(X)                                                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                  \
    X(Text, defaultTemplateID, "DefaultTemplateID", F::Resolved, void)                 \
    X(Text, domain, "Domain", F::Resolved, void)                                       \
    X(Enum, doubleClickAction, "DoubleClickAction", F::None, DoubleClickActions)       \
    X(Text, host, "Host", F::Resolved, void)                                           \
    X(Text, ip, "IP", F::Resolved, void)                                               \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                       \
    X(Flag, promptForHost, "PromptForHost", F::None, void)                             \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                 \
    X(Text, subConnectionToLaunch, "SubConnectionToLaunch", F::Resolved, void)         \
    X(TextList, templateIDList, "TemplateIDList", F::None, void)                       \
    X(Text, userName, "UserName", F::Resolved, void)                                   \
    X(Flag, useTemplateCredentials, "UseTemplateCredentials", F::None, void)           \
    X(Flag, useTemplateHost, "UseTemplateHost", F::None, void)                         \
    X(Flag, useTemplateInformation, "UseTemplateInformation", F::None, void)           \
    X(Flag, useTemplateOtpConfiguration, "UseTemplateOtpConfiguration", F::None, void) \
    X(Enum, vpnOpenMode, "VPNOpenMode", F::None, VPNOpenMode)

#define TESSARY_HP_INTEGRATED_LIGHTS_OUT_CONNECTION(X)                              \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)               \
    X(Flag, fullScreen, "FullScreen", F::None, void)                                \
    X(Flag, hideToolStrip, "HideToolStrip", F::None, void)                          \
    X(Text, host, "Host", F::Resolved, void)                                        \
    X(Integer, minimumMousePollInterval, "MinimumMousePollInterval", F::None, void) \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                    \
    X(Integer, port, "Port", F::None, void)                                         \
    X(Flag, preserveAspectRatio, "PreserveAspectRatio", F::None, void)              \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)              \
    X(Flag, scaled, "Scaled", F::None, void)                                        \
    X(Flag, smartResize, "SmartResize", F::None, void)                              \
    X(Flag, stretchMode, "StretchMode", F::None, void)                              \
    X(Text, username, "Username", F::Resolved, void)                                \
    X(Flag, viewOnly, "ViewOnly", F::None, void)                                    \
    X(Integer, zoomLevel, "ZoomLevel", F::None, void)

#define TESSARY_APPLE_REMOTE_MANAGEMENT_CONNECTION(X)                                       \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                       \
    X(Flag, allowUntrustedCertificates, "AllowUntrustedCertificates", F::None, void)        \
    X(Flag, commandReplyLogEnabled, "CommandReplyLogEnabled", F::None, void)                \
    X(Integer, connectionTimeout, "ConnectionTimeout", F::None, void)                       \
    X(Flag, encryptFiles, "EncryptFiles", F::None, void)                                    \
    X(Text, host, "Host", F::Resolved, void)                                                \
    X(Text, localPath, "LocalPath", F::Resolved, void)                                      \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                            \
    X(Integer, port, "Port", F::None, void)                                                 \
    X(Enum, postCopyAction, "PostCopyAction", F::None, AppleRemoteManagementPostCopyAction) \
    X(Enum, replaceRule, "ReplaceRule", F::None, AppleRemoteManagementReplaceRule)          \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                      \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)                      \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)                                \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_ALTERNATE_CONNECTION(X)                                                            \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                              \
    X(Text, credentialConnectionGroup, "CredentialConnectionGroup", F::Resolved, void)             \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)                       \
    X(Text, credentialDynamicDescription, "CredentialDynamicDescription", F::Resolved, void)       \
    X(Text, credentialDynamicValue, "CredentialDynamicValue", F::Resolved, void)                   \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)                   \
    X(Enum, credentialSourceMode, "CredentialSourceMode", F::None, CredentialSourceMode)           \
    X(Text, domain, "Domain", F::Resolved, void)                                                   \
    X(Enum, elevationMode, "ElevationMode", F::None, ElevationMode)                                \
    X(Enum, elevationTool, "ElevationTool", F::None, ElevationTool)                                \
    X(Text, pamCredentialID, "PamCredentialID", F::None, void)                                     \
    X(Text, pamCredentialName, "PamCredentialName", F::Resolved, void)                             \
    X(Text, pamCredentialVaultID, "PamCredentialVaultID", F::None, void)                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                   \
    X(Text, personalConnectionID, "PersonalConnectionID", F::None, void)                           \
    X(Text, preparedDomain, "PreparedDomain", F::Resolved, void)                                   \
    X(Text, preparedPassword, "PreparedPassword", F::Resolved, void)                               \
    X(Text, preparedUsername, "PreparedUsername", F::Resolved, void)                               \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                             \
    X(Text, username, "Username", F::Resolved, void)                                               \
    X(Text, userVaultCredentialSearchString, "UserVaultCredentialSearchString", F::Resolved, void) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_AGENT_CONNECTION(X)                                   \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct HostConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_HOST_CONNECTION)
    TESSARY_RECORD(HostConnection)
};

struct HPIntegratedLightsOutConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_HP_INTEGRATED_LIGHTS_OUT_CONNECTION)
    TESSARY_RECORD(HPIntegratedLightsOutConnection)
};

struct AppleRemoteManagementConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_APPLE_REMOTE_MANAGEMENT_CONNECTION)
    TESSARY_RECORD(AppleRemoteManagementConnection)
};

struct AlternateConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_ALTERNATE_CONNECTION)
    TESSARY_RECORD(AlternateConnection)
};

struct AgentConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_AGENT_CONNECTION)
    TESSARY_RECORD(AgentConnection)
};

}  // namespace tessary::schema
