#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// One activity record of an entry, a vault or a session. "data" may be encrypted with the company key.
#define TESSARY_LOG(X)                                    \
    X(TextList, arguments, "arguments", F::None, void)    \
    X(DateTime, dateTime, "dateTime", F::None, void)      \
    X(Text, id, "id", F::None, void)                      \
    X(Text, message, "message", F::None, void)            \
    X(Text, userId, "userId", F::None, void)              \
    X(Integer, platform, "platform", F::None, void)       \
    X(Any, userIpAddress, "userIpAddress", F::None, void) \
    X(Text, data, "data", F::CarriedOnly, void)           \
    X(Text, batchId, "batchId", F::None, void)            \
    X(Text, sessionId, "sessionId", F::None, void)

struct Log {
    TESSARY_RECORD_MEMBERS(TESSARY_LOG)
    TESSARY_RECORD(Log)
};

// One page of logs and the position to ask the next page from.
#define TESSARY_SORTED_LOGS(X)                \
    X(RecordList, logs, "logs", F::None, Log) \
    X(Text, lastTick, "lastTick", F::None, void)

struct SortedLogs {
    TESSARY_RECORD_MEMBERS(TESSARY_SORTED_LOGS)
    TESSARY_RECORD(SortedLogs)
};

}  // namespace tessary::models
