#pragma once

#include "core/host/DraevoApplication.h"
#include "core/models/draevo/DraevoVault.h"
#include "core/services/draevo/DraevoHttpRequests.h"

#include <QFuture>
#include <QList>
#include <QStringList>

namespace tessary::draevo {

struct DraevoEnvironment;
class DraevoHttpRequests;
class DraevoTokenService;

// The vaults of a Draevo space.
class DraevoVaultService {
public:
    DraevoVaultService(DraevoEnvironment& environment, DraevoHttpRequests& requests, DraevoTokenService& tokens);

    // The vaults the user sees; a vault without id takes its `idString`. Empty on any failure.
    QFuture<QList<models::DraevoVault>> getVaultsByApplication(const DraevoApplication& space,
                                                               bool includeGlobalVault = true,
                                                               bool includePamVaults = true);

    // The current space's favourite vault ids; empty offline and on any failure.
    QFuture<QStringList> getFavorites();
    // True when the server answered 200 with "result" 1.
    QFuture<bool> addFavoriteVault(const QString& vaultId);
    QFuture<bool> removeFavoriteVault(const QString& vaultId);
    // Opens a vault protected by its own password. On success the password is kept with the cached vault,
    // encrypted with the local cache key; true also when the vault is not cached.
    QFuture<bool> login(const QString& vaultId, const QString& masterPassword);

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    DraevoTokenService& tokens_;
};

}  // namespace tessary::draevo
