#pragma once

#include "core/models/business/Audit.h"
#include "core/models/business/Gateway.h"
#include "core/models/enums/ServiceEnums.h"
#include "core/record/Record.h"
#include "core/schema/Connection.h"

#include <QString>

#include <optional>

namespace tessary::models {

// How a gateway session is opened: a plain relay or an association the gateway checks with a signed token.
#define TESSARY_QUORVANE_GATEWAY_SESSION_TYPE(X) X(TANDREL, 0) X(Association, 1)
TESSARY_ENUM(QuorvaneGatewaySessionType, TESSARY_QUORVANE_GATEWAY_SESSION_TYPE)

// One session as a gateway knows it (Pascal-case keys, found exactly first, then ignoring case).
#define TESSARY_QUORVANE_GATEWAY_SESSION(X)                      \
    X(TextList, alternateHosts, "AlternateHosts", F::None, void) \
    X(Text, gatewayID, "GatewayID", F::None, void)               \
    X(Text, host, "Host", F::None, void)                         \
    X(Text, iD, "ID", F::None, void)                             \
    X(Integer, port, "Port", F::None, void)                      \
    X(Text, protocol, "Protocol", F::None, void)                 \
    X(Enum, type, "Type", F::None, QuorvaneGatewaySessionType)

struct QuorvaneGatewaySession {
    TESSARY_RECORD_MEMBERS(TESSARY_QUORVANE_GATEWAY_SESSION)
    TESSARY_RECORD(QuorvaneGatewaySession)
};

// Where a gateway session belongs on the instance.
#define TESSARY_GATEWAY_SESSION_METADATA(X)        \
    X(Text, gatewayId, "gatewayId", F::None, void) \
    X(Text, vaultId, "vaultId", F::None, void)     \
    X(Text, entryId, "entryId", F::None, void)     \
    X(Integer, status, "status", F::None, void)

struct GatewaySessionMetadata {
    TESSARY_RECORD_MEMBERS(TESSARY_GATEWAY_SESSION_METADATA)
    TESSARY_RECORD(GatewaySessionMetadata)
};

// A gateway session as the instance stores it: the session and the entry's connection each encrypted with
// the company key (standard base64).
#define TESSARY_GATEWAY_SESSION(X)                                   \
    X(Text, id, "id", F::None, void)                                 \
    X(Record, audit, "audit", F::None, Audit)                        \
    X(Record, metadata, "metadata", F::None, GatewaySessionMetadata) \
    X(Text, sessionData, "sessionData", F::CarriedOnly, void)        \
    X(Text, connectionData, "connectionData", F::CarriedOnly, void)  \
    X(Flag, hasGatewayRecording, "hasGatewayRecording", F::None, void)

struct GatewaySession {
    TESSARY_RECORD_MEMBERS(TESSARY_GATEWAY_SESSION)
    TESSARY_RECORD(GatewaySession)
};

// A gateway's signing key, encrypted with the company key.
#define TESSARY_GATEWAY_PRIVATE_KEY(X)                                 \
    X(Text, encryptedPrivateKey, "encryptedPrivateKey", F::Safe, void) \
    X(Text, publicKeyId, "publicKeyId", F::None, void)                 \
    X(Integer, version, "version", F::None, void)

struct GatewayPrivateKey {
    TESSARY_RECORD_MEMBERS(TESSARY_GATEWAY_PRIVATE_KEY)
    TESSARY_RECORD(GatewayPrivateKey)
};

// The request that registers a new session of an entry with the instance.
#define TESSARY_INITIATE_GATEWAY_SESSION_REQUEST(X) \
    X(Text, vaultId, "vaultId", F::None, void)      \
    X(Text, entryId, "entryId", F::None, void)      \
    X(Text, sessionId, "sessionId", F::None, void)  \
    X(Text, protocol, "protocol", F::None, void)    \
    X(Text, host, "host", F::None, void)            \
    X(Integer, port, "port", F::None, void)

struct InitiateGatewaySessionRequest {
    TESSARY_RECORD_MEMBERS(TESSARY_INITIATE_GATEWAY_SESSION_REQUEST)
    TESSARY_RECORD(InitiateGatewaySessionRequest)
};

// The instance's answer to a registration: the stored session and, when the instance issues one, the
// association token.
#define TESSARY_GATEWAY_SESSION_RESULT(X)                  \
    X(Record, session, "session", F::None, GatewaySession) \
    X(Text, token, "token", F::Secret, void)

struct GatewaySessionResult {
    TESSARY_RECORD_MEMBERS(TESSARY_GATEWAY_SESSION_RESULT)
    TESSARY_RECORD(GatewaySessionResult)
};

// A gateway session before encryption.
struct DecryptedSession {
    std::optional<QString> id;
    record::Box<Audit> audit;
    record::Box<GatewaySessionMetadata> metadata;
    std::optional<QuorvaneGatewaySession> session;
    std::optional<schema::Connection> connection;
    std::optional<bool> hasGatewayRecording;
};

// What a session start needs: the association token (empty when it could not be signed), the encrypted
// session record and the gateway it runs through.
struct GenerateTokenResult {
    QString token;
    std::optional<GatewaySession> session;
    DecryptedGateway gateway;
};

}  // namespace tessary::models
