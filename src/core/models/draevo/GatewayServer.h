#pragma once

#include "core/models/draevo/GatewayHealth.h"
#include "core/record/Record.h"

namespace tessary::models {

#define TESSARY_GATEWAY_TYPE(X) X(Standalone, 0) X(Farm, 1) X(FarmMember, 2)
TESSARY_ENUM(GatewayType, TESSARY_GATEWAY_TYPE)

#define TESSARY_GATEWAY_UPDATE_STATUS(X) X(None, 0) X(Pending, 1) X(Running, 2) X(Failed, 3)
TESSARY_ENUM(GatewayUpdateStatus, TESSARY_GATEWAY_UPDATE_STATUS)

#define TESSARY_NETWORK_ACCESS_RULE_TYPE(X) X(IP, 0) X(Subnet, 1) X(Range, 2) X(DNS, 3)
TESSARY_ENUM(NetworkAccessRuleType, TESSARY_NETWORK_ACCESS_RULE_TYPE)

// One address, subnet, range or host name a gateway allows or denies (Pascal-case keys, exact then
// ignoring case, as every gateway server record).
#define TESSARY_NETWORK_ACCESS_RULE(X)                    \
    X(Enum, type, "Type", F::None, NetworkAccessRuleType) \
    X(Text, value, "Value", F::None, void)

struct NetworkAccessRule {
    TESSARY_RECORD_MEMBERS(TESSARY_NETWORK_ACCESS_RULE)
    TESSARY_RECORD(NetworkAccessRule)
};

#define TESSARY_NETWORK_ACCESS_RULES(X)                               \
    X(RecordList, allowList, "AllowList", F::None, NetworkAccessRule) \
    X(RecordList, denyList, "DenyList", F::None, NetworkAccessRule)

struct NetworkAccessRules {
    TESSARY_RECORD_MEMBERS(TESSARY_NETWORK_ACCESS_RULES)
    TESSARY_RECORD(NetworkAccessRules)
};

struct QuorvaneGateway;

// One Quorvane gateway server: listeners, farm, health, Kerberos, updates and network access rules.
#define TESSARY_QUORVANE_GATEWAY(X)                                                                  \
    X(Integer, activeSessions, "ActiveSessions", F::None, void)                                      \
    X(Text, apiListener, "ApiListener", F::None, void)                                               \
    X(Text, certificateThumbprint, "CertificateThumbprint", F::None, void)                           \
    X(Flag, configurationInSync, "ConfigurationInSync", F::None, void)                               \
    X(Text, description, "Description", F::None, void)                                               \
    X(Integer, expirationInMinutes, "ExpirationInMinutes", F::None, void)                            \
    X(Text, externalProtocol, "ExternalProtocol", F::None, void)                                     \
    X(Text, farmId, "FarmId", F::None, void)                                                         \
    X(Flag, forceIpAddress, "ForceIpAddress", F::None, void)                                         \
    X(Flag, forceVirtual, "ForceVirtual", F::None, void)                                             \
    X(Enum, gatewayType, "GatewayType", F::None, GatewayType)                                        \
    X(Record, health, "Health", F::None, QuorvaneGatewayHealth)                                      \
    X(Integer, healthCheckInternalMinutes, "HealthCheckInternalMinutes", F::None, void)              \
    X(Text, host, "Host", F::None, void)                                                             \
    X(Integer, httpPort, "HttpPort", F::None, void)                                                  \
    X(Text, iD, "ID", F::None, void)                                                                 \
    X(Flag, isDefault, "IsDefault", F::None, void)                                                   \
    X(Flag, isRevocationListInSync, "IsRevocationListInSync", F::None, void)                         \
    X(Flag, isVirtual, "IsVirtual", F::None, void)                                                   \
    X(Text, kdcServerUrl, "KdcServerUrl", F::None, void)                                             \
    X(Text, kerberosRealm, "KerberosRealm", F::None, void)                                           \
    X(Text, linkedGatewayId, "LinkedGatewayId", F::None, void)                                       \
    X(Flag, loadBalancingDrain, "LoadBalancingDrain", F::None, void)                                 \
    X(Integer, loadBalancingWeight, "LoadBalancingWeight", F::None, void)                            \
    X(RecordList, members, "Members", F::None, QuorvaneGateway)                                      \
    X(Text, name, "Name", F::None, void)                                                             \
    X(Record, networkAccessRules, "NetworkAccessRules", F::None, NetworkAccessRules)                 \
    X(Text, publicKeyId, "PublicKeyId", F::None, void)                                               \
    X(Integer, rdpPort, "RdpPort", F::None, void)                                                    \
    X(Text, tcpHostname, "TcpHostname", F::None, void)                                               \
    X(DateTime, updateRequestedDate, "UpdateRequestedDate", F::None, void)                           \
    X(Text, updateRequestedVersion, "UpdateRequestedVersion", F::None, void)                         \
    X(Flag, updateRequestedWhenNoActiveSession, "UpdateRequestedWhenNoActiveSession", F::None, void) \
    X(DateTime, updateStartDate, "UpdateStartDate", F::None, void)                                   \
    X(Enum, updateStatus, "UpdateStatus", F::None, GatewayUpdateStatus)

struct QuorvaneGateway {
    TESSARY_RECORD_MEMBERS(TESSARY_QUORVANE_GATEWAY)
    TESSARY_RECORD(QuorvaneGateway)
};

}  // namespace tessary::models
