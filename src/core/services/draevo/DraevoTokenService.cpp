#include "core/services/draevo/DraevoTokenService.h"

#include "core/host/AuthenticatorApplication.h"
#include "core/net/TokenHelper.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"

namespace tessary::draevo {
namespace {

QString text(const Json& json, const char* key) {
    if (json.is_object() && json.contains(key) && json[key].is_string())
        return QString::fromStdString(json[key].get<std::string>());
    return {};
}

QFuture<bool> ready(bool value) {
    return QtFuture::makeReadyFuture(value);
}

}  // namespace

DraevoTokenService::DraevoTokenService(DraevoEnvironment& environment) : env_(environment) {}

void DraevoTokenService::install() {
    // `getTokens` runs this inside the token lock already.
    env_.tokens.setRefresher(ApplicationType::Draevo, [this](const QString& spaceId) {
        return refreshUnlocked(spaceId, false).then(env_.context, [this, spaceId](bool valid) {
            appTokenValidity[spaceId] = valid;
            return valid;
        });
    });
}

std::optional<bool> DraevoTokenService::validity(const QString& key) const {
    const auto found = appTokenValidity.find(key);
    if (found == appTokenValidity.end())
        return std::nullopt;
    return found->second;
}

void DraevoTokenService::invalidateToken(const DraevoApplication& space) {
    appTokenValidity[space.key()] = false;
}

QString DraevoTokenService::storedAccessToken(const QString& spaceId) const {
    const auto record = env_.tokens.readTokens(spaceId);
    return record ? text(*record, "accessToken") : QString();
}

bool DraevoTokenService::saveTokens(const QString& spaceId, const QString& accessToken, const QString& refreshToken,
                                    const QString& idToken) {
    Json record = Json::object();
    record["accessToken"] = accessToken.toStdString();
    record["refreshToken"] = refreshToken.toStdString();
    record["idToken"] = idToken.toStdString();
    return env_.tokens.saveTokens(spaceId, record);
}

QFuture<QString> DraevoTokenService::accessToken(const DraevoApplication& space) {
    if (!space.id)
        return QtFuture::makeReadyFuture(QString());
    return env_.tokens.getTokens(space.id, ApplicationType::Draevo).then(env_.context, [](std::optional<Json> record) {
        return record ? text(*record, "accessToken") : QString();
    });
}

QFuture<bool> DraevoTokenService::refreshAccessTokenForDraevo(const QString& spaceId, bool skipExpiredCheck) {
    // Concurrent 401s of one space share one refresh: those that queue behind it take its outcome.
    const QString key =
        QStringLiteral("draevo:") + spaceId + (skipExpiredCheck ? QStringLiteral(":forced") : QString());
    return env_.tokens.runLocked(
        key, [this, spaceId, skipExpiredCheck] { return refreshUnlocked(spaceId, skipExpiredCheck); });
}

QFuture<bool> DraevoTokenService::refreshUnlocked(const QString& spaceId, bool skipExpiredCheck) {
    if (spaceId.isEmpty())
        return ready(false);
    const auto record = env_.tokens.readTokens(spaceId);
    if (!record)
        return ready(false);
    if (!skipExpiredCheck && net::TokenHelper::isFresh(text(*record, "accessToken")))
        return ready(true);
    const QString refreshToken = text(*record, "refreshToken");
    if (refreshToken.isEmpty())
        return ready(false);
    const auto space = env_.spaceById(spaceId);
    const auto url = DraevoHttpRequests::getCleanUrl(space ? space->serverUrl.value_or(QString()) : QString(),
                                                     env_.setting("draevo_token_url", "api/connect/token"));
    if (!space || !url)
        return ready(false);
    const DraevoForm form{
        {QStringLiteral("grant_type"), QStringLiteral("refresh_token")},
        {QStringLiteral("refresh_token"), refreshToken},
        {QStringLiteral("client_id"), env_.setting("draevo_client_id", "tessary")},
        {QStringLiteral("clientVersion"), space->serverVersion.value_or(QString())},
        {QStringLiteral("clientApp"), QStringLiteral("Tessary")},
        {QStringLiteral("platform"), QStringLiteral("Default")},
        {QStringLiteral("scope"), env_.setting("draevo_scopes", "openid offline_access")},
    };
    DraevoRequest request{"POST",
                          *url,
                          {{"Accept", "application/json"}, {"Content-Type", "application/x-www-form-urlencoded"}},
                          DraevoHttpRequests::encodeForm(form),
                          spaceId,
                          env_.timeoutMs};
    return DraevoHttpRequests::sendOnce(request).then(env_.context, [this, spaceId](DraevoAnswer answer) {
        if (!answer || answer->status != 200 || answer->body.isEmpty())
            return false;
        const Json tokens = answer->json();
        if (!tokens.is_object())
            return false;
        const QString access = text(tokens, "access_token");
        const QString refresh = text(tokens, "refresh_token");
        const QString identity = text(tokens, "id_token");
        // A partial answer leaves the stored record as it is.
        if (!access.isEmpty() && !refresh.isEmpty() && !identity.isEmpty())
            saveTokens(spaceId, access, refresh, identity);
        return true;
    });
}

}  // namespace tessary::draevo
