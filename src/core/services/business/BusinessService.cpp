#include "core/services/business/BusinessService.h"

#include "core/host/AppDatabase.h"
#include "core/host/LogHelper.h"
#include "core/net/TokenHelper.h"
#include "core/services/business/BusinessContext.h"

namespace tessary::services {

BusinessService::BusinessService(BusinessContext& context, SharedPreferences& preferences)
    : ctx_(context), preferences_(preferences) {}

bool BusinessService::createOrUpdateApplication(BusinessApplication& space) {
    AppDatabase& registry = ctx_.env.registry;
    for (const BusinessApplication& row : registry.getAllBusinessApplications()) {
        if (row.userId == space.userId && row.url == space.url) {
            space.id = row.id;
            return registry.updateBusinessApplicationByUserIdAndUrl(space);
        }
    }
    return registry.createBusinessApplication(space);
}

bool BusinessService::updateApplication(const BusinessApplication& space) {
    return space.id && ctx_.env.registry.updateBusinessApplicationById(*space.id, space);
}

Json BusinessService::tokenRecord(const QString& accessToken, const QString& refreshToken, const QString& idToken,
                                  const QString& companyKey) {
    Json record = Json::object();
    record["accessToken"] = accessToken.toStdString();
    record["refreshToken"] = refreshToken.toStdString();
    record["idToken"] = idToken.toStdString();
    record["companyKey"] = companyKey.toStdString();
    return record;
}

QFuture<bool> BusinessService::connectionSuccessful(const std::optional<QString>& spaceId, const QString& accessToken,
                                                    const QString& companyKey, const QString& idToken,
                                                    const QString& refreshToken, AfterConnection afterConnection) {
    if (!spaceId || spaceId->isEmpty())
        return QtFuture::makeReadyFuture(false);
    ctx_.env.tokens.saveTokens(*spaceId, tokenRecord(accessToken, refreshToken, idToken, companyKey));
    return AuthServiceV3(ctx_, preferences_)
        .preLogin()
        .then(ctx_.env.context, [afterConnection](const AuthenticationResult& result) {
            if (!result.forbidReason && !result.hasServerError)
                return true;
            if (afterConnection)
                afterConnection(result);
            LogHelper::writeInLog(
                QStringLiteral("Cannot log user, forbid reason: ") +
                (result.forbidReason ? QString::number(*result.forbidReason) : QStringLiteral("null")) +
                QStringLiteral(", has server error: ") +
                (result.hasServerError ? QStringLiteral("true") : QStringLiteral("false")));
            return false;
        });
}

}  // namespace tessary::services
