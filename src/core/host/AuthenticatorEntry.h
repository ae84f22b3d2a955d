#pragma once

#include "core/common/Json.h"
#include "core/record/Record.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessary {

// One one-time-password account of the authenticator as the registry stores it (one row of
// AuthenticatorEntries, one member per column of the same name), read like the other rows.
// clang-format off
#define TESSARY_AUTHENTICATOR_ENTRY(X)                                          \
    X(Text,    id,           "id",           F::None, void)                     \
    X(Text,    type,         "type",         F::None, void) /* "totp", "hotp" or "sso" */ \
    X(Text,    name,         "name",         F::None, void)                     \
    X(Text,    code,         "code",         F::None, void)                     \
    X(Text,    url,          "url",          F::None, void)                     \
    X(Text,    issuer,       "issuer",       F::None, void)                     \
    X(Text,    account,      "account",      F::None, void)                     \
    X(Text,    authReqId,    "authReqId",    F::None, void)                     \
    X(Integer, pending,      "pending",      F::None, void)                     \
    X(Integer, pendingSync,  "pendingSync",  F::None, void)                     \
    X(Text,    recordId,     "recordId",     F::None, void)                     \
    X(Text,    key,          "key",          F::None, void) /* key handle */    \
    X(Text,    value,        "value",        F::None, void)                     \
    X(Integer, push,         "push",         F::None, void)                     \
    X(Text,    image,        "image",        F::None, void)                     \
    X(Text,    pushKey,      "pushKey",      F::None, void)                     \
    X(Text,    pushValue,    "pushValue",    F::None, void)                     \
    X(Text,    personalData, "personalData", F::None, void)                     \
    X(Text,    tags,         "tags",         F::None, void)                     \
    X(Text,    deviceKey,    "deviceKey",    F::None, void)                     \
    X(Text,    token,        "token",        F::None, void)                     \
    X(Text,    codes,        "codes",        F::None, void)                     \
    X(Text,    entryOrder,   "entryOrder",   F::None, void)                     \
    X(Text,    imageType,    "imageType",    F::None, void) /* "Default", "Web" or "Custom" */ \
    X(Bytes,   imageCustom,  "imageCustom",  F::None, void)
// clang-format on

struct AuthenticatorEntry {
    TESSARY_RECORD_MEMBERS(TESSARY_AUTHENTICATOR_ENTRY)
    TESSARY_RECORD(AuthenticatorEntry)
};

// Recently used servers (rows of DraevoRecentConnection and BusinessRecentConnection).
#define TESSARY_DRAEVO_RECENT(X)                     \
    X(Text, serverUrl, "serverUrl", F::None, void)   \
    X(Text, serverName, "serverName", F::None, void) \
    X(Text, created, "created", F::None, void)

struct DraevoRecent {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_RECENT)
    TESSARY_RECORD(DraevoRecent)
};

#define TESSARY_BUSINESS_RECENT(X)       \
    X(Text, url, "url", F::None, void)   \
    X(Text, name, "name", F::None, void) \
    X(Text, created, "created", F::None, void)

struct BusinessRecent {
    TESSARY_RECORD_MEMBERS(TESSARY_BUSINESS_RECENT)
    TESSARY_RECORD(BusinessRecent)
};

// The user profile table (read only).
#define TESSARY_REGISTRY_USER(X)                     \
    X(Integer, userId, "userId", F::None, void)      \
    X(Text, givenName, "givenName", F::None, void)   \
    X(Text, familyName, "familyName", F::None, void) \
    X(Text, email, "email", F::None, void)           \
    X(Text, username, "username", F::None, void)     \
    X(Text, picture, "picture", F::None, void)       \
    X(Text, locale, "locale", F::None, void)         \
    X(Text, address, "address", F::None, void)       \
    X(Text, phone, "phone", F::None, void)           \
    X(Text, theme, "theme", F::None, void)

struct RegistryUser {
    TESSARY_RECORD_MEMBERS(TESSARY_REGISTRY_USER)
    TESSARY_RECORD(RegistryUser)
};

// The Draevo user profile made from the current Draevo space.
struct DraevoUserProfile {
    std::optional<QString> fullName, culture, id, userID, gravatarEmail, firstName, lastName;
};

}  // namespace tessary
