#include "support/business/KestrinMessageRoutes.h"

#include <QUrlQuery>
#include <QUuid>

namespace tessary::test {

namespace {

StandInReply store(MessagesOnServer& messages, const StandInRequest& request, MessagesOnServer::Posted posted) {
    Json body = Json::parse(request.body.begin(), request.body.end(), nullptr, false);
    if (body.is_discarded() || !body.is_object())
        return StandInReply::withStatus(400);
    body["id"] = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    body["audit"] = Json{{"createdBy", "u-1"}, {"createdDate", "2026-12-17T10:00:00.000Z"}};
    posted.message = body;
    messages.posted.append(posted);
    return StandInReply::json(QByteArray::fromStdString(body.dump()));
}

}  // namespace

void addMessageRoutes(KestrinStandIn& kestrin, MessagesOnServer& messages) {
    kestrin.guard("POST", QStringLiteral("/api/messages"), [&messages](const StandInRequest& request) {
        if (messages.status != 200)
            return StandInReply::withStatus(messages.status);
        return store(messages, request, {});
    });
    kestrin.guard("POST", QStringLiteral("/api/messages/send-in-app"),
                  [&kestrin, &messages](const StandInRequest& request) {
                      if (messages.status != 200)
                          return StandInReply::withStatus(messages.status);
                      MessagesOnServer::Posted posted;
                      posted.passwordCopy = true;
                      posted.vaultId = request.query.queryItemValue(QStringLiteral("vaultId"));
                      posted.entryId = request.query.queryItemValue(QStringLiteral("entryId"));
                      const auto* vault = kestrin.vault(posted.vaultId);
                      if (!vault || !vault->entries.contains(posted.entryId))
                          return StandInReply::withStatus(404);
                      return store(messages, request, posted);
                  });
}

}  // namespace tessary::test
