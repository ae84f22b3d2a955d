#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// One line of a privileged account's log. The folder and credential parts travel as the server writes them.
#define TESSARY_DRAEVO_PRIVILEGED_ACCOUNT_LOG(X)                \
    X(Text, id, "id", F::None, void)                            \
    X(Text, username, "username", F::None, void)                \
    X(Text, dateTime, "dateTime", F::None, void)                \
    X(Opaque, folder, "folder", F::None, void)                  \
    X(Opaque, parentFolder, "parentFolder", F::None, void)      \
    X(Opaque, credential, "credential", F::None, void)          \
    X(Text, message, "message", F::None, void)                  \
    X(Text, messageLanguage, "messageLanguage", F::None, void)  \
    X(Integer, messageType, "messageType", F::None, void)       \
    X(Integer, subMessageType, "subMessageType", F::None, void) \
    X(Any, messageContent, "messageContent", F::None, void)

struct DraevoPrivilegedAccountLog {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_PRIVILEGED_ACCOUNT_LOG)
    TESSARY_RECORD(DraevoPrivilegedAccountLog)
};

// One sign-in attempt of the login-attempt report; the codes are those of the report's filters.
#define TESSARY_LOGIN_ATTEMPT_LOG_ITEM(X)                   \
    X(Any, avatarSettings, "avatarSettings", F::None, void) \
    X(Text, creationDate, "creationDate", F::None, void)    \
    X(Integer, failType, "failType", F::None, void)         \
    X(Text, failTypeName, "failTypeName", F::None, void)    \
    X(Text, gravatarUrl, "gravatarUrl", F::None, void)      \
    X(Text, ip, "ip", F::None, void)                        \
    X(Integer, platform, "platform", F::None, void)         \
    X(Text, platformName, "platformName", F::None, void)    \
    X(Integer, source, "source", F::None, void)             \
    X(Text, sourceName, "sourceName", F::None, void)        \
    X(Text, userName, "userName", F::None, void)            \
    X(Any, tags, "tags", F::None, void)

struct LoginAttemptLogItem {
    TESSARY_RECORD_MEMBERS(TESSARY_LOGIN_ATTEMPT_LOG_ITEM)
    TESSARY_RECORD(LoginAttemptLogItem)
};

}  // namespace tessary::models
