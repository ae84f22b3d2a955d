#pragma once

// The web sub-connection, its autofill and equivalent-URL items, and the two records that are a web
// sub-connection with a URL added (ticketing, Windows Admin Center). Members in document order (see
// core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/web/WebEnums.h"

namespace tessary::schema {

struct WebCustomAutoFillHtmlItem;
struct EquivalentUrlItem;

// clang-format off

// Every member of the web sub-connection, in document order, for the web record itself and for the records
// built on it (consoles), which list these members first and their own after them.
//  - R is the flag that the web texts and item lists get: F::Resolved for the web record, whose resolved twin
//    holds them; F::None for a console, whose twin holds only the console's own members.
//  - The six members that a console may declare again each pass through their own macro parameter: give X
//    to keep the member at its web place, or TESSARY_WEB_OWN to leave it out there, when the console lists
//    it among its own members (it is then written once, at the console's position).
// Example: TESSARY_WEB_MEMBERS(X, F::None, X, X, TESSARY_WEB_OWN, X, X, TESSARY_WEB_OWN) for a console that
// declares "PasswordControlId" and "UserNameControlId" again.
#define TESSARY_WEB_OWN(...)

#define TESSARY_WEB_MEMBERS(X, R, FORM_ID, PASSWORD, PASSWORD_CONTROL_ID, SUBMIT_CONTROL_ID, SUBMIT_WITHOUT_USER_NAME, USER_NAME_CONTROL_ID) \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                                        \
    X(Enum, webBrowserApplication, "WebBrowserApplication", F::None, WebBrowserApplication)                                                  \
    X(Flag, alwaysLaunchOnProtocolRequest, "AlwaysLaunchOnProtocolRequest", F::None, void)                                                   \
    X(Enum, authenticationMode, "AuthenticationMode", F::None, WebBrowserAuthenticationMode)                                                 \
    X(Integer, autoFillDelay, "AutoFillDelay", F::None, void)                                                                                \
    X(Flag, autoFillLogin, "AutoFillLogin", F::None, void)                                                                                   \
    X(Flag, useProfileFolderName, "UseProfileFolderName", F::None, void)                                                                     \
    X(Flag, useProfileName, "UseProfileName", F::None, void)                                                                                 \
    X(Flag, useUserDataPath, "UseUserDataPath", F::None, void)                                                                               \
    X(Flag, automaticRefresh, "AutomaticRefresh", F::None, void)                                                                             \
    X(Integer, automaticRefreshTime, "AutomaticRefreshTime", F::None, void)                                                                  \
    X(Flag, autoSubmit, "AutoSubmit", F::None, void)                                                                                         \
    X(Enum, browserExtensionLinkerCompareType, "BrowserExtensionLinkerCompareType", F::None, BrowserExtensionLinkerCompareType)              \
    X(Flag, canAutoFill, "CanAutoFill", F::None, void)                                                                                       \
    X(Enum, chromeProxyType, "ChromeProxyType", F::None, ChromeProxyType)                                                                    \
    X(Flag, clearCache, "ClearCache", F::None, void)                                                                                         \
    X(RecordList, customAutoFillHtmlItems, "CustomAutoFillHtmlItems", R, WebCustomAutoFillHtmlItem)                                          \
    X(RecordList, customAutoFillHtmlItemsList, "CustomAutoFillHtmlItemsList", R, WebCustomAutoFillHtmlItem)                                  \
    X(Text, customJavaScriptLinkID, "CustomJavaScriptLinkID", R, void)                                                                       \
    X(Text, customJavaScript, "CustomJavaScript", R, void)                                                                                   \
    X(Enum, defaultDownloadAction, "DefaultDownloadAction", F::None, ChromeDownloadAction)                                                   \
    X(Enum, customJavaScriptType, "CustomJavaScriptType", F::None, WebBrowserCustomScriptType)                                               \
    X(Text, defaultDownloadPath, "DefaultDownloadPath", R, void)                                                                             \
    X(Integer, delayedRefreshTime, "DelayedRefreshTime", F::None, void)                                                                      \
    X(Flag, disableSmartScreen, "DisableSmartScreen", F::None, void)                                                                         \
    X(Flag, disableAutoFillOnNewTab, "DisableAutoFillOnNewTab", F::None, void)                                                               \
    X(Flag, disableAutoSubmit, "DisableAutoSubmit", F::None, void)                                                                           \
    X(Flag, disableLoadingMessages, "DisableLoadingMessages", F::None, void)                                                                 \
    X(Flag, disableSameOriginPolicy, "DisableSameOriginPolicy", F::None, void)                                                               \
    X(Flag, disableScriptDialog, "DisableScriptDialog", F::None, void)                                                                       \
    X(Text, domain, "Domain", R, void)                                                                                                       \
    X(Text, domainControlId, "DomainControlId", R, void)                                                                                     \
    X(Enum, edgeAllowSingleSignOnUsingOSPrimaryAccount, "EdgeAllowSingleSignOnUsingOSPrimaryAccount", F::None, DefaultBoolean)               \
    X(Flag, enableAutoFillDelay, "EnableAutoFillDelay", F::None, void)                                                                       \
    X(Flag, enableKeyboardShortcuts, "EnableKeyboardShortcuts", F::None, void)                                                               \
    X(Flag, enableWebBrowserExtension, "EnableWebBrowserExtension", F::None, void)                                                           \
    X(Enum, webBrowserExtensionMode, "WebBrowserExtensionMode", F::None, WebBrowserExtensionMode)                                            \
    X(RecordList, equivalentUrlItems, "EquivalentUrlItems", R, EquivalentUrlItem)                                                            \
    X(RecordList, equivalentUrlItemsList, "EquivalentUrlItemsList", R, EquivalentUrlItem)                                                    \
    X(Text, equivalentURLs, "EquivalentURLs", R, void)                                                                                       \
    X(Flag, fillHiddenFields, "FillHiddenFields", F::None, void)                                                                             \
    X(Flag, forceHttps, "ForceHttps", F::None, void)                                                                                         \
    FORM_ID(Text, formId, "FormId", R, void)                                                                                                 \
    X(Flag, ignoreCertificateAuthentication, "IgnoreCertificateAuthentication", F::None, void)                                               \
    X(Flag, ignoreCertificateErrors, "IgnoreCertificateErrors", F::None, void)                                                               \
    X(Text, languageCode, "LanguageCode", R, void)                                                                                           \
    X(Text, mobileDomainControlId, "MobileDomainControlId", R, void)                                                                         \
    X(Text, mobileFormId, "MobileFormId", R, void)                                                                                           \
    X(Text, mobileOTPControlId, "MobileOTPControlId", R, void)                                                                               \
    X(Text, mobilePasswordControlId, "MobilePasswordControlId", R, void)                                                                     \
    X(Text, mobileSubmitControlId, "MobileSubmitControlId", R, void)                                                                         \
    X(Text, mobileUserNameControlId, "MobileUserNameControlId", R, void)                                                                     \
    X(Flag, noMerge, "NoMerge", F::None, void)                                                                                               \
    X(Flag, onlySendPasswordInPasswordField, "OnlySendPasswordInPasswordField", F::None, void)                                               \
    X(Flag, openInNewWindow, "OpenInNewWindow", F::None, void)                                                                               \
    X(Text, otpAccount, "OTPAccount", R, void)                                                                                               \
    X(Text, otpApplication, "OTPApplication", R, void)                                                                                       \
    X(Enum, otpCodeSize, "OTPCodeSize", F::None, OTPCodeSize)                                                                                \
    X(Text, otpControlId, "OTPControlId", R, void)                                                                                           \
    X(Text, otpCredentialId, "OTPCredentialId", R, void)                                                                                     \
    X(Enum, otpHashAlgorithm, "OTPHashAlgorithm", F::None, OTPHashAlgorithm)                                                                 \
    X(Text, otpKey, "OTPKey", R | F::Secret, void)                                                                                           \
    X(Text, otpPrivateVaultSearchString, "OTPPrivateVaultSearchString", R, void)                                                             \
    X(Integer, otpTimeStep, "OTPTimeStep", F::None, void)                                                                                    \
    X(Flag, overrideDefaultDownloadPath, "OverrideDefaultDownloadPath", F::None, void)                                                       \
    PASSWORD(Text, password, "Password", R | F::Secret, void)                                                                                \
    PASSWORD_CONTROL_ID(Text, passwordControlId, "PasswordControlId", R, void)                                                               \
    X(Flag, privateSession, "PrivateSession", F::None, void)                                                                                 \
    X(Enum, privateSessionMode, "PrivateSessionMode", F::None, WebPrivateSessionMode)                                                        \
    X(Flag, promptForCredentials, "PromptForCredentials", F::None, void)                                                                     \
    X(Text, proxyCredentialConnectionGroup, "ProxyCredentialConnectionGroup", R, void)                                                       \
    X(Text, proxyCredentialConnectionID, "ProxyCredentialConnectionID", R, void)                                                             \
    X(Text, proxyCredentialDynamicDescription, "ProxyCredentialDynamicDescription", R, void)                                                 \
    X(Text, proxyCredentialDynamicValue, "ProxyCredentialDynamicValue", R, void)                                                             \
    X(Text, proxyCredentialRepositoryID, "ProxyCredentialRepositoryID", R, void)                                                             \
    X(Enum, proxyCredentialSource, "ProxyCredentialSource", F::None, CredentialSourceMode)                                                   \
    X(Text, proxyDomain, "ProxyDomain", R, void)                                                                                             \
    X(Flag, proxyEnabled, "ProxyEnabled", F::None, void)                                                                                     \
    X(Text, proxyExcludedList, "ProxyExcludedList", R, void)                                                                                 \
    X(Text, proxyPassword, "ProxyPassword", R | F::Secret, void)                                                                             \
    X(Integer, proxyPort, "ProxyPort", F::None, void)                                                                                        \
    X(Flag, proxyPromptForCredentials, "ProxyPromptForCredentials", F::None, void)                                                           \
    X(Text, proxyUrl, "ProxyUrl", R, void)                                                                                                   \
    X(Text, profileFolderName, "ProfileFolderName", R, void)                                                                                 \
    X(Text, profileName, "ProfileName", R, void)                                                                                             \
    X(Text, proxyUsername, "ProxyUsername", R, void)                                                                                         \
    X(Text, regularExpression, "RegularExpression", R, void)                                                                                 \
    X(Integer, resubmitTimeout, "ResubmitTimeout", F::None, void)                                                                            \
    X(Text, safeOTPKey, "SafeOTPKey", R | F::Safe, void)                                                                                     \
    X(Text, safePassword, "SafePassword", R | F::Safe, void)                                                                                 \
    X(Text, safeProxyPassword, "SafeProxyPassword", R | F::Safe, void)                                                                       \
    X(Flag, showFavicon, "ShowFavicon", F::None, void)                                                                                       \
    X(Flag, showToolbar, "ShowToolbar", F::None, void)                                                                                       \
    X(Flag, showUrl, "ShowUrl", F::None, void)                                                                                               \
    X(Enum, smartScreenMode, "SmartScreenMode", F::None, WebSmartScreenMode)                                                                 \
    SUBMIT_CONTROL_ID(Text, submitControlId, "SubmitControlId", R, void)                                                                     \
    SUBMIT_WITHOUT_USER_NAME(Flag, submitWithoutUserName, "SubmitWithoutUserName", F::None, void)                                            \
    X(Enum, tabPageMode, "TabPageMode", F::None, WebTabPageMode)                                                                             \
    X(Flag, urlEncodeBasicAuthentication, "UrlEncodeBasicAuthentication", F::None, void)                                                     \
    X(Flag, useBasicAuthentication, "UseBasicAuthentication", F::None, void)                                                                 \
    X(Text, userDataPath, "UserDataPath", R, void)                                                                                           \
    X(Flag, useRegularExpression, "UseRegularExpression", F::None, void)                                                                     \
    X(Text, userName, "UserName", R, void)                                                                                                   \
    USER_NAME_CONTROL_ID(Text, userNameControlId, "UserNameControlId", R, void)                                                              \
    X(Enum, useWebPageTitle, "UseWebPageTitle", F::None, DefaultBoolean)                                                                     \
    X(Integer, zoomFactor, "ZoomFactor", F::None, void)                                                                                      \
    X(Flag, allowAnyAdditionalHosts, "AllowAnyAdditionalHosts", F::None, void)                                                               \
    X(Flag, allowAnyPortWithQuorvaneGateway, "AllowAnyPortWithQuorvaneGateway", F::None, void)                                               \
    X(Flag, allowAnythingWithQuorvaneGateway, "AllowAnythingWithQuorvaneGateway", F::None, void)                                             \
    X(Text, additionalBrowserArguments, "AdditionalBrowserArguments", R, void)                                                               \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_WEB_CONNECTION(X)                         \
    TESSARY_WEB_MEMBERS(X, F::Resolved, X, X, X, X, X, X)

#define TESSARY_WEB_CUSTOM_AUTO_FILL_HTML_ITEM(X)                            \
    X(Text, formID, "FormID", F::Resolved, void)                             \
    X(Text, controlID, "HtmlControlID", F::Resolved, void)                   \
    X(Text, inputType, "InputType", F::Resolved, void)                       \
    X(Text, name, "Name", F::Resolved, void)                                 \
    X(Flag, prompt, "Prompt", F::None, void)                                 \
    X(Flag, secure, "Secure", F::None, void)                                 \
    X(Text, secureSafeValue, "SecureSafeValue", F::Resolved | F::Safe, void) \
    X(Text, secureValue, "SecureValue", F::Resolved | F::Secret, void)       \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)        \
    X(Text, value, "Value", F::Resolved, void)

#define TESSARY_EQUIVALENT_URL_ITEM(X)                                              \
    X(Enum, compareType, "CompareType", F::None, BrowserExtensionLinkerCompareType) \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)               \
    X(Text, url, "Url", F::Resolved, void)

// Ticketing: the web members (none of them resolved in its twin) and "Url", written last.
#define TESSARY_TICKETING_CONNECTION(X)               \
    TESSARY_WEB_MEMBERS(X, F::None, X, X, X, X, X, X) \
    X(Text, url, "Url", F::Resolved, void)

// Windows Admin Center: the same members and document as ticketing; its resolved twin, too, holds "Url" alone.
#define TESSARY_WINDOWS_ADMIN_CENTER_CONNECTION(X) TESSARY_TICKETING_CONNECTION(X)

// clang-format on

struct WebCustomAutoFillHtmlItem {
    TESSARY_RECORD_MEMBERS(TESSARY_WEB_CUSTOM_AUTO_FILL_HTML_ITEM)
    TESSARY_RECORD(WebCustomAutoFillHtmlItem)
};

struct EquivalentUrlItem {
    TESSARY_RECORD_MEMBERS(TESSARY_EQUIVALENT_URL_ITEM)
    TESSARY_RECORD(EquivalentUrlItem)
};

struct WebConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_WEB_CONNECTION)
    TESSARY_RECORD(WebConnection)
};

struct TicketingConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_TICKETING_CONNECTION)
    TESSARY_RECORD(TicketingConnection)
};

struct WindowsAdminCenterConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_WINDOWS_ADMIN_CENTER_CONNECTION)
    TESSARY_RECORD(WindowsAdminCenterConnection)
};

}  // namespace tessary::schema
