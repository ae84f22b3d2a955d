#include "core/schema/Connection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(Connection, TESSARY_CONNECTION_MEMBERS, RF::None)

}  // namespace tessary::schema
