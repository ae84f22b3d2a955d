#include "support/business/KestrinStateRoutes.h"

#include "support/business/KestrinJson.h"

#include <QUuid>

namespace tessary::test {

KestrinStateRoutes::KestrinStateRoutes(KestrinStandIn& server) : server_(server) {
    server_.guard("GET", QStringLiteral("/api/vaults/([^/]+)/entry-states/([^/]+)"),
                  [this](const StandInRequest& request) {
                      return StandInReply::json(dump(stateOf(request.match.captured(1), request.match.captured(2))));
                  });
    server_.guard("PUT", QStringLiteral("/api/vaults/([^/]+)/entry-states/([^/]+)/(lock|unlock|checkout|checkin)"),
                  [this](const StandInRequest& request) {
                      Json& state = stateOf(request.match.captured(1), request.match.captured(2));
                      const QString action = request.match.captured(3);
                      if (action == QStringLiteral("checkin")) {
                          if (!request.body.isEmpty())
                              return StandInReply::withStatus(400);
                          state["isCheckedOut"] = false;
                      } else {
                          const auto body = parse(request.body);
                          if (!body || !body->is_object())
                              return StandInReply::withStatus(400);
                          for (const auto& [key, value] : body->items())
                              state[key] = value;
                      }
                      return emptyStateAnswers ? StandInReply::json({}) : StandInReply::json(dump(state));
                  });
    server_.guard("PUT", QStringLiteral("/api/vaults/([^/]+)/entry-states/([^/]+)/(open|close|flag-as-broken)"),
                  [this](const StandInRequest& request) {
                      Json& state = stateOf(request.match.captured(1), request.match.captured(2));
                      const QString action = request.match.captured(3);
                      if (action == QStringLiteral("flag-as-broken")) {
                          state["isBroken"] = true;
                      } else {
                          if (request.body != "\"\"")
                              return StandInReply::withStatus(400);
                          state["isOpened"] = action == QStringLiteral("open");
                      }
                      return StandInReply::json("true");
                  });
    server_.guard("DELETE", QStringLiteral("/api/vaults/([^/]+)/entry-states/([^/]+)/remove-broken-flag"),
                  [this](const StandInRequest& request) {
                      stateOf(request.match.captured(1), request.match.captured(2))["isBroken"] = false;
                      return StandInReply::json("true");
                  });

    auto listed = [this](const QString& vaultId, const QString& entryId) {
        Json list = Json::array();
        for (const Json& item : requests)
            if (item.value("vaultId", "") == vaultId.toStdString() &&
                (entryId.isEmpty() || item.value("entryId", "") == entryId.toStdString()))
                list.push_back(item);
        return StandInReply::json(dump(list));
    };
    server_.guard("GET", QStringLiteral("/api/vaults/([^/]+)/temporary-access"),
                  [listed](const StandInRequest& request) { return listed(request.match.captured(1), {}); });
    server_.guard("GET", QStringLiteral("/api/vaults/([^/]+)/temporary-access/entry/([^/]+)"),
                  [listed](const StandInRequest& request) {
                      return listed(request.match.captured(1), request.match.captured(2));
                  });
    server_.guard("POST", QStringLiteral("/api/vaults/([^/]+)/temporary-access(/grant)?"),
                  [this](const StandInRequest& request) {
                      auto body = parse(request.body);
                      if (!body || !body->is_object())
                          return StandInReply::withStatus(400);
                      (*body)["id"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
                      (*body)["vaultId"] = request.match.captured(1).toStdString();
                      if (!request.match.captured(2).isEmpty())
                          (*body)["temporaryAccessRequestStatus"] = 0;
                      requests.append(*body);
                      return StandInReply::json("true");
                  });
    server_.guard("*", QStringLiteral("/api/vaults/([^/]+)/temporary-access/([^/]+)/(approve|deny|cancel|revoke)"),
                  [this](const StandInRequest& request) {
                      const QString action = request.match.captured(3);
                      const bool put = action == QStringLiteral("approve");
                      if (request.method != (put ? "PUT" : "DELETE"))
                          return StandInReply::withStatus(405);
                      Json* stored = this->request(request.match.captured(2));
                      if (!stored)
                          return StandInReply::withStatus(404);
                      const int status = action == QStringLiteral("approve")  ? 0
                                         : action == QStringLiteral("deny")   ? 1
                                         : action == QStringLiteral("cancel") ? 4
                                                                              : 5;
                      (*stored)["temporaryAccessRequestStatus"] = status;
                      return StandInReply::json("true");
                  });
}

Json& KestrinStateRoutes::stateOf(const QString& vaultId, const QString& entryId) {
    if (!states.contains(entryId)) {
        Json state = Json::object();
        state["entryId"] = entryId.toStdString();
        state["vaultId"] = vaultId.toStdString();
        state["isCheckedOut"] = false;
        state["isLockedForEdit"] = false;
        state["isOpened"] = false;
        states[entryId] = state;
    }
    return states[entryId];
}

Json* KestrinStateRoutes::request(const QString& id) {
    for (Json& item : requests)
        if (item.value("id", "") == id.toStdString())
            return &item;
    return nullptr;
}

}  // namespace tessary::test
