#pragma once

#include "core/net/BusinessRequests.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/FavoriteRecords.h"

#include <QByteArray>
#include <QFuture>
#include <QList>

#include <optional>

namespace tessary::services {

// The user's favourites on a Kestrin Business (or Kestrin Personal) instance: one document per user at
// "/favorites", encrypted with the company key, read and written whole. Nothing is kept between calls.
class BusinessFavoritesService : public net::BusinessRequests {
public:
    explicit BusinessFavoritesService(BusinessContext& context);

    // The folders, or an empty list on any failure; a document that breaks part way gives the folders
    // read before the break.
    QFuture<QList<FavoriteFolder>> getFavorites();
    // Replaces the document with these folders under a new cache id. `isPersonal`: the space is a Kestrin
    // Personal one (plain {"id", "data"} body, key of the selected space).
    QFuture<bool> saveFavorite(const QList<FavoriteFolder>& folders, bool isPersonal);

    // The folders of a decrypted document's text, in order; stops at the first folder that does not read
    // (and logs why).
    static QList<FavoriteFolder> readFolders(const QString& document);
    // The folders of an answer's body under the company key (empty for an empty body or a document that
    // decrypts to nothing).
    static QList<FavoriteFolder> readAnswer(const QByteArray& body, const std::optional<QByteArray>& key);
    // The document's plain text for these folders under the given cache id.
    static QByteArray writeDocument(const QList<FavoriteFolder>& folders, const QString& cacheId);

private:
    BusinessContext& ctx_;
};

}  // namespace tessary::services
