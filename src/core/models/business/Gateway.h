#pragma once

#include "core/models/business/Audit.h"
#include "core/models/draevo/GatewayServer.h"
#include "core/record/Record.h"

namespace tessary::models {

// The plain description of a Kestrin Business gateway.
#define TESSARY_GATEWAY_METADATA(X)                                    \
    X(Text, name, "name", F::None, void)                               \
    X(Text, description, "description", F::None, void)                 \
    X(Text, encryptedPrivateKey, "encryptedPrivateKey", F::Safe, void) \
    X(Text, publicKeyId, "publicKeyId", F::None, void)                 \
    X(Flag, isRunning, "isRunning", F::None, void)                     \
    X(Flag, isFarm, "isFarm", F::None, void)                           \
    X(Text, farmId, "farmId", F::None, void)                           \
    X(DateTime, lastPing, "lastPing", F::None, void)                   \
    X(Text, token, "token", F::Secret, void)                           \
    X(Integer, version, "version", F::None, void)                      \
    X(Any, networkAccessRules, "networkAccessRules", F::None, void)    \
    X(Text, linkedGatewayId, "linkedGatewayId", F::None, void)         \
    X(Flag, isVirtual, "isVirtual", F::None, void)                     \
    X(Flag, forceVirtual, "forceVirtual", F::None, void)

struct GatewayMetadata {
    TESSARY_RECORD_MEMBERS(TESSARY_GATEWAY_METADATA)
    TESSARY_RECORD(GatewayMetadata)
    GatewayMetadata();
};

// Who may use a gateway. The identifier lists are sets: duplicates are dropped on reading.
#define TESSARY_GATEWAY_PERMISSIONS(X)                                   \
    X(Flag, areUserVaultsAllowed, "areUserVaultsAllowed", F::None, void) \
    X(TextList, groupIds, "groupIds", F::None, void)                     \
    X(TextList, userIds, "userIds", F::None, void)                       \
    X(TextList, vaultIds, "vaultIds", F::None, void)

struct GatewayPermissions {
    TESSARY_RECORD_MEMBERS(TESSARY_GATEWAY_PERMISSIONS)
    TESSARY_RECORD(GatewayPermissions)
    GatewayPermissions();

    // Reads and keeps each identifier once, in the order of first appearance.
    static GatewayPermissions read(const Json& object);
};

// A gateway of a Kestrin Business instance; its configuration travels encrypted in "data".
#define TESSARY_GATEWAY(X)                                    \
    X(Record, audit, "audit", F::None, Audit)                 \
    X(Text, data, "data", F::CarriedOnly, void)               \
    X(Text, id, "id", F::None, void)                          \
    X(Record, metadata, "metadata", F::None, GatewayMetadata) \
    X(Record, permissions, "permissions", F::None, GatewayPermissions)

struct Gateway {
    TESSARY_RECORD_MEMBERS(TESSARY_GATEWAY)
    TESSARY_RECORD(Gateway)
    Gateway();

    // Reads a gateway with its permission sets free of duplicates.
    static Gateway read(const Json& object);
};

// A gateway with its decrypted server record; `data` stays unset.
struct DecryptedGateway : Gateway {
    record::Box<QuorvaneGateway> gateway;

    static DecryptedGateway from(const Gateway& fetched, QuorvaneGateway decoded);
    bool operator==(const DecryptedGateway& other) const;
};

}  // namespace tessary::models
