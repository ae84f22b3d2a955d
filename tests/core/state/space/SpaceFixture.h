#pragma once

#include "core/services/business/BusinessContext.h"
#include "core/services/business/StoreBusinessCache.h"
#include "core/state/space/ApplicationNotifier.h"
#include "core/state/space/UsageProfileModel.h"
#include "core/state/space/UserModel.h"
#include "core/state/space/VaultModel.h"
#include "core/store/LocalDatabaseService.h"
#include "core/store/ObjectBoxService.h"
#include "support/business/BusinessWorld.h"

#include <QTemporaryDir>

#include <memory>

namespace tessary::test {

// The current-space models of one window over a signed-in Kestrin space on the stand-in, with a real store
// in a temporary folder. A second space on its own instance stand-in can be selected to switch spaces.
struct SpaceFixture {
    SpaceFixture();

    QString spaceId() const { return selected; }
    // Selects a second space on another instance (signed in, its store open); `switchTo` moves between them.
    void addSecondSpace();
    void switchTo(const QString& spaceId);
    // The signed-in user the services hold for the selected space.
    void signInUser(std::optional<bool> canAccessOffline, const QString& vaultId = {});
    // Vaults written to the selected space's cache as a previous load would have.
    void cacheVaults(std::vector<models::Vault> vaults, bool canAccessOffline = true);
    static models::Vault vault(const QString& id, const QString& name, int type = 1, bool downloaded = false);
    int requestsTo(const KestrinStandIn& server, const QByteArray& method, const QString& path) const;

    BusinessWorld world;
    QTemporaryDir storeFolder;
    store::ObjectBoxService stores;
    services::StoreBusinessCache cache{stores};
    services::BusinessContext context{*world.environment, &cache};
    QString selected;
    bool draevo = false;
    std::optional<models::SystemSettings> settings;
    int foldersCleared = 0;
    state::UsageProfileModel usageProfile;
    state::ApplicationNotifier applicationState{[this] { return std::optional<QString>(selected); }};
    state::UserModel users;
    state::VaultModel vaults;
    std::unique_ptr<KestrinStandIn> second;
};

}  // namespace tessary::test
