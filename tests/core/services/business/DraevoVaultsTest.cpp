#include "core/crypto/CryptoUtils.h"
#include "support/Await.h"
#include "support/draevo/DraevoWorld.h"
#include "support/draevo/InMemoryTreeCache.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

namespace {

// A cache that also keeps what is written back.
struct WritableTreeCache : InMemoryTreeCache {
    void putVault(const models::DraevoVault& vault) override { vaults.insert(vault.id.value_or(QString()), vault); }
};

StandInReply answerWith(const Json& data, int result = 1) {
    return StandInReply::json(QByteArray::fromStdString(Json{{"result", result}, {"data", data}}.dump()));
}

}  // namespace

TEST(DraevoVaults, Favorites) {
    struct Case {
        const char* name;
        int result;
        Json data;
        QStringList expected;
    };
    const Case cases[] = {
        {"listed", 1, Json{{"favoriteRepositories", Json::array({"v1", "v2"})}}, {"v1", "v2"}},
        {"empty", 1, Json{{"favoriteRepositories", Json::array()}}, {}},
        {"missing", 1, Json::object(), {}},
        {"refused", 0, Json{{"favoriteRepositories", Json::array({"v1"})}}, {}},
    };
    for (const Case& c : cases) {
        DraevoWorld world;
        world.signIn();
        world.standIn.server.on("GET", QStringLiteral("/api/connections/favorite-repositories"),
                                [&c](const StandInRequest&) { return answerWith(c.data, c.result); });
        EXPECT_EQ(*await(world.vaults->getFavorites()), c.expected) << c.name;
        EXPECT_TRUE(world.standIn.server.requests().last().header("authorization").startsWith("Bearer ")) << c.name;
    }

    DraevoWorld world;
    world.signIn();
    QStringList changed;
    world.standIn.server.on(
        "*", QStringLiteral("/api/connections/favorite-repositories/(.+)"), [&](const StandInRequest& request) {
            changed.append(QString::fromLatin1(request.method) + QLatin1Char(' ') + request.match.captured(1));
            return answerWith(Json(), request.match.captured(1) == QStringLiteral("bad") ? 0 : 1);
        });
    EXPECT_TRUE(*await(world.vaults->addFavoriteVault(QStringLiteral("v1"))));
    EXPECT_TRUE(*await(world.vaults->removeFavoriteVault(QStringLiteral("v1"))));
    EXPECT_FALSE(*await(world.vaults->addFavoriteVault(QStringLiteral("bad"))));
    EXPECT_EQ(changed, (QStringList{"PUT v1", "DELETE v1", "PUT bad"}));

    world.offline = true;
    world.standIn.server.clearRequests();
    EXPECT_TRUE(await(world.vaults->getFavorites())->isEmpty());
    EXPECT_TRUE(world.standIn.server.requests().isEmpty());
}

TEST(DraevoVaults, LoginKeepsTheMasterPasswordEncryptedWithTheCachedVault) {
    DraevoWorld world;
    world.signIn();
    WritableTreeCache cache;
    world.environment->cache = &cache;
    const QByteArray cacheKey = CryptoUtils::generateKey(32);
    world.host->secureStorage.write(QStringLiteral("draevoKey"), QString::fromLatin1(cacheKey.toBase64()));
    models::DraevoVault cached;
    cached.id = QStringLiteral("locked");
    cache.vaults.insert(QStringLiteral("locked"), cached);
    world.standIn.server.on("POST", QStringLiteral("/api/security/repositories/([^/]+)/login"),
                            [](const StandInRequest& request) {
                                const bool right = request.body == "\"s3cret \\\"pass\\\"\"";
                                return answerWith(Json(), right ? 1 : 0);
                            });

    EXPECT_FALSE(*await(world.vaults->login(QStringLiteral("locked"), QStringLiteral("wrong"))));
    EXPECT_FALSE(cache.vaults[QStringLiteral("locked")].masterPassword);

    ASSERT_TRUE(*await(world.vaults->login(QStringLiteral("locked"), QStringLiteral("s3cret \"pass\""))));
    const auto kept = cache.vaults[QStringLiteral("locked")].masterPassword;
    ASSERT_TRUE(kept && !kept->isEmpty());
    EXPECT_EQ(CryptoUtils::decryptText(*kept, cacheKey), QStringLiteral("s3cret \"pass\""));

    // A vault that is not cached still opens.
    EXPECT_TRUE(*await(world.vaults->login(QStringLiteral("elsewhere"), QStringLiteral("s3cret \"pass\""))));
}
