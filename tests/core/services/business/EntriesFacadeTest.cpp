#include "ServiceFixture.h"

#include "core/host/AppUtils.h"
#include "core/services/business/BusinessEntriesService.h"
#include "core/services/shared/EntriesService.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;

TEST(EntriesFacade, KestrinSaveNormalisesAndClearsKeysOfExistingEntries) {
    ServiceFixture f;
    const QString vault = f.world.kestrin.addVault(QStringLiteral("Work"));
    services::EntriesService facade(f.context);
    int favourites = 0;
    facade.favoriteChanged = [&](const models::DecryptedEntry&, const QString&) { ++favourites; };
    models::DecryptedEntry entry = ServiceFixture::newEntry(QStringLiteral("Db"));
    entry.connection->sharedTemplate = true;

    const auto created = await(facade.saveEntry(vault, entry, true));
    ASSERT_TRUE(created && *created);
    EXPECT_EQ(favourites, 0);
    const auto stored = f.world.kestrin.connectionOf(vault, *entry.id);
    EXPECT_EQ((*stored)["AppVersion"], AppUtils::getApplicationVersion(true).toStdString());
    EXPECT_FALSE(stored->contains("SharedTemplate") && (*stored)["SharedTemplate"] == true);
    const Json sent = f.world.kestrin.entry(vault, *entry.id)->entry["metadata"];
    EXPECT_EQ(sent["connectionType"], 26);
    EXPECT_TRUE(sent["permissions"]["users"].is_object());

    // The caller's record keeps its keys; the request goes without them.
    f.world.kestrin.clearRequests();
    const auto updated = await(facade.saveEntry(vault, entry, false));
    ASSERT_TRUE(updated && *updated);
    EXPECT_TRUE(entry.metadata->passwordKey);
    EXPECT_EQ(favourites, 1);
    for (const auto& request : f.world.kestrin.requests()) {
        if (request.method != "PUT" || !request.path.contains(QStringLiteral("/entries/")))
            continue;
        const Json body = Json::parse(request.body.begin(), request.body.end());
        EXPECT_TRUE(body["metadata"]["passwordKey"].is_null());
        EXPECT_TRUE(body["metadata"]["sensitiveKey"].is_null());
    }
    EXPECT_TRUE(*await(facade.deleteEntry(vault, *updated)));
    EXPECT_FALSE(*await(facade.deleteEntry(vault, std::nullopt)));
    EXPECT_FALSE(*await(facade.saveEntry(vault, std::nullopt, true)));
}
