#pragma once

// Administration and privileged-access consoles. The proxy record embeds a whole entry document.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_TICKETING_SERVICE_NOW_CONNECTION(X)                                              \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                            \
    X(Text, apiKey, "APIKey", F::Resolved, void)                                                 \
    X(Text, apiSecret, "APISecret", F::Resolved | F::Secret, void)                               \
    X(Flag, assignedToUser, "AssignedToUser", F::None, void)                                     \
    X(Enum, authenticationMode, "AuthenticationMode", F::None, ServiceNowAuthenticationMode)     \
    X(Enum, filterMode, "FilterMode", F::None, TicketingServiceFilterModes)                      \
    X(Text, instanceUri, "InstanceUri", F::Resolved, void)                                       \
    X(Text, password, "Password", F::Resolved | F::Secret, void)                                 \
    X(Text, safeAPISecret, "SafeAPISecret", F::Resolved | F::Safe, void)                         \
    X(Text, safePassword, "SafePassword", F::Resolved | F::Safe, void)                           \
    X(Flag, useAppInfoFromSystemSettings, "UseAppInfoFromSystemSettings", F::None, void)         \
    X(Flag, useInstanceUriFromSystemSettings, "UseInstanceUriFromSystemSettings", F::None, void) \
    X(Text, username, "Username", F::Resolved, void)                                             \
    X(Flag, userUserIdFromUserSettings, "UserUserIdFromUserSettings", F::None, void)

#define TESSARY_DELINEA_SECRET_SERVER_PROXY_CONNECTION(X)                                             \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)                                 \
    X(Text, cachedMachineName, "CachedMachineName", F::Resolved, void)                                \
    X(Integer, cachedSecretId, "CachedSecretId", F::None, void)                                       \
    X(Record, credentialConnection, "CredentialConnection", F::Resolved | F::CarriedCopy, Connection) \
    X(Text, existingSecretServerCredentialID, "ExistingSecretServerCredentialID", F::Resolved, void)  \
    X(Enum, mode, "Mode", F::None, CredentialSourceMode)                                              \
    X(Text, secretId, "SecretId", F::Resolved, void)                                                  \
    X(Text, secretName, "SecretName", F::Resolved, void)

// clang-format on

struct TicketingServiceNowConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_TICKETING_SERVICE_NOW_CONNECTION)
    TESSARY_RECORD(TicketingServiceNowConnection)
};

struct DelineaSecretServerProxyConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_DELINEA_SECRET_SERVER_PROXY_CONNECTION)
    TESSARY_RECORD(DelineaSecretServerProxyConnection)
};

}  // namespace tessary::schema
