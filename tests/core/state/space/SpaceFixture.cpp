#include "SpaceFixture.h"

namespace tessary::test {

namespace {

store::StoreEnvironment environmentOf(SpaceFixture& fixture) {
    store::StoreEnvironment env;
    env.isOffline = [&fixture] { return fixture.world.offline; };
    env.selectedSpaceId = [&fixture] { return std::optional<QString>(fixture.selected); };
    env.selectedUserId = [] { return std::optional<QString>(QStringLiteral("user-1")); };
    return env;
}

}  // namespace

SpaceFixture::SpaceFixture()
    : stores(storeFolder.path(), environmentOf(*this)),
      selected(*world.space.id),
      users({context, &stores, [this] { return world.offline; }, [] { return false; },
             [this] { return std::optional<QString>(selected); }, &usageProfile}),
      vaults({context, &stores, users, [this] { return world.offline; }, [this] { return draevo; },
              [this] { return std::optional<QString>(selected); }, [this] { return settings; }, &applicationState,
              [this] { ++foldersCleared; }}) {
    stores.openObjectBoxStore(selected);
    world.signIn();
    world.storeCompanyKey();
}

void SpaceFixture::addSecondSpace() {
    second = std::make_unique<KestrinStandIn>(world.identity);
    const BusinessApplication space = world.addSpace(QStringLiteral("space-2"), second->address());
    const Json issued = world.identity.issueTokens();
    Json record = Json::object();
    record["accessToken"] = world.identity.issueAccessToken(3600).toStdString();
    record["refreshToken"] = issued["refresh_token"];
    record["idToken"] = issued["id_token"];
    record["companyKey"] = second->userKeys.privateKey.toBase64().toStdString();
    world.tokens->saveTokens(*space.id, record);
    stores.openObjectBoxStore(*space.id);
}

void SpaceFixture::switchTo(const QString& spaceId) {
    const auto space = world.host->registry->getBusinessApplication(spaceId);
    world.host->registry->setSelectedApplicationContext(spaceId, space->url, space->userId, 2);
    selected = spaceId;
}

void SpaceFixture::signInUser(std::optional<bool> canAccessOffline, const QString& vaultId) {
    models::AuthenticatedUser user;
    user.id = QStringLiteral("user-1");
    user.name = QStringLiteral("Ada");
    user.canAccessOffline = canAccessOffline;
    if (!vaultId.isEmpty())
        user.vaultId = vaultId;
    context.setCachedUser(selected, user);
    users.setCurrentUser(user);
}

void SpaceFixture::cacheVaults(std::vector<models::Vault> list, bool canAccessOffline) {
    store::LocalDatabaseService(stores).putVaults(list, canAccessOffline).waitForFinished();
}

models::Vault SpaceFixture::vault(const QString& id, const QString& name, int type, bool downloaded) {
    models::Vault vault;
    vault.id = id;
    vault.name = name;
    vault.type = type;
    vault.offlineEntriesLoaded = downloaded;
    return vault;
}

int SpaceFixture::requestsTo(const KestrinStandIn& server, const QByteArray& method, const QString& path) const {
    int count = 0;
    for (const auto& request : server.requests())
        if (request.method == method && request.path == path)
            ++count;
    return count;
}

}  // namespace tessary::test
