#include "core/schema/dataentry/DataEntryConnection.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(DataEntryConnection, TESSARY_DATA_ENTRY_CONNECTION, RF::None)

}  // namespace tessary::schema
