#pragma once

#include "core/record/Record.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::models {

using schema::SessionRecordingDirectoryMode;
using schema::SessionRecordingFileNameMode;
using schema::SessionRecordingMode;
using schema::SessionRecordingTarget;

// The summary of a gateway's X.509 certificate (Pascal-case keys, exact first then ignoring case).
#define TESSARY_X509_CERTIFICATE_DRAEVO(X)                         \
    X(DateTime, expiresOn, "ExpiresOn", F::None, void)             \
    X(Text, friendlyName, "FriendlyName", F::None, void)           \
    X(Text, issuedByCN, "IssuedByCN", F::None, void)               \
    X(Text, issuedByO, "IssuedByO", F::None, void)                 \
    X(Text, issuedByOU, "IssuedByOU", F::None, void)               \
    X(DateTime, issuedOn, "IssuedOn", F::None, void)               \
    X(Text, issuedToCN, "IssuedToCN", F::None, void)               \
    X(Text, issuedToO, "IssuedToO", F::None, void)                 \
    X(Text, issuedToOU, "IssuedToOU", F::None, void)               \
    X(Text, statusInformation, "StatusInformation", F::None, void) \
    X(Text, thumbprint, "Thumbprint", F::None, void)               \
    X(Integer, version, "Version", F::None, void)

struct X509CertificateDraevo {
    TESSARY_RECORD_MEMBERS(TESSARY_X509_CERTIFICATE_DRAEVO)
    TESSARY_RECORD(X509CertificateDraevo)
};

// The health of one gateway; a non-empty message means the check failed.
#define TESSARY_QUORVANE_GATEWAY_HEALTH(X)                                                      \
    X(Text, agentVersion, "AgentVersion", F::None, void)                                        \
    X(Flag, certificateValid, "CertificateValid", F::None, void)                                \
    X(Record, gatewayCertificate, "GatewayCertificate", F::None, X509CertificateDraevo)         \
    X(Text, gatewayID, "GatewayID", F::None, void)                                              \
    X(Text, hostname, "Hostname", F::None, void)                                                \
    X(Text, iD, "ID", F::None, void)                                                            \
    X(Text, message, "Message", F::None, void)                                                  \
    X(Integer, recordingStorageAvailableSpace, "RecordingStorageAvailableSpace", F::None, void) \
    X(Integer, recordingStorageTotalSpace, "RecordingStorageTotalSpace", F::None, void)         \
    X(Integer, runningSessions, "RunningSessions", F::None, void)                               \
    X(DateTime, timeChecked, "TimeChecked", F::None, void)                                      \
    X(Flag, up, "Up", F::None, void)                                                            \
    X(Text, version, "Version", F::None, void)

struct QuorvaneGatewayHealth {
    TESSARY_RECORD_MEMBERS(TESSARY_QUORVANE_GATEWAY_HEALTH)
    TESSARY_RECORD(QuorvaneGatewayHealth)

    // The check succeeded: no message, or an empty one.
    bool isHealthy() const { return !message || message->isEmpty(); }
};

// The session-recording settings of a Draevo tree node (camel-case keys, exact).
#define TESSARY_DRAEVO_RECORDING_CONNECTION(X)                                      \
    X(Text, customFileName, "customFileName", F::None, void)                        \
    X(Flag, customPromptForName, "customPromptForName", F::None, void)              \
    X(Text, destination, "destination", F::None, void)                              \
    X(Enum, directoryMode, "directoryMode", F::None, SessionRecordingDirectoryMode) \
    X(Enum, fileNameMode, "fileNameMode", F::None, SessionRecordingFileNameMode)    \
    X(Enum, mode, "mode", F::None, SessionRecordingMode)                            \
    X(Enum, sessionRecordingTarget, "sessionRecordingTarget", F::None, SessionRecordingTarget)

struct DraevoRecordingConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_RECORDING_CONNECTION)
    TESSARY_RECORD(DraevoRecordingConnection)
    DraevoRecordingConnection();

    // Recording is required and the recording is not kept on the server side.
    bool requiresLocalRecording() const;
};

}  // namespace tessary::models
