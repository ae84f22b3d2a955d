#pragma once

// Enumerations of the generators, reports, secure send and the menus and controls of the screens.
// The text form of a value is "Type.Member" (EnumText.h). Never include X11 headers here.
#include "core/record/Record.h"

namespace tessary::models {

// clang-format off
#define TESSARY_PASSWORD_GENERATOR_MODE(X)                                                                   \
    X(Default, 0) X(SpecifiedSettings, 1) X(HumanReadable, 2) X(Pattern, 3) X(Pronounceable, 4) X(Strong, 5) \
    X(Passphrase, 6)
TESSARY_ENUM(PasswordGeneratorMode, TESSARY_PASSWORD_GENERATOR_MODE)

#define TESSARY_PASSPHRASE_CAPITALIZE_FIRST_LETTER(X) X(None, 0) X(FirstWord, 1) X(All, 2)
TESSARY_ENUM(PassphraseCapitalizeFirstLetter, TESSARY_PASSPHRASE_CAPITALIZE_FIRST_LETTER)

#define TESSARY_PASSPHRASE_APPEND_NUMBER(X) X(None, 0) X(Randomly, 1) X(LastWord, 2)
TESSARY_ENUM(PassphraseAppendNumber, TESSARY_PASSPHRASE_APPEND_NUMBER)

#define TESSARY_PASSPHRASE_DICTIONARY_VALUE(X) X(English, 0) X(French, 1) X(German, 2)
TESSARY_ENUM(PassphraseDictionaryValue, TESSARY_PASSPHRASE_DICTIONARY_VALUE)

#define TESSARY_PRONOUNCEABLE_CASE_MODE(X)                                                 \
    X(LowerCase, 0) X(UpperCase, 1) X(MixedCase, 2) X(RandomCase, 3) X(RandomMixedCase, 4)
TESSARY_ENUM(PronounceableCaseMode, TESSARY_PRONOUNCEABLE_CASE_MODE)

#define TESSARY_PASSWORD_QUALITY_ESTIMATOR(X)                                                              \
    X(none) X(popularPassword) X(forbidden) X(veryWeak) X(weak) X(good) X(strong) X(veryStrong) X(perfect)
TESSARY_ENUM_POSITIONAL(PasswordQualityEstimator, TESSARY_PASSWORD_QUALITY_ESTIMATOR)

#define TESSARY_SSHKEY_SIZE(X)                                                                           \
    X(RSA1024) X(RSA2048) X(RSA3072) X(RSA4096) X(RSA5120) X(RSA6144) X(RSA8192) X(ECDSA256) X(ECDSA384) \
    X(ECDSA521)
TESSARY_ENUM_POSITIONAL(SSHKeySize, TESSARY_SSHKEY_SIZE)

namespace keygen {
#define TESSARY_KEYGEN_SSHKEY_TYPE(X) X(RSA) X(ECDSA) X(ED25519)
TESSARY_ENUM_POSITIONAL(SSHKeyType, TESSARY_KEYGEN_SSHKEY_TYPE)
}  // namespace keygen

#define TESSARY_SSHKEY_TYPE(X) X(DSA, 0) X(RSA, 1) X(ECDSA, 2) X(ED25519, 3) X(Unknown, 4)
TESSARY_ENUM(SSHKeyType, TESSARY_SSHKEY_TYPE)

#define TESSARY_SSHKEY_FORMAT(X) X(OpenSSH) X(Putty)
TESSARY_ENUM_POSITIONAL(SSHKeyFormat, TESSARY_SSHKEY_FORMAT)

#define TESSARY_EC_CURVE(X) X(nistP256) X(nistP384) X(nistP521)
TESSARY_ENUM_POSITIONAL(EcCurve, TESSARY_EC_CURVE)

#define TESSARY_PRIVATE_KEY_PASSPHRASE_REQUIREMENT(X) X(notNeeded) X(required) X(invalid)
TESSARY_ENUM_POSITIONAL(PrivateKeyPassphraseRequirement, TESSARY_PRIVATE_KEY_PASSPHRASE_REQUIREMENT)

#define TESSARY_ENTRY_REPORT_TYPE(X) X(PasswordAnalyzer, 0) X(VaultHealth, 1)
TESSARY_ENUM(EntryReportType, TESSARY_ENTRY_REPORT_TYPE)

#define TESSARY_PASSWORD_ANALYSER_ORDERING(X) X(OccurrenceDescending) X(StrengthAscending)
TESSARY_ENUM_POSITIONAL(PasswordAnalyserOrdering, TESSARY_PASSWORD_ANALYSER_ORDERING)

#define TESSARY_PASSWORD_OCCURENCE(X) X(VeryLow) X(Low) X(Medium) X(High) X(VeryHigh)
TESSARY_ENUM_POSITIONAL(PasswordOccurence, TESSARY_PASSWORD_OCCURENCE)

#define TESSARY_ENTRY_TROUBLESHOOT_PRIORITY(X) X(Low) X(Medium) X(High)
TESSARY_ENUM_POSITIONAL(EntryTroubleshootPriority, TESSARY_ENTRY_TROUBLESHOOT_PRIORITY)

#define TESSARY_UNHEALTHY_FLAGS(X)                                                         \
    X(Corrupt, 1) X(PasswordOrSensitiveKeyNotSet, 32) X(PasswordOrSensitiveKeyInvalid, 64)
TESSARY_ENUM_BITS(UnhealthyFlags, TESSARY_UNHEALTHY_FLAGS)

#define TESSARY_DATE_FILTER(X)                                                                            \
    X(Today) X(Yesterday) X(Last7Days) X(LastWeek) X(Last30Days) X(Last60Days) X(LastMonth) X(Last90Days) \
    X(CurrentMonth) X(Custom)
TESSARY_ENUM_POSITIONAL(DateFilter, TESSARY_DATE_FILTER)

#define TESSARY_INPUT_FILTER_TYPE(X)                                                        \
    X(StartsWith) X(Contains) X(DoesNotContains) X(EndsWith) X(Equals) X(NotEqual) X(Clear)
TESSARY_ENUM_POSITIONAL(InputFilterType, TESSARY_INPUT_FILTER_TYPE)

#define TESSARY_TERMINAL_SSH_CONNECTION_STATUS(X) X(ReadyForConnection) X(Connected) X(Failed) X(Closed)
TESSARY_ENUM_POSITIONAL(TerminalSshConnectionStatus, TESSARY_TERMINAL_SSH_CONNECTION_STATUS)

#define TESSARY_MESSAGE_TYPE(X) X(newMessage) X(password) X(attachment) X(SSHKey)
TESSARY_ENUM_POSITIONAL(MessageType, TESSARY_MESSAGE_TYPE)

#define TESSARY_SEND_EMAIL_TYPE(X) X(InApp) X(QuorvAccount) X(External)
TESSARY_ENUM_POSITIONAL(SendEmailType, TESSARY_SEND_EMAIL_TYPE)

#define TESSARY_SEND_PAGE_NAME(X) X(main) X(sendInApp) X(sendByEmail) X(createShareableLink) X(createdLink)
TESSARY_ENUM_POSITIONAL(SendPageName, TESSARY_SEND_PAGE_NAME)

#define TESSARY_MESSAGES_ACTION(X) X(MarkAllAsRead)
TESSARY_ENUM_POSITIONAL(MessagesAction, TESSARY_MESSAGES_ACTION)

#define TESSARY_SECURE_MESSAGE_ACTIONS(X) X(MarkAsRead) X(DeleteAllReadMessage) X(DeleteAll)
TESSARY_ENUM_POSITIONAL(SecureMessageActions, TESSARY_SECURE_MESSAGE_ACTIONS)

#define TESSARY_BUTTON_STATUS(X) X(Default) X(Unread) X(Read)
TESSARY_ENUM_POSITIONAL(ButtonStatus, TESSARY_BUTTON_STATUS)

#define TESSARY_BUTTON_DATE(X) X(NewerToOlder) X(OlderToNewer)
TESSARY_ENUM_POSITIONAL(ButtonDate, TESSARY_BUTTON_DATE)

#define TESSARY_CHECKOUTS_ACTIONS(X) X(ShowActive) X(ShowPending)
TESSARY_ENUM_POSITIONAL(CheckoutsActions, TESSARY_CHECKOUTS_ACTIONS)

#define TESSARY_APP_ACTIONS(X)                                                                              \
    X(update) X(delete_) X(download) X(view) X(restore) X(send) X(move) X(copy) X(multi_select)             \
    X(temporaryAccess) X(grantTemporaryAccess) X(report_an_issue) X(add_sub_connection) X(open_with_ostrel) \
    X(seal)
TESSARY_ENUM_POSITIONAL(AppActions, TESSARY_APP_ACTIONS)

#define TESSARY_OTHER_FORM_ACTION(X) X(SaveAsTemplate)
TESSARY_ENUM_POSITIONAL(OtherFormAction, TESSARY_OTHER_FORM_ACTION)

#define TESSARY_PASSWORD_ACTIONS(X) X(Reveal) X(Copy) X(History) X(HasBeenPwned) X(QuorvaneSend)
TESSARY_ENUM_POSITIONAL(PasswordActions, TESSARY_PASSWORD_ACTIONS)

#define TESSARY_OTP_ACTIONS(X) X(Reveal) X(Copy)
TESSARY_ENUM_POSITIONAL(OtpActions, TESSARY_OTP_ACTIONS)

#define TESSARY_SENSITIVE_ACTIONS(X) X(Reveal) X(Copy)
TESSARY_ENUM_POSITIONAL(SensitiveActions, TESSARY_SENSITIVE_ACTIONS)

#define TESSARY_EXPORT_TYPE(X) X(Html) X(Csv)
TESSARY_ENUM_POSITIONAL(ExportType, TESSARY_EXPORT_TYPE)

#define TESSARY_MENU_TAB_EDIT_FORM(X) X(Common) X(Connection) X(Security) X(View) X(Advanced)
TESSARY_ENUM_POSITIONAL(MenuTabEditForm, TESSARY_MENU_TAB_EDIT_FORM)

#define TESSARY_VPNSECTION(X) X(Configure) X(Custom) X(Existing)
TESSARY_ENUM_POSITIONAL(VPNSection, TESSARY_VPNSECTION)

#define TESSARY_RDPGATEWAY_CUSTOM_CREDENTIALS_ENUM(X) X(StoreOnLocalComputer) X(StoreInDatabase)
TESSARY_ENUM_POSITIONAL(RDPGatewayCustomCredentialsEnum, TESSARY_RDPGATEWAY_CUSTOM_CREDENTIALS_ENUM)

#define TESSARY_SCRIPT_TYPE(X) X(powershell)
TESSARY_ENUM_POSITIONAL(ScriptType, TESSARY_SCRIPT_TYPE)

#define TESSARY_BUSINESS_DIALOG_EMERGENCY_KEY_ACTIONS(X) X(main) X(validateKit) X(generateNewKit) X(alreadyHaveKit)
TESSARY_ENUM_POSITIONAL(BusinessDialogEmergencyKeyActions, TESSARY_BUSINESS_DIALOG_EMERGENCY_KEY_ACTIONS)

#define TESSARY_BORDER_SIDE_TYPE(X) X(all) X(vertical) X(custom)
TESSARY_ENUM_POSITIONAL(BorderSideType, TESSARY_BORDER_SIDE_TYPE)

#define TESSARY_SHIMMER_SIZE_AVATAR(X) X(Small) X(Big)
TESSARY_ENUM_POSITIONAL(ShimmerSizeAvatar, TESSARY_SHIMMER_SIZE_AVATAR)
// clang-format on

}  // namespace tessary::models
