#pragma once

#include "core/models/business/User.h"
#include "core/services/business/BusinessContext.h"
#include "core/services/business/StoreBusinessCache.h"
#include "core/services/shared/EntriesService.h"
#include "core/services/shared/TessaryServices.h"
#include "core/store/EntryCacheNotifier.h"
#include "core/store/ObjectBoxService.h"
#include "support/business/BusinessWorld.h"

#include <QTemporaryDir>

namespace tessary::test {

// A signed-in Kestrin space over the stand-ins, with a real object store in a temporary folder behind the
// services' cache, and the facade with hooks that record what it told the window.
struct KestrinFacadeFixture {
    KestrinFacadeFixture()
        : stores(storeFolder.path(), storeEnvironment()),
          cache(stores),
          context(*world.environment, &cache),
          services(context, &stores),
          facade(services) {
        stores.openObjectBoxStore(spaceId());
        world.signIn();
        world.storeCompanyKey();
        auto& hooks = facade.hooks();
        hooks.now = [this] { return now; };
        hooks.currentVault = [this] { return currentVault; };
        hooks.showWarning = [this](const QString& title, const QString& text) { warnings << title + '/' + text; };
        hooks.syncBusinessVault = [this](const models::Vault& vault) { synced << vault; };
        hooks.entryCache = &entryCache;
        hooks.globalEntriesCache = &globalCache;
    }

    store::StoreEnvironment storeEnvironment() {
        store::StoreEnvironment env;
        env.isOffline = [this] { return world.offline; };
        env.selectedSpaceId = [this] { return std::optional<QString>(spaceId()); };
        env.now = [this] { return cachedAt; };
        return env;
    }

    QString spaceId() const { return *world.space.id; }

    // A vault on the instance that the vault list already put in the store.
    QString addVault(const QString& name, int type = 1, const QString& id = {}) {
        const QString vaultId = world.kestrin.addVault(name, type, id);
        cache.putVault(spaceId(), models::Vault::fromJson(Json{
                                      {"id", vaultId.toStdString()}, {"name", name.toStdString()}, {"type", type}}));
        return vaultId;
    }
    QString addEntry(const QString& vaultId, const QString& name, Json extra = Json::object(), int metadataType = 0) {
        extra["Name"] = name.toStdString();
        if (!extra.contains("ConnectionType"))
            extra["ConnectionType"] = 1;
        return world.kestrin.addEntry(vaultId, extra, metadataType);
    }
    void signInUser(std::optional<bool> canAccessOffline) {
        models::AuthenticatedUser user;
        user.id = QStringLiteral("user-1");
        user.canAccessOffline = canAccessOffline;
        context.setCachedUser(spaceId(), user);
    }

    // Entries list requests sent to the instance (both paths), since the last clear.
    int listRequests() const {
        int count = 0;
        for (const auto& request : world.kestrin.requests())
            if (request.method == "GET" && request.path.endsWith(QStringLiteral("/entries")))
                ++count;
        return count;
    }
    int requestsTo(const QString& fragment) const {
        int count = 0;
        for (const auto& request : world.kestrin.requests())
            if (request.path.contains(fragment))
                ++count;
        return count;
    }

    QList<models::DecryptedEntry> load(const QString& vaultId, services::GetAllOptions options = {});
    static QStringList names(const QList<models::DecryptedEntry>& entries);

    BusinessWorld world;
    QTemporaryDir storeFolder;
    QDateTime cachedAt = QDateTime(QDate(2026, 5, 1), QTime(9, 0));
    QDateTime now = cachedAt.addSecs(3600);
    store::ObjectBoxService stores;
    services::StoreBusinessCache cache;
    services::BusinessContext context;
    services::TessaryServices services;
    services::EntriesService facade;
    std::optional<models::Vault> currentVault;
    QStringList warnings;
    QList<models::Vault> synced;
    store::EntryCacheNotifier entryCache;
    store::EntryCacheNotifier globalCache;
};

}  // namespace tessary::test
