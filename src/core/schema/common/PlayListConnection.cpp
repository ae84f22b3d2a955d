#include "core/schema/common/PlayListConnection.h"

#include "core/schema/SchemaRecords.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(PlayListConnection, TESSARY_PLAY_LIST_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(ConnectionPlayList, TESSARY_CONNECTION_PLAY_LIST, RF::None)
TESSARY_RECORD_DEFINE(ConnectionPlayListItem, TESSARY_CONNECTION_PLAY_LIST_ITEM, RF::None)

}  // namespace tessary::schema
