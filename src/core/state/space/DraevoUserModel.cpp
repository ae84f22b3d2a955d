#include "core/state/space/DraevoUserModel.h"

#include "core/services/draevo/DraevoService.h"
#include "core/services/draevo/DraevoSpaceModels.h"
#include "core/services/draevo/DraevoUserService.h"
#include "core/store/LocalDatabaseService.h"

namespace tessary::state {

DraevoUserModel::DraevoUserModel(Dependencies dependencies, QObject* parent)
    : QObject(parent), deps_(std::move(dependencies)) {}

bool DraevoUserModel::offline() const {
    return deps_.isOffline && deps_.isOffline();
}

QFuture<std::optional<models::DraevoAccountInfoEntity>> DraevoUserModel::getCurrentUser(
    const std::optional<QString>& accessToken, const std::optional<QString>& url, bool forceHttpCall) {
    if (account_ && !forceHttpCall)
        return QtFuture::makeReadyFuture(account_);
    return deps_.server.getUserAccount(std::nullopt, url, accessToken, forceHttpCall)
        .then(this, [this](const std::optional<models::DraevoAccountInfoEntity>& answer) {
            // Every load sets the profile, also from an absent answer (then Default).
            const auto code = answer ? answer->usageProfile : std::nullopt;
            if (deps_.usageProfile)
                deps_.usageProfile->updateUserprofile(
                    draevo::DraevoUserService::profileOfTemplate(static_cast<int>(code.value_or(0))));
            account_ = answer;
            if (answer && !offline() && deps_.stores)
                store::LocalDatabaseService(*deps_.stores).putDraevoUser(*answer);
            Q_EMIT changed();
            return account_;
        });
}

void DraevoUserModel::clear() {
    account_.reset();
    entity_.reset();
    webSettings_.reset();
    Q_EMIT changed();
}

QFuture<std::optional<models::UserEntity>> DraevoUserModel::getCurrentUserEntity(
    const std::optional<DraevoApplication>& app, bool forceHttpCall) {
    if (entity_ && !forceHttpCall)
        return QtFuture::makeReadyFuture(entity_);
    return deps_.server.getUserFromId(app, forceHttpCall)
        .then(this, [this](const std::optional<models::UserEntity>& answer) {
            entity_ = answer;
            if (answer && !offline() && deps_.stores)
                store::LocalDatabaseService(*deps_.stores).putUserEntity(*answer);
            Q_EMIT changed();
            return entity_;
        });
}

QFuture<std::optional<Json>> DraevoUserModel::getUserWebSettings() {
    if (offline())
        return QtFuture::makeReadyFuture(webSettings_);
    return deps_.users.getUserWebSettings().then(this, [this](const std::optional<Json>& answer) {
        webSettings_ = answer;
        Q_EMIT changed();
        return webSettings_;
    });
}

}  // namespace tessary::state
