#pragma once

#include "core/record/Record.h"

namespace tessary::models {

// What the server hands out for one gateway session; `token` is the gateway token itself.
#define TESSARY_DRAEVO_TOKEN_CONTAINER(X)                        \
    X(Text, gatewayHost, "gatewayHost", F::None, void)           \
    X(Text, gatewayID, "gatewayID", F::None, void)               \
    X(Integer, gatewayPort, "gatewayPort", F::None, void)        \
    X(Text, gatewaySessionId, "gatewaySessionId", F::None, void) \
    X(Text, gatewayUrl, "gatewayUrl", F::None, void)             \
    X(Text, kdcProxyUrl, "kdcProxyUrl", F::None, void)           \
    X(Text, token, "token", F::Secret, void)                     \
    X(Text, tokenId, "tokenId", F::None, void)

struct DraevoTokenContainer {
    TESSARY_RECORD_MEMBERS(TESSARY_DRAEVO_TOKEN_CONTAINER)
    TESSARY_RECORD(DraevoTokenContainer)
    DraevoTokenContainer();
};

}  // namespace tessary::models
