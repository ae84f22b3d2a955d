#pragma once

// Enumerations of the personal-information sub-connection and its items, with the codes they travel as.
// Keep X11 headers out of any file that includes this one: None, True, False and Status are macros there.
#include "core/record/Record.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_APPLICATION_SEND_KEY_SEQUENCE(X)                                                                 \
    X(Default, 0) X(UsernameTabPassword, 1) X(UsernameEnterPassword, 2) X(Password, 3) X(Custom, 4)
TESSARY_ENUM(ApplicationSendKeySequence, TESSARY_APPLICATION_SEND_KEY_SEQUENCE)

#define TESSARY_APPLICATION_SEND_KEY_STARTUP(X) X(Default, 0) X(DetectOrLaunch, 1) X(AlwaysLaunch, 2) X(DetectOnly, 3)
TESSARY_ENUM(ApplicationSendKeyStartup, TESSARY_APPLICATION_SEND_KEY_STARTUP)

#define TESSARY_DATA_ENTRY_CONNECTION_TYPE(X)                                                                    \
    X(Default, 0) X(Credential, 1) X(CreditCard, 2) X(Alarm, 3) X(BankInfo, 4) X(TravelInfo, 5) X(Custom, 6)     \
    X(AddOn, 7) X(Serial, 8) X(EmailAccount, 9) X(SecureNote, 10) X(Web, 11) X(Passport, 12)                     \
    X(SafetyDeposit, 13) X(Wallet, 14) X(Wifi, 15) X(ApplicationSendKey, 16) X(DriverLicense, 17)                \
    X(SocialSecurityNumber, 18) X(Membership, 19) X(DoorEntryCode, 20) X(Cryptocurrency, 21) X(ITAsset, 22)      \
    X(Vehicle, 23) X(IPList, 24) X(Firearm, 25) X(InsuranceNumber, 26)
TESSARY_ENUM(DataEntryConnectionType, TESSARY_DATA_ENTRY_CONNECTION_TYPE)

#define TESSARY_DATA_ENTRY_CRYPTOCURRENCY_TYPE(X) X(Bitcoin, 0)
TESSARY_ENUM(DataEntryCryptocurrencyType, TESSARY_DATA_ENTRY_CRYPTOCURRENCY_TYPE)

#define TESSARY_DATA_ENTRY_IP_LIST_DISPLAY_MODE(X) X(Simple, 0) X(Advanced, 1)
TESSARY_ENUM(DataEntryIPListDisplayMode, TESSARY_DATA_ENTRY_IP_LIST_DISPLAY_MODE)

#define TESSARY_DATA_ENTRY_IP_LIST_ENTRY_MODE(X) X(Manual, 0) X(Dynamic, 1)
TESSARY_ENUM(DataEntryIPListEntryMode, TESSARY_DATA_ENTRY_IP_LIST_ENTRY_MODE)

#define TESSARY_DATA_ENTRY_WALLET_TYPE(X) X(DriverLicense, 0) X(SocialSecurityNumber, 1) X(Membership, 2)
TESSARY_ENUM(DataEntryWalletType, TESSARY_DATA_ENTRY_WALLET_TYPE)

#define TESSARY_EMAIL_AUTHENTICATION_TYPE(X)                                                                     \
    X(AppleToken, 0) X(HTTPMD5Digest, 1) X(MD5ChallengeResponse, 2) X(NTLM, 3) X(Password, 4)
TESSARY_ENUM(EmailAuthenticationType, TESSARY_EMAIL_AUTHENTICATION_TYPE)

#define TESSARY_INSURANCE_TYPE(X)                                                                                \
    X(Vehicle, 0) X(Home, 1) X(Health, 2) X(Life, 3) X(Disability, 4) X(Travel, 5) X(Business, 6) X(Other, 7)
TESSARY_ENUM(InsuranceType, TESSARY_INSURANCE_TYPE)

#define TESSARY_RESOLVE_DUPLICATES_MODE(X)                                                                       \
    X(CustomSelection, 0) X(SelectFirstFound, 1) X(SkipDuplicates, 2) X(ShowAll, 3)
TESSARY_ENUM(ResolveDuplicatesMode, TESSARY_RESOLVE_DUPLICATES_MODE)

#define TESSARY_SECURE_NOTE_TYPE(X) X(Rtf, 0) X(Text, 1) X(Markdown, 2)
TESSARY_ENUM(SecureNoteType, TESSARY_SECURE_NOTE_TYPE)

#define TESSARY_VEHICLE_TYPE(X)                                                                                  \
    X(Undefined, 0) X(Car, 1) X(Truck, 2) X(Van, 3) X(Trailer, 4) X(Tractor, 5) X(Bus, 6) X(Motorcycle, 7)       \
    X(Bicycle, 8) X(Other, 9)
TESSARY_ENUM(VehicleType, TESSARY_VEHICLE_TYPE)

#define TESSARY_WIFI_SECURITY(X)                                                                                 \
    X(None, 0) X(WEP, 1) X(WPA, 2) X(WPA2Personal, 3) X(WPA2Enterprise, 4) X(WPA3Personal, 5)                    \
    X(WPA3Enterprise, 6)
TESSARY_ENUM(WifiSecurity, TESSARY_WIFI_SECURITY)
// clang-format on

}  // namespace tessary::schema
