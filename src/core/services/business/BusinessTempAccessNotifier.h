#pragma once

#include "core/models/business/User.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/TemporaryAccessRequest.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

namespace tessary::services {

// The temporary-access requests of one entry that concern the signed-in user: those made for the user,
// those awaiting the user's approval, and all of them for an administrator. The status banner of an entry
// watches it. Only the latest load publishes.
class BusinessTempAccessNotifier : public QObject {
    Q_OBJECT
public:
    BusinessTempAccessNotifier(BusinessContext& context, QString entryId, QObject* parent = nullptr);

    const QString& entryId() const { return entryId_; }
    bool isLoading() const { return loading_; }
    const QList<models::TemporaryAccessRequest>& requests() const { return requests_; }

    // Asks the current space for the entry's requests in `vaultId` (absent ids are sent as empty texts).
    // The future finishes once the answer has been taken (or dropped for a newer load).
    QFuture<void> load(const std::optional<QString>& vaultId, const std::optional<models::AuthenticatedUser>& user);

    static bool concernsUser(const models::TemporaryAccessRequest& request, const models::AuthenticatedUser& user);

Q_SIGNALS:
    void changed();

private:
    BusinessContext& ctx_;
    QString entryId_;
    bool loading_ = false;
    quint64 generation_ = 0;
    QList<models::TemporaryAccessRequest> requests_;
};

}  // namespace tessary::services
