#pragma once

#include "core/common/Json.h"
#include "core/record/Record.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessary {

// A Draevo space: the server and the user signed in to it (one row of DraevoApplications, one member per
// column). Read as SQLite gives the row, like the Kestrin spaces.
// clang-format off
#define TESSARY_DRAEVO_APPLICATION(X)                                                                   \
    X(Text,         serverUrl,                  "serverUrl",                  F::None, void)              \
    X(Text,         serverName,                 "serverName",                 F::None, void)              \
    X(Text,         serverVersion,              "serverVersion",              F::None, void)              \
    X(Text,         sessionKey,                 "sessionKey",                 F::None, void)              \
    X(Text,         fullName,                   "fullName",                   F::None, void)              \
    X(Text,         culture,                    "culture",                    F::None, void)              \
    X(Text,         id,                         "id",                         F::None, void)              \
    X(Text,         userID,                     "userID",                     F::None, void)              \
    X(Text,         tokenId,                    "tokenId",                    F::None, void)              \
    X(Text,         email,                      "email",                      F::None, void)              \
    X(Text,         name,                       "name",                       F::None, void)              \
    X(Text,         display,                    "display",                    F::None, void)              \
    X(Text,         access,                     "access",                     F::None, void)              \
    X(PlainInteger, isAdmin,                    "isAdmin",                    F::None, void)              \
    X(Text,         systemMessage,              "systemMessage",              F::None, record::ReadAs<"">) \
    X(Text,         systemMessageHashToHide,    "systemMessageHashToHide",    F::None, record::ReadAs<"">) \
    X(PlainInteger, skipSystemMessage,          "skipSystemMessage",          F::None, void)              \
    X(Text,         uid,                        "uid",                        F::None, void)              \
    X(Text,         dbId,                       "dbId",                       F::None, void)              \
    X(PlainInteger, enabledLocalNotifications,  "enabledLocalNotifications",  F::None, void)              \
    X(PlainInteger, isCurrent,                  "isCurrent",                  F::None, void)              \
    X(Text,         autofillTimeStamp,          "autofillTimeStamp",          F::None, void)              \
    X(PlainInteger, status,                     "status",                     F::None, void) /* 0 in use, 1 pending, 2 deploying */ \
    X(Integer,      autofillSyncedEntriesCount, "autofillSyncedEntriesCount", F::None, record::ReadAs<0>)
// clang-format on

struct DraevoApplication {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_APPLICATION)

    bool hovered = false;  // in memory only

    DraevoApplication() {
        systemMessageHashToHide = QString(QLatin1String(""));
        enabledLocalNotifications = 1;
    }

    static const record::RecordInfo& recordInfo();
    Json toJson() const;
    static DraevoApplication fromJson(const Json& json);

    // The id as text, "null" when absent.
    QString key() const { return id.value_or(QStringLiteral("null")); }
    // "yyyy-MM-dd HH:mm" of the stored time, nothing when absent or unreadable.
    std::optional<QString> getAutofillTimeStamp() const;

    // Two Draevo spaces are the same space when their server addresses are.
    bool operator==(const DraevoApplication& other) const { return serverUrl == other.serverUrl; }
};

// "yyyy-MM-dd HH:mm" of a stored autofill time.
std::optional<QString> formatAutofillTimeStamp(const std::optional<QString>& stored);

}  // namespace tessary
