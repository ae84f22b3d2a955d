#include "core/services/draevo/DraevoAccessRequestService.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoOperations.h"

namespace tessary::draevo {
namespace {

using Outcome = DraevoOperations::Outcome;

QByteArray bodyOf(const Json& record) {
    return QByteArray::fromStdString(record.dump());
}

}  // namespace

DraevoAccessRequestService::DraevoAccessRequestService(DraevoEnvironment& environment, DraevoHttpRequests& requests,
                                                       Notice notice)
    : env_(environment), requests_(requests), notice_(std::move(notice)) {}

QFuture<std::optional<models::AccessRequestEntity>> DraevoAccessRequestService::getAccessRequestFromId(
    const QString& requestId, bool lockRequest) {
    using Result = std::optional<models::AccessRequestEntity>;
    DraevoOperations operations(env_, requests_);
    Notice notice = notice_;
    return operations
        .run(QStringLiteral("getAccessRequestFromId"),
             {{QStringLiteral("id"), requestId},
              {QStringLiteral("lock"), lockRequest ? QStringLiteral("true") : QStringLiteral("false")}})
        .then(env_.context, [notice](const Outcome& outcome) -> Result {
            if (outcome.ok)
                return outcome.data.is_object() ? models::AccessRequestEntity::fromServer(outcome.data) : Result();
            // A refusal (status 200, "result" other than 1) is told to the user.
            if (notice && outcome.answer.is_object() && outcome.answer.contains("result")) {
                const Json& message = outcome.answer.value("errorMessage", Json());
                notice(message.is_string() ? QString::fromStdString(message) : QStringLiteral("AnErrorOccured"));
            }
            return std::nullopt;
        });
}

QFuture<QList<models::AccessRequestLinkedConnection>> DraevoAccessRequestService::getAccessRequestLinkedConnections(
    const QString& entryId, const QString& requestId) {
    using List = QList<models::AccessRequestLinkedConnection>;
    DraevoOperations operations(env_, requests_);
    return operations
        .run(QStringLiteral("getAccessRequestLinkedConnections"),
             {{QStringLiteral("entryId"), entryId}, {QStringLiteral("id"), requestId}})
        .then(env_.context, [](const Outcome& outcome) {
            List linked;
            if (!outcome.ok || !outcome.data.is_array())
                return linked;
            for (const Json& item : outcome.data) {
                auto connection =
                    item.is_object() ? record::tryFromJson<models::AccessRequestLinkedConnection>(item) : std::nullopt;
                if (!connection)
                    return List();
                linked.append(std::move(*connection));
            }
            return linked;
        });
}

QFuture<bool> DraevoAccessRequestService::saveAccessRequest(const models::AccessRequestEntity& request) {
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("saveAccessRequest"), {}, bodyOf(request.toJson()))
        .then(env_.context, [](const Outcome& outcome) { return outcome.ok; });
}

QFuture<std::optional<models::AccessRequestEntity>> DraevoAccessRequestService::updateAccessRequest(
    const models::AccessRequestEntity& request, bool approve) {
    DraevoOperations operations(env_, requests_);
    return operations
        .run(approve ? QStringLiteral("approveAccessRequest") : QStringLiteral("denyAccessRequest"), {},
             bodyOf(request.toJson()))
        .then(env_.context, [request](const Outcome& outcome) -> std::optional<models::AccessRequestEntity> {
            if (!outcome.ok)
                return std::nullopt;
            return request;
        });
}

QFuture<bool> DraevoAccessRequestService::revokeTemporaryAccessStatus(const QString& requestId) {
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("revokeTemporaryAccessStatus"), {{QStringLiteral("id"), requestId}})
        .then(env_.context, [](const Outcome& outcome) { return outcome.ok; });
}

QFuture<bool> DraevoAccessRequestService::unlockAccessRequest(const QString& requestId) {
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("unlockAccessRequest"), {{QStringLiteral("id"), requestId}})
        .then(env_.context, [](const Outcome& outcome) { return outcome.ok; });
}

QFuture<std::optional<models::RepositoryAccessRequest>> DraevoAccessRequestService::getRepositoryAccessRequest(
    const QString& requestId) {
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("getRepositoryAccessRequest"), {{QStringLiteral("id"), requestId}})
        .then(env_.context, [](const Outcome& outcome) -> std::optional<models::RepositoryAccessRequest> {
            if (!outcome.ok || !outcome.data.is_object())
                return std::nullopt;
            return models::RepositoryAccessRequest::fromServer(outcome.data);
        });
}

QFuture<std::optional<models::RepositoryAccessRequest>> DraevoAccessRequestService::updateRepositoryAccessRequest(
    const models::RepositoryAccessRequest& request) {
    DraevoOperations operations(env_, requests_);
    return operations
        .run(request.grantsRole() ? QStringLiteral("updateRepositoryAccessRequestGrantingRole")
                                  : QStringLiteral("updateRepositoryAccessRequest"),
             {}, bodyOf(request.toJson()))
        .then(env_.context, [request](const Outcome& outcome) -> std::optional<models::RepositoryAccessRequest> {
            if (!outcome.ok)
                return std::nullopt;
            return request;
        });
}

}  // namespace tessary::draevo
