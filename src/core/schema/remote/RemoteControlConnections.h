#pragma once

// Connections through the remote-control products of other vendors.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_TEAM_VIEWER_CONNECTION(X)                                        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)            \
    X(Enum, connectionType, "ConnectionType", F::None, TeamViewerConnectionType) \
    X(Text, id, "ID", F::Resolved, void)                                         \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                 \
    X(Flag, promptForPassword, "PromptForPassword", F::None, void)               \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)           \
    X(Integer, waitTime, "WaitTime", F::None, void)

#define TESSARY_RADMIN_CONNECTION(X)                                   \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Enum, color, "Color", F::None, RadminColor)                      \
    X(Text, domain, "Domain", F::Resolved, void)                       \
    X(Flag, fullscreen, "Fullscreen", F::None, void)                   \
    X(Text, host, "Host", F::Resolved, void)                           \
    X(Enum, mode, "Mode", F::None, RadminMode)                         \
    X(Text, password, "Password", F::Resolved | F::Secret, void)       \
    X(Text, phonebookFileName, "PhonebookFileName", F::Resolved, void) \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void) \
    X(Enum, screenMode, "ScreenMode", F::None, RadminScreenMode)       \
    X(Text, through, "Through", F::Resolved, void)                     \
    X(Flag, usePhoneBookFile, "UsePhoneBookFile", F::None, void)       \
    X(Text, username, "Username", F::Resolved, void)

#define TESSARY_DAMEWARE_CONNECTION(X)                                                           \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                            \
    X(Enum, authentificationMode, "AuthentificationMode", F::None, DamewareAuthentificationMode) \
    X(Flag, autoCloseOnDisconnect, "AutoCloseOnDisconnect", F::None, void)                       \
    X(Flag, byPassMRCHostEntry, "ByPassMRCHostEntry", F::None, void)                             \
    X(Text, domain, "Domain", F::Resolved, void)                                                 \
    X(Text, host, "Host", F::Resolved, void)                                                     \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                 \
    X(Integer, port, "Port", F::None, void)                                                      \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                           \
    X(Text, safeSharedSecret, "SafeSharedSecret", F::Resolved | F::Safe, void)                   \
    X(Text, sharedSecret, "SharedSecret", F::Resolved | F::Secret, void)                         \
    X(Flag, useMirrorDriver, "UseMirrorDriver", F::None, void)                                   \
    X(Flag, useRDPProtocol, "UseRDPProtocol", F::None, void)                                     \
    X(Text, userName, "UserName", F::Resolved, void)                                             \
    X(Flag, useVNCViewer, "UseVNCViewer", F::None, void)

#define TESSARY_JUMP_DESKTOP_CONNECTION(X)                             \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)  \
    X(Flag, console, "Console", F::None, void)                         \
    X(Enum, depth, "Depth", F::None, JumpDesktopDepth)                 \
    X(Text, domain, "Domain", F::Resolved, void)                       \
    X(Integer, height, "Height", F::None, void)                        \
    X(Text, host, "Host", F::Resolved, void)                           \
    X(Text, password, "Password", F::Resolved | F::Secret, void)       \
    X(Integer, port, "Port", F::None, void)                            \
    X(Enum, protocol, "Protocol", F::None, JumpDesktopProtocol)        \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void) \
    X(Text, username, "Username", F::Resolved, void)                   \
    X(Integer, width, "Width", F::None, void)

#define TESSARY_DCV_CONNECTION(X)                                                                                \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                            \
    X(Flag, adaptiveResize, "AdaptiveResize", F::None, void)                                                     \
    X(Text, authToken, "AuthToken", F::Resolved | F::Secret, void)                                               \
    X(Enum, certificateValidationPolicy, "CertificateValidationPolicy", F::None, DCVCertificateValidationPolicy) \
    X(Flag, disableScreenShot, "DisableScreenShot", F::None, void)                                               \
    X(Flag, enableFullscreenGrip, "EnableFullscreenGrip", F::None, void)                                         \
    X(Flag, enableHighColorAccuracy, "EnableHighColorAccuracy", F::None, void)                                   \
    X(Flag, enablePrinterRedirection, "EnablePrinterRedirection", F::None, void)                                 \
    X(Flag, enableYUV444Decoding, "EnableYUV444Decoding", F::None, void)                                         \
    X(Enum, extensionsLoadPolicy, "ExtensionsLoadPolicy", F::None, DCVExtensionsLoadPolicy)                      \
    X(Flag, fullscreen, "Fullscreen", F::None, void)                                                             \
    X(Text, fullscreenKeyboardShortcut, "FullscreenKeyboardShortcut", F::Resolved, void)                         \
    X(Text, fullscreenMultimonitorKeyboardShortcut, "FullscreenMultimonitorKeyboardShortcut", F::Resolved, void) \
    X(Text, host, "Host", F::Resolved, void)                                                                     \
    X(Text, logFileName, "LogFileName", F::Resolved, void)                                                       \
    X(Enum, logLevel, "LogLevel", F::None, DCVLogLevel)                                                          \
    X(Flag, logToConsole, "LogToConsole", F::None, void)                                                         \
    X(Enum, losslessColorspace, "LosslessColorspace", F::None, DCVLosslessColorspace)                            \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                                 \
    X(Integer, port, "Port", F::None, void)                                                                      \
    X(Flag, promptReconnect, "PromptReconnect", F::None, void)                                                   \
    X(Text, proxyHost, "ProxyHost", F::Resolved, void)                                                           \
    X(Text, proxyPassword, "ProxyPassword", F::Resolved | F::Secret, void)                                       \
    X(Integer, proxyPort, "ProxyPort", F::None, void)                                                            \
    X(Enum, proxyType, "ProxyType", F::None, DCVProxyType)                                                       \
    X(Text, proxyUserName, "ProxyUserName", F::Resolved, void)                                                   \
    X(Integer, quicPort, "QuicPort", F::None, void)                                                              \
    X(Flag, redirectSmartcards, "RedirectSmartcards", F::None, void)                                             \
    X(Flag, redirectTimezone, "RedirectTimezone", F::None, void)                                                 \
    X(Text, resolution, "Resolution", F::Resolved, void)                                                         \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                                           \
    X(Text, safeProxyPassword, "SafeProxyPassword", F::Resolved | F::Safe, void)                                 \
    X(Text, sessionID, "SessionID", F::Resolved, void)                                                           \
    X(Enum, streamingProfile, "StreamingProfile", F::None, DCVStreamingProfile)                                  \
    X(Enum, transport, "Transport", F::None, DCVTransport)                                                       \
    X(Flag, useAllMonitors, "UseAllMonitors", F::None, void)                                                     \
    X(Text, userName, "UserName", F::Resolved, void)                                                             \
    X(Integer, webPort, "WebPort", F::None, void)                                                                \
    X(Text, webUrlPath, "WebUrlPath", F::Resolved, void)

// clang-format on

struct TeamViewerConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_TEAM_VIEWER_CONNECTION)
    TESSARY_RECORD(TeamViewerConnection)
};

struct RadminConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_RADMIN_CONNECTION)
    TESSARY_RECORD(RadminConnection)
};

struct DamewareConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DAMEWARE_CONNECTION)
    TESSARY_RECORD(DamewareConnection)
};

struct JumpDesktopConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_JUMP_DESKTOP_CONNECTION)
    TESSARY_RECORD(JumpDesktopConnection)
};

struct DCVConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DCV_CONNECTION)
    TESSARY_RECORD(DCVConnection)
};

}  // namespace tessary::schema
