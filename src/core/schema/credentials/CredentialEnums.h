#pragma once

// Enumerations of the credential sub-connection and its connectors to other vaults, with the codes they travel as.
// Keep X11 headers out of any file that includes this one: None, True, False and Status are macros there.
#include "core/record/Record.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_BITWARDEN_CREDENTIAL_MODE(X) X(Credential, 0) X(PrivateKey, 1)
TESSARY_ENUM(BitwardenCredentialMode, TESSARY_BITWARDEN_CREDENTIAL_MODE)

#define TESSARY_BITWARDEN_ITEM_TYPE(X) X(Value, 0) X(CustomField, 1)
TESSARY_ENUM(BitwardenItemType, TESSARY_BITWARDEN_ITEM_TYPE)

#define TESSARY_CLIENT_CERTIFICATE_AUTHENTICATION(X) X(Automatic, 0) X(Manual, 1)
TESSARY_ENUM(ClientCertificateAuthentication, TESSARY_CLIENT_CERTIFICATE_AUTHENTICATION)

#define TESSARY_CREDENTIAL_HOST_RESOLVING_SOURCE(X) X(Default, 0) X(Root, 1) X(MyAccountSettings, 2) X(Reference, 3)
TESSARY_ENUM(CredentialHostResolvingSource, TESSARY_CREDENTIAL_HOST_RESOLVING_SOURCE)

#define TESSARY_CREDENTIAL_RESOLVER_CONNECTION_TYPE(X)                                                           \
    X(Default, 0) X(KeePass, 1) X(LastPass, 2) X(PasswordSafe, 3) X(OnePassword, 4) X(RoboForm, 5)               \
    X(ChromePasswordManager, 6) X(FirefoxPasswordManager, 7) X(WindowsVault, 8) X(Velmora, 9) X(AddOn, 10)       \
    X(SecretServer, 11) X(DataVault, 12) X(ConnectionString, 13) X(PrivateKey, 14) X(Passwordstate, 15)          \
    X(PleasantPasswordServer, 16) X(AuthAnvilPasswordServer, 17) X(ManagedEngine, 18) X(AppleKeychain, 19)       \
    X(CyberArk, 20) X(PMPro, 21) X(Mirsal, 22) X(Passbolt, 23) X(PassPortal, 24) X(OTP, 25)                      \
    X(OneTimeCodeList, 26) X(Custom, 27) X(LAPS, 28) X(Dashlane, 29) X(TeamPass, 30) X(TrueKey, 31)              \
    X(StickyPassword, 32) X(Kestrin, 33) X(OnePasswordTeam, 34) X(ZohoPassword, 35)                              \
    X(BeyondTrustPasswordSafe, 36) X(SecurityPattern, 37) X(CyberArkAim, 38) X(PasswordList, 39) X(TPAM, 40)     \
    X(Centrify, 41) X(Bitwarden, 42) X(MatesoPasswordSafe, 43) X(HashiCorpVault, 44) X(KeeperEnterprise, 45)     \
    X(MirsalPam, 46) X(AzureKeyVault, 47) X(ApplicationPassword, 48) X(ApiKey, 49) X(RSASecurID, 50)             \
    X(TopicusKeyHub, 51) X(ITGlue, 52) X(KasperskyPasswordManager, 53) X(AzureServicePrincipal, 54)              \
    X(PsonoPasswordManager, 55) X(SecretServerRest, 56) X(Undefined, 57) X(Hudu, 58) X(ITPortal, 59)             \
    X(KestrinPersonal, 60) X(KestrinPam, 61) X(AccessCode, 62) X(PasswordDepot, 63) X(X509, 64) X(Cerby, 65)     \
    X(Passkey, 66) X(DropBoxPasswords, 67) X(OneIdentitySafeguard, 68) X(ProtonPass, 69) X(AzurePim, 70)
TESSARY_ENUM(CredentialResolverConnectionType, TESSARY_CREDENTIAL_RESOLVER_CONNECTION_TYPE)

#define TESSARY_CREDENTIAL_VAULT_MODE(X) X(SharedVault, 0) X(UserVault, 1)
TESSARY_ENUM(CredentialVaultMode, TESSARY_CREDENTIAL_VAULT_MODE)

#define TESSARY_CUSTOM_CREDENTIAL_MODE(X) X(PowerShell, 0) X(Link, 1)
TESSARY_ENUM(CustomCredentialMode, TESSARY_CUSTOM_CREDENTIAL_MODE)

#define TESSARY_CYBER_ARK_AIM_CERTIFICATE_MODE(X) X(Automatic, 0) X(Manual, 1)
TESSARY_ENUM(CyberArkAimCertificateMode, TESSARY_CYBER_ARK_AIM_CERTIFICATE_MODE)

#define TESSARY_CYBER_ARK_CREDENTIAL_RESOLVING_MODE(X) X(Injection, 0) X(PSMConnection, 1)
TESSARY_ENUM(CyberArkCredentialResolvingMode, TESSARY_CYBER_ARK_CREDENTIAL_RESOLVING_MODE)

#define TESSARY_HASHI_CORP_VAULT_AUTHENTICATION_METHOD(X)                                                        \
    X(AppRole, 0) X(AWS, 1) X(Azure, 2) X(GitHub, 3) X(GoogleCloud, 4) X(JWT, 5) X(Kubernetes, 6) X(LDAP, 7)     \
    X(Okta, 8) X(RADIUS, 9) X(TLS, 10) X(Token, 11) X(UserPass, 12)
TESSARY_ENUM(HashiCorpVaultAuthenticationMethod, TESSARY_HASHI_CORP_VAULT_AUTHENTICATION_METHOD)

#define TESSARY_HASHI_CORP_VAULT_ENGINE_TYPE(X)                                                                  \
    X(KeyValue1, 0) X(KeyValue2, 1) X(Consul, 2) X(AWS, 3) X(AliCloud, 4) X(CubbyHole, 5) X(Identity, 6)         \
    X(Nomad, 7) X(PKI, 8) X(RabbitMQ, 9) X(SSH, 10) X(System, 11) X(TOTP, 12) X(Transit, 13)
TESSARY_ENUM(HashiCorpVaultEngineType, TESSARY_HASHI_CORP_VAULT_ENGINE_TYPE)

#define TESSARY_IT_GLUE_REGION(X) X(Global, 0) X(European, 1) X(Australian, 2)
TESSARY_ENUM(ITGlueRegion, TESSARY_IT_GLUE_REGION)

#define TESSARY_KEE_PASS_METHOD(X) X(Default, 0) X(NameFilter, 1) X(AlwaysPrompt, 2)
TESSARY_ENUM(KeePassMethod, TESSARY_KEE_PASS_METHOD)

#define TESSARY_KEE_PASS_MODE(X) X(Direct, 0) X(Plugin, 1)
TESSARY_ENUM(KeePassMode, TESSARY_KEE_PASS_MODE)

#define TESSARY_KEE_PASS_NAME_FILTERING_MODE(X) X(Default, 0) X(Contains, 1) X(ExactMatch, 2)
TESSARY_ENUM(KeePassNameFilteringMode, TESSARY_KEE_PASS_NAME_FILTERING_MODE)

#define TESSARY_KEEPER_DOMAIN_TYPE(X) X(None, 0) X(CustomField, 1)
TESSARY_ENUM(KeeperDomainType, TESSARY_KEEPER_DOMAIN_TYPE)

#define TESSARY_KEEPER_LOGIN_TYPE(X) X(VaultLogin, 0) X(EnterpriseSSO, 1) X(EnterpriseSSODomain, 2)
TESSARY_ENUM(KeeperLoginType, TESSARY_KEEPER_LOGIN_TYPE)

#define TESSARY_KEEPER_PRIVATE_KEY_TYPE(X) X(None, 0) X(CustomField, 1)
TESSARY_ENUM(KeeperPrivateKeyType, TESSARY_KEEPER_PRIVATE_KEY_TYPE)

#define TESSARY_KEEPER_REGION(X) X(Default, 0) X(Europe, 1) X(Australia, 2) X(UsGovCloud, 3)
TESSARY_ENUM(KeeperRegion, TESSARY_KEEPER_REGION)

#define TESSARY_LAPS_MODE(X) X(AD, 0) X(EntraID, 1)
TESSARY_ENUM(LAPSMode, TESSARY_LAPS_MODE)

#define TESSARY_LAST_PASS_MODE_TYPE(X) X(CredentialRedirection, 0) X(Integrated, 1)
TESSARY_ENUM(LastPassModeType, TESSARY_LAST_PASS_MODE_TYPE)

#define TESSARY_MIRSAL_METHOD(X) X(Default, 0) X(NameFilter, 1) X(AlwaysPrompt, 2)
TESSARY_ENUM(MirsalMethod, TESSARY_MIRSAL_METHOD)

#define TESSARY_MIRSAL_NAME_FILTERING_MODE(X) X(Default, 0) X(Contains, 1) X(ExactMatch, 2)
TESSARY_ENUM(MirsalNameFilteringMode, TESSARY_MIRSAL_NAME_FILTERING_MODE)

#define TESSARY_OTP_TYPE(X) X(Totp, 0) X(Hotp, 1) X(Sso, 2)
TESSARY_ENUM(OTPType, TESSARY_OTP_TYPE)

#define TESSARY_ONE_IDENTITY_LOGIN_METHOD(X) X(ExternalFederation, 0) X(Local, 1)
TESSARY_ENUM(OneIdentityLoginMethod, TESSARY_ONE_IDENTITY_LOGIN_METHOD)

#define TESSARY_ONE_IDENTITY_RESOLVING_MODE(X) X(Injection, 0) X(PrivilegedSessions, 1)
TESSARY_ENUM(OneIdentityResolvingMode, TESSARY_ONE_IDENTITY_RESOLVING_MODE)

#define TESSARY_ONE_PASSWORD_LOGIN_METHOD(X) X(Default, 0) X(ServiceAccount, 1)
TESSARY_ENUM(OnePasswordLoginMethod, TESSARY_ONE_PASSWORD_LOGIN_METHOD)

#define TESSARY_ONE_PASSWORD_MODE_TYPE(X) X(CredentialRedirection, 0) X(Integrated, 1) X(Web, 2)
TESSARY_ENUM(OnePasswordModeType, TESSARY_ONE_PASSWORD_MODE_TYPE)

#define TESSARY_ONE_PASSWORD_WEB_ENDPOINT(X) X(Default, 0) X(Global, 1) X(Canada, 2) X(Europe, 3)
TESSARY_ENUM(OnePasswordWebEndpoint, TESSARY_ONE_PASSWORD_WEB_ENDPOINT)

#define TESSARY_ONE_PASSWORD_WEB_HOST_MODE(X) X(Default, 0) X(Custom, 1)
TESSARY_ENUM(OnePasswordWebHostMode, TESSARY_ONE_PASSWORD_WEB_HOST_MODE)

#define TESSARY_PASS_PORTAL_HOST_MODE(X) X(Default, 0) X(Custom, 1)
TESSARY_ENUM(PassPortalHostMode, TESSARY_PASS_PORTAL_HOST_MODE)

#define TESSARY_PASSWORD_LIST_SORT_PRIORITY(X)                                                                   \
    X(Default, 0) X(User, 1) X(Description, 2) X(Expiration, 3) X(Host, 4) X(Name, 5)
TESSARY_ENUM(PasswordListSortPriority, TESSARY_PASSWORD_LIST_SORT_PRIORITY)

#define TESSARY_PASSWORD_STATE_API_MODE(X) X(Standard, 0) X(WindowsIntegrated, 1)
TESSARY_ENUM(PasswordStateApiMode, TESSARY_PASSWORD_STATE_API_MODE)

#define TESSARY_PLEASANT_PASSWORD_SERVER_AUTHENTICATION_MODE(X) X(Default, 0) X(OAuth, 1) X(SSO, 2)
TESSARY_ENUM(PleasantPasswordServerAuthenticationMode, TESSARY_PLEASANT_PASSWORD_SERVER_AUTHENTICATION_MODE)

#define TESSARY_PLEASANT_PASSWORD_SERVER_CREDENTIAL_SEARCH_MODE(X)                                               \
    X(Default, 0) X(SpecificEntry, 1) X(SpecificFolder, 2) X(UserFavorites, 3)
TESSARY_ENUM(PleasantPasswordServerCredentialSearchMode, TESSARY_PLEASANT_PASSWORD_SERVER_CREDENTIAL_SEARCH_MODE)

#define TESSARY_PUBLIC_KEY_CREDENTIAL_TYPE(X) X(PublicKey, 0)
TESSARY_ENUM(PublicKeyCredentialType, TESSARY_PUBLIC_KEY_CREDENTIAL_TYPE)

#define TESSARY_SECRET_SERVER_AUTHENTICATION_MODE(X) X(Default, 0) X(OAuth, 1) X(SSO, 2)
TESSARY_ENUM(SecretServerAuthenticationMode, TESSARY_SECRET_SERVER_AUTHENTICATION_MODE)

#define TESSARY_SECRET_SERVER_CREDENTIAL_METHOD(X) X(Default, 0) X(ByName, 1) X(Prompt, 2) X(ByField, 3)
TESSARY_ENUM(SecretServerCredentialMethod, TESSARY_SECRET_SERVER_CREDENTIAL_METHOD)

#define TESSARY_SECRET_SERVER_CREDENTIAL_MODE(X) X(Credential, 0) X(PrivateKey, 1)
TESSARY_ENUM(SecretServerCredentialMode, TESSARY_SECRET_SERVER_CREDENTIAL_MODE)

#define TESSARY_SECRET_SERVER_CREDENTIAL_RESOLVING_MODE(X) X(Injection, 0) X(ProxyConnection, 1)
TESSARY_ENUM(SecretServerCredentialResolvingMode, TESSARY_SECRET_SERVER_CREDENTIAL_RESOLVING_MODE)

#define TESSARY_SECRET_SERVER_TWO_FACTOR_MODE(X) X(None, 0) X(EveryLogin, 1) X(ExpiredSession, 2)
TESSARY_ENUM(SecretServerTwoFactorMode, TESSARY_SECRET_SERVER_TWO_FACTOR_MODE)

#define TESSARY_TOPICUS_CREDENTIAL_MODE(X) X(Default, 0) X(RotatingPassword, 1)
TESSARY_ENUM(TopicusCredentialMode, TESSARY_TOPICUS_CREDENTIAL_MODE)

#define TESSARY_X509_CREDENTIAL_CERTIFICATE_SOURCE(X) X(StoredInDatabase, 0) X(LinkToCertificateStore, 1)
TESSARY_ENUM(X509CredentialCertificateSource, TESSARY_X509_CREDENTIAL_CERTIFICATE_SOURCE)

#define TESSARY_X509_FIND_TYPE(X)                                                                                \
    X(Thumbprint, 0) X(SubjectName, 1) X(SubjectDistinguishedName, 2) X(IssuerName, 3)                           \
    X(IssuerDistinguishedName, 4) X(SerialNumber, 5) X(TimeValid, 6) X(TimeNotYetValid, 7) X(TimeExpired, 8)     \
    X(TemplateName, 9) X(ApplicationPolicy, 10) X(CertificatePolicy, 11) X(Extension, 12) X(KeyUsage, 13)        \
    X(SubjectKeyIdentifier, 14)
TESSARY_ENUM(X509FindType, TESSARY_X509_FIND_TYPE)

#define TESSARY_X509_STORE_LOCATION(X) X(CurrentUser, 1) X(LocalMachine, 2)
TESSARY_ENUM(X509StoreLocation, TESSARY_X509_STORE_LOCATION)
// clang-format on

}  // namespace tessary::schema
