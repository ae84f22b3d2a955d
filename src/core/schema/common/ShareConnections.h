#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_SMB_CONNECTION(X)                                      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Text, domain, "Domain", F::Resolved, void)                       \
    X(Text, host, "Host", F::Resolved, void)                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)       \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void) \
    X(Text, shareName, "ShareName", F::Resolved, void)                 \
    X(Text, userName, "UserName", F::Resolved, void)

#define TESSARY_SMART_FOLDER_CONNECTION(X)                                                  \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                       \
    X(Text, nameToSearch, "NameToSearch", F::Resolved, void)                                \
    X(Text, powerShellCommand, "PowerShellCommand", F::Resolved, void)                      \
    X(Flag, requireAllTags, "RequireAllTags", F::None, void)                                \
    X(Flag, showSubConnections, "ShowSubConnections", F::None, void)                        \
    X(Enum, smartFolderSearchMode, "SmartFolderSearchMode", F::None, SmartFolderSearchMode) \
    X(Text, tagsToSearch, "TagsToSearch", F::Resolved, void)

#define TESSARY_SKY_DRIVE_CONNECTION(X)                                  \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)    \
    X(Text, defaultDirectory, "DefaultDirectory", F::Resolved, void)     \
    X(Text, liveID, "LiveID", F::Resolved, void)                         \
    X(Text, localPath, "LocalPath", F::Resolved, void)                   \
    X(Text, refreshToken, "RefreshToken", F::Resolved, void)             \
    X(Flag, showFilesInTreeView, "ShowFilesInTreeView", F::None, void)   \
    X(Flag, showLocalFiles, "ShowLocalFiles", F::None, void)             \
    X(Flag, useMyAccountSettings, "UseMyAccountSettings", F::None, void)

#define TESSARY_SHORTCUT_CONNECTION(X)                                 \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Text, domain, "Domain", F::Resolved, void)                       \
    X(Text, host, "Host", F::Resolved, void)                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)       \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void) \
    X(Text, sourceID, "SourceID", F::Resolved, void)                   \
    X(Text, userName, "UserName", F::Resolved, void)

// clang-format on

struct SMBConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SMB_CONNECTION)
    TESSARY_RECORD(SMBConnection)
};

struct SmartFolderConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SMART_FOLDER_CONNECTION)
    TESSARY_RECORD(SmartFolderConnection)
};

struct SkyDriveConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SKY_DRIVE_CONNECTION)
    TESSARY_RECORD(SkyDriveConnection)
};

struct ShortcutConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_SHORTCUT_CONNECTION)
    TESSARY_RECORD(ShortcutConnection)
};

}  // namespace tessary::schema
