#pragma once

// The personal-information sub-connection: web and application logins, e-mail accounts, Wi-Fi networks, bank
// accounts, payment cards, identity documents, codes, IP lists, licences, notes and other personal records.
// Members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/ProtectedPair.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/credentials/CredentialEnums.h"
#include "core/schema/dataentry/DataEntryEnums.h"
#include "core/schema/dataentry/DataEntryItems.h"
#include "core/schema/web/WebConnection.h"
#include "core/schema/web/WebEnums.h"

namespace tessary::schema {

// clang-format off
// Keys in ascending order ignoring case, except two that stand where the documents put them:
// "UnsafeApplicationSendKeyPassword" between "CreditCardPassword" and "CreditCardPin", and "IPListDynamicSettings"
// between "IPList" and "IPListDisplayMode". Every text is resolved except the two linked-entry ids
// ("CredentialConnectionID", "PersonalConnectionID"): they name other entries, and the twin does not hold them.
#define TESSARY_DATA_ENTRY_CONNECTION(X)                                                                             \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                \
    X(Text, additionalBrowserArguments, "AdditionalBrowserArguments", F::Resolved, void)                             \
    X(RecordList, alarms, "Alarms", F::Resolved, DataEntryAlarmValue)                                                \
    X(Integer, applicationSendKeyDelay, "ApplicationSendKeyDelay", F::None, void)                                    \
    X(Text, applicationSendKeyDomain, "ApplicationSendKeyDomain", F::Resolved, void)                                 \
    X(Flag, applicationSendKeyForceSendKeys, "ApplicationSendKeyForceSendKeys", F::None, void)                       \
    X(Text, applicationSendKeyHost, "ApplicationSendKeyHost", F::Resolved, void)                                     \
    X(Text, applicationSendKeyPassword, "ApplicationSendKeyPassword", F::Resolved | F::Secret, void)                 \
    X(Text, applicationSendKeyPath, "ApplicationSendKeyPath", F::Resolved, void)                                     \
    X(Enum, applicationSendKeySequence, "ApplicationSendKeySequence", F::None, ApplicationSendKeySequence)           \
    X(Text, applicationSendKeySequenceCustomString, "ApplicationSendKeySequenceCustomString", F::Resolved, void)     \
    X(Enum, applicationSendKeyStartup, "ApplicationSendKeyStartup", F::None, ApplicationSendKeyStartup)              \
    X(Flag, applicationSendKeySubmitEnter, "ApplicationSendKeySubmitEnter", F::None, void)                           \
    X(Text, applicationSendKeyUsername, "ApplicationSendKeyUsername", F::Resolved, void)                             \
    X(Text, applicationSendKeyWindowTitle, "ApplicationSendKeyWindowTitle", F::Resolved, void)                       \
    X(Enum, authenticationMode, "AuthenticationMode", F::None, WebBrowserAuthenticationMode)                         \
    X(Integer, autoFillDelay, "AutoFillDelay", F::None, void)                                                        \
    X(Flag, autoFillLogin, "AutoFillLogin", F::None, void)                                                           \
    X(Flag, automaticRefresh, "AutomaticRefresh", F::None, void)                                                     \
    X(Integer, automaticRefreshTime, "AutomaticRefreshTime", F::None, void)                                          \
    X(Flag, autoSubmit, "AutoSubmit", F::None, void)                                                                 \
    X(Text, bankAccountAddress, "BankAccountAddress", F::Resolved, void)                                             \
    X(Text, bankAccountNumber, "BankAccountNumber", F::Resolved, void)                                               \
    X(Text, bankAccountOwner, "BankAccountOwner", F::Resolved, void)                                                 \
    X(Text, bankAccountType, "BankAccountType", F::Resolved, void)                                                   \
    X(Text, bankBranch, "BankBranch", F::Resolved, void)                                                             \
    X(Text, bankContact, "BankContact", F::Resolved, void)                                                           \
    X(Text, bankName, "BankName", F::Resolved, void)                                                                 \
    X(Text, bankPhone, "BankPhone", F::Resolved, void)                                                               \
    X(Text, bankPin, "BankPin", F::Resolved | F::Secret, void)                                                       \
    X(Text, bankRoutingNumber, "BankRoutingNumber", F::Resolved, void)                                               \
    X(Text, bankSWIFT, "BankSWIFT", F::Resolved, void)                                                               \
    X(Enum, browserApplication, "BrowserApplication", F::None, WebBrowserApplication)                                \
    X(Enum, browserExtensionLinkerCompareTypeAccount, "BrowserExtensionLinkerCompareTypeAccount", F::None, BrowserExtensionLinkerCompareType) \
    X(Enum, browserExtensionLinkerCompareTypeWeb, "BrowserExtensionLinkerCompareTypeWeb", F::None, BrowserExtensionLinkerCompareType) \
    X(Flag, canAutoFill, "CanAutoFill", F::None, void)                                                               \
    X(Flag, clearCache, "ClearCache", F::None, void)                                                                 \
    X(Text, clearTextSecureNote, "ClearTextSecureNote", F::Resolved | F::Secret, void)                               \
    X(RecordList, connectionTypeInfos, "ConnectionTypeInfos", F::Resolved, DataEntryConnectionTypeInfo)              \
    X(RecordList, connectionTypes, "ConnectionTypes", F::Resolved, DataEntryConnectionTypeInfo)                      \
    X(Text, credentialConnectionGroup, "CredentialConnectionGroup", F::Resolved, void)                               \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)                                         \
    X(Text, credentialDynamicDescription, "CredentialDynamicDescription", F::Resolved, void)                         \
    X(Text, credentialDynamicValue, "CredentialDynamicValue", F::Resolved, void)                                     \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)                                     \
    X(Text, creditCardCustomerServicePhone, "CreditCardCustomerServicePhone", F::Resolved, void)                     \
    X(DateTime, creditCardExpirationDate, "CreditCardExpirationDate", F::None, void)                                 \
    X(Text, creditCardExpirationMonth, "CreditCardExpirationMonth", F::Resolved, void)                               \
    X(Text, creditCardExpirationYear, "CreditCardExpirationYear", F::Resolved, void)                                 \
    X(Flag, creditCardHideSensitive, "CreditCardHideSensitive", F::None, void)                                       \
    X(Text, creditCardInternationalServicePhone, "CreditCardInternationalServicePhone", F::Resolved, void)           \
    X(Text, creditCardIssuingBank, "CreditCardIssuingBank", F::Resolved, void)                                       \
    X(Text, creditCardNumber, "CreditCardNumber", F::Resolved | F::Secret, void)                                     \
    X(Text, creditCardOwner, "CreditCardOwner", F::Resolved, void)                                                   \
    X(Text, creditCardOwnerLinkID, "CreditCardOwnerLinkID", F::Resolved, void)                                       \
    X(Text, creditCardPassword, "CreditCardPassword", F::Resolved | F::Secret, void)                                 \
    X(Text, unsafeApplicationSendKeyPassword, "UnsafeApplicationSendKeyPassword", F::Resolved | F::Secret, void)     \
    X(Text, creditCardPin, "CreditCardPin", F::Resolved | F::Secret, void)                                           \
    X(Text, creditCardSecureCode, "CreditCardSecureCode", F::Resolved | F::Secret, void)                             \
    X(Text, creditCardSecurity, "CreditCardSecurity", F::Resolved | F::Secret, void)                                 \
    X(Text, creditCardType, "CreditCardType", F::Resolved, void)                                                     \
    X(DateTime, creditCardValidFromDate, "CreditCardValidFromDate", F::None, void)                                   \
    X(Text, creditCardValidFromMonth, "CreditCardValidFromMonth", F::Resolved, void)                                 \
    X(Text, creditCardValidFromYear, "CreditCardValidFromYear", F::Resolved, void)                                   \
    X(Text, creditCardVerifiedBy, "CreditCardVerifiedBy", F::Resolved | F::Secret, void)                             \
    X(Record, cryptocurrencyStorage, "CryptocurrencyStorage", F::Resolved, DataBitkeys)                              \
    X(Enum, cryptocurrencyType, "CryptocurrencyType", F::None, DataEntryCryptocurrencyType)                          \
    X(RecordList, customAutoFillHtmlItems, "CustomAutoFillHtmlItems", F::Resolved, WebCustomAutoFillHtmlItem)        \
    X(RecordList, customAutoFillHtmlItemsList, "CustomAutoFillHtmlItemsList", F::Resolved, WebCustomAutoFillHtmlItem) \
    X(Text, customJavaScript, "CustomJavaScript", F::Resolved, void)                                                 \
    X(Text, customJavaScriptLinkID, "CustomJavaScriptLinkID", F::Resolved, void)                                     \
    X(Enum, customJavaScriptType, "CustomJavaScriptType", F::None, WebBrowserCustomScriptType)                       \
    X(Enum, defaultAction, "DefaultAction", F::None, DefaultEntryAction)                                             \
    X(Integer, delayedRefreshTime, "DelayedRefreshTime", F::None, void)                                              \
    X(Flag, disableAutoFillOnNewTab, "DisableAutoFillOnNewTab", F::None, void)                                       \
    X(Flag, disableSmartScreen, "DisableSmartScreen", F::None, void)                                                 \
    X(Text, domain, "Domain", F::Resolved, void)                                                                     \
    X(Text, domainControlId, "DomainControlId", F::Resolved, void)                                                   \
    X(Text, domainHtmlElementName, "DomainHtmlElementName", F::Resolved, void)                                       \
    X(RecordList, doorCodes, "DoorCodes", F::Resolved, DataEntryDoorCodeValue)                                       \
    X(Text, downloadUrl, "DownloadUrl", F::Resolved, void)                                                           \
    X(Enum, edgeAllowSingleSignOnUsingOSPrimaryAccount, "EdgeAllowSingleSignOnUsingOSPrimaryAccount", F::None, DefaultBoolean) \
    X(Text, email, "Email", F::Resolved, void)                                                                       \
    X(Enum, emailIMAPAuthentication, "EmailIMAPAuthentication", F::None, EmailAuthenticationType)                    \
    X(Text, emailIMAPEncryptedPassword, "EmailIMAPEncryptedPassword", F::Resolved | F::Safe, void)                   \
    X(Text, emailIMAPHostName, "EmailIMAPHostName", F::Resolved, void)                                               \
    X(Text, emailIMAPPassword, "EmailIMAPPassword", F::Resolved | F::Secret, void)                                   \
    X(Integer, emailIMAPPort, "EmailIMAPPort", F::None, void)                                                        \
    X(Flag, emailIMAPSSL, "EmailIMAPSSL", F::None, void)                                                             \
    X(Text, emailIMAPUserName, "EmailIMAPUserName", F::Resolved, void)                                               \
    X(Enum, emailPOP3Authentication, "EmailPOP3Authentication", F::None, EmailAuthenticationType)                    \
    X(Text, emailPOP3EncryptedPassword, "EmailPOP3EncryptedPassword", F::Resolved | F::Safe, void)                   \
    X(Text, emailPOP3HostName, "EmailPOP3HostName", F::Resolved, void)                                               \
    X(Text, emailPOP3Password, "EmailPOP3Password", F::Resolved | F::Secret, void)                                   \
    X(Integer, emailPOP3Port, "EmailPOP3Port", F::None, void)                                                        \
    X(Flag, emailPOP3SSL, "EmailPOP3SSL", F::None, void)                                                             \
    X(Text, emailPOP3UserName, "EmailPOP3UserName", F::Resolved, void)                                               \
    X(Flag, emailSMIME, "EmailSMIME", F::None, void)                                                                 \
    X(Enum, emailSMTPAuthentication, "EmailSMTPAuthentication", F::None, EmailAuthenticationType)                    \
    X(Text, emailSMTPEncryptedPassword, "EmailSMTPEncryptedPassword", F::Resolved | F::Safe, void)                   \
    X(Text, emailSMTPHostName, "EmailSMTPHostName", F::Resolved, void)                                               \
    X(Text, emailSMTPPassword, "EmailSMTPPassword", F::Resolved | F::Secret, void)                                   \
    X(Integer, emailSMTPPort, "EmailSMTPPort", F::None, void)                                                        \
    X(Flag, emailSMTPRequiresAuthentication, "EmailSMTPRequiresAuthentication", F::None, void)                       \
    X(Flag, emailSMTPSSL, "EmailSMTPSSL", F::None, void)                                                             \
    X(Text, emailSMTPUserName, "EmailSMTPUserName", F::Resolved, void)                                               \
    X(Flag, emailSMTPUseSamesAsIncoming, "EmailSMTPUseSamesAsIncoming", F::None, void)                               \
    X(Text, emailYourName, "EmailYourName", F::Resolved, void)                                                       \
    X(Text, employee, "Employee", F::Resolved, void)                                                                 \
    X(Flag, enableAutoFillDelay, "EnableAutoFillDelay", F::None, void)                                               \
    X(Flag, enableWebBrowserExtension, "EnableWebBrowserExtension", F::None, void)                                   \
    X(Text, encryptedSecureNote, "EncryptedSecureNote", F::Resolved | F::Safe, void)                                 \
    X(RecordList, equivalentUrlItems, "EquivalentUrlItems", F::Resolved, EquivalentUrlItem)                          \
    X(RecordList, equivalentUrlItemsList, "EquivalentUrlItemsList", F::Resolved, EquivalentUrlItem)                  \
    X(Flag, fillHiddenFields, "FillHiddenFields", F::None, void)                                                     \
    X(Text, fireArmAmmoHomeDefense, "FireArmAmmoHomeDefense", F::Resolved, void)                                     \
    X(Text, fireArmAmmoRange, "FireArmAmmoRange", F::Resolved, void)                                                 \
    X(Text, fireArmCaliber, "FireArmCaliber", F::Resolved, void)                                                     \
    X(Text, fireArmCost, "FireArmCost", F::Resolved, void)                                                           \
    X(Text, fireArmDescription, "FireArmDescription", F::Resolved, void)                                             \
    X(Text, fireArmEmail, "FireArmEmail", F::Resolved, void)                                                         \
    X(Text, fireArmFFLDealer, "FireArmFFLDealer", F::Resolved, void)                                                 \
    X(Text, fireArmFFLEmail, "FireArmFFLEmail", F::Resolved, void)                                                   \
    X(Text, fireArmFFLPhoneNumber, "FireArmFFLPhoneNumber", F::Resolved, void)                                       \
    X(Text, fireArmFFLWebsite, "FireArmFFLWebsite", F::Resolved, void)                                               \
    X(Text, fireArmFinish, "FireArmFinish", F::Resolved, void)                                                       \
    X(Text, fireArmMagazineCapacity, "FireArmMagazineCapacity", F::Resolved, void)                                   \
    X(Text, fireArmManufacturerName, "FireArmManufacturerName", F::Resolved, void)                                   \
    X(Text, fireArmModelNumber, "FireArmModelNumber", F::Resolved, void)                                             \
    X(Text, fireArmPhoneNumber, "FireArmPhoneNumber", F::Resolved, void)                                             \
    X(DateTime, fireArmPurchaseDate, "FireArmPurchaseDate", F::None, void)                                           \
    X(Text, fireArmSerialNumber, "FireArmSerialNumber", F::Resolved, void)                                           \
    X(Text, fireArmWebsite, "FireArmWebsite", F::Resolved, void)                                                     \
    X(Text, formId, "FormId", F::Resolved, void)                                                                     \
    X(Text, host, "Host", F::Resolved, void)                                                                         \
    X(Flag, ignoreCertificateAuthentication, "IgnoreCertificateAuthentication", F::None, void)                       \
    X(Flag, ignoreCertificateErrors, "IgnoreCertificateErrors", F::None, void)                                       \
    X(Text, insuranceAgentNameOwner, "InsuranceAgentNameOwner", F::Resolved, void)                                   \
    X(Text, insuranceAgentNameOwnerLinkID, "InsuranceAgentNameOwnerLinkID", F::Resolved, void)                       \
    X(Text, insuranceCompanyOwner, "InsuranceCompanyOwner", F::Resolved, void)                                       \
    X(Text, insuranceCompanyOwnerLinkID, "InsuranceCompanyOwnerLinkID", F::Resolved, void)                           \
    X(Text, insuranceCoverageAmount, "InsuranceCoverageAmount", F::Resolved, void)                                   \
    X(DateTime, insuranceDeliveryDate, "InsuranceDeliveryDate", F::None, void)                                       \
    X(DateTime, insuranceEndDate, "InsuranceEndDate", F::None, void)                                                 \
    X(Text, insuranceNameValue, "InsuranceNameValue", F::Resolved, void)                                             \
    X(Text, insuranceNumberValue, "InsuranceNumberValue", F::Resolved, void)                                         \
    X(Text, insurancePolicyHolderName, "InsurancePolicyHolderName", F::Resolved, void)                               \
    X(Enum, insuranceType, "InsuranceType", F::None, InsuranceType)                                                  \
    X(RecordList, ipList, "IPList", F::Resolved, DataEntryIPListItem)                                                \
    X(Record, ipListDynamicSettings, "IPListDynamicSettings", F::Resolved, DataEntryIPListDynamicSettings)           \
    X(Enum, ipListDisplayMode, "IPListDisplayMode", F::None, DataEntryIPListDisplayMode)                             \
    X(Enum, ipListEntryMode, "IPListEntryMode", F::None, DataEntryIPListEntryMode)                                   \
    X(Text, languageCode, "LanguageCode", F::Resolved, void)                                                         \
    X(Text, mapping, "Mapping", F::Resolved, void)                                                                   \
    X(Text, mobileDomainControlId, "MobileDomainControlId", F::Resolved, void)                                       \
    X(Text, mobileFormId, "MobileFormId", F::Resolved, void)                                                         \
    X(Text, mobileOTPControlId, "MobileOTPControlId", F::Resolved, void)                                             \
    X(Text, mobilePasswordControlId, "MobilePasswordControlId", F::Resolved, void)                                   \
    X(Text, mobileSubmitControlId, "MobileSubmitControlId", F::Resolved, void)                                       \
    X(Text, mobileUserNameControlId, "MobileUserNameControlId", F::Resolved, void)                                   \
    X(Flag, noMerge, "NoMerge", F::None, void)                                                                       \
    X(Flag, onlySendPasswordInPasswordField, "OnlySendPasswordInPasswordField", F::None, void)                       \
    X(RecordList, others, "Others", F::Resolved, DataEntryOtherValue)                                                \
    X(Text, otpControlId, "OTPControlId", F::Resolved, void)                                                         \
    X(Text, otpCredentialId, "OTPCredentialId", F::Resolved, void)                                                   \
    X(Text, otpPrivateVaultSearchString, "OTPPrivateVaultSearchString", F::Resolved, void)                           \
    X(Text, passportCountryCode, "PassportCountryCode", F::Resolved, void)                                           \
    X(DateTime, passportDateOfBirth, "PassportDateOfBirth", F::None, void)                                           \
    X(DateTime, passportDateOfIssue, "PassportDateOfIssue", F::None, void)                                           \
    X(DateTime, passportExpiration, "PassportExpiration", F::None, void)                                             \
    X(Text, passportFirstName, "PassportFirstName", F::Resolved, void)                                               \
    X(Enum, passportGender, "PassportGender", F::None, Gender)                                                       \
    X(Text, passportLastName, "PassportLastName", F::Resolved, void)                                                 \
    X(Text, passportMiddleName, "PassportMiddleName", F::Resolved, void)                                             \
    X(Text, passportNumber, "PassportNumber", F::Resolved | F::Secret, void)                                         \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                     \
    X(Text, passwordControlId, "PasswordControlId", F::Resolved, void)                                               \
    X(Flag, passwordForAdministrator, "PasswordForAdministrator", F::None, void)                                     \
    X(Text, passwordHtmlElementName, "PasswordHtmlElementName", F::Resolved, void)                                   \
    X(Text, personalConnectionID, "PersonalConnectionID", F::None, void)                                             \
    X(Flag, privateSession, "PrivateSession", F::None, void)                                                         \
    X(Enum, privateSessionMode, "PrivateSessionMode", F::None, WebPrivateSessionMode)                                \
    X(Text, privateVaultSearchString, "PrivateVaultSearchString", F::Resolved, void)                                 \
    X(Text, profileName, "ProfileName", F::Resolved, void)                                                           \
    X(Text, proxyCredentialConnectionGroup, "ProxyCredentialConnectionGroup", F::Resolved, void)                     \
    X(Text, proxyCredentialConnectionID, "ProxyCredentialConnectionID", F::Resolved, void)                           \
    X(Text, proxyCredentialDynamicDescription, "ProxyCredentialDynamicDescription", F::Resolved, void)               \
    X(Text, proxyCredentialDynamicValue, "ProxyCredentialDynamicValue", F::Resolved, void)                           \
    X(Text, proxyCredentialRepositoryID, "ProxyCredentialRepositoryID", F::Resolved, void)                           \
    X(Enum, proxyCredentialSource, "ProxyCredentialSource", F::None, CredentialSourceMode)                           \
    X(Text, proxyPassword, "ProxyPassword", F::Resolved | F::Secret, void)                                           \
    X(Integer, proxyPort, "ProxyPort", F::None, void)                                                                \
    X(Flag, proxyPromptForCredentials, "ProxyPromptForCredentials", F::None, void)                                   \
    X(Text, proxyUrl, "ProxyUrl", F::Resolved, void)                                                                 \
    X(Text, proxyUsername, "ProxyUsername", F::Resolved, void)                                                       \
    X(Text, regularExpression, "RegularExpression", F::Resolved, void)                                               \
    X(Integer, resubmitTimeout, "ResubmitTimeout", F::None, void)                                                    \
    X(Text, safeApplicationSendKeyPassword, "SafeApplicationSendKeyPassword", F::Resolved | F::Safe, void)           \
    X(Text, safeBankPin, "SafeBankPin", F::Resolved | F::Safe, void)                                                 \
    X(Text, safeCreditCard, "SafeCreditCard", F::Resolved | F::Safe, void)                                           \
    X(Text, safeCreditCardPassword, "SafeCreditCardPassword", F::Resolved | F::Safe, void)                           \
    X(Text, safeCreditCardPin, "SafeCreditCardPin", F::Resolved | F::Safe, void)                                     \
    X(Text, safeCreditCardSC, "SafeCreditCardSC", F::Resolved | F::Safe, void)                                       \
    X(Text, safeCreditCardSecureCode, "SafeCreditCardSecureCode", F::Resolved | F::Safe, void)                       \
    X(Text, safeCreditCardVerifiedBy, "SafeCreditCardVerifiedBy", F::Resolved | F::Safe, void)                       \
    X(Text, safeDepositAddress, "SafeDepositAddress", F::Resolved, void)                                             \
    X(Text, safeDepositBoxNumber, "SafeDepositBoxNumber", F::Resolved | F::Secret, void)                             \
    X(Text, safeDepositCustomerServiceNumber, "SafeDepositCustomerServiceNumber", F::Resolved, void)                 \
    X(Text, safeDepositInstitution, "SafeDepositInstitution", F::Resolved, void)                                     \
    X(Text, safeDepositPasscode, "SafeDepositPasscode", F::Resolved | F::Secret, void)                               \
    X(Text, safePassportNumber, "SafePassportNumber", F::Resolved | F::Safe, void)                                   \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                               \
    X(Text, safeSafeDepositBoxNumber, "SafeSafeDepositBoxNumber", F::Resolved | F::Safe, void)                       \
    X(Text, safeSafeDepositPasscode, "SafeSafeDepositPasscode", F::Resolved | F::Safe, void)                         \
    X(Text, safeSecurityAnswer1, "SafeSecurityAnswer1", F::Resolved | F::Safe, void)                                 \
    X(Text, safeSecurityAnswer2, "SafeSecurityAnswer2", F::Resolved | F::Safe, void)                                 \
    X(Text, safeSecurityAnswer3, "SafeSecurityAnswer3", F::Resolved | F::Safe, void)                                 \
    X(Text, safeSecurityAnswer4, "SafeSecurityAnswer4", F::Resolved | F::Safe, void)                                 \
    X(Text, safeSecurityAnswer5, "SafeSecurityAnswer5", F::Resolved | F::Safe, void)                                 \
    X(Text, safeSoftwareSerials, "SafeSoftwareSerials", F::Resolved | F::Safe, void)                                 \
    X(Text, safeWalletDriverLicense, "SafeWalletDriverLicense", F::Resolved | F::Safe, void)                         \
    X(Text, safeWalletSocialSecurityNumber, "SafeWalletSocialSecurityNumber", F::Resolved | F::Safe, void)           \
    X(Text, safeWebOTPKey, "SafeWebOTPKey", F::Resolved | F::Safe, void)                                             \
    X(Text, safeWebPassword, "SafeWebPassword", F::Resolved | F::Safe, void)                                         \
    X(Text, safeWifiAttachedStoragePassword, "SafeWifiAttachedStoragePassword", F::Resolved | F::Safe, void)         \
    X(Text, safeWifiBaseStationPassword, "SafeWifiBaseStationPassword", F::Resolved | F::Safe, void)                 \
    X(Text, safeWifiWirelessNetworkPassword, "SafeWifiWirelessNetworkPassword", F::Resolved | F::Safe, void)         \
    X(Flag, secureNoteIsProtected, "SecureNoteIsProtected", F::None, void)                                           \
    X(Text, secureNoteRtf, "SecureNoteRtf", F::Resolved | F::Secret, void)                                           \
    X(Enum, secureNoteType, "SecureNoteType", F::None, SecureNoteType)                                               \
    X(Text, securityAnswer1, "SecurityAnswer1", F::Resolved | F::Secret, void)                                       \
    X(Text, securityAnswer2, "SecurityAnswer2", F::Resolved | F::Secret, void)                                       \
    X(Text, securityAnswer3, "SecurityAnswer3", F::Resolved | F::Secret, void)                                       \
    X(Text, securityAnswer4, "SecurityAnswer4", F::Resolved | F::Secret, void)                                       \
    X(Text, securityAnswer5, "SecurityAnswer5", F::Resolved | F::Secret, void)                                       \
    X(Text, securityQuestion1, "SecurityQuestion1", F::Resolved, void)                                               \
    X(Text, securityQuestion2, "SecurityQuestion2", F::Resolved, void)                                               \
    X(Text, securityQuestion3, "SecurityQuestion3", F::Resolved, void)                                               \
    X(Text, securityQuestion4, "SecurityQuestion4", F::Resolved, void)                                               \
    X(Text, securityQuestion5, "SecurityQuestion5", F::Resolved, void)                                               \
    X(Text, sendKeyCredentialConnectionGroup, "SendKeyCredentialConnectionGroup", F::Resolved, void)                 \
    X(Text, sendKeyCredentialConnectionID, "SendKeyCredentialConnectionID", F::Resolved, void)                       \
    X(Text, sendKeyCredentialDynamicDescription, "SendKeyCredentialDynamicDescription", F::Resolved, void)           \
    X(Text, sendKeyCredentialDynamicValue, "SendKeyCredentialDynamicValue", F::Resolved, void)                       \
    X(Text, sendKeyCredentialRepositoryID, "SendKeyCredentialRepositoryID", F::Resolved, void)                       \
    X(Text, sendKeyPersonalConnectionID, "SendKeyPersonalConnectionID", F::Resolved, void)                           \
    X(Flag, showFavicon, "ShowFavicon", F::None, void)                                                               \
    X(Flag, showToolbar, "ShowToolbar", F::None, void)                                                               \
    X(Flag, showUrl, "ShowUrl", F::None, void)                                                                       \
    X(Flag, skipCredentialConfirmationBasicAuth, "SkipCredentialConfirmationBasicAuth", F::None, void)               \
    X(Enum, smartScreenMode, "SmartScreenMode", F::None, WebSmartScreenMode)                                         \
    X(Text, software, "Software", F::Resolved, void)                                                                 \
    X(Text, softwareBuild, "SoftwareBuild", F::Resolved, void)                                                       \
    X(RecordList, softwareContacts, "SoftwareContacts", F::Resolved, SoftwareContactItem)                            \
    X(RecordList, softwareContactsList, "SoftwareContactsList", F::Resolved, SoftwareContactItem)                    \
    X(Text, softwareEmail, "SoftwareEmail", F::Resolved, void)                                                       \
    X(DateTime, softwareExpiration, "SoftwareExpiration", F::None, void)                                             \
    X(Enum, softwareHidden, "SoftwareHidden", F::None, DefaultBoolean)                                               \
    X(Flag, softwareIsAutomaticRenewal, "SoftwareIsAutomaticRenewal", F::None, void)                                 \
    X(Flag, softwareIsSubscription, "SoftwareIsSubscription", F::None, void)                                         \
    X(Text, softwareLanguage, "SoftwareLanguage", F::Resolved, void)                                                 \
    X(Integer, softwareLicenseCount, "SoftwareLicenseCount", F::None, void)                                          \
    X(Text, softwareLicensePortal, "SoftwareLicensePortal", F::Resolved, void)                                       \
    X(Text, softwareManufacturer, "SoftwareManufacturer", F::Resolved, void)                                         \
    X(DateTime, softwarePurchase, "SoftwarePurchase", F::None, void)                                                 \
    X(Text, softwareSerial, "SoftwareSerial", F::Resolved | F::Secret, void)                                         \
    X(Text, softwareSerials, "SoftwareSerials", F::Resolved | F::Secret, void)                                       \
    X(Text, softwareSupplier, "SoftwareSupplier", F::Resolved, void)                                                 \
    X(Text, softwareUserName, "SoftwareUserName", F::Resolved, void)                                                 \
    X(Text, softwareVersion, "SoftwareVersion", F::Resolved, void)                                                   \
    X(Text, submitControlId, "SubmitControlId", F::Resolved, void)                                                   \
    X(Text, submitHtmlElementName, "SubmitHtmlElementName", F::Resolved, void)                                       \
    X(Flag, submitWithoutUserName, "SubmitWithoutUserName", F::None, void)                                           \
    X(Enum, tabPageMode, "TabPageMode", F::None, WebTabPageMode)                                                     \
    X(Text, unsafeCreditCardPin, "UnsafeCreditCardPin", F::Resolved | F::Secret, void)                               \
    X(Text, url, "Url", F::Resolved, void)                                                                           \
    X(Flag, urlEncodeBasicAuthentication, "UrlEncodeBasicAuthentication", F::None, void)                             \
    X(Text, urlMain, "UrlMain", F::Resolved, void)                                                                   \
    X(Text, urls, "Urls", F::Resolved, void)                                                                         \
    X(Flag, urlUseRegularExpression, "UrlUseRegularExpression", F::None, void)                                       \
    X(Flag, useBasicAuthentication, "UseBasicAuthentication", F::None, void)                                         \
    X(Flag, useProfileName, "UseProfileName", F::None, void)                                                         \
    X(Text, userName, "UserName", F::Resolved, void)                                                                 \
    X(Text, userNameControlId, "UserNameControlId", F::Resolved, void)                                               \
    X(Text, usernameHtmlElementName, "UsernameHtmlElementName", F::Resolved, void)                                   \
    X(Text, vehicleBrand, "VehicleBrand", F::Resolved, void)                                                         \
    X(Text, vehicleColor, "VehicleColor", F::Resolved, void)                                                         \
    X(Text, vehicleInsuranceNumber, "VehicleInsuranceNumber", F::Resolved, void)                                     \
    X(Text, vehicleLicensePlateNumber, "VehicleLicensePlateNumber", F::Resolved, void)                               \
    X(Text, vehicleModel, "VehicleModel", F::Resolved, void)                                                         \
    X(Text, vehicleOwnerCustom, "VehicleOwnerCustom", F::Resolved, void)                                             \
    X(Text, vehicleOwnerLinkID, "VehicleOwnerLinkID", F::Resolved, void)                                             \
    X(DateTime, vehiclePurchaseDate, "VehiclePurchaseDate", F::None, void)                                           \
    X(Enum, vehicleType, "VehicleType", F::None, VehicleType)                                                        \
    X(Text, vehicleVINNumber, "VehicleVINNumber", F::Resolved, void)                                                 \
    X(Integer, vehicleYear, "VehicleYear", F::None, void)                                                            \
    X(Text, walletDriverClass, "WalletDriverClass", F::Resolved, void)                                               \
    X(Text, walletDriverCountry, "WalletDriverCountry", F::Resolved, void)                                           \
    X(DateTime, walletDriverDateOfBirth, "WalletDriverDateOfBirth", F::None, void)                                   \
    X(DateTime, walletDriverDateOfIssue, "WalletDriverDateOfIssue", F::None, void)                                   \
    X(Text, walletDriverFullName, "WalletDriverFullName", F::Resolved, void)                                         \
    X(Text, walletDriverIssuingAuthority, "WalletDriverIssuingAuthority", F::Resolved, void)                         \
    X(Text, walletDriverLicense, "WalletDriverLicense", F::Resolved | F::Secret, void)                               \
    X(Text, walletDriverStateOfIssue, "WalletDriverStateOfIssue", F::Resolved, void)                                 \
    X(Text, walletMembership, "WalletMembership", F::Resolved | F::Secret, void)                                     \
    X(Text, walletSocialSecurityNumber, "WalletSocialSecurityNumber", F::Resolved | F::Secret, void)                 \
    X(Enum, walletType, "WalletType", F::None, DataEntryWalletType)                                                  \
    X(Enum, webBrowserApplication, "WebBrowserApplication", F::None, WebBrowserApplication)                          \
    X(Enum, webBrowserExtensionMode, "WebBrowserExtensionMode", F::None, WebBrowserExtensionMode)                    \
    X(Flag, webClearCache, "WebClearCache", F::None, void)                                                           \
    X(Text, webDomain, "WebDomain", F::Resolved, void)                                                               \
    X(Text, webDomainHtmlElementName, "WebDomainHtmlElementName", F::Resolved, void)                                 \
    X(Flag, webEnableWebBrowserExtension, "WebEnableWebBrowserExtension", F::None, void)                             \
    X(Text, webFormIdHtmlElementName, "WebFormIdHtmlElementName", F::Resolved, void)                                 \
    X(Text, webOTPAccount, "WebOTPAccount", F::Resolved, void)                                                       \
    X(Text, webOTPApplication, "WebOTPApplication", F::Resolved, void)                                               \
    X(Enum, webOTPCodeSize, "WebOTPCodeSize", F::None, OTPCodeSize)                                                  \
    X(Text, webOTPCredentialId, "WebOTPCredentialId", F::Resolved, void)                                             \
    X(Enum, webOTPHashAlgorithm, "WebOTPHashAlgorithm", F::None, OTPHashAlgorithm)                                   \
    X(Text, webOTPHtmlElementName, "WebOTPHtmlElementName", F::Resolved, void)                                       \
    X(Text, webOTPKey, "WebOTPKey", F::Resolved | F::Secret, void)                                                   \
    X(Text, webOTPPrivateVaultSearchString, "WebOTPPrivateVaultSearchString", F::Resolved, void)                     \
    X(Integer, webOTPTimeStep, "WebOTPTimeStep", F::None, void)                                                      \
    X(Text, webPassword, "WebPassword", F::Resolved | F::Secret, void)                                               \
    X(Flag, webPasswordForAdministrator, "WebPasswordForAdministrator", F::None, void)                               \
    X(Text, webPasswordHtmlElementName, "WebPasswordHtmlElementName", F::Resolved, void)                             \
    X(Text, webRegularExpression, "WebRegularExpression", F::Resolved, void)                                         \
    X(Text, webSubmitHtmlElementName, "WebSubmitHtmlElementName", F::Resolved, void)                                 \
    X(Flag, webUrlUseRegularExpression, "WebUrlUseRegularExpression", F::None, void)                                 \
    X(Text, webUserName, "WebUserName", F::Resolved, void)                                                           \
    X(Text, webUsernameHtmlElementName, "WebUsernameHtmlElementName", F::Resolved, void)                             \
    X(Text, wifiAirPortId, "WifiAirPortId", F::Resolved, void)                                                       \
    X(Text, wifiAttachedStoragePassword, "WifiAttachedStoragePassword", F::Resolved | F::Secret, void)               \
    X(Text, wifiBaseStationName, "WifiBaseStationName", F::Resolved, void)                                           \
    X(Text, wifiBaseStationPassword, "WifiBaseStationPassword", F::Resolved | F::Secret, void)                       \
    X(Text, wifiBaseStationUsername, "WifiBaseStationUsername", F::Resolved, void)                                   \
    X(Flag, wifiHiddenMode, "WifiHiddenMode", F::None, void)                                                         \
    X(Text, wifiNetworkName, "WifiNetworkName", F::Resolved, void)                                                   \
    X(Text, wifiServerIpAddress, "WifiServerIpAddress", F::Resolved, void)                                           \
    X(Text, wifiSupportPhoneNumber, "WifiSupportPhoneNumber", F::Resolved, void)                                     \
    X(Text, wifiWirelessNetworkPassword, "WifiWirelessNetworkPassword", F::Resolved | F::Secret, void)               \
    X(Enum, wifiWirelessSecurity, "WifiWirelessSecurity", F::None, WifiSecurity)                                     \
    X(Integer, zoomFactor, "ZoomFactor", F::None, void)

// clang-format on

// The secrets of the finance and identity-document kinds held in a plain and a protected member. The protected key
// is mostly "Safe" and the plain key; the card number and verification code break that rule, and the safe-deposit
// keys, plain although they begin with "Safe", take a second "Safe".
inline constexpr ProtectedPair kDataEntryProtectedPairs[] = {
    {"BankPin", "SafeBankPin"},
    {"CreditCardNumber", "SafeCreditCard"},
    {"CreditCardPassword", "SafeCreditCardPassword"},
    {"CreditCardPin", "SafeCreditCardPin"},
    {"CreditCardSecurity", "SafeCreditCardSC"},
    {"CreditCardSecureCode", "SafeCreditCardSecureCode"},
    {"CreditCardVerifiedBy", "SafeCreditCardVerifiedBy"},
    {"PassportNumber", "SafePassportNumber"},
    {"SafeDepositBoxNumber", "SafeSafeDepositBoxNumber"},
    {"SafeDepositPasscode", "SafeSafeDepositPasscode"},
    {"WalletDriverLicense", "SafeWalletDriverLicense"},
    {"WalletSocialSecurityNumber", "SafeWalletSocialSecurityNumber"},
};

struct DataEntryConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DATA_ENTRY_CONNECTION)
    TESSARY_RECORD(DataEntryConnection)

    // A payment card's expiry: "CreditCardExpirationDate" when set, else local midnight of the first day of the
    // month that the expiry month and year texts name as whole numbers; nothing when either text is missing,
    // empty or no whole number, or when they name no month.
    std::optional<tessary::DateTime> creditCardExpiry() const;
};

}  // namespace tessary::schema
