#pragma once

// Launch contexts and profiles of the Windows Terminal sub-connection.
// Members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/common/CustomParameters.h"
#include "core/schema/terminal/TerminalEnums.h"

namespace tessary::schema {

struct WindowsTerminalProfile;

// clang-format off

#define TESSARY_WINDOWS_TERMINAL_CONTEXT(X)                                               \
    X(Text, arguments, "Arguments", F::Resolved, void)                                    \
    X(Text, commandLine, "CommandLine", F::Resolved, void)                                \
    X(Record, customParameters, "CustomParameters", F::Resolved, CustomParameters)        \
    X(RecordList, extraParametersData, "ExtraParametersData", F::Resolved, ParameterData) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)                                            \
    X(Enum, parameter1DataType, "Parameter1DataType", F::None, CmdParamDataType)          \
    X(Text, parameter1DefaultValue, "Parameter1DefaultValue", F::Resolved, void)          \
    X(Text, parameter1Label, "Parameter1Label", F::Resolved, void)                        \
    X(Enum, parameter2DataType, "Parameter2DataType", F::None, CmdParamDataType)          \
    X(Text, parameter2DefaultValue, "Parameter2DefaultValue", F::Resolved, void)          \
    X(Text, parameter2Label, "Parameter2Label", F::Resolved, void)                        \
    X(Enum, parameter3DataType, "Parameter3DataType", F::None, CmdParamDataType)          \
    X(Text, parameter3DefaultValue, "Parameter3DefaultValue", F::Resolved, void)          \
    X(Text, parameter3Label, "Parameter3Label", F::Resolved, void)                        \
    X(Enum, parameter4DataType, "Parameter4DataType", F::None, CmdParamDataType)          \
    X(Text, parameter4DefaultValue, "Parameter4DefaultValue", F::Resolved, void)          \
    X(Text, parameter4Label, "Parameter4Label", F::Resolved, void)                        \
    X(Enum, parameter5DataType, "Parameter5DataType", F::None, CmdParamDataType)          \
    X(Text, parameter5DefaultValue, "Parameter5DefaultValue", F::Resolved, void)          \
    X(Text, parameter5Label, "Parameter5Label", F::Resolved, void)                        \
    X(RecordList, parametersData, "ParametersData", F::Resolved, ParameterData)           \
    X(Text, processName, "ProcessName", F::Resolved, void)                                \
    X(Record, profile, "Profile", F::Resolved, WindowsTerminalProfile)                    \
    X(Enum, profileMode, "ProfileMode", F::None, WindowsTerminalProfileMode)              \
    X(Flag, promptForParametersOnOpen, "PromptForParametersOnOpen", F::None, void)        \
    X(Text, safeParam1Default, "SafeParam1Default", F::Resolved | F::Safe, void)          \
    X(Text, safeParam2Default, "SafeParam2Default", F::Resolved | F::Safe, void)          \
    X(Text, safeParam3Default, "SafeParam3Default", F::Resolved | F::Safe, void)          \
    X(Text, safeParam4Default, "SafeParam4Default", F::Resolved | F::Safe, void)          \
    X(Text, safeParam5Default, "SafeParam5Default", F::Resolved | F::Safe, void)          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                     \
    X(Text, workingDirectory, "WorkingDirectory", F::Resolved, void)

#define TESSARY_WINDOWS_TERMINAL_PROFILE(X)                                              \
    X(Flag, altGrAliasing, "AltGrAliasing", F::None, void)                               \
    X(Text, antialiasingMode, "AntialiasingMode", F::Resolved, void)                     \
    X(Text, backgroundImage, "BackgroundImage", F::Resolved, void)                       \
    X(Text, backgroundImageAlignment, "BackgroundImageAlignment", F::Resolved, void)     \
    X(Real, backgroundImageOpacity, "BackgroundImageOpacity", F::None, void)             \
    X(Text, backgroundImageStretchMode, "BackgroundImageStretchMode", F::Resolved, void) \
    X(Integer, backgroundOpacity, "BackgroundOpacity", F::None, void)                    \
    X(TextList, bellStyle, "BellStyle", F::None, void)                                   \
    X(Text, closeOnExit, "CloseOnExit", F::Resolved, void)                               \
    X(Text, colorScheme, "ColorScheme", F::Resolved, void)                               \
    X(Text, commandLine, "CommandLine", F::Resolved, void)                               \
    X(Text, cursorShape, "CursorShape", F::Resolved, void)                               \
    X(Flag, elevate, "Elevate", F::None, void)                                           \
    X(Text, fontFace, "FontFace", F::Resolved, void)                                     \
    X(Integer, fontSize, "FontSize", F::None, void)                                      \
    X(Text, fontWeight, "FontWeight", F::Resolved, void)                                 \
    X(Text, guid, "Guid", F::Resolved, void)                                             \
    X(Flag, hidden, "Hidden", F::None, void)                                             \
    X(Integer, historySize, "HistorySize", F::None, void)                                \
    X(Text, icon, "Icon", F::Resolved, void)                                             \
    X(Text, intenseTextStyle, "IntenseTextStyle", F::Resolved, void)                     \
    X(Text, name, "Name", F::Resolved, void)                                             \
    X(Text, padding, "Padding", F::Resolved, void)                                       \
    X(Text, scrollbarState, "ScrollbarState", F::Resolved, void)                         \
    X(Flag, snapOnInput, "SnapOnInput", F::None, void)                                   \
    X(Text, startingDirectory, "StartingDirectory", F::Resolved, void)                   \
    X(Flag, suppressApplicationTitle, "SuppressApplicationTitle", F::None, void)         \
    X(Text, tabTitle, "TabTitle", F::Resolved, void)                                     \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                    \
    X(Flag, useAcrylic, "UseAcrylic", F::None, void)                                     \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct WindowsTerminalContext {
    TESSARY_RECORD_MEMBERS(TESSARY_WINDOWS_TERMINAL_CONTEXT)
    TESSARY_RECORD(WindowsTerminalContext)
};

struct WindowsTerminalProfile {
    TESSARY_RECORD_MEMBERS(TESSARY_WINDOWS_TERMINAL_PROFILE)
    TESSARY_RECORD(WindowsTerminalProfile)
};

}  // namespace tessary::schema
