#pragma once

// The credential sub-connection: the credential itself (user name, password, keys, certificates, one-time
// password, passkey, password list) and the settings by which it is fetched from other password managers and
// vaults. Members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/credentials/CredentialEnums.h"
#include "core/schema/credentials/PasskeyOtherUI.h"
#include "core/schema/credentials/PasswordListItem.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off
// Keys in ascending order ignoring case, as the documents carry them, except three: "BitwardenAccountId" follows
// "BitwardenItemId", and "IsAuthenticatorPush" then "OTPType" close the document. Every text is resolved, the
// protected ("Safe") forms included; flags, numbers, enumerations and the date are not carried by the twin.
#define TESSARY_CREDENTIALS_CONNECTION(X)                                                                            \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                \
    X(Flag, allowOTPRetrieval, "AllowOTPRetrieval", F::None, void)                                                   \
    X(Flag, allowSSHKeyRetrieval, "AllowSSHKeyRetrieval", F::None, void)                                             \
    X(Text, apiid, "APIID", F::Resolved, void)                                                                       \
    X(Text, apiKey, "APIKey", F::Resolved | F::Secret, void)                                                         \
    X(Text, apiType, "APIType", F::Resolved, void)                                                                   \
    X(Text, apiUrl, "APIUrl", F::Resolved, void)                                                                     \
    X(DateTime, apiValidFrom, "APIValidFrom", F::None, void)                                                         \
    X(Flag, azureKeyVaultAlwaysPromptWithList, "AzureKeyVaultAlwaysPromptWithList", F::None, void)                   \
    X(Text, azureKeyVaultClientID, "AzureKeyVaultClientID", F::Resolved, void)                                       \
    X(Text, azureKeyVaultClientSecret, "AzureKeyVaultClientSecret", F::Resolved | F::Secret, void)                   \
    X(Text, azureKeyVaultSecretName, "AzureKeyVaultSecretName", F::Resolved, void)                                   \
    X(Text, azureKeyVaultTenantID, "AzureKeyVaultTenantID", F::Resolved, void)                                       \
    X(Text, azureKeyVaultURL, "AzureKeyVaultURL", F::Resolved, void)                                                 \
    X(Flag, azureKeyVaultUseMyAccountSettings, "AzureKeyVaultUseMyAccountSettings", F::None, void)                   \
    X(Text, azureKeyVaultUsername, "AzureKeyVaultUsername", F::Resolved, void)                                       \
    X(Flag, beyondTrustPasswordSafeAlwaysAskPassword, "BeyondTrustPasswordSafeAlwaysAskPassword", F::None, void)     \
    X(Flag, beyondTrustPasswordSafeAlwaysPromptWithList, "BeyondTrustPasswordSafeAlwaysPromptWithList", F::None, void) \
    X(Text, beyondTrustPasswordSafeApplicationAPIKey, "BeyondTrustPasswordSafeApplicationAPIKey", F::Resolved | F::Secret, void) \
    X(Text, beyondTrustPasswordSafeDomain, "BeyondTrustPasswordSafeDomain", F::Resolved, void)                       \
    X(Text, beyondTrustPasswordSafeEntryId, "BeyondTrustPasswordSafeEntryId", F::Resolved, void)                     \
    X(Text, beyondTrustPasswordSafeEntryName, "BeyondTrustPasswordSafeEntryName", F::Resolved, void)                 \
    X(Text, beyondTrustPasswordSafeEntryRequestId, "BeyondTrustPasswordSafeEntryRequestId", F::Resolved, void)       \
    X(Text, beyondTrustPasswordSafeHost, "BeyondTrustPasswordSafeHost", F::Resolved, void)                           \
    X(Text, beyondTrustPasswordSafePassword, "BeyondTrustPasswordSafePassword", F::Resolved | F::Secret, void)       \
    X(Flag, beyondTrustPasswordSafeUseMyAccountSettings, "BeyondTrustPasswordSafeUseMyAccountSettings", F::None, void) \
    X(Text, beyondTrustPasswordSafeUsername, "BeyondTrustPasswordSafeUsername", F::Resolved, void)                   \
    X(Text, bitwardenAccountName, "BitwardenAccountName", F::Resolved, void)                                         \
    X(Flag, bitwardenAlwaysPromptForPassword, "BitwardenAlwaysPromptForPassword", F::None, void)                     \
    X(Flag, bitwardenAlwaysPromptWithList, "BitwardenAlwaysPromptWithList", F::None, void)                           \
    X(Text, bitwardenClientID, "BitwardenClientID", F::Resolved, void)                                               \
    X(Text, bitwardenClientSecret, "BitwardenClientSecret", F::Resolved | F::Secret, void)                           \
    X(Enum, bitwardenCredentialMode, "BitwardenCredentialMode", F::None, BitwardenCredentialMode)                    \
    X(Text, bitwardenCustomUrl, "BitwardenCustomUrl", F::Resolved, void)                                             \
    X(Text, bitwardenDomainField, "BitwardenDomainField", F::Resolved, void)                                         \
    X(Enum, bitwardenDomainType, "BitwardenDomainType", F::None, BitwardenItemType)                                  \
    X(Text, bitwardenEmail, "BitwardenEmail", F::Resolved, void)                                                     \
    X(Enum, bitwardenHostMode, "BitwardenHostMode", F::None, BitwardenHostMode)                                      \
    X(Text, bitwardenItemId, "BitwardenItemId", F::Resolved, void)                                                   \
    X(Text, bitwardenAccountId, "BitwardenAccountId", F::Resolved, void)                                             \
    X(Text, bitwardenPassword, "BitwardenPassword", F::Resolved | F::Secret, void)                                   \
    X(Text, bitwardenPasswordField, "BitwardenPasswordField", F::Resolved, void)                                     \
    X(Enum, bitwardenPasswordType, "BitwardenPasswordType", F::None, BitwardenItemType)                              \
    X(Text, bitwardenPrivateKeyModeDomain, "BitwardenPrivateKeyModeDomain", F::Resolved, void)                       \
    X(Text, bitwardenPrivateKeyModePassword, "BitwardenPrivateKeyModePassword", F::Resolved | F::Secret, void)       \
    X(Text, bitwardenPrivateKeyModeUsername, "BitwardenPrivateKeyModeUsername", F::Resolved, void)                   \
    X(Flag, bitwardenUseMyAccountSettings, "BitwardenUseMyAccountSettings", F::None, void)                           \
    X(Text, bitwardenUsernameField, "BitwardenUsernameField", F::Resolved, void)                                     \
    X(Enum, bitwardenUsernameType, "BitwardenUsernameType", F::None, BitwardenItemType)                              \
    X(Text, centrifyAccountID, "CentrifyAccountID", F::Resolved, void)                                               \
    X(Text, centrifyAccountName, "CentrifyAccountName", F::Resolved, void)                                           \
    X(Flag, centrifyAlwaysPromptWithList, "CentrifyAlwaysPromptWithList", F::None, void)                             \
    X(Text, centrifyPassword, "CentrifyPassword", F::Resolved | F::Secret, void)                                     \
    X(Text, centrifySafePassword, "CentrifySafePassword", F::Resolved | F::Safe, void)                               \
    X(Text, centrifyTenantURL, "CentrifyTenantURL", F::Resolved, void)                                               \
    X(Flag, centrifyUseMyAccountSettings, "CentrifyUseMyAccountSettings", F::None, void)                             \
    X(Text, centrifyUsername, "CentrifyUsername", F::Resolved, void)                                                 \
    X(Text, cerbyAccountID, "CerbyAccountID", F::Resolved, void)                                                     \
    X(Text, cerbyAccountName, "CerbyAccountName", F::Resolved, void)                                                 \
    X(Flag, cerbyAlwaysPromptWithList, "CerbyAlwaysPromptWithList", F::None, void)                                   \
    X(Text, cerbyWorkspace, "CerbyWorkspace", F::Resolved, void)                                                     \
    X(Text, clearTextConnectionString, "ClearTextConnectionString", F::Resolved | F::Secret, void)                   \
    X(Text, clientID, "ClientID", F::Resolved, void)                                                                 \
    X(Text, clientSecret, "ClientSecret", F::Resolved | F::Secret, void)                                             \
    X(Text, connectionString, "ConnectionString", F::Resolved | F::Secret, void)                                     \
    X(Text, connectionStringAdvancedParameters, "ConnectionStringAdvancedParameters", F::Resolved, void)             \
    X(Text, connectionSubType, "ConnectionSubType", F::Resolved, void)                                               \
    X(Text, credentialManagerEntry, "CredentialManagerEntry", F::Resolved, void)                                     \
    X(Enum, credentialType, "CredentialType", F::None, CredentialResolverConnectionType)                             \
    X(Enum, credentialVaultMode, "CredentialVaultMode", F::None, CredentialVaultMode)                                \
    X(Text, customCredentialLinkID, "CustomCredentialLinkID", F::Resolved, void)                                     \
    X(Enum, customCredentialMode, "CustomCredentialMode", F::None, CustomCredentialMode)                             \
    X(Text, customScript, "CustomScript", F::Resolved, void)                                                         \
    X(Text, customScriptParameter1, "CustomScriptParameter1", F::Resolved, void)                                     \
    X(Text, customScriptParameter2, "CustomScriptParameter2", F::Resolved, void)                                     \
    X(Text, customScriptParameter3, "CustomScriptParameter3", F::Resolved, void)                                     \
    X(Text, customScriptParameter4, "CustomScriptParameter4", F::Resolved, void)                                     \
    X(Text, customScriptParameter5, "CustomScriptParameter5", F::Resolved, void)                                     \
    X(Flag, customScriptResolveOstrelVariablesBeforePowershellVariables, "CustomScriptResolveOstrelVariablesBeforePowershellVariables", F::None, void) \
    X(Text, customWaitMessage, "CustomWaitMessage", F::Resolved, void)                                               \
    X(Text, cyberArkAAMConnectionID, "CyberArkAAMConnectionID", F::Resolved, void)                                   \
    X(Text, cyberArkAccountID, "CyberArkAccountID", F::Resolved, void)                                               \
    X(Text, cyberArkAimApplicationId, "CyberArkAimApplicationId", F::Resolved | F::Secret, void)                     \
    X(Text, cyberArkAimApplicationName, "CyberArkAimApplicationName", F::Resolved, void)                             \
    X(Enum, cyberArkAimCertificateMode, "CyberArkAimCertificateMode", F::None, CyberArkAimCertificateMode)           \
    X(Text, cyberArkAimCertificateThumbprint, "CyberArkAimCertificateThumbprint", F::Resolved, void)                 \
    X(Text, cyberArkAimFolder, "CyberArkAimFolder", F::Resolved, void)                                               \
    X(Text, cyberArkAimObject, "CyberArkAimObject", F::Resolved, void)                                               \
    X(Flag, cyberArkAimPromptForReason, "CyberArkAimPromptForReason", F::None, void)                                 \
    X(Text, cyberArkAimSafeApplicationId, "CyberArkAimSafeApplicationId", F::Resolved | F::Safe, void)               \
    X(Text, cyberArkAimSafeName, "CyberArkAimSafeName", F::Resolved, void)                                           \
    X(Text, cyberArkAimUrl, "CyberArkAimUrl", F::Resolved, void)                                                     \
    X(Flag, cyberArkAimUseMyAccountSettings, "CyberArkAimUseMyAccountSettings", F::None, void)                       \
    X(Flag, cyberArkAlwaysPromptWithList, "CyberArkAlwaysPromptWithList", F::None, void)                             \
    X(Enum, cyberArkApiVersion, "CyberArkApiVersion", F::None, CyberArkApiVersion)                                   \
    X(Flag, cyberArkAppendRSASecurIDCodeToPassword, "CyberArkAppendRSASecurIDCodeToPassword", F::None, void)         \
    X(Flag, cyberArkAskForReason, "CyberArkAskForReason", F::None, void)                                             \
    X(Flag, cyberArkAskForTicket, "CyberArkAskForTicket", F::None, void)                                             \
    X(Enum, cyberArkAuthenticationMode, "CyberArkAuthenticationMode", F::None, CyberArkAuthenticationMode)           \
    X(Enum, cyberArkCredentialResolvingMode, "CyberArkCredentialResolvingMode", F::None, CyberArkCredentialResolvingMode) \
    X(Text, cyberArkDomainCustomField, "CyberArkDomainCustomField", F::Resolved, void)                               \
    X(Enum, cyberArkDomainField, "CyberArkDomainField", F::None, CyberArkDomainField)                                \
    X(Enum, cyberArkDomainSearchMethod, "CyberArkDomainSearchMethod", F::None, CyberArkDomainSearchMethod)           \
    X(Text, cyberArkIdPSignInURL, "CyberArkIdPSignInURL", F::Resolved, void)                                         \
    X(Text, cyberArkKeywords, "CyberArkKeywords", F::Resolved, void)                                                 \
    X(Text, cyberArkMFADelimiter, "CyberArkMFADelimiter", F::Resolved, void)                                         \
    X(Text, cyberArkPassword, "CyberArkPassword", F::Resolved | F::Secret, void)                                     \
    X(Text, cyberArkRSASecurIDConnectionID, "CyberArkRSASecurIDConnectionID", F::Resolved, void)                     \
    X(Enum, cyberArkRSASecurIDCredentialSource, "CyberArkRSASecurIDCredentialSource", F::None, CyberArkRSASecurIDCredentialSource) \
    X(Text, cyberArkRSASecurIDUserVaultSearchString, "CyberArkRSASecurIDUserVaultSearchString", F::Resolved, void)   \
    X(Text, cyberArkSafeName, "CyberArkSafeName", F::Resolved, void)                                                 \
    X(Text, cyberArkSafePassword, "CyberArkSafePassword", F::Resolved | F::Safe, void)                               \
    X(Text, cyberArkTicketingSystem, "CyberArkTicketingSystem", F::Resolved, void)                                   \
    X(Text, cyberArkUrl, "CyberArkUrl", F::Resolved, void)                                                           \
    X(Flag, cyberArkUseMyAccountSettings, "CyberArkUseMyAccountSettings", F::None, void)                             \
    X(Text, cyberArkUsername, "CyberArkUsername", F::Resolved, void)                                                 \
    X(Text, cyberArkVirtualDirectoryName, "CyberArkVirtualDirectoryName", F::Resolved, void)                         \
    X(Text, dashlaneAccountID, "DashlaneAccountID", F::Resolved, void)                                               \
    X(Text, dashlaneAccountName, "DashlaneAccountName", F::Resolved, void)                                           \
    X(Flag, dashlaneAlwaysPromptWithList, "DashlaneAlwaysPromptWithList", F::None, void)                             \
    X(Text, dashlanePassword, "DashlanePassword", F::Resolved | F::Secret, void)                                     \
    X(Flag, dashlaneUseMyAccountSettings, "DashlaneUseMyAccountSettings", F::None, void)                             \
    X(Text, dashlaneUsername, "DashlaneUsername", F::Resolved, void)                                                 \
    X(Enum, dataProviderType, "DataProviderType", F::None, ConnectionStringDataProviderType)                         \
    X(Enum, dataSourceType, "DataSourceType", F::None, ConnectionStringDataSourceType)                               \
    X(Enum, defaultAction, "DefaultAction", F::None, DefaultEntryAction)                                             \
    X(Text, domain, "Domain", F::Resolved, void)                                                                     \
    X(Flag, hashiCorpVaultAlwaysAskPassword, "HashiCorpVaultAlwaysAskPassword", F::None, void)                       \
    X(Flag, hashiCorpVaultAlwaysPromptWithList, "HashiCorpVaultAlwaysPromptWithList", F::None, void)                 \
    X(Enum, hashiCorpVaultAuthenticationMethod, "HashiCorpVaultAuthenticationMethod", F::None, HashiCorpVaultAuthenticationMethod) \
    X(Enum, hashiCorpVaultEngineType, "HashiCorpVaultEngineType", F::None, HashiCorpVaultEngineType)                 \
    X(Text, hashiCorpVaultGeneratedMountPoint, "HashiCorpVaultGeneratedMountPoint", F::Resolved, void)               \
    X(Text, hashiCorpVaultMountPoint, "HashiCorpVaultMountPoint", F::Resolved, void)                                 \
    X(Text, hashiCorpVaultNamespace, "HashiCorpVaultNamespace", F::Resolved, void)                                   \
    X(Text, hashiCorpVaultPassword, "HashiCorpVaultPassword", F::Resolved | F::Secret, void)                         \
    X(Text, hashiCorpVaultSecretPath, "HashiCorpVaultSecretPath", F::Resolved, void)                                 \
    X(Text, hashiCorpVaultServer, "HashiCorpVaultServer", F::Resolved, void)                                         \
    X(Text, hashiCorpVaultToken, "HashiCorpVaultToken", F::Resolved | F::Secret, void)                               \
    X(Flag, hashiCorpVaultUseMyAccountSettings, "HashiCorpVaultUseMyAccountSettings", F::None, void)                 \
    X(Text, hashiCorpVaultUsername, "HashiCorpVaultUsername", F::Resolved, void)                                     \
    X(Enum, hostCredentialSource, "HostCredentialSource", F::None, CredentialHostResolvingSource)                    \
    X(Enum, hostSource, "HostSource", F::None, CredentialHostResolvingSource)                                        \
    X(Flag, huduAlwaysPromptPasswordWithList, "HuduAlwaysPromptPasswordWithList", F::None, void)                     \
    X(Text, huduApiKey, "HuduApiKey", F::Resolved | F::Secret, void)                                                 \
    X(Text, huduCompanyID, "HuduCompanyID", F::Resolved, void)                                                       \
    X(Text, huduCompanyName, "HuduCompanyName", F::Resolved, void)                                                   \
    X(Text, huduPasswordID, "HuduPasswordID", F::Resolved, void)                                                     \
    X(Text, huduPasswordName, "HuduPasswordName", F::Resolved, void)                                                 \
    X(Text, huduSafeApiKey, "HuduSafeApiKey", F::Resolved | F::Safe, void)                                           \
    X(Text, huduServer, "HuduServer", F::Resolved, void)                                                             \
    X(Flag, isEmptyEmbeddedCredentials, "IsEmptyEmbeddedCredentials", F::None, void)                                 \
    X(Flag, itGlueAlwaysPromptPasswordWithList, "ITGlueAlwaysPromptPasswordWithList", F::None, void)                 \
    X(Text, itGlueApiKey, "ITGlueApiKey", F::Resolved | F::Secret, void)                                             \
    X(Text, itGlueOrganizationID, "ITGlueOrganizationID", F::Resolved, void)                                         \
    X(Text, itGlueOrganizationName, "ITGlueOrganizationName", F::Resolved, void)                                     \
    X(Text, itGluePasswordID, "ITGluePasswordID", F::Resolved, void)                                                 \
    X(Text, itGluePasswordName, "ITGluePasswordName", F::Resolved, void)                                             \
    X(Enum, itGlueRegion, "ITGlueRegion", F::None, ITGlueRegion)                                                     \
    X(Text, itGlueSafeApiKey, "ITGlueSafeApiKey", F::Resolved | F::Safe, void)                                       \
    X(Text, itPortalAccountID, "ITPortalAccountID", F::Resolved, void)                                               \
    X(Text, itPortalAccountName, "ITPortalAccountName", F::Resolved, void)                                           \
    X(Flag, itPortalAlwaysPromptPasswordWithList, "ITPortalAlwaysPromptPasswordWithList", F::None, void)             \
    X(Text, itPortalApiKey, "ITPortalApiKey", F::Resolved | F::Secret, void)                                         \
    X(Text, itPortalHost, "ITPortalHost", F::Resolved, void)                                                         \
    X(Text, itPortalSafeApiKey, "ITPortalSafeApiKey", F::Resolved | F::Safe, void)                                   \
    X(Flag, keePassAlwaysAskPassword, "KeePassAlwaysAskPassword", F::None, void)                                     \
    X(Text, keepassDatabase, "KeepassDatabase", F::Resolved, void)                                                   \
    X(Text, keepassFilter, "KeepassFilter", F::Resolved, void)                                                       \
    X(Text, keepassKeyfile, "KeepassKeyfile", F::Resolved, void)                                                     \
    X(Enum, keePassMethod, "KeePassMethod", F::None, KeePassMethod)                                                  \
    X(Enum, keePassMode, "KeePassMode", F::None, KeePassMode)                                                        \
    X(Text, keepassName, "KeepassName", F::Resolved, void)                                                           \
    X(Enum, keePassNameFilteringCaseSensitive, "KeePassNameFilteringCaseSensitive", F::None, DefaultBoolean)         \
    X(Enum, keePassNameFilteringMode, "KeePassNameFilteringMode", F::None, KeePassNameFilteringMode)                 \
    X(Flag, keepassOpenFromUrl, "KeepassOpenFromUrl", F::None, void)                                                 \
    X(Text, keePassPassword, "KeePassPassword", F::Resolved | F::Secret, void)                                       \
    X(Text, keepassServerPassword, "KeepassServerPassword", F::Resolved | F::Secret, void)                           \
    X(Text, keepassServerUsername, "KeepassServerUsername", F::Resolved, void)                                       \
    X(Flag, keePassUseMyAccountSettings, "KeePassUseMyAccountSettings", F::None, void)                               \
    X(Text, keepassUuid, "KeepassUuid", F::Resolved, void)                                                           \
    X(Text, keeperAccountId, "KeeperAccountId", F::Resolved, void)                                                   \
    X(Text, keeperAccountName, "KeeperAccountName", F::Resolved, void)                                               \
    X(Flag, keeperAlwaysPromptForPassword, "KeeperAlwaysPromptForPassword", F::None, void)                           \
    X(Flag, keeperAlwaysPromptWithList, "KeeperAlwaysPromptWithList", F::None, void)                                 \
    X(Text, keeperDomainCustomFieldName, "KeeperDomainCustomFieldName", F::Resolved, void)                           \
    X(Enum, keeperDomainType, "KeeperDomainType", F::None, KeeperDomainType)                                         \
    X(Flag, keeperEnableExtendedDeviceInformation, "KeeperEnableExtendedDeviceInformation", F::None, void)           \
    X(Text, keeperEnterpriseDomain, "KeeperEnterpriseDomain", F::Resolved, void)                                     \
    X(Enum, keeperLoginType, "KeeperLoginType", F::None, KeeperLoginType)                                            \
    X(Text, keeperPassword, "KeeperPassword", F::Resolved | F::Secret, void)                                         \
    X(Text, keeperPrivateKeyCustomFieldName, "KeeperPrivateKeyCustomFieldName", F::Resolved, void)                   \
    X(Enum, keeperPrivateKeyType, "KeeperPrivateKeyType", F::None, KeeperPrivateKeyType)                             \
    X(Enum, keeperRegion, "KeeperRegion", F::None, KeeperRegion)                                                     \
    X(Flag, keeperUseAlternatePassword, "KeeperUseAlternatePassword", F::None, void)                                 \
    X(Flag, keeperUseMyAccountSettings, "KeeperUseMyAccountSettings", F::None, void)                                 \
    X(Text, keeperUsername, "KeeperUsername", F::Resolved, void)                                                     \
    X(Flag, keepMyPersonalCredentialInMemory, "KeepMyPersonalCredentialInMemory", F::None, void)                     \
    X(Text, lapsHost, "LAPSHost", F::Resolved, void)                                                                 \
    X(Text, lapsHostPassword, "LAPSHostPassword", F::Resolved | F::Secret, void)                                     \
    X(Text, lapsHostSafePassword, "LAPSHostSafePassword", F::Resolved | F::Safe, void)                               \
    X(Text, lapsHostUsername, "LAPSHostUsername", F::Resolved, void)                                                 \
    X(Enum, lapsMode, "LAPSMode", F::None, LAPSMode)                                                                 \
    X(Flag, lapsShouldPrependHostToTargetUsername, "LAPSShouldPrependHostToTargetUsername", F::None, void)           \
    X(Text, lapsTargetUsername, "LAPSTargetUsername", F::Resolved, void)                                             \
    X(Text, lapsTenantID, "LAPSTenantID", F::Resolved, void)                                                         \
    X(Text, lapsTenantName, "LAPSTenantName", F::Resolved, void)                                                     \
    X(Flag, lapsUseSSL, "LAPSUseSSL", F::None, void)                                                                 \
    X(Text, lastPassAccountName, "LastPassAccountName", F::Resolved, void)                                           \
    X(Flag, lastPassAlwaysPromptForPassword, "LastPassAlwaysPromptForPassword", F::None, void)                       \
    X(Flag, lastPassAlwaysPromptWithList, "LastPassAlwaysPromptWithList", F::None, void)                             \
    X(Enum, lastPassMode, "LastPassMode", F::None, LastPassModeType)                                                 \
    X(Text, lastPassName, "LastPassName", F::Resolved, void)                                                         \
    X(Text, lastPassPassword, "LastPassPassword", F::Resolved | F::Secret, void)                                     \
    X(Text, lastPassSafePassword, "LastPassSafePassword", F::Resolved | F::Safe, void)                               \
    X(Flag, lastPassUseMyAccountSettings, "LastPassUseMyAccountSettings", F::None, void)                             \
    X(Text, lastPassUuid, "LastPassUuid", F::Resolved, void)                                                         \
    X(Flag, matesoPasswordSafeAlwaysAskPassword, "MatesoPasswordSafeAlwaysAskPassword", F::None, void)               \
    X(Flag, matesoPasswordSafeAlwaysPromptWithList, "MatesoPasswordSafeAlwaysPromptWithList", F::None, void)         \
    X(Text, matesoPasswordSafeDatabase, "MatesoPasswordSafeDatabase", F::Resolved, void)                             \
    X(Text, matesoPasswordSafeHost, "MatesoPasswordSafeHost", F::Resolved, void)                                     \
    X(Text, matesoPasswordSafePassword, "MatesoPasswordSafePassword", F::Resolved | F::Secret, void)                 \
    X(Text, matesoPasswordSafeSelectedPassword, "MatesoPasswordSafeSelectedPassword", F::Resolved, void)             \
    X(Text, matesoPasswordSafeSelectedPasswordID, "MatesoPasswordSafeSelectedPasswordID", F::Resolved, void)         \
    X(Flag, matesoPasswordSafeUseMyAccountSettings, "MatesoPasswordSafeUseMyAccountSettings", F::None, void)         \
    X(Text, matesoPasswordSafeUsername, "MatesoPasswordSafeUsername", F::Resolved, void)                             \
    X(Enum, mirsalClientCertificateAuthentication, "MirsalClientCertificateAuthentication", F::None, ClientCertificateAuthentication) \
    X(Text, mirsalClientCertificateThumbprint, "MirsalClientCertificateThumbprint", F::Resolved, void)               \
    X(Text, mirsalCredentialId, "MirsalCredentialId", F::Resolved, void)                                             \
    X(Text, mirsalCredentialName, "MirsalCredentialName", F::Resolved, void)                                         \
    X(Text, mirsalFilter, "MirsalFilter", F::Resolved, void)                                                         \
    X(Enum, mirsalMethod, "MirsalMethod", F::None, MirsalMethod)                                                     \
    X(Enum, mirsalNameFilteringCaseSensitive, "MirsalNameFilteringCaseSensitive", F::None, DefaultBoolean)           \
    X(Enum, mirsalNameFilteringMode, "MirsalNameFilteringMode", F::None, MirsalNameFilteringMode)                    \
    X(Flag, mirsalPamAlwaysPromptWithList, "MirsalPamAlwaysPromptWithList", F::None, void)                           \
    X(Text, mirsalPamCredentialID, "MirsalPamCredentialID", F::Resolved, void)                                       \
    X(Text, mirsalPamCredentialName, "MirsalPamCredentialName", F::Resolved, void)                                   \
    X(Text, mirsalPamServer, "MirsalPamServer", F::Resolved, void)                                                   \
    X(Flag, mirsalPamUseMyAccountSettings, "MirsalPamUseMyAccountSettings", F::None, void)                           \
    X(Text, mirsalRepositoryID, "MirsalRepositoryID", F::Resolved, void)                                             \
    X(Text, mirsalRepositoryName, "MirsalRepositoryName", F::Resolved, void)                                         \
    X(Text, mirsalServer, "MirsalServer", F::Resolved, void)                                                         \
    X(Flag, mirsalUseActiveDatasource, "MirsalUseActiveDatasource", F::None, void)                                   \
    X(Flag, mirsalUseMyAccountSettings, "MirsalUseMyAccountSettings", F::None, void)                                 \
    X(Flag, mirsalUsePreAuthenticatedUserForDRAEVOConnection, "MirsalUsePreAuthenticatedUserForDRAEVOConnection", F::None, void) \
    X(Flag, mirsalUsePreAuthenticationProxy, "MirsalUsePreAuthenticationProxy", F::None, void)                       \
    X(Text, mirsalUsername, "MirsalUsername", F::Resolved, void)                                                     \
    X(Flag, mirsalUseWindowsAuthentication, "MirsalUseWindowsAuthentication", F::None, void)                         \
    X(Text, mnemonicPassword, "MnemonicPassword", F::Resolved | F::Secret, void)                                     \
    X(Text, oneIdentitySafeguardAccountId, "OneIdentitySafeguardAccountId", F::Resolved, void)                       \
    X(Text, oneIdentitySafeguardAccountName, "OneIdentitySafeguardAccountName", F::Resolved, void)                   \
    X(Flag, oneIdentitySafeguardAlwaysPromptForPassword, "OneIdentitySafeguardAlwaysPromptForPassword", F::None, void) \
    X(Flag, oneIdentitySafeguardAlwaysPromptWithList, "OneIdentitySafeguardAlwaysPromptWithList", F::None, void)     \
    X(Text, oneIdentitySafeguardAssetId, "OneIdentitySafeguardAssetId", F::Resolved, void)                           \
    X(Text, oneIdentitySafeguardAssetName, "OneIdentitySafeguardAssetName", F::Resolved, void)                       \
    X(Text, oneIdentitySafeguardHost, "OneIdentitySafeguardHost", F::Resolved, void)                                 \
    X(Enum, oneIdentitySafeguardLoginMethod, "OneIdentitySafeguardLoginMethod", F::None, OneIdentityLoginMethod)     \
    X(Text, oneIdentitySafeguardPassword, "OneIdentitySafeguardPassword", F::Resolved | F::Secret, void)             \
    X(Integer, oneIdentitySafeguardPostAccessRequestDelay, "OneIdentitySafeguardPostAccessRequestDelay", F::None, void) \
    X(Enum, oneIdentitySafeguardResolvingMode, "OneIdentitySafeguardResolvingMode", F::None, OneIdentityResolvingMode) \
    X(Flag, oneIdentitySafeguardUseMyAccountSettings, "OneIdentitySafeguardUseMyAccountSettings", F::None, void)     \
    X(Text, oneIdentitySafeguardUsername, "OneIdentitySafeguardUsername", F::Resolved, void)                         \
    X(Text, onePasswordAccountId, "OnePasswordAccountId", F::Resolved, void)                                         \
    X(Text, onePasswordAccountName, "OnePasswordAccountName", F::Resolved, void)                                     \
    X(Flag, onePasswordAlwaysPromptForPassword, "OnePasswordAlwaysPromptForPassword", F::None, void)                 \
    X(Text, onePasswordDatabasePassword, "OnePasswordDatabasePassword", F::Resolved | F::Secret, void)               \
    X(Text, onePasswordDatabaseSafePassword, "OnePasswordDatabaseSafePassword", F::Resolved | F::Safe, void)         \
    X(Enum, onePasswordLoginMethod, "OnePasswordLoginMethod", F::None, OnePasswordLoginMethod)                       \
    X(Enum, onePasswordMode, "OnePasswordMode", F::None, OnePasswordModeType)                                        \
    X(Text, onePasswordSafeSecretKey, "OnePasswordSafeSecretKey", F::Resolved | F::Safe, void)                       \
    X(Text, onePasswordSecretKey, "OnePasswordSecretKey", F::Resolved | F::Secret, void)                             \
    X(Text, onePasswordServiceAccountToken, "OnePasswordServiceAccountToken", F::Resolved | F::Secret, void)         \
    X(Flag, onePasswordUseMyAccountSettings, "OnePasswordUseMyAccountSettings", F::None, void)                       \
    X(Text, onePasswordUsername, "OnePasswordUsername", F::Resolved, void)                                           \
    X(Text, onePasswordUuid, "OnePasswordUuid", F::Resolved, void)                                                   \
    X(Text, onePasswordVaultID, "OnePasswordVaultID", F::Resolved, void)                                             \
    X(Text, onePasswordWebDomainField, "OnePasswordWebDomainField", F::Resolved, void)                               \
    X(Enum, onePasswordWebEndpoint, "OnePasswordWebEndpoint", F::None, OnePasswordWebEndpoint)                       \
    X(Enum, onePasswordWebHostMode, "OnePasswordWebHostMode", F::None, OnePasswordWebHostMode)                       \
    X(Text, onePasswordWebPassphraseField, "OnePasswordWebPassphraseField", F::Resolved, void)                       \
    X(Text, onePasswordWebPasswordField, "OnePasswordWebPasswordField", F::Resolved, void)                           \
    X(Text, onePasswordWebUrl, "OnePasswordWebUrl", F::Resolved, void)                                               \
    X(Text, onePasswordWebUsernameField, "OnePasswordWebUsernameField", F::Resolved, void)                           \
    X(Enum, otpCodeSize, "OTPCodeSize", F::None, OTPCodeSize)                                                        \
    X(Enum, otpHashAlgorithm, "OTPHashAlgorithm", F::None, OTPHashAlgorithm)                                         \
    X(Text, otpKey, "OTPKey", F::Resolved | F::Secret, void)                                                         \
    X(Text, otpqrCodeAccountName, "OTPQRCodeAccountName", F::Resolved, void)                                         \
    X(Text, otpqrCodeApplicationName, "OTPQRCodeApplicationName", F::Resolved, void)                                 \
    X(Integer, otpTimeStep, "OTPTimeStep", F::None, void)                                                            \
    X(Flag, passboltAlwaysPromptForPassphrase, "PassboltAlwaysPromptForPassphrase", F::None, void)                   \
    X(Flag, passboltAlwaysPromptWithList, "PassboltAlwaysPromptWithList", F::None, void)                             \
    X(Text, passboltRessourceId, "PassboltRessourceId", F::Resolved, void)                                           \
    X(Text, passboltRessourceName, "PassboltRessourceName", F::Resolved, void)                                       \
    X(Text, passboltUrl, "PassboltUrl", F::Resolved, void)                                                           \
    X(Flag, passboltUseMyAccountSettings, "PassboltUseMyAccountSettings", F::None, void)                             \
    X(Text, passboltUserId, "PassboltUserId", F::Resolved, void)                                                     \
    X(Text, passboltUserPassphrase, "PassboltUserPassphrase", F::Resolved | F::Secret, void)                         \
    X(Text, passboltUserPrivateKey, "PassboltUserPrivateKey", F::Resolved | F::Secret, void)                         \
    X(Text, passboltUserSafePassphrase, "PassboltUserSafePassphrase", F::Resolved | F::Safe, void)                   \
    X(Text, passboltUserSafePrivateKey, "PassboltUserSafePrivateKey", F::Resolved | F::Safe, void)                   \
    X(Enum, passkeyCredentialType, "PasskeyCredentialType", F::None, PublicKeyCredentialType)                        \
    X(Text, passkeyID, "PasskeyID", F::Resolved, void)                                                               \
    X(Record, passkeyOtherUI, "PasskeyOtherUI", F::Resolved, PasskeyOtherUI)                                         \
    X(Text, passkeyPrivateKey, "PasskeyPrivateKey", F::Resolved | F::Secret, void)                                   \
    X(Text, passkeyRpID, "PasskeyRpID", F::Resolved, void)                                                           \
    X(Integer, passkeySignCount, "PasskeySignCount", F::None, void)                                                  \
    X(Text, passkeyUserHandle, "PasskeyUserHandle", F::Resolved, void)                                               \
    X(Text, passPortalDuoMFABypassCode, "PassPortalDuoMFABypassCode", F::Resolved | F::Secret, void)                 \
    X(Text, passPortalEndPoint, "PassPortalEndPoint", F::Resolved, void)                                             \
    X(Enum, passPortalHostMode, "PassPortalHostMode", F::None, PassPortalHostMode)                                   \
    X(Text, passPortalOrganizationPassphrase, "PassPortalOrganizationPassphrase", F::Resolved | F::Secret, void)     \
    X(Text, passPortalPassword, "PassPortalPassword", F::Resolved | F::Secret, void)                                 \
    X(Text, passPortalPasswordClientID, "PassPortalPasswordClientID", F::Resolved, void)                             \
    X(Text, passPortalPasswordClientName, "PassPortalPasswordClientName", F::Resolved, void)                         \
    X(Text, passPortalPasswordCredentialName, "PassPortalPasswordCredentialName", F::Resolved, void)                 \
    X(Text, passPortalPasswordDescription, "PassPortalPasswordDescription", F::Resolved, void)                       \
    X(Text, passPortalPasswordFolderID, "PassPortalPasswordFolderID", F::Resolved, void)                             \
    X(Text, passPortalPasswordID, "PassPortalPasswordID", F::Resolved, void)                                         \
    X(Text, passPortalPasswordUserName, "PassPortalPasswordUserName", F::Resolved, void)                             \
    X(Flag, passPortalPromptForOrganizationPassphrase, "PassPortalPromptForOrganizationPassphrase", F::None, void)   \
    X(Flag, passPortalPromptWithPasswordList, "PassPortalPromptWithPasswordList", F::None, void)                     \
    X(Text, passPortalUrl, "PassPortalUrl", F::Resolved, void)                                                       \
    X(Flag, passPortalUseMyAccountSettings, "PassPortalUseMyAccountSettings", F::None, void)                         \
    X(Text, passPortalUsername, "PassPortalUsername", F::Resolved, void)                                             \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                     \
    X(Flag, passwordDepotAlwaysAskPassword, "PasswordDepotAlwaysAskPassword", F::None, void)                         \
    X(Flag, passwordDepotAlwaysPromptWithList, "PasswordDepotAlwaysPromptWithList", F::None, void)                   \
    X(Text, passwordDepotDatabaseId, "PasswordDepotDatabaseId", F::Resolved, void)                                   \
    X(Text, passwordDepotDatabaseName, "PasswordDepotDatabaseName", F::Resolved, void)                               \
    X(Text, passwordDepotEntryId, "PasswordDepotEntryId", F::Resolved, void)                                         \
    X(Text, passwordDepotEntryName, "PasswordDepotEntryName", F::Resolved, void)                                     \
    X(Text, passwordDepotHost, "PasswordDepotHost", F::Resolved, void)                                               \
    X(Text, passwordDepotPassword, "PasswordDepotPassword", F::Resolved | F::Secret, void)                           \
    X(Text, passwordDepotSafePassword, "PasswordDepotSafePassword", F::Resolved | F::Safe, void)                     \
    X(Flag, passwordDepotUseMyAccountSettings, "PasswordDepotUseMyAccountSettings", F::None, void)                   \
    X(Text, passwordDepotUsername, "PasswordDepotUsername", F::Resolved, void)                                       \
    X(RecordList, passwordList, "PasswordList", F::Resolved, PasswordListItem)                                       \
    X(Text, passwordListItemId, "PasswordListItemId", F::Resolved, void)                                             \
    X(Enum, passwordListSortPriority, "PasswordListSortPriority", F::None, PasswordListSortPriority)                 \
    X(Text, passwordSafeDatabase, "PasswordSafeDatabase", F::Resolved, void)                                         \
    X(Text, passwordSafeGroup, "PasswordSafeGroup", F::Resolved, void)                                               \
    X(Text, passwordSafeTitle, "PasswordSafeTitle", F::Resolved, void)                                               \
    X(Text, passwordSafeUuid, "PasswordSafeUuid", F::Resolved, void)                                                 \
    X(Text, passwordstateAPIKey, "PasswordstateAPIKey", F::Resolved | F::Secret, void)                               \
    X(Enum, passwordstateAPIMode, "PasswordstateAPIMode", F::None, PasswordStateApiMode)                             \
    X(Text, passwordstateDomain, "PasswordstateDomain", F::Resolved, void)                                           \
    X(Flag, passwordstateGetDomainFromGenericFields, "PasswordstateGetDomainFromGenericFields", F::None, void)       \
    X(Flag, passwordstateIsSystemApiKey, "PasswordstateIsSystemApiKey", F::None, void)                               \
    X(Text, passwordstatePassword, "PasswordstatePassword", F::Resolved | F::Secret, void)                           \
    X(Integer, passwordstatePasswordID, "PasswordstatePasswordID", F::None, void)                                    \
    X(Text, passwordstatePasswordListCustomImage, "PasswordstatePasswordListCustomImage", F::Resolved, void)         \
    X(Integer, passwordstatePasswordListID, "PasswordstatePasswordListID", F::None, void)                            \
    X(Text, passwordstatePasswordListName, "PasswordstatePasswordListName", F::Resolved, void)                       \
    X(Text, passwordstatePasswordName, "PasswordstatePasswordName", F::Resolved, void)                               \
    X(Integer, passwordstatePort, "PasswordstatePort", F::None, void)                                                \
    X(Flag, passwordStateSendAPIKeyThroughHeader, "PasswordStateSendAPIKeyThroughHeader", F::None, void)             \
    X(Flag, passwordStateUseDefaultCredentials, "PasswordStateUseDefaultCredentials", F::None, void)                 \
    X(Flag, passwordstateUseMyAccountSettings, "PasswordstateUseMyAccountSettings", F::None, void)                   \
    X(Text, passwordstateUsername, "PasswordstateUsername", F::Resolved, void)                                       \
    X(Text, passwordstateWebUrl, "PasswordstateWebUrl", F::Resolved, void)                                           \
    X(Enum, pleasantPasswordServerAuthenticationMode, "PleasantPasswordServerAuthenticationMode", F::None, PleasantPasswordServerAuthenticationMode) \
    X(Text, pleasantPasswordServerCredentialID, "PleasantPasswordServerCredentialID", F::Resolved, void)             \
    X(Text, pleasantPasswordServerCredentialName, "PleasantPasswordServerCredentialName", F::Resolved, void)         \
    X(Enum, pleasantPasswordServerCredentialSearchMode, "PleasantPasswordServerCredentialSearchMode", F::None, PleasantPasswordServerCredentialSearchMode) \
    X(Text, pleasantPasswordServerPassword, "PleasantPasswordServerPassword", F::Resolved | F::Secret, void)         \
    X(Real, pleasantPasswordServerPort, "PleasantPasswordServerPort", F::None, void)                                 \
    X(Text, pleasantPasswordServerSpecificEntryID, "PleasantPasswordServerSpecificEntryID", F::Resolved, void)       \
    X(Text, pleasantPasswordServerSpecificFolderID, "PleasantPasswordServerSpecificFolderID", F::Resolved, void)     \
    X(Text, pleasantPasswordServerUserName, "PleasantPasswordServerUserName", F::Resolved, void)                     \
    X(Text, pleasantPasswordServerWebUrl, "PleasantPasswordServerWebUrl", F::Resolved, void)                         \
    X(Text, pmProAccountID, "PMProAccountID", F::Resolved, void)                                                     \
    X(Text, pmProAccountName, "PMProAccountName", F::Resolved, void)                                                 \
    X(Text, pmProAuthToken, "PMProAuthToken", F::Resolved | F::Secret, void)                                         \
    X(Text, pmProDomainOverride, "PMProDomainOverride", F::Resolved, void)                                           \
    X(Integer, pmProPort, "PMProPort", F::None, void)                                                                \
    X(Text, pmProResourceID, "PMProResourceID", F::Resolved, void)                                                   \
    X(Text, pmProResourceName, "PMProResourceName", F::Resolved, void)                                               \
    X(Flag, pmProUseMyAccountSettings, "PMProUseMyAccountSettings", F::None, void)                                   \
    X(Text, pmProWebUrl, "PMProWebUrl", F::Resolved, void)                                                           \
    X(Text, preFilterSearch, "PreFilterSearch", F::Resolved, void)                                                   \
    X(Flag, privateKeyAutomaticallyLoadToKeyAgent, "PrivateKeyAutomaticallyLoadToKeyAgent", F::None, void)           \
    X(Text, privateKeyData, "PrivateKeyData", F::Resolved | F::Secret, void)                                         \
    X(Text, privateKeyFileName, "PrivateKeyFileName", F::Resolved, void)                                             \
    X(Text, privateKeyOverridePassword, "PrivateKeyOverridePassword", F::Resolved | F::Secret, void)                 \
    X(Text, privateKeyOverrideUsername, "PrivateKeyOverrideUsername", F::Resolved, void)                             \
    X(Text, privateKeyPassPhrase, "PrivateKeyPassPhrase", F::Resolved | F::Secret, void)                             \
    X(Flag, privateKeyPromptForPassPhrase, "PrivateKeyPromptForPassPhrase", F::None, void)                           \
    X(Enum, privateKeyType, "PrivateKeyType", F::None, PrivateKeyType)                                               \
    X(Flag, promptForCredential, "PromptForCredential", F::None, void)                                               \
    X(Flag, promptForPassword, "PromptForPassword", F::None, void)                                                   \
    X(Text, protonPassAccountId, "ProtonPassAccountId", F::Resolved, void)                                           \
    X(Text, protonPassAccountName, "ProtonPassAccountName", F::Resolved, void)                                       \
    X(Flag, protonPassAlwaysAskPassword, "ProtonPassAlwaysAskPassword", F::None, void)                               \
    X(Flag, protonPassAlwaysPromptWithList, "ProtonPassAlwaysPromptWithList", F::None, void)                         \
    X(Text, protonPassExtraPassword, "ProtonPassExtraPassword", F::Resolved | F::Secret, void)                       \
    X(Text, protonPassPassword, "ProtonPassPassword", F::Resolved | F::Secret, void)                                 \
    X(Flag, protonPassUseMyAccountSettings, "ProtonPassUseMyAccountSettings", F::None, void)                         \
    X(Text, protonPassUsername, "ProtonPassUsername", F::Resolved, void)                                             \
    X(Text, protonPassVaultId, "ProtonPassVaultId", F::Resolved, void)                                               \
    X(Flag, psonoAlwaysPromptWithList, "PsonoAlwaysPromptWithList", F::None, void)                                   \
    X(Text, psonoApiKeyId, "PsonoApiKeyId", F::Resolved | F::Secret, void)                                           \
    X(Text, psonoApiKeyPrivateKey, "PsonoApiKeyPrivateKey", F::Resolved | F::Secret, void)                           \
    X(Text, psonoApiKeySecretKey, "PsonoApiKeySecretKey", F::Resolved | F::Secret, void)                             \
    X(Text, psonoSecretId, "PsonoSecretId", F::Resolved, void)                                                       \
    X(Text, psonoSecretKey, "PsonoSecretKey", F::Resolved | F::Secret, void)                                         \
    X(Text, psonoSecretName, "PsonoSecretName", F::Resolved, void)                                                   \
    X(Text, psonoServerSignature, "PsonoServerSignature", F::Resolved, void)                                         \
    X(Text, psonoServerUrl, "PsonoServerUrl", F::Resolved, void)                                                     \
    X(Flag, psonoUseMyAccountSettings, "PsonoUseMyAccountSettings", F::None, void)                                   \
    X(Text, publicKey, "PublicKey", F::Resolved, void)                                                               \
    X(Flag, quorvaneKestrinAlwaysPromptWithList, "QuorvaneKestrinAlwaysPromptWithList", F::None, void)               \
    X(Text, quorvaneKestrinEntryID, "QuorvaneKestrinEntryID", F::Resolved, void)                                     \
    X(Text, quorvaneKestrinEntryName, "QuorvaneKestrinEntryName", F::Resolved, void)                                 \
    X(Flag, quorvaneKestrinPersonalAlwaysPromptWithList, "QuorvaneKestrinPersonalAlwaysPromptWithList", F::None, void) \
    X(Text, quorvaneKestrinPersonalEntryID, "QuorvaneKestrinPersonalEntryID", F::Resolved, void)                     \
    X(Text, quorvaneKestrinPersonalEntryName, "QuorvaneKestrinPersonalEntryName", F::Resolved, void)                 \
    X(Text, quorvaneKestrinPersonalServer, "QuorvaneKestrinPersonalServer", F::Resolved, void)                       \
    X(Flag, quorvaneKestrinPersonalUseMyAccountSettings, "QuorvaneKestrinPersonalUseMyAccountSettings", F::None, void) \
    X(Text, quorvaneKestrinPersonalUsername, "QuorvaneKestrinPersonalUsername", F::Resolved, void)                   \
    X(Text, quorvaneKestrinServer, "QuorvaneKestrinServer", F::Resolved, void)                                       \
    X(Flag, quorvaneKestrinUseMyAccountSettings, "QuorvaneKestrinUseMyAccountSettings", F::None, void)               \
    X(Text, quorvaneKestrinUsername, "QuorvaneKestrinUsername", F::Resolved, void)                                   \
    X(Text, quorvaneKestrinVaultID, "QuorvaneKestrinVaultID", F::Resolved, void)                                     \
    X(Text, quorvaneKestrinVaultName, "QuorvaneKestrinVaultName", F::Resolved, void)                                 \
    X(Text, roboFormAccountName, "RoboFormAccountName", F::Resolved, void)                                           \
    X(Flag, roboFormAlwaysPromptForPassword, "RoboFormAlwaysPromptForPassword", F::None, void)                       \
    X(Flag, roboFormAlwaysPromptWithList, "RoboFormAlwaysPromptWithList", F::None, void)                             \
    X(Text, roboFormDomainKey, "RoboFormDomainKey", F::Resolved, void)                                               \
    X(Text, roboFormEmail, "RoboFormEmail", F::Resolved, void)                                                       \
    X(Text, roboFormPassword, "RoboFormPassword", F::Resolved | F::Secret, void)                                     \
    X(Text, roboFormPasswordKey, "RoboFormPasswordKey", F::Resolved, void)                                           \
    X(Flag, roboFormUseMyAccountSettings, "RoboFormUseMyAccountSettings", F::None, void)                             \
    X(Text, roboFormUsernameKey, "RoboFormUsernameKey", F::Resolved, void)                                           \
    X(Text, rsaSecurIDPin, "RSASecurIDPin", F::Resolved | F::Secret, void)                                           \
    X(Flag, rsaSecurIDUseMyAccountSettings, "RSASecurIDUseMyAccountSettings", F::None, void)                         \
    X(Text, rsaSecurIDUsername, "RSASecurIDUsername", F::Resolved, void)                                             \
    X(Text, safeAPIKey, "SafeAPIKey", F::Resolved | F::Safe, void)                                                   \
    X(Text, safeAzureKeyVaultClientSecret, "SafeAzureKeyVaultClientSecret", F::Resolved | F::Safe, void)             \
    X(Text, safeBeyondTrustPasswordSafeApplicationAPIKey, "SafeBeyondTrustPasswordSafeApplicationAPIKey", F::Resolved | F::Safe, void) \
    X(Text, safeBeyondTrustPasswordSafePassword, "SafeBeyondTrustPasswordSafePassword", F::Resolved | F::Safe, void) \
    X(Text, safeBitwardenClientSecret, "SafeBitwardenClientSecret", F::Resolved | F::Safe, void)                     \
    X(Text, safeBitwardenPassword, "SafeBitwardenPassword", F::Resolved | F::Safe, void)                             \
    X(Text, safeBitwardenPrivateKeyModePassword, "SafeBitwardenPrivateKeyModePassword", F::Resolved | F::Safe, void) \
    X(Text, safeClientSecret, "SafeClientSecret", F::Resolved | F::Safe, void)                                       \
    X(Text, safeConnectionString, "SafeConnectionString", F::Resolved | F::Safe, void)                               \
    X(Text, safeDashlanePassword, "SafeDashlanePassword", F::Resolved | F::Safe, void)                               \
    X(Text, safeHashiCorpVaultPassword, "SafeHashiCorpVaultPassword", F::Resolved | F::Safe, void)                   \
    X(Text, safeHashiCorpVaultToken, "SafeHashiCorpVaultToken", F::Resolved | F::Safe, void)                         \
    X(Text, safeKeePassPassword, "SafeKeePassPassword", F::Resolved | F::Safe, void)                                 \
    X(Text, safeKeeperPassword, "SafeKeeperPassword", F::Resolved | F::Safe, void)                                   \
    X(Text, safeMatesoPasswordSafePassword, "SafeMatesoPasswordSafePassword", F::Resolved | F::Safe, void)           \
    X(Text, safeOneIdentitySafeguardPassword, "SafeOneIdentitySafeguardPassword", F::Resolved | F::Safe, void)       \
    X(Text, safeOnePasswordServiceAccountToken, "SafeOnePasswordServiceAccountToken", F::Resolved | F::Safe, void)   \
    X(Text, safeOTPKey, "SafeOTPKey", F::Resolved | F::Safe, void)                                                   \
    X(Text, safePasskeyPrivateKey, "SafePasskeyPrivateKey", F::Resolved | F::Safe, void)                             \
    X(Text, safePassPortalDuoMFABypassCode, "SafePassPortalDuoMFABypassCode", F::Resolved | F::Safe, void)           \
    X(Text, safePassPortalOrganizationPassphrase, "SafePassPortalOrganizationPassphrase", F::Resolved | F::Safe, void) \
    X(Text, safePassPortalPassword, "SafePassPortalPassword", F::Resolved | F::Safe, void)                           \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                               \
    X(Text, safePasswordstateAPIKey, "SafePasswordstateAPIKey", F::Resolved | F::Safe, void)                         \
    X(Text, safePasswordstatePassword, "SafePasswordstatePassword", F::Resolved | F::Safe, void)                     \
    X(Text, safePleasantPasswordServerPassword, "SafePleasantPasswordServerPassword", F::Resolved | F::Safe, void)   \
    X(Text, safePrivateKeyData, "SafePrivateKeyData", F::Resolved | F::Safe, void)                                   \
    X(Text, safePrivateKeyOverridePassword, "SafePrivateKeyOverridePassword", F::Resolved | F::Safe, void)           \
    X(Text, safePrivateKeyPassPhrase, "SafePrivateKeyPassPhrase", F::Resolved | F::Safe, void)                       \
    X(Text, safeProtonPassExtraPassword, "SafeProtonPassExtraPassword", F::Resolved | F::Safe, void)                 \
    X(Text, safeProtonPassPassword, "SafeProtonPassPassword", F::Resolved | F::Safe, void)                           \
    X(Text, safePsonoApiKeyId, "SafePsonoApiKeyId", F::Resolved | F::Safe, void)                                     \
    X(Text, safePsonoApiKeyPrivateKey, "SafePsonoApiKeyPrivateKey", F::Resolved | F::Safe, void)                     \
    X(Text, safePsonoApiKeySecretKey, "SafePsonoApiKeySecretKey", F::Resolved | F::Safe, void)                       \
    X(Text, safePsonoSecretKey, "SafePsonoSecretKey", F::Resolved | F::Safe, void)                                   \
    X(Text, safeRoboFormPassword, "SafeRoboFormPassword", F::Resolved | F::Safe, void)                               \
    X(Text, safeRSASecurIDPin, "SafeRSASecurIDPin", F::Resolved | F::Safe, void)                                     \
    X(Text, safeSecretServerPassword, "SafeSecretServerPassword", F::Resolved | F::Safe, void)                       \
    X(Text, safeSecretServerPrivateKeyModePassword, "SafeSecretServerPrivateKeyModePassword", F::Resolved | F::Safe, void) \
    X(Text, safeStickyPasswordPassword, "SafeStickyPasswordPassword", F::Resolved | F::Safe, void)                   \
    X(Text, safeTrueKeyPassword, "SafeTrueKeyPassword", F::Resolved | F::Safe, void)                                 \
    X(Text, safeX509CertificatePassword, "SafeX509CertificatePassword", F::Resolved | F::Safe, void)                 \
    X(Text, safeX509SmartcardPin, "SafeX509SmartcardPin", F::Resolved | F::Safe, void)                               \
    X(Text, safeZohoVaultPassphrase, "SafeZohoVaultPassphrase", F::Resolved | F::Safe, void)                         \
    X(Text, safeZohoVaultPassword, "SafeZohoVaultPassword", F::Resolved | F::Safe, void)                             \
    X(Flag, secretServerAlwaysAskPassword, "SecretServerAlwaysAskPassword", F::None, void)                           \
    X(Enum, secretServerAuthenticationMode, "SecretServerAuthenticationMode", F::None, SecretServerAuthenticationMode) \
    X(Enum, secretServerCredentialMethod, "SecretServerCredentialMethod", F::None, SecretServerCredentialMethod)     \
    X(Enum, secretServerCredentialMode, "SecretServerCredentialMode", F::None, SecretServerCredentialMode)           \
    X(Enum, secretServerCredentialResolvingMode, "SecretServerCredentialResolvingMode", F::None, SecretServerCredentialResolvingMode) \
    X(Text, secretServerDomain, "SecretServerDomain", F::Resolved, void)                                             \
    X(Text, secretServerDomainField, "SecretServerDomainField", F::Resolved, void)                                   \
    X(Text, secretServerFilter, "SecretServerFilter", F::Resolved, void)                                             \
    X(Text, secretServerFolderID, "SecretServerFolderID", F::Resolved, void)                                         \
    X(Text, secretServerName, "SecretServerName", F::Resolved, void)                                                 \
    X(Text, secretServerOrganization, "SecretServerOrganization", F::Resolved, void)                                 \
    X(Text, secretServerPassword, "SecretServerPassword", F::Resolved | F::Secret, void)                             \
    X(Text, secretServerPasswordField, "SecretServerPasswordField", F::Resolved, void)                               \
    X(Text, secretServerPrivateKeyModeDomain, "SecretServerPrivateKeyModeDomain", F::Resolved, void)                 \
    X(Text, secretServerPrivateKeyModePassword, "SecretServerPrivateKeyModePassword", F::Resolved | F::Secret, void) \
    X(Text, secretServerPrivateKeyModeUsername, "SecretServerPrivateKeyModeUsername", F::Resolved, void)             \
    X(Flag, secretServerSearchIsExactMatch, "SecretServerSearchIsExactMatch", F::None, void)                         \
    X(Text, secretServerSecretId, "SecretServerSecretId", F::Resolved, void)                                         \
    X(Text, secretServerSlug, "SecretServerSlug", F::Resolved, void)                                                 \
    X(Text, secretServerTemplate, "SecretServerTemplate", F::Resolved, void)                                         \
    X(Flag, secretServerTrimMachineDomainAfterFirstDot, "SecretServerTrimMachineDomainAfterFirstDot", F::None, void) \
    X(Enum, secretServerTwoFactorMode, "SecretServerTwoFactorMode", F::None, SecretServerTwoFactorMode)              \
    X(Flag, secretServerUseMyAccountSettings, "SecretServerUseMyAccountSettings", F::None, void)                     \
    X(Flag, secretServerUseRadiusPassword, "SecretServerUseRadiusPassword", F::None, void)                           \
    X(Text, secretServerUsername, "SecretServerUsername", F::Resolved, void)                                         \
    X(Text, secretServerUsernameField, "SecretServerUsernameField", F::Resolved, void)                               \
    X(Flag, secretServerUseWindowsAuthentication, "SecretServerUseWindowsAuthentication", F::None, void)             \
    X(Text, secretServerWebUrl, "SecretServerWebUrl", F::Resolved, void)                                             \
    X(Integer, stickyPasswordAccountId, "StickyPasswordAccountId", F::None, void)                                    \
    X(Text, stickyPasswordAccountName, "StickyPasswordAccountName", F::Resolved, void)                               \
    X(Flag, stickyPasswordAlwaysPromptForPassword, "StickyPasswordAlwaysPromptForPassword", F::None, void)           \
    X(Flag, stickyPasswordAlwaysPromptWithList, "StickyPasswordAlwaysPromptWithList", F::None, void)                 \
    X(Text, stickyPasswordCredentialUsername, "StickyPasswordCredentialUsername", F::Resolved, void)                 \
    X(Text, stickyPasswordPassword, "StickyPasswordPassword", F::Resolved | F::Secret, void)                         \
    X(Text, stickyPasswordUsername, "StickyPasswordUsername", F::Resolved, void)                                     \
    X(Text, teamPassAccount, "TeamPassAccount", F::Resolved, void)                                                   \
    X(Text, teamPassAccountID, "TeamPassAccountID", F::Resolved, void)                                               \
    X(Flag, teamPassAlwaysPromptWithList, "TeamPassAlwaysPromptWithList", F::None, void)                             \
    X(Text, teamPassApiKey, "TeamPassApiKey", F::Resolved | F::Secret, void)                                         \
    X(Text, teamPassHost, "TeamPassHost", F::Resolved, void)                                                         \
    X(Flag, teamPassUsePersonalCredential, "TeamPassUsePersonalCredential", F::None, void)                           \
    X(Text, teamPassUsername, "TeamPassUsername", F::Resolved, void)                                                 \
    X(Text, tenantID, "TenantID", F::Resolved, void)                                                                 \
    X(Flag, topicusAlwaysPromptWithList, "TopicusAlwaysPromptWithList", F::None, void)                               \
    X(Text, topicusApplicationID, "TopicusApplicationID", F::Resolved | F::Secret, void)                             \
    X(Enum, topicusCredentialMode, "TopicusCredentialMode", F::None, TopicusCredentialMode)                          \
    X(Text, topicusRecordHref, "TopicusRecordHref", F::Resolved, void)                                               \
    X(Text, topicusRecordName, "TopicusRecordName", F::Resolved, void)                                               \
    X(Text, topicusSafeApplicationID, "TopicusSafeApplicationID", F::Resolved | F::Safe, void)                       \
    X(Text, topicusServerUrl, "TopicusServerUrl", F::Resolved, void)                                                 \
    X(Text, topicusSpecificLoginName, "TopicusSpecificLoginName", F::Resolved, void)                                 \
    X(Flag, topicusUseSpecificLoginName, "TopicusUseSpecificLoginName", F::None, void)                               \
    X(Text, trueKeyAccountID, "TrueKeyAccountID", F::Resolved, void)                                                 \
    X(Text, trueKeyAccountTitle, "TrueKeyAccountTitle", F::Resolved, void)                                           \
    X(Flag, trueKeyAlwaysPromptWithList, "TrueKeyAlwaysPromptWithList", F::None, void)                               \
    X(Text, trueKeyEmail, "TrueKeyEmail", F::Resolved, void)                                                         \
    X(Text, trueKeyPassword, "TrueKeyPassword", F::Resolved | F::Secret, void)                                       \
    X(Flag, useMyAccountSettings, "UseMyAccountSettings", F::None, void)                                             \
    X(Flag, useMyAccountSettingsForHost, "UseMyAccountSettingsForHost", F::None, void)                               \
    X(Text, userName, "UserName", F::Resolved, void)                                                                 \
    X(Enum, webBrowserApplication, "WebBrowserApplication", F::None, WebBrowserApplication)                          \
    X(Integer, webFillerPort, "WebFillerPort", F::None, void)                                                        \
    X(Enum, x509CertificateFindType, "X509CertificateFindType", F::None, X509FindType)                               \
    X(Text, x509CertificatePassword, "X509CertificatePassword", F::Resolved | F::Secret, void)                       \
    X(Text, x509CertificateSearchText, "X509CertificateSearchText", F::Resolved, void)                               \
    X(Enum, x509CertificateSource, "X509CertificateSource", F::None, X509CredentialCertificateSource)                \
    X(Text, x509CertificateStore, "X509CertificateStore", F::Resolved, void)                                         \
    X(Enum, x509CertificateStoreLocation, "X509CertificateStoreLocation", F::None, X509StoreLocation)                \
    X(Text, x509SmartcardPin, "X509SmartcardPin", F::Resolved | F::Secret, void)                                     \
    X(Text, zohoVaultAccountID, "ZohoVaultAccountID", F::Resolved, void)                                             \
    X(Text, zohoVaultAccountName, "ZohoVaultAccountName", F::Resolved, void)                                         \
    X(Flag, zohoVaultAlwaysPromptForPassword, "ZohoVaultAlwaysPromptForPassword", F::None, void)                     \
    X(Flag, zohoVaultAlwaysPromptWithList, "ZohoVaultAlwaysPromptWithList", F::None, void)                           \
    X(Text, zohoVaultPassphrase, "ZohoVaultPassphrase", F::Resolved | F::Secret, void)                               \
    X(Text, zohoVaultPassword, "ZohoVaultPassword", F::Resolved | F::Secret, void)                                   \
    X(Text, zohoVaultUsername, "ZohoVaultUsername", F::Resolved, void)                                               \
    X(Flag, isAuthenticatorPush, "IsAuthenticatorPush", F::None, void)                                               \
    X(Enum, otpType, "OTPType", F::None, OTPType)

// clang-format on

struct CredentialsConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CREDENTIALS_CONNECTION)
    TESSARY_RECORD(CredentialsConnection)
};

}  // namespace tessary::schema
