#pragma once

// Display data of a passkey credential.
#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/SchemaEnums.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// clang-format off
// Display data of a passkey; its twin is dropped when the resolved display name is empty.
#define TESSARY_PASSKEY_OTHER_UI(X)                        \
    X(Text, displayName, "DisplayName", F::Resolved, void) \
    X(Flag, isEmpty, "IsEmpty", F::None, void)

// clang-format on

struct PasskeyOtherUI {
    TESSARY_RECORD_MEMBERS(TESSARY_PASSKEY_OTHER_UI)
    TESSARY_RECORD(PasskeyOtherUI)
};

}  // namespace tessary::schema
