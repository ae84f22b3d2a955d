#include "core/services/draevo/DraevoTwoFactorService.h"

#include "core/models/draevo/TwoFactorInfoModel.h"

#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoCryptoService.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoTokenService.h"
#include "core/services/draevo/DraevoVersion.h"

namespace tessary::draevo {
namespace {

bool hasObject(const Json& json, const char* key) {
    return json.is_object() && json.contains(key) && json[key].is_object();
}

}  // namespace

DraevoTwoFactorService::DraevoTwoFactorService(DraevoEnvironment& environment, DraevoHttpRequests& requests,
                                               DraevoTokenService& tokens)
    : env_(environment), requests_(requests), tokens_(tokens) {}

QFuture<bool> DraevoTwoFactorService::resetMfa(const Json& user) {
    return save(user, false);
}

QFuture<bool> DraevoTwoFactorService::removeMfa(const Json& user) {
    return save(user, true);
}

QFuture<bool> DraevoTwoFactorService::cancelRequest(const QString& userSecurityId) {
    const auto space = env_.currentSpace();
    const auto url =
        space ? call::url(*space, QStringLiteral("api/cancel-2fa-request/") + call::component(userSecurityId))
              : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(false);
    return requests_.sendSigned(*space, "POST", *url, {}, call::HeaderSet::Bearer)
        .then(env_.context, [](DraevoAnswer answer) { return answer && answer->status == 200; });
}

QFuture<bool> DraevoTwoFactorService::save(const Json& user, bool remove) {
    if (!hasObject(user, "userAccount") || !hasObject(user, "userSecurity") ||
        !hasObject(user["userAccount"], "twoFactorInfo") || (remove && !hasObject(user, "userProfile")))
        return QtFuture::makeReadyFuture(false);
    const auto space = env_.currentSpace();
    const auto url = space ? call::url(*space, QStringLiteral("api/security/twofactor/save")) : std::nullopt;
    if (!url)
        return QtFuture::makeReadyFuture(false);
    const Json& security = user["userSecurity"];
    const QString securityId = security.contains("id") && security["id"].is_string()
                                   ? QString::fromStdString(security["id"].get<std::string>())
                                   : QString();
    auto info = models::TwoFactorInfoModel::fromServer(user["userAccount"]["twoFactorInfo"]);
    if (!info)
        return QtFuture::makeReadyFuture(false);
    if (remove) {
        const Json& profile = user["userProfile"];
        info->accountName = profile.contains("fullName") && profile["fullName"].is_string()
                                ? std::optional<QString>(QString::fromStdString(profile["fullName"]))
                                : std::nullopt;
        info->authenticationType.reset();
    } else {
        info->isPreConfigured = true;
    }
    const QString infoText = QString::fromStdString(info->toJson().dump());
    const bool current = DraevoVersion::isVersionSupported(space->serverVersion.value_or(QString()));
    const QString spaceId = space->key();
    DraevoHttpRequests* requests = &requests_;
    DraevoTwoFactorService* self = this;
    return tokens_.accessToken(*space)
        .then(env_.context,
              [requests, url, spaceId, securityId, infoText, current](const QString& token) {
                  if (current) {
                      const Json body = {{"UserSecurityEntityID", securityId.toStdString()},
                                         {"SafeTwoFactorInfoString", infoText.toStdString()}};
                      return requests->put(
                          *url, QByteArray::fromStdString(body.dump()),
                          {{"Authorization", "Bearer " + token.toUtf8()}, {"Content-Type", "application/json"}},
                          spaceId);
                  }
                  const auto key = DraevoCryptoService::sessionKey(token);
                  const auto cipher = key ? DraevoCryptoService::aesEncryptWithKeyBytes(infoText, *key) : std::nullopt;
                  if (!cipher)
                      return QtFuture::makeReadyFuture(DraevoAnswer());  // nothing is sent without the key
                  return requests->putWithMapBody(*url,
                                                  {{QStringLiteral("UserSecurityEntityID"), securityId},
                                                   {QStringLiteral("SafeTwoFactorInfoString"), *cipher}},
                                                  {{"Authorization", "Bearer " + token.toUtf8()}}, spaceId);
              })
        .unwrap()
        .then(env_.context,
              [self, securityId](DraevoAnswer answer) -> QFuture<bool> {
                  if (!answer || answer->status != 200)
                      return QtFuture::makeReadyFuture(false);
                  return self->cancelRequest(securityId);
              })
        .unwrap();
}

}  // namespace tessary::draevo
