#pragma once

#include "core/models/draevo/AccessRequestRecords.h"

#include <QFuture>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;

// Temporary access to entries and access to vaults: reading (and locking) a request, the entries it covers,
// creating or granting one, approving or denying it, revoking granted access, and vault requests. Stateless.
class DraevoAccessRequestService {
public:
    // Told when the server refused to hand out a request: its "errorMessage" (the window shows it for six
    // seconds in the error colour); "AnErrorOccured" when it gave none.
    using Notice = std::function<void(const QString& message)>;

    DraevoAccessRequestService(DraevoEnvironment& environment, DraevoHttpRequests& requests, Notice notice = {});

    // With `lockRequest` the server marks the request as held by the signed-in user until it is unlocked.
    QFuture<std::optional<models::AccessRequestEntity>> getAccessRequestFromId(const QString& requestId,
                                                                               bool lockRequest = true);
    // Empty, never nothing, when the server refuses or cannot be reached.
    QFuture<QList<models::AccessRequestLinkedConnection>> getAccessRequestLinkedConnections(const QString& entryId,
                                                                                            const QString& requestId);
    QFuture<bool> saveAccessRequest(const models::AccessRequestEntity& request);
    // The decision goes to "approve" or "deny" by the flag, whatever the record's status; the given record
    // when the server took it.
    QFuture<std::optional<models::AccessRequestEntity>> updateAccessRequest(const models::AccessRequestEntity& request,
                                                                            bool approve);
    // True for any status 200.
    QFuture<bool> revokeTemporaryAccessStatus(const QString& requestId);
    QFuture<bool> unlockAccessRequest(const QString& requestId);
    QFuture<std::optional<models::RepositoryAccessRequest>> getRepositoryAccessRequest(const QString& requestId);
    // A request of vault type 1 asks for role 7 to be granted.
    QFuture<std::optional<models::RepositoryAccessRequest>> updateRepositoryAccessRequest(
        const models::RepositoryAccessRequest& request);

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    Notice notice_;
};

}  // namespace tessary::draevo
