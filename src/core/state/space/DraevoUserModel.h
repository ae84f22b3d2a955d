#pragma once

#include "core/common/Json.h"
#include "core/host/DraevoApplication.h"
#include "core/models/draevo/DraevoAccountInfoEntity.h"
#include "core/models/draevo/UserEntity.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <optional>

namespace tessary::draevo {
class DraevoService;
class DraevoUsageProfileModel;
class DraevoUserService;
}  // namespace tessary::draevo

namespace tessary::store {
class ObjectBoxService;
}

namespace tessary::state {

// The signed-in Draevo user of the current space: the account, the user entity and the web settings. Each
// account load hands the user's usage profile to the Draevo usage-profile model.
class DraevoUserModel : public QObject {
    Q_OBJECT

public:
    struct Dependencies {
        draevo::DraevoService& server;
        draevo::DraevoUserService& users;
        draevo::DraevoUsageProfileModel* usageProfile = nullptr;
        store::ObjectBoxService* stores = nullptr;
        std::function<bool()> isOffline;
    };

    explicit DraevoUserModel(Dependencies dependencies, QObject* parent = nullptr);

    const std::optional<models::DraevoAccountInfoEntity>& account() const { return account_; }
    const std::optional<models::UserEntity>& userEntity() const { return entity_; }
    const std::optional<Json>& webSettings() const { return webSettings_; }

    QFuture<std::optional<models::DraevoAccountInfoEntity>> getCurrentUser(
        const std::optional<QString>& accessToken = std::nullopt, const std::optional<QString>& url = std::nullopt,
        bool forceHttpCall = false);
    QFuture<std::optional<models::UserEntity>> getCurrentUserEntity(const std::optional<DraevoApplication>& app = {},
                                                                    bool forceHttpCall = false);
    // Forgets the account, the user entity and the web settings (another account of the server was chosen).
    void clear();
    // Online the server's answer replaces what is held; offline what is held stays.
    QFuture<std::optional<Json>> getUserWebSettings();

Q_SIGNALS:
    void changed();

private:
    bool offline() const;

    Dependencies deps_;
    std::optional<models::DraevoAccountInfoEntity> account_;
    std::optional<models::UserEntity> entity_;
    std::optional<Json> webSettings_;
};

}  // namespace tessary::state
