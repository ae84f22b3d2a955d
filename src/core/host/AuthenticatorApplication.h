#pragma once

#include "core/common/Json.h"
#include "core/record/Record.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessary {

// The built-in authenticator space (the one row of AuthenticatorApplications), read like the other rows.
// clang-format off
#define TESSARY_AUTHENTICATOR_APPLICATION(X)                                               \
    X(Text,         id,                 "id",                 F::None, void)               \
    X(Text,         personalIdentifier, "personalIdentifier", F::None, record::ReadAs<"">) /* id of the space the accounts synchronise with */ \
    X(Integer,      usePersonalSync,    "usePersonalSync",    F::None, record::ReadAs<0>)  \
    X(Integer,      useBackup,          "useBackup",          F::None, record::ReadAs<0>)  \
    X(PlainInteger, hasMigrated,        "hasMigrated",        F::None, void)               \
    X(Text,         userId,             "userId",             F::None, record::ReadAs<"">) \
    X(Text,         autofillTimeStamp,  "autofillTimeStamp",  F::None, void)               \
    X(PlainInteger, isDraevo,           "isDraevo",           F::None, void)
// clang-format on

struct AuthenticatorApplication {
    TESSARY_RECORD_MEMBERS(TESSARY_AUTHENTICATOR_APPLICATION)
    TESSARY_RECORD(AuthenticatorApplication)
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

// The selected space (the one row of SelectedApplicationContext); an empty "type" stays absent.
#define TESSARY_SELECTED_APPLICATION_CONTEXT(X)    \
    X(Text, id, "id", F::None, void)               \
    X(Text, serverUrl, "serverUrl", F::None, void) \
    X(Text, userID, "userID", F::None, void)       \
    X(Integer, type, "type", F::None, void)

struct SelectedApplicationContext {
    TESSARY_RECORD_MEMBERS(TESSARY_SELECTED_APPLICATION_CONTEXT)
    TESSARY_RECORD(SelectedApplicationContext)
};

}  // namespace tessary
