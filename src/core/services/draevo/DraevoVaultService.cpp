#include "core/services/draevo/DraevoVaultService.h"

#include "core/record/RecordEngine.h"
#include "core/services/draevo/DraevoCall.h"
#include "core/services/draevo/DraevoEntriesService.h"
#include "core/services/draevo/DraevoEnvironment.h"
#include "core/services/draevo/DraevoHttpRequests.h"
#include "core/services/draevo/DraevoTokenService.h"
#include "core/services/draevo/DraevoTreeCache.h"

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
    return requests_.getSigned(space, *url, call::HeaderSet::JsonAnyAccept).then(env_.context, [](DraevoAnswer answer) {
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

QFuture<QStringList> DraevoVaultService::getFavorites() {
    if (env_.isOffline())
        return QtFuture::makeReadyFuture(QStringList());
    return requests_
        .sendToCurrentSpace("GET", QStringLiteral("api/connections/favorite-repositories"), {},
                            call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](const DraevoAnswer& answer) {
            QStringList ids;
            if (!answer || answer->status != 200 || !answer->envelopeSucceeded())
                return ids;
            const auto data = answer->envelopeData();
            if (!data || !data->is_object())
                return ids;
            const Json list = data->value("favoriteRepositories", Json::array());
            if (!list.is_array())
                return ids;
            for (const Json& id : list)
                if (id.is_string())
                    ids.append(QString::fromStdString(id.get<std::string>()));
            return ids;
        });
}

QFuture<bool> DraevoVaultService::addFavoriteVault(const QString& vaultId) {
    return requests_
        .sendToCurrentSpace("PUT", QStringLiteral("api/connections/favorite-repositories/") + vaultId, {},
                            call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](const DraevoAnswer& answer) {
            return answer && answer->status == 200 && answer->envelopeSucceeded();
        });
}

QFuture<bool> DraevoVaultService::removeFavoriteVault(const QString& vaultId) {
    return requests_
        .sendToCurrentSpace("DELETE", QStringLiteral("api/connections/favorite-repositories/") + vaultId, {},
                            call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [](const DraevoAnswer& answer) {
            return answer && answer->status == 200 && answer->envelopeSucceeded();
        });
}

QFuture<bool> DraevoVaultService::login(const QString& vaultId, const QString& masterPassword) {
    const QByteArray body = QByteArray::fromStdString(Json(masterPassword.toStdString()).dump());
    DraevoEnvironment* env = &env_;
    DraevoHttpRequests* requests = &requests_;
    DraevoTokenService* tokens = &tokens_;
    return requests_
        .sendToCurrentSpace("POST", QStringLiteral("api/security/repositories/") + vaultId + QStringLiteral("/login"),
                            body, call::HeaderSet::JsonAnyAccept)
        .then(env_.context, [env, requests, tokens, vaultId, masterPassword](const DraevoAnswer& answer) {
            if (!answer || answer->status != 200 || !answer->envelopeSucceeded())
                return false;
            if (env->cache) {
                if (auto vault = env->cache->getVaultById(vaultId)) {
                    vault->masterPassword =
                        DraevoEntriesService(*env, *requests, *tokens).encryptEntryData(masterPassword);
                    env->cache->putVault(*vault);
                }
            }
            return true;
        });
}

}  // namespace tessary::draevo
