#pragma once

// A VNC remote-control connection.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_VNC_CONNECTION(X)                                                                             \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                         \
    X(Enum, altKeySymbol, "AltKeySymbol", F::None, VNCKeySymbol)                                              \
    X(Enum, ardAltKeySymbol, "ARDAltKeySymbol", F::None, VNCKeySymbol)                                        \
    X(Enum, ardSessionSelectRequestType, "ARDSessionSelectRequestType", F::None, ARDSessionSelectRequestType) \
    X(Enum, authentificationType, "AuthentificationType", F::None, VNCAuthentificationType)                   \
    X(Enum, clipboardEncoding, "ClipboardEncoding", F::None, VNCClipboardEncoding)                            \
    X(Enum, commandKeySymbol, "CommandKeySymbol", F::None, VNCKeySymbol)                                      \
    X(Text, configFileName, "ConfigFileName", F::Resolved, void)                                              \
    X(Integer, connectionTimeout, "ConnectionTimeout", F::None, void)                                         \
    X(Enum, ctrlKeySymbol, "CtrlKeySymbol", F::None, VNCKeySymbol)                                            \
    X(Integer, customCompressionLevel, "CustomCompressionLevel", F::None, void)                               \
    X(Flag, disableClipboard, "DisableClipboard", F::None, void)                                              \
    X(Text, dsm, "DSM", F::Resolved, void)                                                                    \
    X(Text, embeddedConfiguration, "EmbeddedConfiguration", F::Resolved, void)                                \
    X(Integer, embeddedDelayx64Only, "EmbeddedDelayx64Only", F::None, void)                                   \
    X(Flag, emulateThreeButton, "EmulateThreeButton", F::None, void)                                          \
    X(Flag, fullScreen, "FullScreen", F::None, void)                                                          \
    X(Flag, hideToolStrip, "HideToolStrip", F::None, void)                                                    \
    X(Text, host, "Host", F::Resolved, void)                                                                  \
    X(Integer, jpegCompressionLevel, "JPEGCompressionLevel", F::None, void)                                   \
    X(Enum, keyboardLayout, "KeyboardLayout", F::None, VNCKeyboardLayout)                                     \
    X(Text, logPath, "LogPath", F::Resolved, void)                                                            \
    X(Integer, minimumMousePollInterval, "MinimumMousePollInterval", F::None, void)                           \
    X(Enum, mouseCursorMode, "MouseCursorMode", F::None, VNCCursorMode)                                       \
    X(Text, msDomain, "MsDomain", F::Resolved, void)                                                          \
    X(Text, msPassword, "MsPassword", F::Resolved | F::Secret, void)                                          \
    X(Text, msSafePassword, "MsSafePassword", F::Resolved | F::Safe, void)                                    \
    X(Text, msUser, "MsUser", F::Resolved, void)                                                              \
    X(Text, options, "Options", F::Resolved, void)                                                            \
    X(Text, otherParameters, "OtherParameters", F::Resolved, void)                                            \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                              \
    X(Integer, port, "Port", F::None, void)                                                                   \
    X(Text, preConnectionBlob, "PreConnectionBlob", F::Resolved, void)                                        \
    X(Enum, preferredEncoding, "PreferredEncoding", F::None, VNCEncoding)                                     \
    X(Flag, preserveAspectRatio, "PreserveAspectRatio", F::None, void)                                        \
    X(Text, proxyHost, "ProxyHost", F::Resolved, void)                                                        \
    X(Enum, renderingEngineMac, "RenderingEngineMac", F::None, RenderingEngine)                               \
    X(Flag, requestSharedSession, "RequestSharedSession", F::None, void)                                      \
    X(Enum, resolutionQuality, "ResolutionQuality", F::None, VNCResolutionQuality)                            \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                        \
    X(Flag, scaled, "Scaled", F::None, void)                                                                  \
    X(Enum, screenColorDepth, "ScreenColorDepth", F::None, VNCColorDepth)                                     \
    X(Integer, selectDisplayIndex, "SelectDisplayIndex", F::None, void)                                       \
    X(Enum, selectDisplayMode, "SelectDisplayMode", F::None, VNCSelectDisplayMode)                            \
    X(Enum, sendInputAsUnicode, "SendInputAsUnicode", F::None, DefaultBoolean)                                \
    X(Enum, shiftKeySymbol, "ShiftKeySymbol", F::None, VNCKeySymbol)                                          \
    X(Flag, showStatus, "ShowStatus", F::None, void)                                                          \
    X(Flag, smartResize, "SmartResize", F::None, void)                                                        \
    X(Flag, stretchMode, "StretchMode", F::None, void)                                                        \
    X(Flag, swapMouseButtons, "SwapMouseButtons", F::None, void)                                              \
    X(Flag, trackMouseMovement, "TrackMouseMovement", F::None, void)                                          \
    X(Flag, useConfigFile, "UseConfigFile", F::None, void)                                                    \
    X(Enum, useLegacyKeyboardProcessing, "UseLegacyKeyboardProcessing", F::None, DefaultBoolean)              \
    X(Flag, viewOnly, "ViewOnly", F::None, void)                                                              \
    X(Enum, vncConfig, "VNCConfig", F::None, VNCConfig)                                                       \
    X(Enum, vncEmbeddedType, "VNCEmbeddedType", F::None, VNCEmbeddedType)                                     \
    X(Enum, vncType, "VNCType", F::None, VNCType)                                                             \
    X(Enum, windowskeySymbol, "WindowskeySymbol", F::None, VNCKeySymbol)                                      \
    X(Integer, zoomLevel, "ZoomLevel", F::None, void)

// clang-format on

struct VNCConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_VNC_CONNECTION)
    TESSARY_RECORD(VNCConnection)
};

}  // namespace tessary::schema
