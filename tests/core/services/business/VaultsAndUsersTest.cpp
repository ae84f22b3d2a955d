#include "ServiceFixture.h"

#include "core/host/AppDatabase.h"
#include "core/host/AppUtils.h"
#include "core/host/LockingOptions.h"
#include "core/services/business/AuthServiceV3.h"
#include "core/services/business/UserServiceV3.h"
#include "core/services/business/VaultServiceV3.h"
#include "support/Await.h"
#include "support/business/TestJwt.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::VaultServiceV3;

TEST(Vaults, ListKeepsOrDropsTheUserVaultByTheUserVaultRule) {
    struct Case {
        int userVaultState;
        bool allowUserVault;
        bool kept;
    };
    const Case cases[] = {{1, true, true}, {0, true, true}, {2, true, false}, {2, false, true}};
    for (const Case& c : cases) {
        ServiceFixture f;
        f.world.kestrin.addVault(QStringLiteral("Shared"));
        const QString own = f.world.kestrin.addVault(QStringLiteral("Mine"), 0);
        f.world.kestrin.currentUser["vaultId"] = own.toStdString();
        f.world.kestrin.currentUser["userVaultState"] = c.userVaultState;
        f.world.kestrin.systemSettings["allowUserVault"] = c.allowUserVault;
        VaultServiceV3 vaults(f.context);
        const auto list = await(vaults.getAll(f.world.space));
        ASSERT_TRUE(list);
        EXPECT_EQ(list->size(), c.kept ? 2 : 1) << c.userVaultState << c.allowUserVault;
    }
}

TEST(Vaults, PersonalSpacesHideDefaultAndSystemVaults) {
    ServiceFixture f;
    f.world.kestrin.addVault(QStringLiteral("Default Vault"));
    f.world.kestrin.addVault(QStringLiteral("Anything"), 1, QString::fromLatin1(models::kSystemVaultId));
    f.world.kestrin.addVault(QStringLiteral("Kept"));
    BusinessApplication personal = f.world.space;
    personal.isPersonal = 1;
    VaultServiceV3 vaults(f.context);
    const auto list = await(vaults.getAll(personal));
    ASSERT_EQ(list->size(), 1);
    EXPECT_EQ((*list)[0].name, QStringLiteral("Kept"));
    for (const auto& request : f.world.kestrin.requests())
        EXPECT_NE(request.path, QStringLiteral("/api/system-settings"));
}

TEST(Vaults, OneVaultIsCachedAndTicksAreRead) {
    ServiceFixture f;
    const QString id = f.world.kestrin.addVault(QStringLiteral("Shared"));
    VaultServiceV3 vaults(f.context);
    const auto vault = await(vaults.getOne(id));
    ASSERT_TRUE(vault && *vault);
    EXPECT_TRUE(f.store.getVault(*f.world.space.id, id));
    EXPECT_FALSE(*await(vaults.getOne(std::nullopt)));
    const auto states = await(vaults.getTransactionStates(f.world.space.id));
    ASSERT_TRUE(states && *states);
    ASSERT_EQ((*states)->vaults.size(), 1);
    EXPECT_EQ((*states)->vaults[0].second.tick, 1);
}

TEST(UsersAndSettings, CachesAreKeptPerSpace) {
    ServiceFixture f;
    KestrinStandIn other(f.world.identity);
    other.currentUser["name"] = "Other";
    other.systemSettings["usageProfile"] = 2;
    const BusinessApplication second = f.world.addSpace(QStringLiteral("space-2"), other.address());
    Json record = Json::object();
    record["accessToken"] = f.world.identity.issueAccessToken(3600).toStdString();
    f.world.tokens->saveTokens(QStringLiteral("space-2"), record);

    services::UserServiceV3 users(f.context);
    services::SystemSettingsServiceV3 settings(f.context);
    const auto first = await(users.getCurrentUser(f.world.space));
    const auto secondUser = await(users.getCurrentUser(second));
    ASSERT_TRUE(first && *first && secondUser && *secondUser);
    EXPECT_EQ((*first)->name, QStringLiteral("Ada Example"));
    EXPECT_EQ((*secondUser)->name, QStringLiteral("Other"));
    EXPECT_EQ(f.context.cachedUser(QStringLiteral("space-1"))->name, QStringLiteral("Ada Example"));

    int profile = -1;
    f.context.usageProfileChanged = [&](const QString&, int value) { profile = value; };
    EXPECT_EQ((*await(settings.getSystemSettings(second)))->usageProfile, 2);
    EXPECT_EQ(profile, 2);
    EXPECT_EQ((*await(settings.getSystemSettings(f.world.space)))->usageProfile, 0);
    EXPECT_EQ(f.context.cachedSettings(QStringLiteral("space-2"))->usageProfile, 2);

    // Cached answers send nothing; offline only the cache answers.
    f.world.kestrin.clearRequests();
    f.world.offline = true;
    EXPECT_TRUE(*await(settings.getSystemSettings(f.world.space, true)));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
}

TEST(UsersAndSettings, FailedForcedFetchEmptiesTheCache) {
    ServiceFixture f;
    services::SystemSettingsServiceV3 settings(f.context);
    ASSERT_TRUE(*await(settings.getSystemSettings()));
    f.world.kestrin.on("GET", QStringLiteral("/api/system-settings"),
                       [](const StandInRequest&) { return StandInReply::withStatus(500); });
    EXPECT_FALSE(*await(settings.getSystemSettings(std::nullopt, true)));
    EXPECT_FALSE(f.context.cachedSettings(QStringLiteral("space-1")));
}

TEST(UsersAndSettings, SystemUserNeedsNoRequest) {
    ServiceFixture f;
    services::UserServiceV3 users(f.context);
    const auto system = await(users.getUserById(QString::fromLatin1(services::UserServiceV3::kSystemUserId)));
    EXPECT_EQ((*system)->name, QStringLiteral("System"));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
}

TEST(PreLogin, StoresTheCompanyKeyAndUpdatesTheSpace) {
    BusinessWorld world;
    world.signIn();
    services::InMemoryBusinessCache store;
    services::BusinessContext context(*world.environment, &store);
    world.kestrin.currentUser["vaultId"] = "user-vault";
    services::AuthServiceV3 auth(context, world.preferences);
    const auto result = await(auth.preLogin());
    ASSERT_TRUE(result);
    EXPECT_FALSE(result->hasServerError);
    EXPECT_FALSE(result->forbidReason);
    ASSERT_TRUE(result->authenticatedUser);
    EXPECT_EQ(context.companyKey(world.space.id), world.kestrin.companyKey);
    const auto space = world.host->registry->getBusinessApplication(world.space.id);
    EXPECT_EQ(space->version, QStringLiteral("2025.2.1"));
    EXPECT_EQ(space->userVaultId, QStringLiteral("user-vault"));
    EXPECT_EQ(space->shouldUpdateTessary, 0);
    EXPECT_EQ(space->hash, AppUtils::kestrinHashOf(world.kestrin.companyKey));
}

TEST(PreLogin, OutcomesByStatus) {
    struct Case {
        int status;
        QByteArray body;
        bool serverError;
        std::optional<int> forbid;
    };
    const Case cases[] = {
        {403, "\"5\"", false, 5}, {403, "7", false, 7}, {500, "", true, std::nullopt}, {401, "", true, std::nullopt}};
    for (const Case& c : cases) {
        BusinessWorld world;
        world.signIn();
        services::BusinessContext context(*world.environment);
        world.kestrin.on("POST", QStringLiteral("/api/authentication/pre-login"),
                         [c](const StandInRequest&) { return StandInReply::json(c.body, c.status); });
        services::AuthServiceV3 auth(context, world.preferences);
        const auto result = await(auth.preLogin());
        ASSERT_TRUE(result) << c.status;
        EXPECT_EQ(result->hasServerError, c.serverError) << c.status;
        EXPECT_EQ(result->forbidReason, c.forbid) << c.status;
    }
}

TEST(PreLogin, WithoutTheUserKeyTheSpaceIsRefused) {
    BusinessWorld world;
    Json record = Json::object();
    record["accessToken"] = world.identity.issueAccessToken(3600).toStdString();
    world.tokens->saveTokens(*world.space.id, record);
    services::BusinessContext context(*world.environment);
    services::AuthServiceV3 auth(context, world.preferences);
    const auto result = await(auth.preLogin());
    EXPECT_EQ(result->forbidReason, 0);
    EXPECT_FALSE(context.companyKey(world.space.id));
}

TEST(PreLogin, VersionWindowAndNames) {
    using services::AuthServiceV3;
    using services::KestrinVersionError;
    EXPECT_EQ(AuthServiceV3::compareVersions("2026.1.0", "2026.1.0", "2030.1").second, KestrinVersionError::TooLow);
    EXPECT_EQ(AuthServiceV3::compareVersions("2030.1.0", "2020.1.0", "2030.1.0").second, KestrinVersionError::TooHigh);
    EXPECT_TRUE(AuthServiceV3::compareVersions("2026.1.0", "2020.1.0", "2030.1.0").first);
    EXPECT_FALSE(AuthServiceV3::compareVersions("2026.1.0", "2020.1.0", "").first);
    EXPECT_EQ(AuthServiceV3::nameFromUrl("alpha.beta.gamma.delta"), QStringLiteral("alpha.beta"));
    EXPECT_EQ(AuthServiceV3::nameFromUrl("alpha.beta"), QStringLiteral("alpha.beta"));
}

TEST(Vaults, CopyAndMoveSendNoEntryKeysAndCacheTheNewEntries) {
    ServiceFixture f;
    const QString source = f.world.kestrin.addVault(QStringLiteral("Source"));
    const QString target = f.world.kestrin.addVault(QStringLiteral("Target"));
    const QString a = f.world.kestrin.addEntry(source, Json{{"Name", "A"}, {"ConnectionType", 1}});
    const QString b = f.world.kestrin.addEntry(source, Json{{"Name", "B"}, {"ConnectionType", 1}});
    auto item = [&](const QString& id) {
        models::EntryRequest request;
        request.originalId = id;
        models::Entry entry = models::Entry::fromJson(f.world.kestrin.entry(source, id)->entry);
        entry.metadata->passwordKey = QStringLiteral("c2VjcmV0");
        entry.metadata->sensitiveKey = QStringLiteral("c2VjcmV0");
        request.entry = entry;
        return request;
    };
    VaultServiceV3 vaults(f.context);

    // A request without a main entry still sends its other entries, their keys cleared.
    models::CopyRequest copy;
    copy.sourceVaultId = source;
    copy.destinationVaultId = target;
    copy.destinationEntryRequests.append(item(a));
    const auto copied = await(vaults.copyEntryBusiness(copy));
    ASSERT_TRUE(copied && *copied);
    ASSERT_EQ((*copied)->size(), 1);
    EXPECT_NE((**copied)[0].id, a);
    const Json sent = Json::parse(f.world.kestrin.requests().last().body.toStdString());
    EXPECT_EQ(f.world.kestrin.requests().last().path, QStringLiteral("/api/vault-operations/copy"));
    EXPECT_TRUE(sent["mainEntryRequest"].is_null());
    EXPECT_TRUE(sent["destinationEntryRequests"][0]["entry"]["metadata"]["passwordKey"].is_null());
    EXPECT_TRUE(sent["destinationEntryRequests"][0]["entry"]["metadata"]["sensitiveKey"].is_null());
    EXPECT_EQ(f.store.getEntries(*f.world.space.id, target).size(), 1);

    models::MoveRequest move;
    move.sourceVaultId = source;
    move.destinationVaultId = target;
    move.mainEntryRequest = item(b);
    const auto moved = await(vaults.moveEntryBusiness(move));
    ASSERT_TRUE(moved && *moved);
    EXPECT_EQ((**moved)[0].id, b);
    EXPECT_EQ(f.store.getEntries(*f.world.space.id, target).size(), 2);
    EXPECT_FALSE(f.world.kestrin.entry(source, b));

    models::CopyRequest nowhere = copy;
    nowhere.destinationVaultId = QStringLiteral("missing");
    EXPECT_FALSE(*await(vaults.copyEntryBusiness(nowhere)));
}

TEST(Vaults, GlobalTemplatesGoToTheSystemVault) {
    ServiceFixture f;
    models::Entry entry;
    entry.id = QStringLiteral("template-1");
    entry.data = QStringLiteral("sealed");
    VaultServiceV3 vaults(f.context);
    const auto saved = await(vaults.putGlobalTemplateEntry(QStringLiteral("template-1"), entry));
    ASSERT_TRUE(saved && *saved);
    EXPECT_EQ((*saved)->data, QStringLiteral("sealed"));
    EXPECT_EQ(f.world.kestrin.requests().last().path,
              QStringLiteral("/api/vaults/00000000-0000-0000-0000-000000910BA1/global-entries/template-1/"
                             "global-template"));
    f.world.offline = true;
    EXPECT_FALSE(*await(vaults.putGlobalTemplateEntry(QStringLiteral("template-1"), entry)));
}

TEST(ServerConfiguration, DomainSuffixes) {
    ServiceFixture f;
    services::AuthServiceV3 auth(f.context, f.world.preferences);
    auth.productionDomainSuffix = QStringLiteral(".kestrin.example");
    auth.developmentDomainSuffix = QStringLiteral(".kestrin-dev.example");
    struct Case {
        const char* address;
        bool development;
        bool addExtension;
        const char* asked;
    };
    const Case cases[] = {
        {"acme", false, true, "acme.kestrin.example"},
        {"acme.kestrin.example", false, true, "acme.kestrin.example"},
        {"acme.kestrin-dev.example", true, true, "acme.kestrin-dev.example.kestrin-dev.example"},
        {"acme", true, true, "acme.kestrin-dev.example"},
        {"acme", false, false, "acme"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(auth.configurationAddress(QString::fromLatin1(c.address), c.development, c.addExtension),
                  QString::fromLatin1(c.asked))
            << c.address << c.development << c.addExtension;
}

TEST(ServerConfiguration, LockRules) {
    using services::AuthServiceV3;
    LockingOptions pin;
    pin.usePIN = true;
    pin.lockWhenInactive = true;
    pin.selectedInactiveTime = 1;  // one minute
    pin.lockWhenPause = true;
    LockingOptions nothing;
    LockingOptions slow = pin;
    slow.selectedInactiveTime = 5;  // five minutes
    LockingOptions noPause = pin;
    noPause.lockWhenPause = false;
    const Json all{{"enforceBiometricLock", true}, {"forceAutoLock", true}, {"forceBackgroundLock", true}};
    struct Case {
        const char* name;
        Json rules;
        LockingOptions options;
        bool violated;
    };
    const Case cases[] = {
        {"nothing enforced", Json{{"enforceBiometricLock", false}, {"forceAutoLock", true}}, nothing, false},
        {"no unlock method", Json{{"enforceBiometricLock", true}}, nothing, true},
        {"all kept", all, pin, false},
        {"delay over the 300 s default", all, slow, false},
        {"delay over the limit",
         [&] {
             Json r = all;
             r["forceAutoLockDuration"] = 120;
             return r;
         }(),
         slow, true},
        {"inactivity lock off", all,
         [&] {
             LockingOptions o = pin;
             o.lockWhenInactive = false;
             return o;
         }(),
         true},
        {"pause lock off", all, noPause, true},
        {"pause lock not enforced", Json{{"enforceBiometricLock", true}}, noPause, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AuthServiceV3::violatesLockRules(c.rules, c.options), c.violated) << c.name;
    EXPECT_EQ(AuthServiceV3::inactivitySeconds(0), 30);
    EXPECT_EQ(AuthServiceV3::inactivitySeconds(9), 30);
}

TEST(ServerConfiguration, EncryptionServiceHealthAndLockRulesInTheAnswer) {
    for (const int health : {204, 200}) {
        ServiceFixture f;
        StandInServer encryption;
        encryption.on("GET", QStringLiteral("/healthz"),
                      [health](const StandInRequest&) { return StandInReply::withStatus(health); });
        f.world.kestrin.serverConfigurations["encryptionServiceUrl"] =
            encryption.baseUrl().toString(QUrl::StripTrailingSlash).toStdString();
        f.world.kestrin.serverConfigurations["tessary"] = Json{{"enforceBiometricLock", true}};
        services::AuthServiceV3 auth(f.context, f.world.preferences);
        const auto answer = await(auth.getServerConfigurations(f.world.kestrin.address(), false, false));
        ASSERT_TRUE(answer && answer->configurations) << health;
        EXPECT_EQ(answer->configurations->encryptionServiceUrl.has_value(), health == 204);
        EXPECT_EQ(answer->configurations->json["url"], f.world.kestrin.address().toStdString());
        EXPECT_TRUE(answer->violatesLockRules) << "no PIN and no biometrics";
    }
}

TEST(PreLogin, AnApplicationAtTheMinimalVersionIsTooLow) {
    BusinessWorld world;
    world.signIn();
    services::BusinessContext context(*world.environment);
    world.kestrin.serverConfigurations["integration"]["minimalTessaryVersion"] =
        AppUtils::getApplicationVersion(false, true).toStdString();
    world.kestrin.version = QStringLiteral("not a version");
    services::AuthServiceV3 auth(context, world.preferences);
    ASSERT_TRUE(await(auth.preLogin()));
    const auto space = world.host->registry->getBusinessApplication(world.space.id);
    EXPECT_EQ(space->shouldUpdateTessary, -1);
    EXPECT_EQ(space->version, QStringLiteral("2025"));
}
