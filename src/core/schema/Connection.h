#pragma once

#include "core/record/Record.h"
#include "core/schema/ConnectionEnums.h"
#include "core/schema/ConnectionMembers.h"
#include "core/schema/SubConnectionClasses.h"

namespace tessary::schema {

// The record every entry of both editions is: 516 members, all optional, in document order.
struct Connection {
    TESSARY_RECORD_MEMBERS(TESSARY_CONNECTION_MEMBERS)
    TESSARY_RECORD(Connection)
};

}  // namespace tessary::schema
