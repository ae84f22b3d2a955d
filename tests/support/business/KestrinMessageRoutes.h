#pragma once

#include "support/business/KestrinStandIn.h"

#include <QList>
#include <QString>

namespace tessary::test {

// The in-app messages an instance received, as it stores them (title and content still encrypted).
struct MessagesOnServer {
    struct Posted {
        Json message;     // the stored form: the body with its new id and creation stamp
        QString vaultId;  // the shared entry's vault and id, for password copies
        QString entryId;
        bool passwordCopy = false;
    };
    QList<Posted> posted;
    int status = 200;  // anything else answers both routes with it
};

// POST "/api/messages" and POST "/api/messages/send-in-app?vaultId=...&entryId=..." over `store`. A copy of
// an entry the instance does not hold answers 404.
void addMessageRoutes(KestrinStandIn& kestrin, MessagesOnServer& store);

}  // namespace tessary::test
