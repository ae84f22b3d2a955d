#pragma once

// Consoles offered by a machine's management hardware.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_INTEL_CONNECTION(X)                                                  \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                \
    X(Enum, altKeySymbol, "AltKeySymbol", F::None, VNCKeySymbol)                     \
    X(Enum, commandKeySymbol, "CommandKeySymbol", F::None, VNCKeySymbol)             \
    X(Text, configFileName, "ConfigFileName", F::Resolved, void)                     \
    X(Enum, ctrlKeySymbol, "CtrlKeySymbol", F::None, VNCKeySymbol)                   \
    X(Integer, customCompressionLevel, "CustomCompressionLevel", F::None, void)      \
    X(Flag, disableClipboard, "DisableClipboard", F::None, void)                     \
    X(Text, dsm, "DSM", F::Resolved, void)                                           \
    X(Integer, embeddedDelayx64Only, "EmbeddedDelayx64Only", F::None, void)          \
    X(Flag, emulateThreeButton, "EmulateThreeButton", F::None, void)                 \
    X(Flag, fullScreen, "FullScreen", F::None, void)                                 \
    X(Text, host, "Host", F::Resolved, void)                                         \
    X(Integer, jpegCompressionLevel, "JPEGCompressionLevel", F::None, void)          \
    X(Enum, mouseCursorMode, "MouseCursorMode", F::None, VNCCursorMode)              \
    X(Text, otherParameters, "OtherParameters", F::Resolved, void)                   \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                     \
    X(Integer, port, "Port", F::None, void)                                          \
    X(Enum, preferredEncoding, "PreferredEncoding", F::None, VNCEncoding)            \
    X(Text, proxyHost, "ProxyHost", F::Resolved, void)                               \
    X(Enum, redirectionType, "RedirectionType", F::None, IntelAMTKVMRedirectionType) \
    X(Enum, renderingEngineMac, "RenderingEngineMac", F::None, RenderingEngine)      \
    X(Flag, requestSharedSession, "RequestSharedSession", F::None, void)             \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)               \
    X(Flag, scaled, "Scaled", F::None, void)                                         \
    X(Enum, screenColorDepth, "ScreenColorDepth", F::None, VNCColorDepth)            \
    X(Enum, shiftKeySymbol, "ShiftKeySymbol", F::None, VNCKeySymbol)                 \
    X(Flag, showStatus, "ShowStatus", F::None, void)                                 \
    X(Flag, stretchMode, "StretchMode", F::None, void)                               \
    X(Flag, swapMouseButtons, "SwapMouseButtons", F::None, void)                     \
    X(Flag, trackMouseMovement, "TrackMouseMovement", F::None, void)                 \
    X(Text, username, "Username", F::Resolved, void)                                 \
    X(Flag, viewOnly, "ViewOnly", F::None, void)                                     \
    X(Enum, vncEmbeddedType, "VNCEmbeddedType", F::None, VNCEmbeddedType)            \
    X(Enum, vncType, "VNCType", F::None, VNCType)                                    \
    X(Enum, windowsKeySymbol, "WindowsKeySymbol", F::None, VNCKeySymbol)

#define TESSARY_DELL_REMOTE_ACCESS_CONTROLLER_CONNECTION(X)                                       \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                             \
    X(Enum, connectionMode, "ConnectionMode", F::None, DellRemoteAccessControllereConnectionMode) \
    X(Flag, fullScreen, "FullScreen", F::None, void)                                              \
    X(Flag, hideToolStrip, "HideToolStrip", F::None, void)                                        \
    X(Text, host, "Host", F::Resolved, void)                                                      \
    X(Integer, minimumMousePollInterval, "MinimumMousePollInterval", F::None, void)               \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                  \
    X(Integer, port, "Port", F::None, void)                                                       \
    X(Flag, preserveAspectRatio, "PreserveAspectRatio", F::None, void)                            \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                            \
    X(Flag, scaled, "Scaled", F::None, void)                                                      \
    X(Flag, smartResize, "SmartResize", F::None, void)                                            \
    X(Flag, stretchMode, "StretchMode", F::None, void)                                            \
    X(Text, username, "Username", F::Resolved, void)                                              \
    X(Flag, viewOnly, "ViewOnly", F::None, void)                                                  \
    X(Integer, zoomLevel, "ZoomLevel", F::None, void)

// clang-format on

struct IntelConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_INTEL_CONNECTION)
    TESSARY_RECORD(IntelConnection)
};

struct DellRemoteAccessControllerConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DELL_REMOTE_ACCESS_CONTROLLER_CONNECTION)
    TESSARY_RECORD(DellRemoteAccessControllerConnection)
};

}  // namespace tessary::schema
