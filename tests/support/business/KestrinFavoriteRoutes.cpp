#include "support/business/KestrinFavoriteRoutes.h"

namespace tessary::test {

void addFavoriteRoutes(KestrinStandIn& kestrin, FavoritesOnServer& store) {
    kestrin.guard("GET", QStringLiteral("/api/favorites"), [&store](const StandInRequest&) {
        if (store.status != 200)
            return StandInReply::withStatus(store.status);
        return StandInReply::json(store.document.value_or(QByteArray()));
    });
    kestrin.guard("PUT", QStringLiteral("/api/favorites"), [&store](const StandInRequest& request) {
        if (store.status != 200)
            return StandInReply::withStatus(store.status);
        store.document = request.body;
        store.saved.append(request.body);
        return StandInReply::json("true");
    });
}

void addAllEntriesRoute(KestrinStandIn& kestrin) {
    kestrin.guard("GET", QStringLiteral("/api/vaults/([^/]+)/Entries"), [&kestrin](const StandInRequest& request) {
        const auto* vault = kestrin.vault(request.match.captured(1));
        if (!vault)
            return StandInReply::withStatus(404);
        Json list = Json::array();
        for (const QString& id : vault->order)
            list.push_back(vault->entries.value(id).entry);
        return StandInReply::json(QByteArray::fromStdString(list.dump()));
    });
}

}  // namespace tessary::test
