#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_CONNECTION_EVENTS(X)                                                                                                          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                                                         \
    X(Text, afterConnectionCommandLine, "AfterConnectionCommandLine", F::Resolved, void)                                                      \
    X(Text, afterConnectionCopyToClipboard, "AfterConnectionCopyToClipboard", F::Resolved, void)                                              \
    X(Text, afterConnectionEmbeddedPowerShellScript, "AfterConnectionEmbeddedPowerShellScript", F::Resolved, void)                            \
    X(Enum, afterConnectionEvent, "AfterConnectionEvent", F::None, ConnectionEventType)                                                       \
    X(Text, afterConnectionMacroScriptID, "AfterConnectionMacroScriptID", F::Resolved, void)                                                  \
    X(Enum, afterConnectionMode, "AfterConnectionMode", F::None, AfterConnectionMacroMode)                                                    \
    X(Integer, afterConnectionPause, "AfterConnectionPause", F::None, void)                                                                   \
    X(Text, afterConnectionPromptMessage, "AfterConnectionPromptMessage", F::Resolved, void)                                                  \
    X(Flag, afterConnectionRunAsAdmin, "AfterConnectionRunAsAdmin", F::None, void)                                                            \
    X(Text, afterConnectionScriptFileName, "AfterConnectionScriptFileName", F::Resolved, void)                                                \
    X(Integer, afterConnectionTimeout, "AfterConnectionTimeout", F::None, void)                                                               \
    X(Text, afterConnectionTypingMacro, "AfterConnectionTypingMacro", F::Resolved, void)                                                      \
    X(Integer, afterConnectionTypingMacroCommandDelayValue, "AfterConnectionTypingMacroCommandDelayValue", F::None, void)                     \
    X(Flag, afterConnectionTypingMacroConsiderLineBreakAsEnter, "AfterConnectionTypingMacroConsiderLineBreakAsEnter", F::None, void)          \
    X(Integer, afterConnectionTypingMacroDelayValue, "AfterConnectionTypingMacroDelayValue", F::None, void)                                   \
    X(Flag, afterConnectionTypingMacroEnabled, "AfterConnectionTypingMacroEnabled", F::None, void)                                            \
    X(Text, afterConnectionTypingMacroID, "AfterConnectionTypingMacroID", F::Resolved, void)                                                  \
    X(Integer, afterConnectionTypingMacroInitialDelay, "AfterConnectionTypingMacroInitialDelay", F::None, void)                               \
    X(Text, afterConnectionTypingMacroSafePassword, "AfterConnectionTypingMacroSafePassword", F::Resolved, void)                              \
    X(Flag, afterConnectionUseDefaultWorkingDirectory, "AfterConnectionUseDefaultWorkingDirectory", F::None, void)                            \
    X(Integer, afterConnectionWaitBeforeStart, "AfterConnectionWaitBeforeStart", F::None, void)                                               \
    X(Flag, afterConnectionWaitForExit, "AfterConnectionWaitForExit", F::None, void)                                                          \
    X(Text, afterDisconnectionCommandLine, "AfterDisconnectionCommandLine", F::Resolved, void)                                                \
    X(Text, afterDisconnectionCopyToClipboard, "AfterDisconnectionCopyToClipboard", F::Resolved, void)                                        \
    X(Text, afterDisconnectionEmbeddedPowerShellScript, "AfterDisconnectionEmbeddedPowerShellScript", F::Resolved, void)                      \
    X(Enum, afterDisconnectionEvent, "AfterDisconnectionEvent", F::None, ConnectionEventType)                                                 \
    X(Text, afterDisconnectionMacroScriptID, "AfterDisconnectionMacroScriptID", F::Resolved, void)                                            \
    X(Integer, afterDisconnectionPortKnockInterval, "AfterDisconnectionPortKnockInterval", F::None, void)                                     \
    X(Enum, afterDisconnectionPortKnockProtocol, "AfterDisconnectionPortKnockProtocol", F::None, InternetProtocol)                            \
    X(RecordList, afterDisconnectionPortKnocks, "AfterDisconnectionPortKnocks", F::Resolved, PortKnock)                                       \
    X(Integer, afterDisconnectionPortKnockVerboseLevel, "AfterDisconnectionPortKnockVerboseLevel", F::None, void)                             \
    X(Text, afterDisconnectionPromptMessage, "AfterDisconnectionPromptMessage", F::Resolved, void)                                            \
    X(Text, afterDisconnectionScriptFileName, "AfterDisconnectionScriptFileName", F::Resolved, void)                                          \
    X(Integer, afterDisconnectionWaitBeforeStart, "AfterDisconnectionWaitBeforeStart", F::None, void)                                         \
    X(Flag, afterDisconnectionWaitForExit, "AfterDisconnectionWaitForExit", F::None, void)                                                    \
    X(Text, beforeConnectionCommandLine, "BeforeConnectionCommandLine", F::Resolved, void)                                                    \
    X(Text, beforeConnectionCopyToClipboard, "BeforeConnectionCopyToClipboard", F::Resolved, void)                                            \
    X(Text, beforeConnectionEmbeddedPowerShellScript, "BeforeConnectionEmbeddedPowerShellScript", F::Resolved, void)                          \
    X(Enum, beforeConnectionEvent, "BeforeConnectionEvent", F::None, ConnectionEventType)                                                     \
    X(Text, beforeConnectionMacroScriptID, "BeforeConnectionMacroScriptID", F::Resolved, void)                                                \
    X(Enum, beforeConnectionMessagePromptMode, "BeforeConnectionMessagePromptMode", F::None, EventMessagePromptMode)                          \
    X(Integer, beforeConnectionPortKnockInterval, "BeforeConnectionPortKnockInterval", F::None, void)                                         \
    X(Integer, beforeConnectionPortKnockIntervalMilliseconds, "BeforeConnectionPortKnockIntervalMilliseconds", F::None, void)                 \
    X(Enum, beforeConnectionPortKnockProtocol, "BeforeConnectionPortKnockProtocol", F::None, InternetProtocol)                                \
    X(RecordList, beforeConnectionPortKnocks, "BeforeConnectionPortKnocks", F::Resolved, PortKnock)                                           \
    X(Integer, beforeConnectionPortKnockVerboseLevel, "BeforeConnectionPortKnockVerboseLevel", F::None, void)                                 \
    X(Enum, beforeConnectionPowerOnMode, "BeforeConnectionPowerOnMode", F::None, BeforeConnectionPowerOnMode)                                 \
    X(Flag, beforeConnectionPowerShellNoExit, "BeforeConnectionPowerShellNoExit", F::None, void)                                              \
    X(Flag, beforeConnectionPowerShellResizeWindow, "BeforeConnectionPowerShellResizeWindow", F::None, void)                                  \
    X(Integer, beforeConnectionPowerShellTimeout, "BeforeConnectionPowerShellTimeout", F::None, void)                                         \
    X(Text, beforeConnectionPromptMessage, "BeforeConnectionPromptMessage", F::Resolved, void)                                                \
    X(Flag, beforeConnectionPromptMessageLate, "BeforeConnectionPromptMessageLate", F::None, void)                                            \
    X(Flag, beforeConnectionProtectMessagePromptVariable, "BeforeConnectionProtectMessagePromptVariable", F::None, void)                      \
    X(Text, beforeConnectionSafePassCode, "BeforeConnectionSafePassCode", F::Resolved, void)                                                  \
    X(Text, beforeConnectionScriptFileName, "BeforeConnectionScriptFileName", F::Resolved, void)                                              \
    X(Integer, beforeConnectionWaitBeforeStart, "BeforeConnectionWaitBeforeStart", F::None, void)                                             \
    X(Flag, beforeConnectionWaitForExit, "BeforeConnectionWaitForExit", F::None, void)                                                        \
    X(Integer, beforeConnectionWOLPortScanTimeout, "BeforeConnectionWOLPortScanTimeout", F::None, void)                                       \
    X(Integer, beforeConnectionWOLRetryCount, "BeforeConnectionWOLRetryCount", F::None, void)                                                 \
    X(Text, beforeDisconnectionCommandLine, "BeforeDisconnectionCommandLine", F::Resolved, void)                                              \
    X(Text, beforeDisconnectionCopyToClipboard, "BeforeDisconnectionCopyToClipboard", F::Resolved, void)                                      \
    X(Text, beforeDisconnectionEmbeddedPowerShellScript, "BeforeDisconnectionEmbeddedPowerShellScript", F::Resolved, void)                    \
    X(Enum, beforeDisconnectionEvent, "BeforeDisconnectionEvent", F::None, ConnectionEventType)                                               \
    X(Text, beforeDisconnectionMacroScriptID, "BeforeDisconnectionMacroScriptID", F::Resolved, void)                                          \
    X(Integer, beforeDisconnectionPause, "BeforeDisconnectionPause", F::None, void)                                                           \
    X(Text, beforeDisconnectionPromptMessage, "BeforeDisconnectionPromptMessage", F::Resolved, void)                                          \
    X(Flag, beforeDisconnectionRunAsAdmin, "BeforeDisconnectionRunAsAdmin", F::None, void)                                                    \
    X(Text, beforeDisconnectionScriptFileName, "BeforeDisconnectionScriptFileName", F::Resolved, void)                                        \
    X(Integer, beforeDisconnectionTimeout, "BeforeDisconnectionTimeout", F::None, void)                                                       \
    X(Flag, beforeDisconnectionUseDefaultWorkingDirectory, "BeforeDisconnectionUseDefaultWorkingDirectory", F::None, void)                    \
    X(Integer, beforeDisconnectionWaitBeforeStart, "BeforeDisconnectionWaitBeforeStart", F::None, void)                                       \
    X(Flag, beforeDisconnectionWaitForExit, "BeforeDisconnectionWaitForExit", F::None, void)                                                  \
    X(Flag, closeCommentIsRequired, "CloseCommentIsRequired", F::None, void)                                                                  \
    X(Enum, closeCommentIsRequiredMode, "CloseCommentIsRequiredMode", F::None, DefaultInheritableBoolean)                                     \
    X(Flag, closeCommentPrompt, "CloseCommentPrompt", F::None, void)                                                                          \
    X(Enum, closeCommentPromptMode, "CloseCommentPromptMode", F::None, DefaultInheritableBoolean)                                             \
    X(Enum, closeLogsMode, "CloseLogsMode", F::None, LogsMode)                                                                                \
    X(Integer, connectionPause, "ConnectionPause", F::None, void)                                                                             \
    X(Flag, connectionRunAsAdmin, "ConnectionRunAsAdmin", F::None, void)                                                                      \
    X(Integer, connectionTimeout, "ConnectionTimeout", F::None, void)                                                                         \
    X(Flag, connectionUseDefaultWorkingDirectory, "ConnectionUseDefaultWorkingDirectory", F::None, void)                                      \
    X(Flag, credentialViewedCommentIsRequired, "CredentialViewedCommentIsRequired", F::None, void)                                            \
    X(Enum, credentialViewedCommentIsRequiredMode, "CredentialViewedCommentIsRequiredMode", F::None, DefaultInheritableBoolean)               \
    X(Flag, credentialViewedPrompt, "CredentialViewedPrompt", F::None, void)                                                                  \
    X(Enum, credentialViewedPromptMode, "CredentialViewedPromptMode", F::None, DefaultInheritableBoolean)                                     \
    X(Integer, disconnectionPause, "DisconnectionPause", F::None, void)                                                                       \
    X(Flag, disconnectionRunAsAdmin, "DisconnectionRunAsAdmin", F::None, void)                                                                \
    X(Integer, disconnectionTimeout, "DisconnectionTimeout", F::None, void)                                                                   \
    X(Flag, disconnectionUseDefaultWorkingDirectory, "DisconnectionUseDefaultWorkingDirectory", F::None, void)                                \
    X(Flag, disconnectWarning, "DisconnectWarning", F::None, void)                                                                            \
    X(Flag, openCommentIsRequired, "OpenCommentIsRequired", F::None, void)                                                                    \
    X(Enum, openCommentIsRequiredMode, "OpenCommentIsRequiredMode", F::None, DefaultInheritableBoolean)                                       \
    X(Flag, openCommentPrompt, "OpenCommentPrompt", F::None, void)                                                                            \
    X(Enum, openCommentPromptMode, "OpenCommentPromptMode", F::None, DefaultInheritableBoolean)                                               \
    X(Flag, openCommentPromptOnBrowserExtensionLink, "OpenCommentPromptOnBrowserExtensionLink", F::None, void)                                \
    X(Enum, openCommentPromptOnBrowserExtensionLinkMode, "OpenCommentPromptOnBrowserExtensionLinkMode", F::None, DefaultInheritableBoolean)   \
    X(Enum, openLogsMode, "OpenLogsMode", F::None, LogsMode)                                                                                  \
    X(Flag, ticketNumberIsRequiredOnClose, "TicketNumberIsRequiredOnClose", F::None, void)                                                    \
    X(Enum, ticketNumberIsRequiredOnCloseMode, "TicketNumberIsRequiredOnCloseMode", F::None, DefaultInheritableBoolean)                       \
    X(Flag, ticketNumberIsRequiredOnCredentialViewed, "TicketNumberIsRequiredOnCredentialViewed", F::None, void)                              \
    X(Enum, ticketNumberIsRequiredOnCredentialViewedMode, "TicketNumberIsRequiredOnCredentialViewedMode", F::None, DefaultInheritableBoolean) \
    X(Flag, ticketNumberIsRequiredOnOpen, "TicketNumberIsRequiredOnOpen", F::None, void)                                                      \
    X(Enum, ticketNumberIsRequiredOnOpenMode, "TicketNumberIsRequiredOnOpenMode", F::None, DefaultInheritableBoolean)                         \
    X(Enum, viewLogsMode, "ViewLogsMode", F::None, LogsMode)                                                                                  \
    X(Flag, warnIfAlreadyOpened, "WarnIfAlreadyOpened", F::None, void)                                                                        \
    X(Enum, warnIfAlreadyOpenedMode, "WarnIfAlreadyOpenedMode", F::None, DefaultInheritableBoolean)                                           \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_PORT_KNOCK(X)                                             \
    X(Integer, port, "Port", F::None, void)                               \
    X(Enum, protocolType, "ProtocolType", F::None, PortKnockProtocolType) \
    X(Integer, sortPriority, "SortPriority", F::None, void)               \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct ConnectionEvents {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_EVENTS)
    TESSARY_RECORD(ConnectionEvents)
};

struct PortKnock {
    TESSARY_RECORD_MEMBERS(TESSARY_PORT_KNOCK)
    TESSARY_RECORD(PortKnock)
};

}  // namespace tessary::schema
