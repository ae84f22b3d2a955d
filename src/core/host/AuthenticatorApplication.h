#pragma once

#include "core/common/Json.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessary {

// The built-in authenticator space (the one row of AuthenticatorApplications).
struct AuthenticatorApplication {
    std::optional<QString> id;
    std::optional<QString> personalIdentifier;  // id of the space the accounts synchronise with
    std::optional<std::int64_t> usePersonalSync;
    std::optional<std::int64_t> useBackup;
    std::int64_t hasMigrated = 0;
    std::optional<QString> userId;
    std::optional<QString> autofillTimeStamp;
    std::int64_t isDraevo = 0;

    Json toJson() const;
    static AuthenticatorApplication fromJson(const Json& json);
    bool operator==(const AuthenticatorApplication&) const = default;
};

// Index of the selected space's kind.
enum class ApplicationType {
    Authenticator = 0,
    DeprecatedPersonal = 1,
    PasswordKestrin = 2,
    Draevo = 3,
    Startup = 4,
    Settings = 5,
    Tools = 6
};

// The selected space (the one row of SelectedApplicationContext).
struct SelectedApplicationContext {
    std::optional<QString> id;
    std::optional<QString> serverUrl;
    std::optional<QString> userID;
    std::optional<std::int64_t> type;

    Json toJson() const;
    static SelectedApplicationContext fromJson(const Json& json);
    bool operator==(const SelectedApplicationContext&) const = default;
};

}  // namespace tessary
