#pragma once

// Records of the entry schema: members in document order (see core/record/README.md).
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
#define TESSARY_CONNECTION_LOG_ENTITY(X)                                                           \
    X(Flag, canModify, "CanModify", F::None, void)                                                 \
    X(Text, quorvaneGatewayFarmId, "QuorvaneGatewayFarmId", F::None, void)                         \
    X(Text, quorvaneGatewayFarmName, "QuorvaneGatewayFarmName", F::None, void)                     \
    X(Text, quorvaneGatewayId, "QuorvaneGatewayId", F::None, void)                                 \
    X(Text, quorvaneGatewayName, "QuorvaneGatewayName", F::None, void)                             \
    X(Text, quorvaneGatewaySessionId, "QuorvaneGatewaySessionId", F::None, void)                   \
    X(Integer, duration, "Duration", F::None, void)                                                \
    X(Text, id, "ID", F::None, void)                                                               \
    X(Text, loginHistoryID, "LoginHistoryID", F::None, void)                                       \
    X(Integer, activeTime, "ActiveTime", F::None, void)                                            \
    X(Integer, activityDuration, "ActivityDuration", F::None, void)                                \
    X(Text, application, "Application", F::None, void)                                             \
    X(Integer, closeMode, "CloseMode", F::None, void)                                              \
    X(Text, closePrompt, "ClosePrompt", F::None, void)                                             \
    X(Text, comment, "Comment", F::None, void)                                                     \
    X(Text, connectionID, "ConnectionID", F::None, void)                                           \
    X(Text, connectionName, "ConnectionName", F::None, void)                                       \
    X(Text, connectionTypeName, "ConnectionTypeName", F::None, void)                               \
    X(Text, connectionUsername, "ConnectionUsername", F::None, void)                               \
    X(Real, cost, "Cost", F::None, void)                                                           \
    X(DateTime, creationDate, "CreationDate", F::None, void)                                       \
    X(Text, credentialConnectionID, "CredentialConnectionID", F::None, void)                       \
    X(Text, customField1, "CustomField1", F::None, void)                                           \
    X(Text, customField2, "CustomField2", F::None, void)                                           \
    X(Text, customField3, "CustomField3", F::None, void)                                           \
    X(Text, data, "Data", F::None, void)                                                           \
    X(Text, details, "Details", F::None, void)                                                     \
    X(Text, detailsID, "DetailsID", F::None, void)                                                 \
    X(DateTime, endDateTime, "EndDateTime", F::None, void)                                         \
    X(DateTime, endDateTimeUTC, "EndDateTimeUTC", F::None, void)                                   \
    X(Text, groupName, "GroupName", F::None, void)                                                 \
    X(Flag, hasRecording, "HasRecording", F::None, void)                                           \
    X(Text, vault, "Vault", F::None, void)                                                         \
    X(Text, hostName, "HostName", F::None, void)                                                   \
    X(Flag, isEmbedded, "IsEmbedded", F::None, void)                                               \
    X(Flag, isPrivate, "IsPrivate", F::None, void)                                                 \
    X(Text, loggedUserName, "LoggedUserName", F::None, void)                                       \
    X(Text, machineName, "MachineName", F::None, void)                                             \
    X(Text, manualClosedBy, "ManualClosedBy", F::None, void)                                       \
    X(DateTime, manualEndDateTime, "ManualEndDateTime", F::None, void)                             \
    X(Text, message, "Message", F::None, void)                                                     \
    X(Integer, messageType, "MessageType", F::None, void)                                          \
    X(Integer, messageSubType, "MessageSubType", F::None, void)                                    \
    X(Integer, openMode, "OpenMode", F::None, void)                                                \
    X(Text, originalCulture, "OriginalCulture", F::None, void)                                     \
    X(Text, originalRepositoryID, "OriginalRepositoryID", F::None, void)                           \
    X(Text, pamCredentialID, "PamCredentialID", F::None, void)                                     \
    X(Text, privateUserID, "PrivateUserID", F::None, void)                                         \
    X(Integer, processExitCode, "ProcessExitCode", F::None, void)                                  \
    X(Text, prompt, "Prompt", F::None, void)                                                       \
    X(Text, recordingID, "RecordingID", F::None, void)                                             \
    X(Text, recordingQuorvaneGatewaySessionId, "RecordingQuorvaneGatewaySessionId", F::None, void) \
    X(Flag, preserveRecording, "PreserveRecording", F::None, void)                                 \
    X(Text, repositoryID, "RepositoryID", F::None, void)                                           \
    X(DateTime, startDateTime, "StartDateTime", F::None, void)                                     \
    X(DateTime, startDateTimeUTC, "StartDateTimeUTC", F::None, void)                               \
    X(Text, status, "Status", F::None, void)                                                       \
    X(Flag, supportClose, "SupportClose", F::None, void)                                           \
    X(Text, targetID, "TargetID", F::None, void)                                                   \
    X(Text, targetName, "TargetName", F::None, void)                                               \
    X(Text, ticketNumber, "TicketNumber", F::None, void)                                           \
    X(Text, userInfoID, "UserInfoID", F::None, void)                                               \
    X(Text, username, "Username", F::None, void)                                                   \
    X(Text, version, "Version", F::None, void)

// clang-format on

struct ConnectionLogEntity {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_LOG_ENTITY)
    TESSARY_RECORD(ConnectionLogEntity)
};

}  // namespace tessary::schema
