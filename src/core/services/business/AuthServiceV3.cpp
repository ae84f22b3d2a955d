#include "core/services/business/AuthServiceV3.h"

#include "core/crypto/CryptoUtils.h"
#include "core/host/AppDatabase.h"
#include "core/host/AppUtils.h"
#include "core/host/LockingOptions.h"
#include "core/host/LogHelper.h"
#include "core/host/PreferenceService.h"
#include "core/host/SharedPreferences.h"
#include "core/host/StringHelper.h"
#include "core/net/HttpTransport.h"
#include "core/net/Jwt.h"
#include "core/net/TokenHelper.h"
#include "core/record/RecordEngine.h"
#include "core/services/business/AnswerBody.h"

#include <QVersionNumber>

namespace tessary::services {
namespace {

using net::HttpResponse;

std::optional<QString> text(const Json& json, const char* key) {
    if (!json.is_object() || !json.contains(key) || !json[key].is_string())
        return std::nullopt;
    return QString::fromStdString(json[key].get<std::string>());
}

const net::HttpHeaders kPlainHeaders{{"Content-Type", "application/json"},
                                     {"Accept", "application/json, text/plain, */*"}};

}  // namespace

AuthServiceV3::AuthServiceV3(BusinessContext& context, SharedPreferences& preferences)
    : net::BusinessRequests(context.env), ctx_(context), preferences_(preferences) {}

QString AuthServiceV3::nameFromUrl(const QString& url) {
    QStringList parts = url.split(QLatin1Char('.'));
    if (parts.size() > 2)
        parts = parts.mid(0, parts.size() - 2);
    return parts.join(QLatin1Char('.'));
}

std::pair<bool, std::optional<KestrinVersionError>> AuthServiceV3::compareVersions(const QString& version,
                                                                                   const QString& minimal,
                                                                                   const QString& maximal) {
    qsizetype suffix = 0;
    const QVersionNumber own = QVersionNumber::fromString(version, &suffix);
    const QVersionNumber low = QVersionNumber::fromString(minimal);
    const QVersionNumber high = QVersionNumber::fromString(maximal);
    if (own.isNull() || low.isNull() || high.isNull()) {
        LogHelper::writeInLog(QStringLiteral("Error getting version from kestrin: unreadable version"));
        return {false, std::nullopt};
    }
    if (!(own > low))
        return {false, KestrinVersionError::TooLow};
    if (!(own < high))
        return {false, KestrinVersionError::TooHigh};
    return {true, std::nullopt};
}

QFuture<std::optional<QString>> AuthServiceV3::getServerVersion(const std::optional<QString>& address) {
    if (!address || address->isEmpty())
        return QtFuture::makeReadyFuture(std::optional<QString>());
    const QUrl url(QStringLiteral("https://") + *address + QStringLiteral("/api/version"));
    return ctx_.env.transport.send("GET", url, kPlainHeaders)
        .then(ctx_.env.context, [](const HttpResponse& response) -> std::optional<QString> {
            if (!response.ok())
                return std::nullopt;
            QString body = response.text().trimmed();
            body.remove(QLatin1Char('"'));
            qsizetype suffix = 0;
            const QVersionNumber version = QVersionNumber::fromString(body, &suffix);
            if (version.isNull() || suffix != body.size() || version.segmentCount() < 3)
                return std::nullopt;
            return version.normalized().toString();
        });
}

QString AuthServiceV3::configurationAddress(const QString& address, bool development, bool addExtension) const {
    if (!addExtension)
        return address;
    if (development)
        return address + developmentDomainSuffix;
    if (productionDomainSuffix.isEmpty() || address.endsWith(productionDomainSuffix))
        return address;
    return address + productionDomainSuffix;
}

int AuthServiceV3::inactivitySeconds(std::int64_t choice) {
    static constexpr int kChoices[] = {30, 60, 120, 180, 240, 300};
    if (choice < 0 || choice >= static_cast<std::int64_t>(std::size(kChoices)))
        return 30;
    return kChoices[choice];
}

bool AuthServiceV3::violatesLockRules(const Json& tessary, const LockingOptions& options) {
    auto flag = [&tessary](const char* key) {
        return tessary.is_object() && tessary.contains(key) && tessary[key].is_boolean() && tessary[key].get<bool>();
    };
    if (!flag("enforceBiometricLock"))
        return false;
    if (!options.useBiometric && !options.usePIN)
        return true;
    if (flag("forceAutoLock")) {
        if (!options.lockWhenInactive)
            return true;
        const Json duration = tessary.value("forceAutoLockDuration", Json());
        const double limit = duration.is_number() ? duration.get<double>() : 300;
        if (inactivitySeconds(options.selectedInactiveTime) > limit)
            return true;
    }
    return flag("forceBackgroundLock") && !options.lockWhenPause;
}

QFuture<ServerConfigurationAnswer> AuthServiceV3::getServerConfigurations(const QString& given, bool development,
                                                                          bool addExtension) {
    const QString address = configurationAddress(given, development, addExtension);
    const QUrl url(QStringLiteral("https://") + address + QStringLiteral("/api/server-configurations"));
    QObject* context = ctx_.env.context;
    net::HttpTransport* transport = &ctx_.env.transport;
    const LockingOptions locking = AppUtils(preferences_).getLockingOptions();
    return ctx_.env.transport.send("GET", url, kPlainHeaders)
        .then(
            context,
            [address, transport, context, locking](const HttpResponse& response) -> QFuture<ServerConfigurationAnswer> {
                ServerConfigurationAnswer answer;
                if (!response.sent) {
                    answer.error = response.transportError;
                    return QtFuture::makeReadyFuture(answer);
                }
                if (!response.ok())
                    return QtFuture::makeReadyFuture(answer);
                Json json = AnswerBody::parse(response.body).value_or(Json::object());
                if (!json.is_object())
                    json = Json::object();
                json["url"] = address.toStdString();
                ServerConfigurations configurations;
                configurations.json = json;
                configurations.record =
                    record::tryFromJson<models::ServerConfigurations>(json).value_or(models::ServerConfigurations());
                configurations.encryptionServiceUrl = text(json, "encryptionServiceUrl");
                if (json.contains("integration") && json["integration"].is_object()) {
                    configurations.minimalVersion = text(json["integration"], "minimalTessaryVersion");
                    configurations.maximalVersion = text(json["integration"], "maximalTessaryVersion");
                }
                answer.configurations = configurations;
                answer.violatesLockRules = violatesLockRules(json.value("tessary", Json()), locking);
                if (!configurations.encryptionServiceUrl || configurations.encryptionServiceUrl->isEmpty())
                    return QtFuture::makeReadyFuture(answer);
                // An encryption service that is not healthy is left out of the configuration.
                return transport
                    ->send("GET", QUrl(*configurations.encryptionServiceUrl + QStringLiteral("/healthz")), {})
                    .then(context, [answer](const HttpResponse& health) mutable {
                        if (health.sent && health.status != 204) {
                            answer.configurations->encryptionServiceUrl.reset();
                            answer.configurations->json["encryptionServiceUrl"] = nullptr;
                            answer.configurations->record.encryptionServiceUrl.reset();
                        }
                        return answer;
                    });
            })
        .unwrap();
}

QFuture<std::pair<bool, std::optional<KestrinVersionError>>> AuthServiceV3::checkForTessaryMinMaxVersion(
    const BusinessApplication& space) {
    using Result = std::pair<bool, std::optional<KestrinVersionError>>;
    const bool development = preferences_.getBool(QStringLiteral("useDev")).value_or(false);
    return getServerConfigurations(space.url.value_or(QString()), development, false)
        .then(ctx_.env.context, [](const ServerConfigurationAnswer& answer) -> Result {
            if (!answer.configurations || !answer.configurations->minimalVersion)
                return {false, std::nullopt};
            return compareVersions(AppUtils::getApplicationVersion(false, true), *answer.configurations->minimalVersion,
                                   answer.configurations->maximalVersion.value_or(QString()));
        });
}

QFuture<AuthenticationResult> AuthServiceV3::preLogin(bool fromExecuteFunctionAfterRefreshToken) {
    // The continuations hold the context, never this object: callers may drop the service at once.
    BusinessContext* ctx = &ctx_;
    SharedPreferences* preferences = &preferences_;
    return send("POST", QStringLiteral("/authentication/pre-login"), "")
        .then(ctx_.env.context,
              [ctx, preferences, fromExecuteFunctionAfterRefreshToken](const HttpResponse& response) {
                  return AuthServiceV3(*ctx, *preferences).onPreLogin(response, fromExecuteFunctionAfterRefreshToken);
              })
        .unwrap();
}

QFuture<AuthenticationResult> AuthServiceV3::onPreLogin(const HttpResponse& response, bool retried) {
    AuthenticationResult failed;
    failed.hasServerError = true;
    if (response.status == 200)
        return completeSuccess(response);
    if (response.status == 401) {
        if (retried)
            return QtFuture::makeReadyFuture(failed);
        const auto space = resolveSpace();
        if (!space || !space->id)
            return QtFuture::makeReadyFuture(failed);
        BusinessContext* ctx = &ctx_;
        SharedPreferences* preferences = &preferences_;
        return ctx_.env.tokens.refreshAccessToken(*space->id, true)
            .then(ctx_.env.context,
                  [ctx, preferences, failed](bool examined) {
                      if (!examined)
                          return QtFuture::makeReadyFuture(failed);
                      return AuthServiceV3(*ctx, *preferences).preLogin(true);
                  })
            .unwrap();
    }
    if (response.status == 403) {
        AuthenticationResult refused;
        const auto decoded = StringHelper::jsonDecodeSafe(response.text());
        bool ok = false;
        QString code = decoded && decoded->is_string()   ? QString::fromStdString(decoded->get<std::string>())
                       : decoded && decoded->is_number() ? QString::number(decoded->get<double>())
                                                         : QString();
        code = code.trimmed();
        if (code.size() >= 2 && code.startsWith(QLatin1Char('"')) && code.endsWith(QLatin1Char('"')))
            code = code.mid(1, code.size() - 2);
        const int reason = code.toInt(&ok);
        if (ok)
            refused.forbidReason = reason;
        return QtFuture::makeReadyFuture(refused);
    }
    return QtFuture::makeReadyFuture(failed);
}

QFuture<AuthenticationResult> AuthServiceV3::completeSuccess(const HttpResponse& response) {
    AuthenticationResult result;
    const auto json = AnswerBody::parse(response.body);
    if (!json || !json->is_object())
        return QtFuture::makeReadyFuture(result);
    if (json->contains("authenticatedUser") && (*json)["authenticatedUser"].is_object())
        result.authenticatedUser = record::tryFromJson<models::AuthenticatedUser>((*json)["authenticatedUser"]);
    if ((*json)["canUseEmergencyKey"].is_boolean())
        result.canUseEmergencyKey = (*json)["canUseEmergencyKey"].get<bool>();
    result.encryptedKestrinKey = text(*json, "encryptedKestrinKey");

    const auto space = resolveSpace();
    if (!space || !space->id)
        return QtFuture::makeReadyFuture(result);
    BusinessContext* ctx = &ctx_;
    QObject* context = ctx_.env.context;
    const QString spaceId = *space->id;
    auto tokens = ctx_.env.tokens.getTokens(spaceId, ApplicationType::PasswordKestrin);
    auto version = checkForTessaryMinMaxVersion(*space);
    auto serverVersion = getServerVersion(space->url);
    return QtFuture::whenAll(tokens, version, serverVersion)
        .then(context, [ctx, space, spaceId, result, tokens, version, serverVersion](const auto&) mutable {
            const std::optional<Json> record = tokens.result();
            const QString userKey = record ? text(*record, "companyKey").value_or(QString()) : QString();
            const QString idToken = record ? text(*record, "idToken").value_or(QString()) : QString();
            const auto claims = idToken.isEmpty() ? std::optional<Json>() : net::Jwt::claims(idToken);

            BusinessApplication updated = *space;
            const auto [accepted, error] = version.result();
            updated.shouldUpdateTessary = error == KestrinVersionError::TooLow    ? -1
                                          : error == KestrinVersionError::TooHigh ? 1
                                                                                  : 0;
            (void)accepted;
            if (result.authenticatedUser)
                updated.userVaultId = result.authenticatedUser->vaultId;
            updated.version = serverVersion.result().value_or(QStringLiteral("2025"));
            updated.name = nameFromUrl(space->url.value_or(QString()));

            // The encrypted company key: the answer's, unless the encryption service keeps it; else the id
            // token's sealed key.
            std::optional<QString> sealed = result.encryptedKestrinKey;
            if (space->useEncryptionService.value_or(0) == 1 && claims && claims->contains("pid"))
                sealed.reset();
            if ((!sealed || sealed->isEmpty()) && claims)
                if (const auto privateKey = text(*claims, "private_key"))
                    sealed = StringHelper::addPaddingToBase64String(*privateKey);

            const QString keyName = PreferenceService::companyKeyName(spaceId);
            if (userKey.isEmpty()) {
                result.forbidReason = 0;
            } else {
                const auto stored = ctx->env.preferences.getText(keyName);
                if (!stored || stored->isEmpty()) {
                    const auto cipher = sealed ? CryptoUtils::fromBase64(*sealed) : std::nullopt;
                    const auto privateKey = CryptoUtils::fromBase64(userKey);
                    const auto companyKey =
                        cipher && privateKey ? CryptoUtils::decryptAsymmetric(*cipher, *privateKey) : std::nullopt;
                    if (!companyKey)
                        result.forbidReason = 0;
                    else
                        ctx->env.preferences.setValue(keyName, QString::fromLatin1(companyKey->toBase64()), true);
                }
            }
            if (const auto key = ctx->companyKey(spaceId))
                updated.hash = AppUtils::kestrinHashOf(*key);
            ctx->env.registry.updateBusinessApplicationById(spaceId, updated);
            return result;
        });
}

}  // namespace tessary::services
