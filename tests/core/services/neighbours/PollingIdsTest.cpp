#include "../business/ServiceFixture.h"

#include "core/services/business/BusinessEntriesPollingNotifier.h"
#include "core/services/business/GlobalBusinessPollingIds.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::BusinessEntriesPollingNotifierFamily;
using services::BusinessPollingIdsObserver;
using services::GlobalBusinessPollingIds;

namespace {

BusinessApplication space(const char* id, int status = 0) {
    BusinessApplication app;
    app.id = QString::fromLatin1(id);
    app.status = status;
    return app;
}

struct PollingIdsFixture : ServiceFixture {
    PollingIdsFixture()
        : family(context, world.preferences, syncing),
          ids(
              world.preferences, [this] { return registry; }, &family) {
        registry = {world.space, space("pending", 1), space("deploying", 2), space("in-use")};
        QObject::connect(&ids, &GlobalBusinessPollingIds::changed,
                         [this](const QStringList&, const QStringList& current) { told.append(current); });
    }
    bool polling(const QString& id) const {
        const auto* notifier = family.find(id);
        return notifier && notifier->isPolling();
    }
    std::unique_ptr<BusinessPollingIdsObserver> observe() {
        return std::make_unique<BusinessPollingIdsObserver>(ids, family, [this] { return world.offline; });
    }

    std::vector<BusinessApplication> registry;
    services::EntriesSyncingNotifier syncing;
    BusinessEntriesPollingNotifierFamily family;
    GlobalBusinessPollingIds ids;
    QList<QStringList> told;
};

}  // namespace

TEST(PollingIds, ObserverStartsThePollingOfSpacesInUse) {
    PollingIdsFixture f;
    const auto observer = f.observe();
    const QString mine = *f.world.space.id;
    EXPECT_EQ(f.ids.state(), (QStringList{mine, "in-use"}));
    EXPECT_TRUE(f.polling(mine));
    EXPECT_TRUE(f.polling(QStringLiteral("in-use")));
    EXPECT_FALSE(f.polling(QStringLiteral("pending")));
    EXPECT_FALSE(f.polling(QStringLiteral("deploying")));

    // A space that leaves the registry stops; syncing an unchanged registry tells nothing.
    f.registry.pop_back();
    f.ids.syncPollingWithDatabase();
    EXPECT_FALSE(f.polling(QStringLiteral("in-use")));
    EXPECT_TRUE(f.polling(mine));
    f.ids.syncPollingWithDatabase();
    EXPECT_EQ(f.told.size(), 2);

    f.ids.cancelPolling();
    EXPECT_TRUE(f.ids.state().isEmpty());
    EXPECT_FALSE(f.polling(mine));
}

TEST(PollingIds, OfflineCreationLeavesTheSetAlone) {
    PollingIdsFixture f;
    f.world.offline = true;
    const auto observer = f.observe();
    EXPECT_TRUE(f.ids.state().isEmpty());
    // Coming back online rebuilds it, and polling follows.
    f.world.offline = false;
    f.ids.syncPollingWithDatabase();
    EXPECT_TRUE(f.polling(*f.world.space.id));
}

TEST(PollingIds, SpacesWhoseUserMayNotWorkOfflineAndTheSwitchOff) {
    PollingIdsFixture f;
    f.ids.cachedUserCanAccessOffline = [](const BusinessApplication& app) -> std::optional<bool> {
        if (app.id == QStringLiteral("in-use"))
            return false;
        return std::nullopt;  // no cached user: polled
    };
    // A second registry row with a left-out id leaves that id out too.
    f.registry.push_back(space("pending"));
    f.ids.syncPollingWithDatabase();
    EXPECT_EQ(f.ids.state(), QStringList{*f.world.space.id});

    f.ids.cancelPolling();
    f.world.preferences.setBool(QStringLiteral("useEntriesAutoSync"), false);
    f.ids.syncPollingWithDatabase();
    EXPECT_TRUE(f.ids.state().isEmpty());
}

TEST(PollingIds, RefreshRestartsAndSyncRunsOneCycle) {
    PollingIdsFixture f;
    const auto observer = f.observe();
    const QString mine = *f.world.space.id;
    f.ids.refreshPolling();
    EXPECT_TRUE(f.polling(mine));

    int cycles = 0;
    QObject::connect(&f.family.notifier(mine), &services::BusinessEntriesPollingNotifier::cycleFinished,
                     [&cycles] { ++cycles; });
    f.ids.syncEntries(mine);
    EXPECT_TRUE(awaitUntil([&] { return cycles == 1; }));
    // The family keeps one notifier per space.
    EXPECT_EQ(&f.family.notifier(mine), f.family.find(mine));
}
