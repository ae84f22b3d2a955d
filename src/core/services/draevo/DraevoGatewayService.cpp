#include "core/services/draevo/DraevoGatewayService.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoOperations.h"

namespace tessary::draevo {

DraevoGatewayService::DraevoGatewayService(DraevoEnvironment& environment, DraevoHttpRequests& requests, Notice notice)
    : env_(environment), requests_(requests), notice_(std::move(notice)) {}

std::optional<QList<models::QuorvaneGateway>> DraevoGatewayService::pagedGateways(const Json& answer) {
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_object())
        return std::nullopt;
    const Json& page = answer["data"];
    if (!page.contains("data") || !page["data"].is_array() || page["data"].empty())
        return std::nullopt;
    QList<models::QuorvaneGateway> gateways;
    for (const Json& item : page["data"]) {
        auto gateway = record::tryFromJson<models::QuorvaneGateway>(item.is_null() ? Json::object() : item);
        if (!gateway)
            return std::nullopt;
        gateways.append(std::move(*gateway));
    }
    return gateways;
}

QFuture<QList<models::QuorvaneGateway>> DraevoGatewayService::getAllGateways() {
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("getAllGateways"))
        .then(env_.context, [](const DraevoOperations::Outcome& outcome) {
            return outcome.ok ? pagedGateways(outcome.answer).value_or(QList<models::QuorvaneGateway>())
                              : QList<models::QuorvaneGateway>();
        });
}

QFuture<std::optional<models::QuorvaneGateway>> DraevoGatewayService::getGatewayFromID(
    const std::optional<QString>& gatewayId) {
    using Result = std::optional<models::QuorvaneGateway>;
    if (!gatewayId)
        return QtFuture::makeReadyFuture(Result());
    DraevoOperations operations(env_, requests_);
    return operations.run(QStringLiteral("getGatewayFromID"), {{QStringLiteral("id"), *gatewayId}})
        .then(env_.context, [](const DraevoOperations::Outcome& outcome) -> Result {
            const auto gateways = outcome.ok ? pagedGateways(outcome.answer) : std::nullopt;
            return gateways ? Result(gateways->first()) : Result();
        });
}

QFuture<std::optional<models::QuorvaneGatewayHealth>> DraevoGatewayService::getGatewayHealth(
    const std::optional<QString>& gatewayId) {
    using Result = std::optional<models::QuorvaneGatewayHealth>;
    if (!gatewayId)
        return QtFuture::makeReadyFuture(Result());
    DraevoOperations operations(env_, requests_);
    const QString id = *gatewayId;
    return operations.run(QStringLiteral("getGatewayHealth"), {{QStringLiteral("id"), id}})
        .then(env_.context, [id](const DraevoOperations::Outcome& outcome) -> Result {
            if (!outcome.ok || !outcome.data.is_object())
                return std::nullopt;
            auto health = record::tryFromJson<models::QuorvaneGatewayHealth>(outcome.data);
            if (health) {
                health->iD = id;
                health->gatewayID = id;
            }
            return health;
        });
}

QFuture<std::optional<models::DraevoTokenContainer>> DraevoGatewayService::getGatewayToken(
    const std::optional<QString>& entryId, const std::optional<QString>& tokenType) {
    using Result = std::optional<models::DraevoTokenContainer>;
    const auto space = env_.currentSpace();
    if (!entryId || !space)
        return QtFuture::makeReadyFuture(Result());
    QString path = QStringLiteral("api/connection/") + call::component(*entryId) + QStringLiteral("/gateway-token");
    if (tokenType)
        path += QStringLiteral("?tokenType=") + call::component(*tokenType);
    const auto url = call::url(*space, path);
    if (!url)
        return QtFuture::makeReadyFuture(Result());
    Notice notice = notice_;
    return requests_.getSigned(*space, *url, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [notice](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->json();
            if (!body.is_object())
                return std::nullopt;
            if (body.contains("result") && body["result"] == 0) {
                if (notice) {
                    const bool hasMessage = body.contains("errorMessage") && body["errorMessage"].is_string();
                    notice(hasMessage ? QString::fromStdString(body["errorMessage"])
                                      : QStringLiteral("AnErrorOccured"));
                }
                return std::nullopt;
            }
            if (body.value("result", 0) != 1 || !body.contains("data") || !body["data"].is_object())
                return std::nullopt;
            return record::tryFromJson<models::DraevoTokenContainer>(body["data"]);
        });
}

}  // namespace tessary::draevo
