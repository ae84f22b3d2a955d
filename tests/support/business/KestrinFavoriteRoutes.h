#pragma once

#include "support/business/KestrinStandIn.h"

#include <QByteArray>
#include <QList>

#include <optional>

namespace tessary::test {

// The favourites document of the signed-in user as the instance keeps it: the body of the last PUT, given
// back as it is by GET. `status` other than 200 makes both answer with it.
struct FavoritesOnServer {
    std::optional<QByteArray> document;
    QList<QByteArray> saved;
    int status = 200;
};

// GET and PUT "/api/favorites" over `store`.
void addFavoriteRoutes(KestrinStandIn& kestrin, FavoritesOnServer& store);
// GET "/api/vaults/<id>/Entries": every entry of the vault, the root included.
void addAllEntriesRoute(KestrinStandIn& kestrin);

}  // namespace tessary::test
