#pragma once

#include "core/common/Json.h"
#include "support/business/KestrinStandIn.h"

#include <QList>
#include <QMap>
#include <QString>

namespace tessary::test {

// The entry-state and temporary-access routes of a Kestrin instance stand-in: states kept per entry id,
// requests kept in the order they were made. Must outlive the requests the test sends.
class KestrinStateRoutes {
public:
    explicit KestrinStateRoutes(KestrinStandIn& server);

    QMap<QString, Json> states;
    QList<Json> requests;            // temporary-access requests, each with "id" and "vaultId"
    bool emptyStateAnswers = false;  // 200 with an empty body for state changes

private:
    Json& stateOf(const QString& vaultId, const QString& entryId);
    Json* request(const QString& id);

    KestrinStandIn& server_;
};

}  // namespace tessary::test
