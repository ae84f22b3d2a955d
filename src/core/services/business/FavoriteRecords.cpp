#include "core/services/business/FavoriteRecords.h"

namespace tessary::services {

TESSARY_RECORD_DEFINE(BaseConnectionInfo, TESSARY_BASE_CONNECTION_INFO, RF::None)
TESSARY_RECORD_DEFINE(FavoriteItemPayload, TESSARY_FAVORITE_ITEM_PAYLOAD, RF::None)
TESSARY_RECORD_DEFINE(FavoriteFolder, TESSARY_FAVORITE_FOLDER, RF::ExactKeys)
TESSARY_RECORD_DEFINE(FavoriteFolderContainer, TESSARY_FAVORITE_FOLDER_CONTAINER, RF::ExactKeys)
TESSARY_RECORD_DEFINE(UserFavorites, TESSARY_USER_FAVORITES, RF::ExactKeys)

}  // namespace tessary::services
