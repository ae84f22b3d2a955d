#include "SpaceFixture.h"
#include "core/net/TokenHelper.h"
#include "core/services/business/GlobalBusinessPollingIds.h"
#include "core/state/space/NetworkMonitor.h"
#include "core/state/space/OfflineNotifier.h"
#include "support/Await.h"
#include "support/FakeNetworkMonitor.h"

#include <gtest/gtest.h>

namespace tessary::test {
namespace {

// The window's offline state over its real polling set, token helper and registry: the network going down
// sends the vault model to the cache and stops the polling; its return restarts the polling and refreshes
// the selected space's tokens.
TEST(OfflineVaultsTest, NetworkDownReadsTheCacheAndNetworkBackResumesPollingAndTokens) {
    SpaceFixture f;
    f.world.signIn(-60);  // an access token already expired: the refresh is visible
    const QString expired = f.world.accessToken();
    services::GlobalBusinessPollingIds polling(f.world.preferences,
                                               [&f] { return f.world.host->registry->getAllBusinessApplications(); });
    FakeNetworkMonitor monitor;
    state::OfflineNotifier offline(
        f.world.preferences, monitor,
        state::OfflineNotifier::pollingAndTokens(polling, *f.world.tokens, *f.world.host->registry));
    // The window's services read the notifier, as `WindowServices::offlineSource` does.
    QObject::connect(&offline, &state::OfflineNotifier::changed, [&] { f.world.offline = offline.isOffline(); });
    offline.followNetwork();
    polling.syncPollingWithDatabase();
    ASSERT_EQ(polling.state(), QStringList{f.spaceId()});

    f.signInUser(true, QStringLiteral("own"));
    f.cacheVaults({SpaceFixture::vault("cached", "Cached vault", 1, true), SpaceFixture::vault("own", "Mine", 0)});
    f.world.kestrin.addVault(QStringLiteral("Server vault"));

    monitor.report(true);
    EXPECT_TRUE(f.world.offline);
    EXPECT_TRUE(polling.state().isEmpty());
    f.world.kestrin.clearRequests();
    const auto cached = await(f.vaults.getSelectorVaults());
    ASSERT_TRUE(cached);
    ASSERT_EQ(cached->size(), 2);
    EXPECT_EQ(cached->at(0).name, QStringLiteral("Mine"));
    EXPECT_EQ(cached->at(1).name, QStringLiteral("Cached vault"));
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());

    monitor.report(false);
    EXPECT_FALSE(f.world.offline);
    EXPECT_EQ(polling.state(), QStringList{f.spaceId()});
    EXPECT_TRUE(awaitUntil([&] { return f.world.accessToken() != expired; }));
}

}  // namespace
}  // namespace tessary::test
