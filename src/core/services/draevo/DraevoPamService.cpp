#include "core/services/draevo/DraevoPamService.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoOperations.h"

namespace tessary::draevo {
namespace {

using Outcome = DraevoOperations::Outcome;

// Which part of the answer a record is read from, and how the body is decoded.
enum class From { Body, Utf8Body, Utf8Data };

template <typename T>
std::optional<T> recordOf(const Outcome& outcome, From from) {
    if (!outcome.ok)
        return std::nullopt;
    Json source;
    switch (from) {
        case From::Body:
            source = outcome.answer;
            break;
        case From::Utf8Body:
            source = outcome.utf8();
            break;
        case From::Utf8Data: {
            const Json body = outcome.utf8();
            source = body.is_object() && body.contains("data") ? body["data"] : Json();
            break;
        }
    }
    return source.is_object() ? record::tryFromJson<T>(source) : std::nullopt;
}

template <typename T>
QList<T> listOf(const Outcome& outcome) {
    QList<T> items;
    if (!outcome.ok || !outcome.answer.is_array())
        return items;
    for (const Json& item : outcome.answer) {
        auto read = item.is_object() ? record::tryFromJson<T>(item) : std::nullopt;
        if (!read)
            return QList<T>();
        items.append(std::move(*read));
    }
    return items;
}

QByteArray bodyOf(const models::DraevoPamCheckout& checkout) {
    return QByteArray::fromStdString(checkout.toJson().dump());
}

}  // namespace

DraevoPamService::DraevoPamService(DraevoEnvironment& environment, DraevoHttpRequests& requests)
    : env_(environment), requests_(requests) {}

QFuture<DraevoOperations::Outcome> DraevoPamService::run(const char* name, const QMap<QString, QString>& arguments,
                                                         const QByteArray& body) {
    return DraevoOperations(env_, requests_).run(QString::fromLatin1(name), arguments, body);
}

QFuture<QList<models::DraevoPamUserSummary>> DraevoPamService::getApprovers(const QString& credentialId) {
    return run("getApprovers", {{QStringLiteral("id"), credentialId}}, {})
        .then(env_.context, [](const Outcome& outcome) { return listOf<models::DraevoPamUserSummary>(outcome); });
}

QFuture<std::optional<models::ProviderViewModel>> DraevoPamService::getCheckoutProviderSummary(
    const std::optional<QString>& providerId) {
    if (!providerId)
        return QtFuture::makeReadyFuture(std::optional<models::ProviderViewModel>());
    return run("getCheckoutProviderSummary", {{QStringLiteral("id"), *providerId}}, {})
        .then(env_.context,
              [](const Outcome& outcome) { return recordOf<models::ProviderViewModel>(outcome, From::Body); });
}

QFuture<std::optional<models::DraevoPamConfigurationEntity>> DraevoPamService::getPamGlobalSettings() {
    return run("getPamGlobalSettings", {}, {}).then(env_.context, [](const Outcome& outcome) {
        return recordOf<models::DraevoPamConfigurationEntity>(outcome, From::Utf8Data);
    });
}

QFuture<std::optional<models::DraevoPamCheckoutPolicy>> DraevoPamService::getCheckoutPolicy(
    const QString& credentialId) {
    return run("getCheckoutPolicy", {{QStringLiteral("id"), credentialId}}, {})
        .then(env_.context,
              [](const Outcome& outcome) { return recordOf<models::DraevoPamCheckoutPolicy>(outcome, From::Body); });
}

QFuture<std::optional<models::DraevoPamCheckoutSummary>> DraevoPamService::getCheckoutSummary(
    const std::optional<QString>& checkoutId) {
    if (!checkoutId)
        return QtFuture::makeReadyFuture(std::optional<models::DraevoPamCheckoutSummary>());
    return run("getCheckoutSummary", {{QStringLiteral("id"), *checkoutId}}, {})
        .then(env_.context,
              [](const Outcome& outcome) { return recordOf<models::DraevoPamCheckoutSummary>(outcome, From::Body); });
}

QFuture<std::optional<models::DraevoOtpResult>> DraevoPamService::getPamResolvedOtp(const QString& entryId,
                                                                                    bool includeOtpInfo) {
    const QMap<QString, QString> arguments{
        {QStringLiteral("id"), entryId},
        {QStringLiteral("includeOtpInfo"), includeOtpInfo ? QStringLiteral("true") : QStringLiteral("false")}};
    return run("getPamResolvedOtp", arguments).then(env_.context, [](const Outcome& outcome) {
        return recordOf<models::DraevoOtpResult>(outcome, From::Utf8Body);
    });
}

QFuture<std::optional<models::DraevoOtpCombineInfo>> DraevoPamService::getPamOtp(const QString& credentialId) {
    return run("getPamOtp", {{QStringLiteral("id"), credentialId}}, {}).then(env_.context, [](const Outcome& outcome) {
        return recordOf<models::DraevoOtpCombineInfo>(outcome, From::Utf8Body);
    });
}

QFuture<std::optional<models::DraevoCertificateInfo>> DraevoPamService::getPamCertificates(
    const QString& credentialId) {
    return run("getPamCertificates", {{QStringLiteral("id"), credentialId}}, {})
        .then(env_.context,
              [](const Outcome& outcome) { return recordOf<models::DraevoCertificateInfo>(outcome, From::Utf8Data); });
}

QFuture<std::optional<QString>> DraevoPamService::getPamPassword(const QString& credentialId) {
    return run("getPamPassword", {{QStringLiteral("id"), credentialId}}, {})
        .then(env_.context, [](const Outcome& outcome) -> std::optional<QString> {
            if (!outcome.ok)
                return std::nullopt;
            const Json body = outcome.utf8();
            if (!body.is_object() || !body.contains("data") || !body["data"].is_string())
                return std::nullopt;
            return QString::fromStdString(body["data"]);
        });
}

QFuture<std::optional<models::DraevoPamCheckout>> DraevoPamService::postCheckout(
    const models::DraevoPamCheckout& request) {
    return run("postCheckout", {}, bodyOf(request)).then(env_.context, [](const Outcome& outcome) {
        return recordOf<models::DraevoPamCheckout>(outcome, From::Utf8Body);
    });
}

QFuture<std::optional<models::DraevoPamCheckout>> DraevoPamService::updateCheckIn(
    const models::DraevoPamCheckout& checkout) {
    return run("updateCheckIn", {{QStringLiteral("id"), checkout.id.value_or(QString())}}, bodyOf(checkout))
        .then(env_.context,
              [](const Outcome& outcome) { return recordOf<models::DraevoPamCheckout>(outcome, From::Body); });
}

QFuture<std::optional<models::DraevoPamCheckout>> DraevoPamService::cancelCheckout(
    const models::DraevoPamCheckout& checkout) {
    return run("cancelCheckout", {{QStringLiteral("id"), checkout.id.value_or(QString())}}, {})
        .then(env_.context,
              [](const Outcome& outcome) { return recordOf<models::DraevoPamCheckout>(outcome, From::Body); });
}

QFuture<QList<models::DraevoPamCheckout>> DraevoPamService::getActivePamCheckouts(
    const std::optional<QString>& credentialId) {
    if (!credentialId)
        return QtFuture::makeReadyFuture(QList<models::DraevoPamCheckout>());
    return run("getActivePamCheckouts", {{QStringLiteral("id"), *credentialId}}, {})
        .then(env_.context, [](const Outcome& outcome) { return listOf<models::DraevoPamCheckout>(outcome); });
}

}  // namespace tessary::draevo
