#pragma once

#include "core/common/Json.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace tessary {

// A Draevo space: the server and the user signed in to it (one row of DraevoApplications).
struct DraevoApplication {
    std::optional<QString> serverUrl;
    std::optional<QString> serverName;
    std::optional<QString> serverVersion;
    std::optional<QString> sessionKey;
    std::optional<QString> fullName;
    std::optional<QString> culture;
    std::optional<QString> id;
    std::optional<QString> userID;
    std::optional<QString> tokenId;
    std::optional<QString> email;
    std::optional<QString> name;
    std::optional<QString> display;
    std::optional<QString> access;
    std::int64_t isAdmin = 0;
    std::optional<QString> systemMessage;
    std::optional<QString> systemMessageHashToHide = QString(QLatin1String(""));
    std::int64_t skipSystemMessage = 0;
    std::optional<QString> uid;
    std::optional<QString> dbId;
    std::int64_t enabledLocalNotifications = 1;
    std::int64_t isCurrent = 0;
    std::optional<QString> autofillTimeStamp;
    std::int64_t status = 0;  // 0 in use, 1 pending, 2 deploying
    std::optional<std::int64_t> autofillSyncedEntriesCount;

    bool hovered = false;  // in memory only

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
