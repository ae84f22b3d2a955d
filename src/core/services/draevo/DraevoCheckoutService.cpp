#include "core/services/draevo/DraevoCheckoutService.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoVersion.h"

namespace tessary::draevo {

std::optional<DraevoNextStep> nextStepOf(int nextAction) {
    switch (nextAction) {
        case 1:
            return DraevoNextStep::OpenSession;
        case 2:
            return DraevoNextStep::CheckoutEntry;
        case 3:
        case 4:
        case 5:
        case 6:
            return DraevoNextStep::CheckoutCredential;
        case 7:
            return DraevoNextStep::TemporaryAccessRequestWaitingApproval;
        case 8:
            return DraevoNextStep::TemporaryAccessRequestCreate;
        case 9:
            return DraevoNextStep::PamModuleNotAvailable;
        case 10:
            return DraevoNextStep::PromptConnection;
        case 11:
            return DraevoNextStep::PromptPasswordList;
        case 12:
            return DraevoNextStep::EntryConnectionTypeNotAvailablePamBrokering;
        default:
            return std::nullopt;
    }
}

DraevoCheckoutService::DraevoCheckoutService(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<DraevoAnswer> DraevoCheckoutService::send(const QByteArray& verb, const QString& path, bool jsonHeaders,
                                                  const QByteArray& body) {
    return requests_.sendToCurrentSpace(verb, path, body,
                                        jsonHeaders ? call::HeaderSet::JsonAnyAccept : call::HeaderSet::Bearer);
}

QFuture<std::optional<models::DraevoPamCheckout>> DraevoCheckoutService::getCheckoutFromId(const QString& checkoutId) {
    return send("GET", QStringLiteral("api/pam/checkouts/") + call::component(checkoutId), true, {})
        .then(env_.context, [](DraevoAnswer answer) -> std::optional<models::DraevoPamCheckout> {
            if (!answer || answer->status != 200 || answer->body.isEmpty())
                return std::nullopt;
            const Json body = answer->declaredJson();
            if (!body.is_object())
                return std::nullopt;
            return record::tryFromJson<models::DraevoPamCheckout>(body);
        });
}

QFuture<std::optional<DraevoCheckoutService::UpdateResult>> DraevoCheckoutService::updateCheckout(
    const models::DraevoPamCheckout& checkout) {
    const QByteArray body = QByteArray::fromStdString(checkout.toJson().dump());
    return send("PUT", QStringLiteral("api/pam/checkouts/") + call::component(checkout.id.value_or(QString())), true,
                body)
        .then(env_.context, [](DraevoAnswer answer) -> std::optional<UpdateResult> {
            if (!answer)
                return std::nullopt;
            const Json json = answer->declaredJson();
            if (answer->status == 200) {
                if (answer->body.isEmpty() || !json.is_object())
                    return std::nullopt;
                auto read = record::tryFromJson<models::DraevoPamCheckout>(json);
                if (!read)
                    return std::nullopt;
                return UpdateResult{std::nullopt, std::move(read)};
            }
            if (!json.is_object())
                return UpdateResult{QStringLiteral("The server's answer could not be read"), std::nullopt};
            const QString message = json.contains("message") && json["message"].is_string()
                                        ? QString::fromStdString(json["message"].get<std::string>())
                                        : QStringLiteral("Unknown error");
            return UpdateResult{message, std::nullopt};
        });
}

QFuture<std::optional<Json>> DraevoCheckoutService::getCheckoutCredentials(const QString& credentialId) {
    const auto space = env_.currentSpace();
    const bool policy = !space || DraevoVersion::isAfterVersion(space->serverVersion, QStringLiteral("2024.3.0.0"));
    QString path = QStringLiteral("api/pam/credentials/") + call::component(credentialId);
    if (policy)
        path += QStringLiteral("/checkout-policy");
    return send("GET", path, false, {}).then(env_.context, [](DraevoAnswer answer) -> std::optional<Json> {
        if (!answer || answer->status != 200)
            return std::nullopt;
        const Json body = answer->declaredJson();
        if (!body.is_object())
            return std::nullopt;
        return body;
    });
}

QFuture<std::optional<DraevoCheckoutService::NextAction>> DraevoCheckoutService::getNextAction(
    const std::optional<QString>& entryId) {
    using Result = std::optional<NextAction>;
    if (!entryId)
        return QtFuture::makeReadyFuture(Result());
    return send("GET",
                QStringLiteral("api/connection/") + call::component(*entryId) +
                    QStringLiteral("/next-action?pontrelConnection=3"),
                true, {})
        .then(env_.context, [](DraevoAnswer answer) -> Result {
            if (!answer || answer->status != 200)
                return std::nullopt;
            const Json body = answer->declaredJson();
            if (!body.is_object() || !body.contains("result") || !body["result"].is_number())
                return std::nullopt;
            const double result = body["result"].get<double>();
            if (result == 1 && body.contains("data") && body["data"].is_object()) {
                const Json& data = body["data"];
                const int code = data.contains("nextAction") && data["nextAction"].is_number_integer()
                                     ? data["nextAction"].get<int>()
                                     : 0;
                return NextAction{nextStepOf(code), data, std::nullopt};
            }
            if (result == 0) {
                const QString notice = body.contains("errorMessage") && body["errorMessage"].is_string()
                                           ? QString::fromStdString(body["errorMessage"].get<std::string>())
                                           : QStringLiteral("AnErrorOccured");
                return NextAction{std::nullopt, Json(), notice};
            }
            return std::nullopt;
        });
}

}  // namespace tessary::draevo
