#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_PLAY_LIST_CONNECTION(X)                                                                    \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                      \
    X(Record, connectionPlayList, "ConnectionPlayList", F::Resolved, ConnectionPlayList)                   \
    X(Enum, dataSourceConnectionSource, "DataSourceConnectionSource", F::None, DataSourceConnectionSource)

#define TESSARY_CONNECTION_PLAY_LIST(X)                                            \
    X(TextList, connectionIDs, "ConnectionIDs", F::None, void)                     \
    X(Text, description, "Description", F::Resolved, void)                         \
    X(Flag, hasImage, "HasImage", F::None, void)                                   \
    X(Any, image, "Image", F::None, void)                                          \
    X(Text, imageMD5, "ImageMD5", F::Resolved, void)                               \
    X(Text, imageName, "ImageName", F::Resolved, void)                             \
    X(RecordList, list, "List", F::Resolved, ConnectionPlayListItem)               \
    X(Enum, macroExecutionMode, "MacroExecutionMode", F::None, MacroExecutionMode) \
    X(Text, name, "Name", F::Resolved, void)                                       \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)              \
    X(Integer, waitTime, "WaitTime", F::None, void)

#define TESSARY_CONNECTION_PLAY_LIST_ITEM(X)                                       \
    X(Text, connectionID, "ConnectionID", F::None, void)                           \
    X(Text, dataSourceID, "DataSourceID", F::None, void)                           \
    X(Text, repositoryID, "RepositoryID", F::None, void)                           \
    X(Text, groupMain, "GroupMain", F::Resolved, void)                             \
    X(Integer, index, "Index", F::None, void)                                      \
    X(Enum, openConnectionMode, "OpenConnectionMode", F::None, OpenConnectionMode) \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct PlayListConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_PLAY_LIST_CONNECTION)
    TESSARY_RECORD(PlayListConnection)
};

struct ConnectionPlayList {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_PLAY_LIST)
    TESSARY_RECORD(ConnectionPlayList)
};

struct ConnectionPlayListItem {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_PLAY_LIST_ITEM)
    TESSARY_RECORD(ConnectionPlayListItem)
};

}  // namespace tessary::schema
