#pragma once

// The gateway an entry reaches its target through, and the items of a gateway tunnel's lists.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"
#include "core/schema/remote/RemoteEnums.h"

namespace tessary::schema {

struct BrundleListener;
struct TandrelRule;

// clang-format off

#define TESSARY_QUORVANE_GATEWAY_CONNECTION(X)                        \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, host, "Host", F::Resolved, void)                          \
    X(Text, port, "Port", F::Resolved, void)                          \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

#define TESSARY_BRUNDLE_LISTENER(X)                                   \
    X(Text, bindAddr, "BindAddr", F::Resolved, void)                  \
    X(Text, bindAddrHost, "BindAddrHost", F::Resolved, void)          \
    X(Integer, bindAddrPort, "BindAddrPort", F::None, void)           \
    X(Text, description, "Description", F::Resolved, void)            \
    X(Enum, mode, "Mode", F::None, BrundleListenerMode)               \
    X(Text, target, "Target", F::Resolved, void)                      \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

#define TESSARY_TANDREL_RULE(X)                                       \
    X(Text, description, "Description", F::Resolved, void)            \
    X(Text, targetFilter, "TargetFilter", F::Resolved, void)          \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void)

// clang-format on

struct QuorvaneGatewayConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_QUORVANE_GATEWAY_CONNECTION)
    TESSARY_RECORD(QuorvaneGatewayConnection)
};

struct BrundleListener {
    TESSARY_RECORD_MEMBERS(TESSARY_BRUNDLE_LISTENER)
    TESSARY_RECORD(BrundleListener)
};

struct TandrelRule {
    TESSARY_RECORD_MEMBERS(TESSARY_TANDREL_RULE)
    TESSARY_RECORD(TandrelRule)
};

}  // namespace tessary::schema
