#pragma once

#include "core/host/DraevoApplication.h"
#include "core/models/draevo/DraevoVault.h"

#include <QFuture>
#include <QList>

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

private:
    DraevoEnvironment& env_;
    DraevoHttpRequests& requests_;
    DraevoTokenService& tokens_;
};

}  // namespace tessary::draevo
