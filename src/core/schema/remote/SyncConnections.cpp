#include "core/schema/remote/SyncConnections.h"

namespace tessary::schema {

TESSARY_RECORD_DEFINE(SyncConnection, TESSARY_SYNC_CONNECTION, RF::None)
TESSARY_RECORD_DEFINE(SyncField, TESSARY_SYNC_FIELD, RF::None)
TESSARY_RECORD_DEFINE(ADSyncField, TESSARY_AD_SYNC_FIELD, RF::None)
TESSARY_RECORD_DEFINE(LansweeperAssetQueryParameters, TESSARY_LANSWEEPER_ASSET_QUERY_PARAMETERS, RF::None)
TESSARY_RECORD_DEFINE(LansweeperFilterCondition, TESSARY_LANSWEEPER_FILTER_CONDITION, RF::None)

}  // namespace tessary::schema
