#pragma once

// Script, script dashboard, run-as and jump records. A jump command embeds a whole entry document.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_SCRIPT_CONNECTION(X)                                            \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)           \
    X(Text, arguments, "Arguments", F::Resolved, void)                          \
    X(Text, domain, "Domain", F::Resolved, void)                                \
    X(Text, embeddedScript, "EmbeddedScript", F::Resolved, void)                \
    X(Any, embeddedScriptCompressed, "EmbeddedScriptCompressed", F::None, void) \
    X(Text, fileName, "FileName", F::Resolved, void)                            \
    X(Text, host, "Host", F::Resolved, void)                                    \
    X(Flag, isEmbeddedScript, "IsEmbeddedScript", F::None, void)                \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                \
    X(Flag, runAsAdministrator, "RunAsAdministrator", F::None, void)            \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)          \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_SCRIPT_DASHBOARD_CONNECTION(X)                                           \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                    \
    X(Flag, includeSharedVaultEntries, "IncludeSharedVaultEntries", F::None, void)       \
    X(Flag, includeSystemVaultEntries, "IncludeSystemVaultEntries", F::None, void)       \
    X(Flag, includeUserVaultEntries, "IncludeUserVaultEntries", F::None, void)           \
    X(Text, locaFolder, "LocaFolder", F::Resolved, void)                                 \
    X(TextList, sharedScriptsIDs, "SharedScriptsIDs", F::None, void)                     \
    X(Enum, sharedScriptsMode, "SharedScriptsMode", F::None, ScriptDashboardScriptsMode) \
    X(TextList, systemScriptsIDs, "SystemScriptsIDs", F::None, void)                     \
    X(Enum, systemScriptsMode, "SystemScriptsMode", F::None, ScriptDashboardScriptsMode)

#define TESSARY_RUN_AS_CONNECTION(X)                                              \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)             \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)      \
    X(Text, credentialRepositoryID, "CredentialRepositoryID", F::Resolved, void)  \
    X(Enum, credentialSource, "CredentialSource", F::None, RunAsCredentialSource) \
    X(Text, domain, "Domain", F::Resolved, void)                                  \
    X(Flag, netOnly, "NetOnly", F::None, void)                                    \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                  \
    X(Flag, promptForCredentials, "PromptForCredentials", F::None, void)          \
    X(Enum, runAsMode, "RunAsMode", F::None, RunAsMode)                           \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)            \
    X(Text, userName, "UserName", F::Resolved, void)                              \
    X(Text, userVaultSearchString, "UserVaultSearchString", F::Resolved, void)

#define TESSARY_JUMP_CONNECTION(X)                                                   \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                \
    X(Text, connectionID, "ConnectionID", F::Resolved, void)                         \
    X(Flag, filterIsJumpHost, "FilterIsJumpHost", F::None, void)                     \
    X(Enum, jumpType, "JumpType", F::None, JumpType)                                 \
    X(Text, privateVaultSearchString, "PrivateVaultSearchString", F::Resolved, void)

#define TESSARY_JUMP_COMMAND(X)                                                               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                         \
    X(Text, dataSourceID, "DataSourceID", F::Resolved, void)                                  \
    X(Text, id, "ID", F::Resolved, void)                                                      \
    X(Flag, isJump, "IsJump", F::None, void)                                                  \
    X(DateTime, localDateTimeUtc, "LocalDateTimeUtc", F::None, void)                          \
    X(Record, parentConnection, "ParentConnection", F::Resolved | F::CarriedCopy, Connection) \
    X(DateTime, serverDateTimeUtc, "ServerDateTimeUtc", F::None, void)

// clang-format on

struct ScriptConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SCRIPT_CONNECTION)
    TESSARY_RECORD(ScriptConnection)
};

struct ScriptDashboardConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SCRIPT_DASHBOARD_CONNECTION)
    TESSARY_RECORD(ScriptDashboardConnection)
};

struct RunAsConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_RUN_AS_CONNECTION)
    TESSARY_RECORD(RunAsConnection)
};

struct JumpConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_JUMP_CONNECTION)
    TESSARY_RECORD(JumpConnection)
};

struct JumpCommand {
    TESSARY_RECORD_MEMBERS(TESSARY_JUMP_COMMAND)
    TESSARY_RECORD(JumpCommand)
};

}  // namespace tessary::schema
