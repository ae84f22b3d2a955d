#pragma once

#include "core/common/Json.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <optional>

namespace tessary {

// One one-time-password account of the authenticator as the registry stores it (one row of
// AuthenticatorEntries, one member per column of the same name).
struct AuthenticatorEntry {
    std::optional<QString> id;
    std::optional<QString> type;  // "totp", "hotp" or "sso"
    std::optional<QString> name;
    std::optional<QString> code;
    std::optional<QString> url;
    std::optional<QString> issuer;
    std::optional<QString> account;
    std::optional<QString> authReqId;
    std::optional<std::int64_t> pending;
    std::optional<std::int64_t> pendingSync;
    std::optional<QString> recordId;
    std::optional<QString> key;  // key handle
    std::optional<QString> value;
    std::optional<std::int64_t> push;
    std::optional<QString> image;
    std::optional<QString> pushKey;
    std::optional<QString> pushValue;
    std::optional<QString> personalData;
    std::optional<QString> tags;
    std::optional<QString> deviceKey;
    std::optional<QString> token;
    std::optional<QString> codes;
    std::optional<QString> entryOrder;
    std::optional<QString> imageType;  // "Default", "Web" or "Custom"
    std::optional<QByteArray> imageCustom;

    Json toJson() const;
    static AuthenticatorEntry fromJson(const Json& json);
    bool operator==(const AuthenticatorEntry&) const = default;
};

struct DraevoRecent {
    std::optional<QString> serverUrl;
    std::optional<QString> serverName;
    std::optional<QString> created;
    bool operator==(const DraevoRecent&) const = default;
};

struct BusinessRecent {
    std::optional<QString> url;
    std::optional<QString> name;
    std::optional<QString> created;
    bool operator==(const BusinessRecent&) const = default;
};

// The user profile table (read only).
struct RegistryUser {
    std::optional<std::int64_t> userId;
    std::optional<QString> givenName, familyName, email, username, picture, locale, address, phone, theme;
};

// The Draevo user profile made from the current Draevo space.
struct DraevoUserProfile {
    std::optional<QString> fullName, culture, id, userID, gravatarEmail, firstName, lastName;
};

}  // namespace tessary
