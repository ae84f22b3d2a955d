#include "ServiceFixture.h"

#include "core/host/AppDatabase.h"
#include "core/services/business/RolesService.h"
#include "core/services/business/UserServiceV3.h"
#include "support/Await.h"
#include "support/business/TestJwt.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::RolesService;
using services::UserServiceV3;

namespace {

int requestsTo(const KestrinStandIn& server, const QString& path) {
    int count = 0;
    for (const auto& request : server.requests())
        count += request.path == path;
    return count;
}

Json role(const char* id, const char* flag) {
    return Json{{"id", id}, {"name", id}, {"permission", Json{{flag, true}}}};
}

}  // namespace

TEST(Roles, EntryRolesAreCopiesAndAFailureKeepsTheCache) {
    ServiceFixture f;
    f.world.kestrin.entryRoles = Json::array({role("reader", "viewEntries"), Json{{"id", "bare"}}});
    RolesService roles(f.context);
    auto first = *await(roles.getAllEntryRoles());
    ASSERT_EQ(first.size(), 2);
    EXPECT_EQ(first[0].permission->viewEntries, true);
    EXPECT_FALSE(first[1].permission) << "a role without rights has no permission object";
    first.clear();
    EXPECT_EQ(await(roles.getAllEntryRoles())->size(), 2) << "the caller's list is its own";
    EXPECT_EQ(requestsTo(f.world.kestrin, QStringLiteral("/api/roles/entry")), 1);

    f.world.kestrin.on("GET", QStringLiteral("/api/roles/entry"),
                       [](const StandInRequest&) { return StandInReply::withStatus(500); });
    EXPECT_TRUE(await(roles.getAllEntryRoles(true))->isEmpty());
    EXPECT_EQ(await(roles.getAllEntryRoles())->size(), 2);

    // The writer always gives the three keys in order.
    const Json written = models::EntryRole().toJson();
    ASSERT_EQ(written.size(), 3);
    EXPECT_EQ(written.begin().key(), "id");
}

TEST(Roles, VaultRolesAreSharedAndAFailureIsRemembered) {
    ServiceFixture f;
    f.world.kestrin.vaultRoles = Json::array({role("owner", "manageVault")});
    RolesService roles(f.context);
    auto shared = *await(roles.getAllVaultRoles());
    ASSERT_EQ(shared->size(), 1);
    shared->append(models::VaultRole());
    EXPECT_EQ((*await(roles.getAllVaultRoles()))->size(), 2) << "callers share the cached list";
    EXPECT_EQ(RolesService::roleTable(**await(roles.getAllVaultRoles())).value("owner").manageVault, true);

    f.world.kestrin.on("GET", QStringLiteral("/api/roles/vault"),
                       [](const StandInRequest&) { return StandInReply::withStatus(500); });
    EXPECT_TRUE((*await(roles.getAllVaultRoles(true)))->isEmpty());
    f.world.kestrin.clearRequests();
    EXPECT_TRUE((*await(roles.getAllVaultRoles()))->isEmpty());
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty()) << "the failed answer is cached until forced";
}

TEST(Users, CurrentUserComesFromTheCacheTheStoreOrTheInstance) {
    ServiceFixture f;
    std::optional<models::AuthenticatedUser> stored;
    QList<std::optional<QString>> asked;
    f.context.storedUser = [&](const QString&, const std::optional<QString>& id) {
        asked.append(id);
        return stored;
    };
    UserServiceV3 users(f.context);

    // Online, not forced, no space named and nothing stored: nothing, and no request.
    EXPECT_FALSE(*await(users.getCurrentUser()));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());

    // Forced online: the instance answers and fills the cache.
    ASSERT_TRUE(*await(users.getCurrentUser(std::nullopt, true)));
    EXPECT_EQ(f.context.cachedUser(QStringLiteral("space-1"))->name, QStringLiteral("Ada Example"));

    // A named user always bypasses the cache; offline only the store is read, and another user never
    // takes the signed-in user's place in the cache.
    stored = models::AuthenticatedUser();
    stored->id = QStringLiteral("someone");
    f.world.offline = true;
    f.world.kestrin.clearRequests();
    const auto other = await(users.getCurrentUser(f.world.space, true, QStringLiteral("someone")));
    EXPECT_EQ((*other)->id, QStringLiteral("someone"));
    EXPECT_EQ(asked.last(), QStringLiteral("someone"));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
    EXPECT_EQ(f.context.cachedUser(QStringLiteral("space-1"))->name, QStringLiteral("Ada Example"));
}

TEST(Users, UserByIdAsksTheBackupSpaceOnly) {
    ServiceFixture f;
    f.world.kestrin.users = {Json{{"id", "u-2"}, {"name", "Bea"}}};
    UserServiceV3 users(f.context);
    EXPECT_FALSE(*await(users.getUserById(QStringLiteral("u-2"))));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty()) << "no authenticator, no request";

    // An authenticator whose backup space is not registered asks nobody either.
    auto authenticator = f.world.host->registry->createAuthenticatorApplication(true, true);
    ASSERT_TRUE(authenticator);
    authenticator->personalIdentifier = QStringLiteral("backup");
    ASSERT_TRUE(f.world.host->registry->updateAuthenticatorApplication(*authenticator, true));
    EXPECT_FALSE(*await(users.getUserById(QStringLiteral("u-2"))));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());

    KestrinStandIn backupServer(f.world.identity);
    backupServer.users = {Json{{"id", "u-2"}, {"name", "Bea in backup"}}};
    f.world.addSpace(QStringLiteral("backup"), backupServer.address());
    Json record = Json::object();
    record["accessToken"] = f.world.identity.issueAccessToken(3600, QStringLiteral("backup")).toStdString();
    f.world.tokens->saveTokens(QStringLiteral("backup"), record);

    const auto found = await(users.getUserById(QStringLiteral("u-2")));
    EXPECT_EQ((*found)->name, QStringLiteral("Bea in backup"));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
    EXPECT_EQ(backupServer.requests().last().header("authorization"),
              "Bearer " + QByteArray::fromStdString(record["accessToken"]));
    EXPECT_FALSE(*await(users.getUserById(QStringLiteral("nobody"))));

    f.world.offline = true;
    f.context.storedUser = [](const QString&, const std::optional<QString>& id) {
        models::AuthenticatedUser user;
        user.id = id;
        user.name = QStringLiteral("from the store");
        return std::optional(user);
    };
    EXPECT_EQ((*await(users.getUserById(QStringLiteral("u-2"))))->name, QStringLiteral("from the store"));
}

TEST(Users, ListSettingsAndRecentEntries) {
    ServiceFixture f;
    f.world.kestrin.users = {Json{{"id", "u-1"}}, Json{{"id", "u-2"}}};
    UserServiceV3 users(f.context);
    EXPECT_EQ(await(users.getAll())->size(), 2);
    f.world.kestrin.on("GET", QStringLiteral("/api/users"),
                       [](const StandInRequest&) { return StandInReply::json("3", 403); });
    const auto refused = await(users.getAll());
    ASSERT_EQ(refused->size(), 1);
    EXPECT_FALSE((*refused)[0]);

    models::UserSettings settings;
    settings.theme = 2;
    EXPECT_TRUE(*await(users.updateSettings(QStringLiteral("user-1"), settings)));
    EXPECT_EQ(f.world.kestrin.userSettings[QStringLiteral("user-1")]["theme"], 2);

    const QString vault = f.world.kestrin.addVault(QStringLiteral("Servers"));
    for (const char* name : {"First", "Second"}) {
        const QString id = f.world.kestrin.addEntry(vault, Json{{"Name", name}, {"ConnectionType", 1}});
        f.world.kestrin.recentEntries.append(Json{{"vaultId", vault.toStdString()},
                                                  {"entryId", id.toStdString()},
                                                  {"entry", f.world.kestrin.entry(vault, id)->entry},
                                                  {"date", "2026-02-03T04:05:06.1234567Z"}});
    }
    EXPECT_TRUE(await(users.getRecentEntries(std::nullopt))->isEmpty());
    const auto recent = await(users.getRecentEntries(QStringLiteral("user-1")));
    ASSERT_EQ(recent->size(), 2);
    EXPECT_EQ((*recent)[0].entry.connection->name, QStringLiteral("First"));
    EXPECT_EQ((*recent)[1].vaultId, vault);
    ASSERT_TRUE((*recent)[0].date);
    EXPECT_EQ((*recent)[0].date->toIso().left(19), QStringLiteral("2026-02-03T04:05:06"));

    EXPECT_TRUE(*await(users.deleteRecentEntry(QStringLiteral("user-1"), vault, *(*recent)[0].entry.id)));
    EXPECT_FALSE(*await(users.deleteRecentEntry(QStringLiteral("user-1"), vault, QStringLiteral("gone"))));
    EXPECT_EQ(f.world.kestrin.recentEntries.size(), 1);
}
