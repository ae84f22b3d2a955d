#include "core/services/draevo/TokenExchange.h"

#include "core/host/AppDatabase.h"
#include "core/host/SharedPreferences.h"
#include "core/host/TessarySecureStorage.h"
#include "core/net/Jwt.h"
#include "core/net/TokenHelper.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"

#include <QDateTime>

#include <memory>

namespace tessary::draevo {
namespace {

std::optional<QString> text(const Json& json, const char* key) {
    if (json.is_object() && json.contains(key) && json[key].is_string())
        return QString::fromStdString(json[key].get<std::string>());
    return std::nullopt;
}

}  // namespace

TokenExchange::TokenExchange(DraevoEnvironment& environment, SharedPreferences& preferences)
    : env_(environment), preferences_(preferences) {}

bool TokenExchange::storeTokensInKeychain(const std::optional<QString>& accessToken,
                                          const std::optional<QString>& refreshToken,
                                          const std::optional<QString>& idToken) {
    if (accessToken)
        env_.storage.write(QStringLiteral("accessToken"), *accessToken);
    if (refreshToken)
        env_.storage.write(QStringLiteral("refreshToken"), *refreshToken);
    if (idToken)
        env_.storage.write(QStringLiteral("tokenIdOrvesk"), *idToken);
    preferences_.setInt(QStringLiteral("accessTokenTimestamp"), QDateTime::currentMSecsSinceEpoch() + 100 * 1000);
    return true;
}

QFuture<TokenExchange::ExchangeResult> TokenExchange::connectOnBehalfOf(const std::optional<QString>& accessToken) {
    if (!accessToken)
        return QtFuture::makeReadyFuture(ExchangeResult());
    const DraevoForm form{{QStringLiteral("grant_type"), QStringLiteral("on_behalf_of")},
                          {QStringLiteral("access_token"), *accessToken},
                          {QStringLiteral("client_id"), env_.tokens.clientId()}};
    DraevoRequest request{"POST",
                          env_.tokens.identityUrl(QStringLiteral("/auth/token")),
                          {{"Accept", "application/json"}, {"Content-Type", "application/x-www-form-urlencoded"}},
                          DraevoHttpRequests::encodeForm(form),
                          {},
                          env_.timeoutMs};
    return DraevoHttpRequests::sendOnce(request).then(env_.context, [this](DraevoAnswer answer) -> ExchangeResult {
        if (!answer)
            return {};
        const Json body = answer->json();
        if (answer->status == 200) {
            if (!body.is_object())
                return {};
            storeTokensInKeychain(text(body, "access_token"), text(body, "refresh_token"), text(body, "id_token"));
            return body;
        }
        if (body.is_object() && body.contains("error"))
            return false;
        const auto handed = text(body, "access_token");
        if (!handed)
            return false;
        const auto claims = net::Jwt::claims(*handed);
        if (!claims || !claims->is_object() || (!claims->contains("sid") && !claims->contains("adid")))
            return false;
        return {};
    });
}

QFuture<void> TokenExchange::deleteRefreshTokens() {
    auto ids = std::make_shared<QStringList>();
    for (const auto& space : env_.registry.getAllBusinessApplications())
        if (space.id)
            ids->append(*space.id);
    // One space after the other: each is read (and maybe refreshed) and written before the next.
    auto next = std::make_shared<std::function<QFuture<void>()>>();
    *next = [this, ids, next]() -> QFuture<void> {
        if (ids->isEmpty())
            return QtFuture::makeReadyFuture();
        const QString id = ids->takeFirst();
        return env_.tokens.getTokens(id, ApplicationType::PasswordKestrin)
            .then(env_.context,
                  [this, id, next](std::optional<Json> record) {
                      if (record && record->is_object()) {
                          (*record)["refreshToken"] = "invalid";
                          env_.tokens.saveTokens(id, *record);
                      }
                      return (*next)();
                  })
            .unwrap();
    };
    return (*next)().then(env_.context, [next] { *next = nullptr; });
}

}  // namespace tessary::draevo
