#include "core/services/draevo/DraevoVaultService.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoTokenService.h"

namespace tessary::draevo {

DraevoVaultService::DraevoVaultService(DraevoEnvironment& environment, DraevoHttpRequests& requests,
                                       DraevoTokenService& tokens)
    : env_(environment), requests_(requests), tokens_(tokens) {}

QFuture<QList<models::DraevoVault>> DraevoVaultService::getVaultsByApplication(const DraevoApplication& space,
                                                                               bool includeGlobalVault,
                                                                               bool includePamVaults) {
    const auto flag = [](bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); };
    const QString path = QStringLiteral(
                             "api/security/repositories?includeMyVaults=true&includePrivateVault=true"
                             "&includePublicSharedVaults=false&includePublicPamVaults=false&includeGlobalVault=") +
                         flag(includeGlobalVault) + QStringLiteral("&includePamVaults=") + flag(includePamVaults) +
                         QStringLiteral("&includeInfrastructureVault=false");
    const auto url = call::url(space, path);
    if (!url)
        return QtFuture::makeReadyFuture(QList<models::DraevoVault>());
    const QString spaceId = space.key();
    DraevoHttpRequests* requests = &requests_;
    return tokens_.accessToken(space)
        .then(env_.context,
              [requests, url, spaceId](const QString& token) {
                  return requests->get(*url, call::jsonHeaders(token, call::kAcceptAny), spaceId);
              })
        .unwrap()
        .then(env_.context, [](DraevoAnswer answer) {
            QList<models::DraevoVault> vaults;
            if (!answer || answer->status != 200)
                return vaults;
            const auto data = answer->envelopeData();
            if (!data || !data->is_array())
                return vaults;
            for (const Json& item : *data) {
                auto vault = item.is_object() ? record::tryFromJson<models::DraevoVault>(item) : std::nullopt;
                if (!vault)
                    return QList<models::DraevoVault>();
                if (!vault->id)
                    vault->id = vault->idString;
                vaults.append(std::move(*vault));
            }
            return vaults;
        });
}

}  // namespace tessary::draevo
