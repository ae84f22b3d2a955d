#pragma once

// Cloud consoles and cloud services.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_AWS_CONNECTION(X)                                                                                      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                  \
    X(Text, accessKeyId, "AccessKeyId", F::Resolved, void)                                                             \
    X(Enum, defaultRegionEndpoint, "DefaultRegionEndpoint", F::None, AmazonRegionEndpoint)                             \
    X(Text, quickConnectCredentialConnectionGroup, "QuickConnectCredentialConnectionGroup", F::Resolved, void)         \
    X(Text, quickConnectCredentialConnectionID, "QuickConnectCredentialConnectionID", F::Resolved, void)               \
    X(Text, quickConnectCredentialRepositoryID, "QuickConnectCredentialRepositoryID", F::Resolved, void)               \
    X(Text, quickConnectCredentialDynamicDescription, "QuickConnectCredentialDynamicDescription", F::Resolved, void)   \
    X(Text, quickConnectCredentialDynamicValue, "QuickConnectCredentialDynamicValue", F::Resolved, void)               \
    X(Enum, quickConnectCredentialSource, "QuickConnectCredentialSource", F::None, ToolCredentialSource)               \
    X(Enum, quickConnectCredentialUsage, "QuickConnectCredentialUsage", F::None, AwsQuickConnectCredentialUsage)       \
    X(Text, quickConnectPassword, "QuickConnectPassword", F::Resolved | F::Secret, void)                               \
    X(Text, quickConnectPrivateKeyConnectionID, "QuickConnectPrivateKeyConnectionID", F::Resolved, void)               \
    X(Text, quickConnectPrivateKeyRepositoryID, "QuickConnectPrivateKeyRepositoryID", F::Resolved, void)               \
    X(Text, quickConnectPrivateKeyData, "QuickConnectPrivateKeyData", F::Resolved | F::Secret, void)                   \
    X(Text, quickConnectPrivateKeyDynamicDescription, "QuickConnectPrivateKeyDynamicDescription", F::Resolved, void)   \
    X(Text, quickConnectPrivateKeyDynamicValue, "QuickConnectPrivateKeyDynamicValue", F::Resolved, void)               \
    X(Text, quickConnectPrivateKeyFileName, "QuickConnectPrivateKeyFileName", F::Resolved, void)                       \
    X(Text, quickConnectPrivateKeyPassPhrase, "QuickConnectPrivateKeyPassPhrase", F::Resolved | F::Secret, void)       \
    X(Flag, quickConnectPrivateKeyPromptForPassPhrase, "QuickConnectPrivateKeyPromptForPassPhrase", F::None, void)     \
    X(Enum, quickConnectPrivateKeyType, "QuickConnectPrivateKeyType", F::None, PrivateKeyType)                         \
    X(Flag, quickConnectPromptForCredentials, "QuickConnectPromptForCredentials", F::None, void)                       \
    X(Text, quickConnectUsername, "QuickConnectUsername", F::Resolved, void)                                           \
    X(Text, safeQuickConnectPassword, "SafeQuickConnectPassword", F::Resolved | F::Safe, void)                         \
    X(Text, safeQuickConnectPrivateKeyData, "SafeQuickConnectPrivateKeyData", F::Resolved | F::Safe, void)             \
    X(Text, safeQuickConnectPrivateKeyPassPhrase, "SafeQuickConnectPrivateKeyPassPhrase", F::Resolved | F::Safe, void) \
    X(Text, safeSecretAccessKey, "SafeSecretAccessKey", F::Resolved | F::Safe, void)                                   \
    X(Text, secretAccessKey, "SecretAccessKey", F::Resolved | F::Secret, void)

#define TESSARY_AWS_IAM_CONNECTION(X)                                                      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                      \
    X(Text, accessKeyId, "AccessKeyId", F::Resolved, void)                                 \
    X(Enum, defaultRegionEndpoint, "DefaultRegionEndpoint", F::None, AmazonRegionEndpoint) \
    X(Text, safeSecretAccessKey, "SafeSecretAccessKey", F::Resolved | F::Safe, void)       \
    X(Text, secretAccessKey, "SecretAccessKey", F::Resolved | F::Secret, void)

#define TESSARY_GOOGLE_CLOUD_CONNECTION(X)                                                   \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                        \
    X(Flag, allowCopy, "AllowCopy", F::None, void)                                           \
    X(Flag, anonymous, "Anonymous", F::None, void)                                           \
    X(Flag, autoSubmit, "AutoSubmit", F::None, void)                                         \
    X(Text, certificatePath, "CertificatePath", F::Resolved, void)                           \
    X(Flag, clearCommandChannel, "ClearCommandChannel", F::None, void)                       \
    X(Flag, commandReplyLogEnabled, "CommandReplyLogEnabled", F::None, void)                 \
    X(Text, directory, "Directory", F::Resolved, void)                                       \
    X(Flag, firstSave, "FirstSave", F::None, void)                                           \
    X(Text, homeDirectory, "HomeDirectory", F::Resolved, void)                               \
    X(Text, localPath, "LocalPath", F::Resolved, void)                                       \
    X(Text, logPath, "LogPath", F::Resolved, void)                                           \
    X(Flag, logToFile, "LogToFile", F::None, void)                                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                             \
    X(Enum, proxyAuthentication, "ProxyAuthentication", F::None, ProxyAuthenticationType)    \
    X(Flag, proxyBypassOnLocal, "ProxyBypassOnLocal", F::None, void)                         \
    X(Text, proxyCredentialConnectionID, "ProxyCredentialConnectionID", F::Resolved, void)   \
    X(Text, proxyDomain, "ProxyDomain", F::Resolved, void)                                   \
    X(Text, proxyHost, "ProxyHost", F::Resolved, void)                                       \
    X(Text, proxyPassword, "ProxyPassword", F::Resolved | F::Secret, void)                   \
    X(Integer, proxyPort, "ProxyPort", F::None, void)                                        \
    X(Enum, proxyType, "ProxyType", F::None, ProxyTunnelType)                                \
    X(Flag, proxyUseCredentialRepository, "ProxyUseCredentialRepository", F::None, void)     \
    X(Text, proxyUserName, "ProxyUserName", F::Resolved, void)                               \
    X(Text, refreshToken, "RefreshToken", F::Resolved | F::Secret, void)                     \
    X(Text, refreshTokenAndroid, "RefreshTokenAndroid", F::Resolved | F::Secret, void)       \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                       \
    X(Text, safeProxyPassword, "SafeProxyPassword", F::Resolved | F::Safe, void)             \
    X(Text, safeRefreshToken, "SafeRefreshToken", F::Resolved | F::Safe, void)               \
    X(Text, safeRefreshTokenAndroid, "SafeRefreshTokenAndroid", F::Resolved | F::Safe, void) \
    X(Flag, secureTransfers, "SecureTransfers", F::None, void)                               \
    X(Flag, sharedWithMe, "SharedWithMe", F::None, void)                                     \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)                       \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)                                 \
    X(Flag, useCredentialRepository, "UseCredentialRepository", F::None, void)               \
    X(Flag, useMyAccountSettings, "UseMyAccountSettings", F::None, void)                     \
    X(Flag, useProxy, "UseProxy", F::None, void)                                             \
    X(Text, userName, "UserName", F::Resolved, void)                                         \
    X(Integer, verboseLevel, "VerboseLevel", F::None, void)

#define TESSARY_AZURE_PIM_CONNECTION(X)                                  \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)    \
    X(Text, msal, "Msal", F::Resolved, void)                             \
    X(Text, tenantId, "TenantId", F::Resolved, void)                     \
    X(Flag, useMyAccountSettings, "UseMyAccountSettings", F::None, void) \
    X(Text, username, "Username", F::Resolved, void)

#define TESSARY_AZURE_BASTION_CONNECTION(X)                                                \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                      \
    X(Flag, azCliAuthentication, "AzCliAuthentication", F::None, void)                     \
    X(Enum, azureCloud, "AzureCloud", F::None, AzureCloud)                                 \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)               \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)           \
    X(Text, host, "Host", F::Resolved, void)                                               \
    X(Flag, interactiveAuthentication, "InteractiveAuthentication", F::None, void)         \
    X(Text, loginHint, "LoginHint", F::Resolved, void)                                     \
    X(Flag, powerShellAuthentication, "PowerShellAuthentication", F::None, void)           \
    X(Text, proxyCredentialConnectionID, "ProxyCredentialConnectionID", F::Resolved, void) \
    X(Text, proxyHost, "ProxyHost", F::Resolved, void)                                     \
    X(Integer, proxyHostPort, "ProxyHostPort", F::None, void)                              \
    X(Text, proxyPassword, "ProxyPassword", F::Resolved | F::Secret, void)                 \
    X(Enum, proxyType, "ProxyType", F::None, AzureBastionProxyType)                        \
    X(Flag, proxyUseCredentialRepository, "ProxyUseCredentialRepository", F::None, void)   \
    X(Text, proxyUsername, "ProxyUsername", F::Resolved, void)                             \
    X(Text, resourceGroup, "ResourceGroup", F::Resolved, void)                             \
    X(Text, safeProxyPassword, "SafeProxyPassword", F::Resolved | F::Safe, void)           \
    X(Text, subscriptionID, "SubscriptionID", F::Resolved, void)                           \
    X(Text, tenantID, "TenantID", F::Resolved, void)                                       \
    X(Flag, useMyAccountSettings, "UseMyAccountSettings", F::None, void)                   \
    X(Enum, vpnMode, "VPNMode", F::None, AzureBastionVPNMode)

// clang-format on

struct AwsConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_AWS_CONNECTION)
    TESSARY_RECORD(AwsConnection)
};

struct AwsIamConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_AWS_IAM_CONNECTION)
    TESSARY_RECORD(AwsIamConnection)
};

struct GoogleCloudConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_GOOGLE_CLOUD_CONNECTION)
    TESSARY_RECORD(GoogleCloudConnection)
};

struct AzurePIMConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_AZURE_PIM_CONNECTION)
    TESSARY_RECORD(AzurePIMConnection)
};

struct AzureBastionConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_AZURE_BASTION_CONNECTION)
    TESSARY_RECORD(AzureBastionConnection)
};

}  // namespace tessary::schema
