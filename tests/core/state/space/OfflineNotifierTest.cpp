#include "core/host/AppUtils.h"
#include "core/host/SharedPreferences.h"
#include "core/state/space/NetworkMonitor.h"
#include "core/state/space/OfflineNotifier.h"
#include "support/FakeNetworkMonitor.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTemporaryDir>

namespace tessary::test {
namespace {

using state::OfflineNotifier;

// One window's offline state over a fake monitor; every hook writes what it did into one log, with the
// notifications in between, so the order is checked too.
struct OfflineFixture {
    OfflineFixture() {
        QObject::connect(&notifier, &OfflineNotifier::changed, [this] { log << "changed"; });
    }
    OfflineNotifier::Hooks hooks() {
        OfflineNotifier::Hooks h;
        h.syncPolling = [this] { log << "sync"; };
        h.cancelPolling = [this] { log << "cancel"; };
        h.refreshSelectedSpaceTokens = [this] { log << "tokens"; };
        h.reloadLockState = [this] { log << "lock"; };
        h.reloadMainContent = [this] { log << "content"; };
        return h;
    }
    void setLocked(bool locked) {
        AppUtils utils(preferences);
        LockingOptions options = utils.getLockingOptions();
        options.appIsLocked = locked;
        utils.setLockingOptions(options);
    }

    QTemporaryDir folder;
    SharedPreferences preferences{folder.filePath(QStringLiteral("preferences.json"))};
    FakeNetworkMonitor monitor;
    QStringList log;
    OfflineNotifier notifier{preferences, monitor, hooks()};
};

struct TransitionCase {
    const char* name;
    std::function<void(OfflineFixture&)> before;  // not logged
    std::function<void(OfflineFixture&)> steps;
    bool offline;
    bool unreachable;
    QStringList log;
};
void PrintTo(const TransitionCase& c, std::ostream* os) {
    *os << c.name;
}

class OfflineTransitions : public ::testing::TestWithParam<TransitionCase> {};

TEST_P(OfflineTransitions, FollowTheTable) {
    OfflineFixture f;
    if (GetParam().before)
        GetParam().before(f);
    f.log.clear();
    GetParam().steps(f);
    EXPECT_EQ(f.notifier.isOffline(), GetParam().offline);
    EXPECT_EQ(f.notifier.isCurrentSpaceUnreachable(), GetParam().unreachable);
    EXPECT_EQ(f.log, GetParam().log);
}

void forced(OfflineFixture& f) {
    f.notifier.setForceOffline(true);
}

INSTANTIATE_TEST_SUITE_P(
    Table, OfflineTransitions,
    ::testing::Values(
        TransitionCase{
            "NetworkLost", {}, [](auto& f) { f.notifier.setIsOffline(true); }, true, false, {"cancel", "changed"}},
        TransitionCase{"NetworkBack",
                       [](auto& f) { f.notifier.setIsOffline(true); },
                       [](auto& f) { f.notifier.setIsOffline(false); },
                       false,
                       false,
                       {"sync", "tokens", "changed"}},
        TransitionCase{"SpaceUnreachable",
                       {},
                       [](auto& f) { f.notifier.setIsCurrentSpaceUnreachable(true); },
                       true,
                       true,
                       {"changed"}},
        TransitionCase{"SpaceAnswersAgain",
                       [](auto& f) { f.notifier.setIsCurrentSpaceUnreachable(true); },
                       [](auto& f) { f.notifier.setIsCurrentSpaceUnreachable(false); },
                       false,
                       false,
                       {"changed"}},
        TransitionCase{"ReachableWhenAlreadyReachable",
                       {},
                       [](auto& f) { f.notifier.setIsCurrentSpaceUnreachable(false); },
                       false,
                       false,
                       {}},
        // The forced choice wins over everything, and the network's comings and goings tell no one.
        TransitionCase{"ForcedOverNetwork",
                       forced,
                       [](auto& f) {
                           f.notifier.setIsOffline(true);
                           f.notifier.setIsOffline(false);
                       },
                       true,
                       false,
                       {"cancel"}},
        TransitionCase{"ForcedKeepsUnreachable",
                       [](auto& f) {
                           f.notifier.setIsCurrentSpaceUnreachable(true);
                           forced(f);
                       },
                       [](auto& f) { f.notifier.setIsCurrentSpaceUnreachable(false); },
                       true,
                       true,
                       {}},
        TransitionCase{"LeavingForcedRefreshesTokensBeforeTelling",
                       forced,
                       [](auto& f) { f.notifier.setForceOffline(false); },
                       false,
                       false,
                       {"tokens", "changed"}},
        // Without network the window stays on the caches when the user leaves forced offline.
        TransitionCase{"LeavingForcedWithoutNetwork",
                       [](auto& f) {
                           f.notifier.setLastConnectivity(true);
                           forced(f);
                       },
                       [](auto& f) { f.notifier.setForceOffline(false); },
                       true,
                       false,
                       {"changed"}},
        TransitionCase{"LeavingForcedWhileUnreachable",
                       [](auto& f) {
                           f.notifier.setIsCurrentSpaceUnreachable(true);
                           forced(f);
                       },
                       [](auto& f) { f.notifier.setForceOffline(false); },
                       true,
                       true,
                       {"changed"}},
        TransitionCase{"ReloadWithoutNetworkDoesNothing",
                       [](auto& f) { f.monitor.down = true; },
                       [](auto& f) { f.notifier.reloadOffline(); },
                       false,
                       false,
                       {}},
        TransitionCase{"ReloadRebuildsTheContent",
                       {},
                       [](auto& f) { f.notifier.reloadOffline(); },
                       false,
                       false,
                       {"sync", "tokens", "content"}},
        TransitionCase{"ReloadWhileLockedKeepsTheLockScreen",
                       [](auto& f) { f.setLocked(true); },
                       [](auto& f) { f.notifier.reloadOffline(); },
                       false,
                       false,
                       {"sync", "tokens", "lock"}},
        TransitionCase{"NetworkBackReportFollowed",
                       [](auto& f) {
                           f.notifier.followNetwork();
                           f.notifier.setIsOffline(true);
                       },
                       [](auto& f) { f.monitor.report(false); },
                       false,
                       false,
                       {"sync", "tokens", "changed", "sync", "tokens", "content"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(OfflineNotifierTest, NetworkLossReportedGoesOfflineWithoutReloading) {
    OfflineFixture f;
    f.notifier.followNetwork();
    f.monitor.report(true);
    // Offline and polling stopped; the reload waits for the network.
    EXPECT_TRUE(f.notifier.isOffline());
    EXPECT_EQ(f.notifier.lastConnectivity(), true);
    EXPECT_EQ(f.log, (QStringList{"cancel", "changed"}));
}

TEST(OfflineNotifierTest, ForcedChoiceIsStoredAndAppliedAtTheNextStart) {
    OfflineFixture f;
    f.notifier.setForceOffline(true);
    EXPECT_TRUE(AppUtils(f.preferences).getOfflineOptions().forceOffline);

    OfflineNotifier next(f.preferences, f.monitor, {});
    EXPECT_FALSE(next.isOffline());
    next.applyStoredChoice();
    EXPECT_TRUE(next.isOffline());
    EXPECT_TRUE(next.isForceOffline());

    next.setForceOffline(false);
    EXPECT_FALSE(AppUtils(f.preferences).getOfflineOptions().forceOffline);
}

TEST(OfflineNotifierTest, ReloadWhileLockedStoresTheOptionsUnchanged) {
    OfflineFixture f;
    f.setLocked(true);
    f.notifier.reloadOffline();
    EXPECT_TRUE(AppUtils(f.preferences).getLockingOptions().appIsLocked);
}

}  // namespace
}  // namespace tessary::test
