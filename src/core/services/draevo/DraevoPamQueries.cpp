#include "core/services/draevo/DraevoPamQueries.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoVersion.h"

namespace tessary::draevo {
namespace {

using Result = std::optional<Json>;

// "data" of a 200 envelope whose "result" is 1, as an object (`anyKind`: of any kind).
Result resultData(const DraevoAnswer& answer, bool anyKind = false) {
    if (!answer || answer->status != 200)
        return std::nullopt;
    const Json body = answer->json();
    if (!body.is_object() || body.value("result", 0) != 1 || !body.contains("data"))
        return std::nullopt;
    if (!anyKind && !body["data"].is_object())
        return std::nullopt;
    return body["data"];
}

}  // namespace

DraevoPamQueries::DraevoPamQueries(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<DraevoAnswer> DraevoPamQueries::send(const QByteArray& verb, const QString& path, bool bearerOnly,
                                             const QByteArray& body) {
    return requests_.sendToCurrentSpace(verb, path, body,
                                        bearerOnly ? call::HeaderSet::Bearer : call::HeaderSet::JsonAnyAccept);
}

std::int64_t DraevoPamQueries::countOf(const QByteArray& body) {
    const Json value = Json::parse(body.begin(), body.end(), nullptr, false);
    if (value.is_number())
        return static_cast<std::int64_t>(value.get<double>());
    if (value.is_string()) {
        bool ok = false;
        const qlonglong number = QString::fromStdString(value.get<std::string>()).trimmed().toLongLong(&ok);
        return ok ? number : 0;
    }
    return 0;
}

QFuture<std::int64_t> DraevoPamQueries::getPamAccountCount(const QString& pamVaultId) {
    return send("GET", QStringLiteral("api/pam/credentials/count?pamVaultId=") + call::component(pamVaultId), true)
        .then(env_.context, [](DraevoAnswer answer) -> std::int64_t {
            return answer && answer->status == 200 ? countOf(answer->body) : 0;
        });
}

QFuture<std::optional<Json>> DraevoPamQueries::getCheckouts(const QString& userId, const QString& vaultId) {
    return send("GET",
                QStringLiteral("api/user/getcheckout/report/") + call::component(userId) + QLatin1Char('/') +
                    call::component(vaultId),
                false)
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->json();
            if (!body.is_object() || !body.contains("data") || body["data"].is_null())
                return std::nullopt;
            return body["data"];
        });
}

QFuture<DraevoCheckoutList> DraevoPamQueries::getCheckoutsList() {
    if (!env_.currentSpace())
        return QtFuture::makeReadyFuture(DraevoCheckoutList{});
    return send("GET", QStringLiteral("api/pam/checkouts/summary?pamVaultId="), true)
        .then(env_.context, [](DraevoAnswer answer) {
            DraevoCheckoutList list;
            if (!answer) {
                list.success = false;
                list.message = QStringLiteral("Error getting Checkouts. Please try again later");
                return list;
            }
            const Json body = answer->json();
            if (answer->status != 200 || !body.is_array()) {
                list.success = false;  // an answer of another shape cannot be shown either
                return list;
            }
            for (const Json& item : body) {
                auto checkout = item.is_object() ? record::tryFromJson<models::DraevoPamCheckout>(item) : std::nullopt;
                if (!checkout)
                    return DraevoCheckoutList{false, {}, std::nullopt};
                list.checkouts.append(std::move(*checkout));
            }
            return list;
        });
}

QFuture<std::optional<Json>> DraevoPamQueries::getVaultAccessRequestsData() {
    const auto space = env_.currentSpace();
    if (space && !DraevoVersion::isAfterVersion(space->serverVersion, QStringLiteral("2023.2.0.0")))
        return QtFuture::makeReadyFuture(Result());
    return send("GET", QStringLiteral("api/repository-access-request?status=1"), false)
        .then(env_.context, [](DraevoAnswer answer) { return resultData(answer, true); });
}

QFuture<std::optional<Json>> DraevoPamQueries::getAccessRequestsData(const QString& userId) {
    return send("GET",
                QStringLiteral("api/v3/access-requests?accessRequestStatus=1&pageNumber=1&pageSize=1000&sortOrder=1"
                               "&userId=") +
                    call::component(userId),
                false)
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->json();
            if (!body.is_object())
                return std::nullopt;
            if (body.value("result", 0) == 1)
                return body.contains("data") && body["data"].is_object() ? Result(body["data"]) : std::nullopt;
            return body;  // the paged answer need not carry the envelope
        });
}

QFuture<std::optional<Json>> DraevoPamQueries::getAccessRequestCount() {
    return send("GET", QStringLiteral("api/accessrequest/count"), false).then(env_.context, [](DraevoAnswer answer) {
        if (!answer || answer->status != 200)
            return Result();
        const Json body = answer->json();
        return body.is_object() ? Result(body) : Result();
    });
}

QFuture<std::optional<Json>> DraevoPamQueries::getPasswordStrengthReport(const QString& vaultId) {
    const Json body = {{"repositoryId", vaultId.toStdString()}, {"showAll", false}};
    return send("POST", QStringLiteral("api/password-strength/report?dashboard=true"), false,
                QByteArray::fromStdString(body.dump()))
        .then(env_.context, [](DraevoAnswer answer) { return resultData(answer); });
}

QFuture<std::optional<Json>> DraevoPamQueries::getFavorites() {
    if (env_.isOffline())
        return QtFuture::makeReadyFuture(Result());
    return send("GET", QStringLiteral("api/connections/favorite?includeDetails=false"), false)
        .then(env_.context, [](DraevoAnswer answer) { return resultData(answer); });
}

}  // namespace tessary::draevo
