#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

struct WindowsTerminalContext;  // core/schema/terminal/WindowsTerminal.h

// clang-format off
#define TESSARY_X_WINDOW_CONNECTION(X)                                \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, fileName, "FileName", F::Resolved, void)

#define TESSARY_XEN_SERVER_CONNECTION(X)                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Text, host, "Host", F::Resolved, void)                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)       \
    X(Integer, port, "Port", F::None, void)                            \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void) \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_WINDOWS_TERMINAL_CONNECTION(X)                        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(RecordList, contextList, "ContextList", F::Resolved, WindowsTerminalContext) \
    X(RecordList, contexts, "Contexts", F::Resolved, WindowsTerminalContext)       \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct XWindowConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_X_WINDOW_CONNECTION)
    TESSARY_RECORD(XWindowConnection)
};

struct XenServerConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_XEN_SERVER_CONNECTION)
    TESSARY_RECORD(XenServerConnection)
};

struct WindowsTerminalConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_WINDOWS_TERMINAL_CONNECTION)
    TESSARY_RECORD(WindowsTerminalConnection)
};

}  // namespace tessary::schema
