#pragma once

// Enumerations of adding a space, signing in, locked and forbidden spaces, app lock and reveal settings.
// The text form of a value is "Type.Member" (EnumText.h). Never include X11 headers here.
#include "core/record/Record.h"

namespace tessary::models {

// clang-format off
#define TESSARY_SETUP_FLOW(X)                                                                                  \
    X(ChooseBusiness) X(Create) X(CreateKestrinFree) X(KestrinFreeLimitReached) X(CreateKestrin)               \
    X(ConnectBusinessFromAccount) X(ConnectBusinessManualDomain) X(ConnectDraevo) X(ConnectFromQr) X(Personal) \
    X(CreateDraevo) X(CreatePersonal) X(ConnectSpace) X(ConnectDraevoQRCode)
TESSARY_ENUM_POSITIONAL(SetupFlow, TESSARY_SETUP_FLOW)

#define TESSARY_SETUP_SPACE_STEP(X)                                                                       \
    X(Startup) X(ConnectSpace) X(ChooseBusiness) X(ConnectPersonal) X(SelectDraevo) X(ConnectFromQRCode)  \
    X(CreateSpace) X(AccountRequired) X(Create_Kestrin_Account_Login) X(SetupKestrinFree) X(SetupKestrin) \
    X(SetupDraevo) X(SelectBusinessMethod) X(Kestrin_Domain_Select) X(Kestrin_Domain_Login)               \
    X(Kestrin_Account_Login) X(Kestrin_Account_SelectDatasource) X(Kestrin_Account_LoginDatasource)       \
    X(SetupKestrinLimitReached) X(ConnectDraevoQRCode) X(LoginDraevo) X(Create_Personal_Account_Required) \
    X(Create_Personal_Login)
TESSARY_ENUM_POSITIONAL(SetupSpaceStep, TESSARY_SETUP_SPACE_STEP)

#define TESSARY_STEPPER_STATE(X) X(Default) X(Active) X(Done) X(Placeholder)
TESSARY_ENUM_POSITIONAL(StepperState, TESSARY_STEPPER_STATE)

#define TESSARY_CONFIGURATION_WIZARD_STEP(X)                                                                  \
    X(Welcome) X(Business) X(Personal) X(Draevo) X(AuthenticatorBackup) X(SelectAuthenticatorApp) X(Security)
TESSARY_ENUM_POSITIONAL(ConfigurationWizardStep, TESSARY_CONFIGURATION_WIZARD_STEP)

#define TESSARY_LOGIN_TYPE(X) X(Personal) X(Kestrin) X(Quorvane)
TESSARY_ENUM_POSITIONAL(LoginType, TESSARY_LOGIN_TYPE)

#define TESSARY_KESTRIN_LOGIN_TYPE(X) X(personal) X(business)
TESSARY_ENUM_POSITIONAL(KestrinLoginType, TESSARY_KESTRIN_LOGIN_TYPE)

#define TESSARY_INFO_BANNER_TYPE(X) X(Info) X(Warning) X(Error) X(Loading)
TESSARY_ENUM_POSITIONAL(InfoBannerType, TESSARY_INFO_BANNER_TYPE)

#define TESSARY_SUBDOMAIN_VALIDATIONS(X) X(Available) X(Unavailable) X(FormatError) X(Required)
TESSARY_ENUM_POSITIONAL(SubdomainValidations, TESSARY_SUBDOMAIN_VALIDATIONS)

#define TESSARY_APPLICATION_STATUS(X) X(Pending, 1) X(Deploying, 2)
TESSARY_ENUM(ApplicationStatus, TESSARY_APPLICATION_STATUS)

// Why a Kestrin space cannot be opened; the integer travels with a refused sign-in or load (gaps are codes
// the service does not use).
#define TESSARY_FORBID_RESULT_REASON(X)                                                                      \
    X(UserNotFound, 0) X(UserDisabled, 1) X(TwoFactorRequired, 2) X(SetupRequired, 3) X(SetupNotRequired, 4) \
    X(EmergencyResetDenied, 5) X(KestrinDisabled, 6) X(IPForbidden, 7) X(AccessDenied, 8)                    \
    X(OfflineAccessDisallowed, 10) X(UserApprovalRequired, 11) X(OrganizationSynchronizedMember, 13)         \
    X(CompanionToolDisabled, 15) X(OfflineAccessDisallowedForPamVault, 16) X(PamEntryNotCheckedOut, 17)      \
    X(KestrinPersonalMigrationDone, 18) X(KestrinPersonalNotMigrated, 19) X(KestrinPersonalOnly, 20)         \
    X(UserVaultDisabled, 21) X(MaximumBlobSizeExceeded, 22) X(MaximumBlobContainerTotalSizeExceeded, 23)     \
    X(CannotCreateTemporaryAccessOnRoot, 24) X(UserExpired, 25)                                              \
    X(SupportTicketsOnlyAllowedForAdministrators, 26) X(PamCheckoutPolicyRequired, 27)                       \
    X(PromptLoginRequired, 28) X(HasServerError, 29) X(Disconnected, 30) X(LimitReached, 31)                 \
    X(CannotModifyEntryPermissions, 33) X(ApplicationIdentityNotRegisteredToApplicationService, 34)          \
    X(SoftDeleted, 35) X(InvalidKestrinHash, 36) X(TessaryVersionTooHigh, 37) X(TessaryVersionTooLow, 38)
TESSARY_ENUM(ForbidResultReason, TESSARY_FORBID_RESULT_REASON)

#define TESSARY_DRAEVO_FORBID_RESULT_REASON(X)                               \
    X(Default) X(OfflineAccessDisallowed) X(TessaryDisabled) X(Disconnected)
TESSARY_ENUM_POSITIONAL(DraevoForbidResultReason, TESSARY_DRAEVO_FORBID_RESULT_REASON)

#define TESSARY_LOCKED_SPACE_REASON(X) X(Default) X(ForceBiometricLock) X(ForcePromptLogin)
TESSARY_ENUM_POSITIONAL(LockedSpaceReason, TESSARY_LOCKED_SPACE_REASON)

#define TESSARY_DRAEVO_LOCKED_SPACE_REASON(X) X(ForceBiometricLock)
TESSARY_ENUM_POSITIONAL(DraevoLockedSpaceReason, TESSARY_DRAEVO_LOCKED_SPACE_REASON)

#define TESSARY_SETUP_STATE(X) X(idle) X(loadingBiometric) X(loadingAutoLock) X(loadingBackgroundLock) X(completed)
TESSARY_ENUM_POSITIONAL(SetupState, TESSARY_SETUP_STATE)

#define TESSARY_SETTING_LOCKING_OPTIONS(X) X(None) X(UseMasterPassword) X(UseBiometricLock) X(UseWindowsCredentials)
TESSARY_ENUM_POSITIONAL(SettingLockingOptions, TESSARY_SETTING_LOCKING_OPTIONS)

#define TESSARY_MASTER_PASSWORD_ACTION(X) X(Creation) X(Change) X(Delete)
TESSARY_ENUM_POSITIONAL(MasterPasswordAction, TESSARY_MASTER_PASSWORD_ACTION)

#define TESSARY_AUTO_LOCK_TIME(X)                                                             \
    X(ThirtySeconds) X(OneMinute) X(TwoMinutes) X(ThreeMinutes) X(FourMinutes) X(FiveMinutes)
TESSARY_ENUM_POSITIONAL(AutoLockTime, TESSARY_AUTO_LOCK_TIME)

#define TESSARY_BACKGROUND_LOCK_TIME(X)                                                      \
    X(Immediately) X(OneMinute) X(FiveMinutes) X(FifteenMinutes) X(ThirtyMinutes) X(OneHour)
TESSARY_ENUM_POSITIONAL(BackgroundLockTime, TESSARY_BACKGROUND_LOCK_TIME)

#define TESSARY_CLIPBOARD_TIMER(X)                                                                     \
    X(ThirtySeconds) X(OneMinute) X(TwoMinutes) X(ThreeMinutes) X(FourMinutes) X(FiveMinutes) X(Never)
TESSARY_ENUM_POSITIONAL(ClipboardTimer, TESSARY_CLIPBOARD_TIMER)

#define TESSARY_LOCK_TYPE(X) X(Update)
TESSARY_ENUM_POSITIONAL(LockType, TESSARY_LOCK_TYPE)

#define TESSARY_REVEAL_METHOD(X) X(RightClick) X(LeftClick) X(DoubleClick)
TESSARY_ENUM_POSITIONAL(RevealMethod, TESSARY_REVEAL_METHOD)

#define TESSARY_REVEAL_TIMER(X) X(FiveSeconds) X(TenSeconds) X(FifteenSeconds) X(ThirtySeconds) X(OneMinute)
TESSARY_ENUM_POSITIONAL(RevealTimer, TESSARY_REVEAL_TIMER)

#define TESSARY_SEARCH_DELAY_TIME(X) X(TwoHundredMs) X(FourHundredMs) X(SixHundredMs) X(EightHundredMs)
TESSARY_ENUM_POSITIONAL(SearchDelayTime, TESSARY_SEARCH_DELAY_TIME)

#define TESSARY_START_DIRECTLY(X) X(OSTREL) X(Pontrel) X(InApp)
TESSARY_ENUM_POSITIONAL(StartDirectly, TESSARY_START_DIRECTLY)

#define TESSARY_STARTUP_LANDING_PAGE_TYPE(X) X(StartupPage) X(LastUsed) X(DataSource)
TESSARY_ENUM_POSITIONAL(StartupLandingPageType, TESSARY_STARTUP_LANDING_PAGE_TYPE)

namespace draevo {
#define TESSARY_DRAEVO_USAGE_PROFILE(X) X(Default) X(ITProfessional) X(HelpDesk) X(BusinessUser)
TESSARY_ENUM_POSITIONAL(UsageProfile, TESSARY_DRAEVO_USAGE_PROFILE)
}  // namespace draevo

namespace kestrin {
#define TESSARY_KESTRIN_USAGE_PROFILE(X) X(Default) X(ITProfessional) X(BusinessUser)
TESSARY_ENUM_POSITIONAL(UsageProfile, TESSARY_KESTRIN_USAGE_PROFILE)
}  // namespace kestrin
// clang-format on

}  // namespace tessary::models
