#pragma once

// A remote-assistant link. It stands beside the web consoles but is not a web sub-connection.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off

#define TESSARY_CLOUD_BERRY_REMOTE_ASSISTANT_CONNECTION(X)            \
    X(Unknown, unknownProperties, "UnknownProperties", F::None, void) \
    X(Text, link, "Link", F::Resolved | F::Secret, void)              \
    X(Text, safeLink, "SafeLink", F::Resolved | F::Safe, void)

// clang-format on

struct CloudBerryRemoteAssistantConnection {
    TESSARY_RECORD_MEMBERS(TESSARY_CLOUD_BERRY_REMOTE_ASSISTANT_CONNECTION)
    TESSARY_RECORD(CloudBerryRemoteAssistantConnection)
};

}  // namespace tessary::schema
