#pragma once

// File-browsing sub-connections of object stores, cloud drives and folders.
// Members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"
#include "core/schema/terminal/TerminalEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_S3_CONNECTION(X)                                                         \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                    \
    X(Text, accessKeyId, "AccessKeyId", F::Resolved, void)                               \
    X(Enum, amazonRegionEndpoint, "AmazonRegionEndpoint", F::None, AmazonRegionEndpoint) \
    X(Text, endpointName, "EndpointName", F::Resolved, void)                             \
    X(Text, forcedBucket, "ForcedBucket", F::Resolved, void)                             \
    X(Flag, forcePathStyle, "ForcePathStyle", F::None, void)                             \
    X(Text, localPath, "LocalPath", F::Resolved, void)                                   \
    X(Enum, s3Provider, "S3Provider", F::None, S3ProviderType)                           \
    X(Text, safeSecretAccessKeyID, "SafeSecretAccessKeyID", F::Resolved | F::Safe, void) \
    X(Text, secretAccessKeyID, "SecretAccessKeyID", F::Resolved | F::Secret, void)       \
    X(Text, serviceURL, "ServiceURL", F::Resolved, void)                                 \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)                   \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)

#define TESSARY_SALESFORCE_CLOUD_CONNECTION(X)                                          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                   \
    X(Enum, authenticationFlow, "AuthenticationFlow", F::None, AuthenticationFlowTypes) \
    X(Text, callbackUrl, "CallbackUrl", F::Resolved, void)                              \
    X(Text, clientId, "ClientId", F::Resolved, void)                                    \
    X(Text, clientSecret, "ClientSecret", F::Resolved | F::Secret, void)                \
    X(Text, loginUrl, "LoginUrl", F::Resolved, void)                                    \
    X(Text, safeClientSecret, "SafeClientSecret", F::Resolved | F::Safe, void)          \
    X(Text, safeSecurityToken, "SafeSecurityToken", F::Resolved | F::Safe, void)        \
    X(Text, safeUserPassword, "SafeUserPassword", F::Resolved | F::Safe, void)          \
    X(Text, securityToken, "SecurityToken", F::Resolved | F::Secret, void)              \
    X(Text, userName, "UserName", F::Resolved, void)                                    \
    X(Text, userPassword, "UserPassword", F::Resolved | F::Secret, void)

#define TESSARY_GOOGLE_DRIVE_CONNECTION(X)                                                   \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                        \
    X(Flag, allowCopy, "AllowCopy", F::None, void)                                           \
    X(Flag, anonymous, "Anonymous", F::None, void)                                           \
    X(Text, certificatePath, "CertificatePath", F::Resolved, void)                           \
    X(Flag, clearCommandChannel, "ClearCommandChannel", F::None, void)                       \
    X(Flag, commandReplyLogEnabled, "CommandReplyLogEnabled", F::None, void)                 \
    X(Text, directory, "Directory", F::Resolved, void)                                       \
    X(Flag, firstSave, "FirstSave", F::None, void)                                           \
    X(Text, homeDirectory, "HomeDirectory", F::Resolved, void)                               \
    X(Text, localPath, "LocalPath", F::Resolved, void)                                       \
    X(Text, logPath, "LogPath", F::Resolved, void)                                           \
    X(Flag, logToFile, "LogToFile", F::None, void)                                           \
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

#define TESSARY_FILE_EXPLORER_CONNECTION(X)                                              \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                    \
    X(Flag, closeSessionIfCannotNavigate, "CloseSessionIfCannotNavigate", F::None, void) \
    X(Text, domain, "Domain", F::Resolved, void)                                         \
    X(Text, folder, "Folder", F::Resolved, void)                                         \
    X(Flag, hideNavigationPane, "HideNavigationPane", F::None, void)                     \
    X(Text, host, "Host", F::Resolved, void)                                             \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                         \
    X(Flag, runAsAdmin, "RunAsAdmin", F::None, void)                                     \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                   \
    X(Flag, showHiddenFiles, "ShowHiddenFiles", F::None, void)                           \
    X(Flag, useRemote, "UseRemote", F::None, void)                                       \
    X(Text, userName, "UserName", F::Resolved, void)                                     \
    X(Enum, viewStyle, "ViewStyle", F::None, FileViewStyle)

#define TESSARY_DROP_BOX_CONNECTION(X)                                           \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)            \
    X(Text, defaultDirectory, "DefaultDirectory", F::Resolved, void)             \
    X(Text, email, "Email", F::Resolved, void)                                   \
    X(Flag, forceSsl3, "ForceSsl3", F::None, void)                               \
    X(Text, localPath, "LocalPath", F::Resolved, void)                           \
    X(Flag, manualAuthentication, "ManualAuthentication", F::None, void)         \
    X(Text, refreshToken, "RefreshToken", F::Resolved | F::Secret, void)         \
    X(Text, safeUserSecret, "SafeUserSecret", F::Resolved | F::Safe, void)       \
    X(Text, safeUserToken, "SafeUserToken", F::Resolved | F::Safe, void)         \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)           \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)                     \
    X(Flag, useCurrentDropBoxSession, "UseCurrentDropBoxSession", F::None, void) \
    X(Flag, useExpect100Continue, "UseExpect100Continue", F::None, void)         \
    X(Text, userSecret, "UserSecret", F::Resolved | F::Secret, void)             \
    X(Text, userToken, "UserToken", F::Resolved | F::Secret, void)

#define TESSARY_AZURE_STORAGE_CONNECTION(X)                                            \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                  \
    X(Text, accountName, "AccountName", F::Resolved, void)                             \
    X(Text, accountSharedKey, "AccountSharedKey", F::Resolved | F::Secret, void)       \
    X(Text, container, "Container", F::Resolved, void)                                 \
    X(Flag, forceNodeRefresh, "ForceNodeRefresh", F::None, void)                       \
    X(Text, localPath, "LocalPath", F::Resolved, void)                                 \
    X(Text, safeAccountSharedKey, "SafeAccountSharedKey", F::Resolved | F::Safe, void) \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)                 \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)                           \
    X(Flag, useDevelopmentStorage, "UseDevelopmentStorage", F::None, void)             \
    X(Flag, useSSL, "UseSSL", F::None, void)

// clang-format on

struct S3Connection {
    TESSARY_RECORD_MEMBERS(TESSARY_S3_CONNECTION)
    TESSARY_RECORD(S3Connection)
};

struct SalesforceCloudConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SALESFORCE_CLOUD_CONNECTION)
    TESSARY_RECORD(SalesforceCloudConnection)
};

struct GoogleDriveConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_GOOGLE_DRIVE_CONNECTION)
    TESSARY_RECORD(GoogleDriveConnection)
};

struct FileExplorerConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_FILE_EXPLORER_CONNECTION)
    TESSARY_RECORD(FileExplorerConnection)
};

struct DropBoxConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DROP_BOX_CONNECTION)
    TESSARY_RECORD(DropBoxConnection)
};

struct AzureStorageConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_AZURE_STORAGE_CONNECTION)
    TESSARY_RECORD(AzureStorageConnection)
};

}  // namespace tessary::schema
