#pragma once

// How the sessions of an entry are recorded.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_RECORDING_CONNECTION(X)                                                         \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                           \
    X(Text, customFileName, "CustomFileName", F::Resolved, void)                                \
    X(Flag, customPromptForName, "CustomPromptForName", F::None, void)                          \
    X(Text, destination, "Destination", F::Resolved, void)                                      \
    X(Enum, directoryMode, "DirectoryMode", F::None, SessionRecordingDirectoryMode)             \
    X(Enum, dynamicMode, "DynamicMode", F::None, SessionRecordingDynamicMode)                   \
    X(Enum, fileNameMode, "FileNameMode", F::None, SessionRecordingFileNameMode)                \
    X(Enum, fileUploadingMode, "FileUploadingMode", F::None, SessionRecordingFileUploadingMode) \
    X(Enum, mode, "Mode", F::None, SessionRecordingMode)                                        \
    X(Enum, sessionRecordingTarget, "SessionRecordingTarget", F::None, SessionRecordingTarget)  \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct RecordingConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_RECORDING_CONNECTION)
    TESSARY_RECORD(RecordingConnection)
};

}  // namespace tessary::schema
