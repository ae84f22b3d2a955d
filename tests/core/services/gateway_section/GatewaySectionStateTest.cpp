#include "../business/ServiceFixture.h"

#include "core/services/business/GatewaySectionState.h"
#include "support/Await.h"
#include "support/business/KestrinGatewayRoutes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using services::GatewaySectionFamily;
using services::GatewaySectionState;

namespace {

struct GatewaySectionFixture : ServiceFixture {
    GatewaySectionFixture() : routes(world.kestrin), family(context) {}

    QString addGateway(const QString& name) {
        return routes.addGateway(name, Json{{"Name", name.toStdString()}, {"Host", "gw.example.test"}});
    }

    static models::DecryptedEntry entryWithId(const QString& id) {
        models::DecryptedEntry entry = newEntry(QStringLiteral("Build host"));
        entry.id = id;
        return entry;
    }

    KestrinGatewayRoutes routes;
    GatewaySectionFamily family;
};

QStringList namesOf(const QList<models::DecryptedGateway>& gateways) {
    QStringList names;
    for (const auto& gateway : gateways)
        names << gateway.gateway->name.value_or(QString());
    return names;
}

}  // namespace

TEST(GatewaySection, LoadsTheReadableGatewaysInTheInstanceOrder) {
    GatewaySectionFixture f;
    const QString north = f.addGateway(QStringLiteral("North"));
    f.routes.addUndecryptableGateway(QStringLiteral("Broken"));
    f.addGateway(QStringLiteral("South"));
    GatewaySectionState& state = f.family.state(f.entryWithId(QStringLiteral("entry-1")));
    QSignalSpy changes(&state, &GatewaySectionState::changed);
    EXPECT_FALSE(state.isLoaded());

    auto loading = state.load();
    EXPECT_TRUE(state.isLoading());
    ASSERT_TRUE(await(loading));
    EXPECT_FALSE(state.isLoading());
    EXPECT_TRUE(state.isLoaded());
    EXPECT_EQ(namesOf(state.gateways()), (QStringList{QStringLiteral("North"), QStringLiteral("South")}));
    ASSERT_TRUE(state.gateway(north));
    EXPECT_EQ(state.gateway(north)->gateway->name, QStringLiteral("North"));
    EXPECT_FALSE(state.gateway(QStringLiteral("unknown")));
    EXPECT_EQ(changes.count(), 2);  // loading, then loaded
}

TEST(GatewaySection, AFailedReadLeavesNoGateways) {
    GatewaySectionFixture f;
    f.addGateway(QStringLiteral("North"));
    GatewaySectionState& state = f.family.state(std::nullopt);
    ASSERT_TRUE(await(state.load()));
    ASSERT_EQ(state.gateways().size(), 1);
    f.world.offline = true;
    ASSERT_TRUE(await(state.load()));
    EXPECT_TRUE(state.gateways().isEmpty());
    EXPECT_TRUE(state.isLoaded());
    EXPECT_FALSE(state.isLoading());
}

TEST(GatewaySection, OnlyTheLatestOfOverlappingLoadsPublishes) {
    GatewaySectionFixture f;
    f.addGateway(QStringLiteral("North"));
    GatewaySectionState& state = f.family.state(std::nullopt);
    auto first = state.load();
    f.addGateway(QStringLiteral("South"));
    auto second = state.load();
    ASSERT_TRUE(await(first));
    // The first answer is dropped: the section still waits for the second.
    if (!second.isFinished()) {
        EXPECT_TRUE(state.isLoading());
    }
    ASSERT_TRUE(await(second));
    EXPECT_FALSE(state.isLoading());
    EXPECT_EQ(state.gateways().size(), 2);
}

TEST(GatewaySection, VisibilityIsAskedPerGatewayAndKept) {
    GatewaySectionFixture f;
    const QString shown = f.addGateway(QStringLiteral("North"));
    const QString hidden = f.addGateway(QStringLiteral("South"));
    f.routes.viewable[hidden] = false;
    GatewaySectionState& state = f.family.state(std::nullopt);
    QSignalSpy changes(&state, &GatewaySectionState::changed);
    EXPECT_FALSE(state.canView(shown));

    EXPECT_EQ(await(state.checkVisibility(shown)), true);
    EXPECT_EQ(await(state.checkVisibility(hidden)), false);
    EXPECT_EQ(state.canView(shown), true);
    EXPECT_EQ(state.canView(hidden), false);
    EXPECT_EQ(changes.count(), 2);

    // The same answer again changes nothing.
    EXPECT_EQ(await(state.checkVisibility(shown)), true);
    EXPECT_EQ(changes.count(), 2);

    f.world.kestrin.clearRequests();
    EXPECT_EQ(await(state.checkVisibility(QString())), false);
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());
}

TEST(GatewaySection, OneStatePerEntryUntilInvalidated) {
    GatewaySectionFixture f;
    const auto first = f.entryWithId(QStringLiteral("entry-1"));
    const auto second = f.entryWithId(QStringLiteral("entry-2"));
    GatewaySectionState& a = f.family.state(first);
    EXPECT_EQ(&f.family.state(first), &a);
    EXPECT_NE(&f.family.state(second), &a);
    ASSERT_TRUE(a.entry());
    EXPECT_EQ(a.entry()->id, QStringLiteral("entry-1"));

    // A new entry (none yet, or one without id) has a state of its own, without entry.
    GatewaySectionState& created = f.family.state(std::nullopt);
    EXPECT_FALSE(created.entry());
    EXPECT_NE(&created, &a);

    f.family.invalidate(first);
    EXPECT_FALSE(f.family.contains(first));
    EXPECT_TRUE(f.family.contains(second));
    GatewaySectionState& fresh = f.family.state(first);
    EXPECT_FALSE(fresh.isLoaded());
    EXPECT_TRUE(f.family.contains(first));
}

TEST(GatewaySection, AStateDroppedWhileLoadingIsLeftAlone) {
    GatewaySectionFixture f;
    const QString north = f.addGateway(QStringLiteral("North"));
    const auto entry = f.entryWithId(QStringLiteral("entry-1"));
    GatewaySectionState& state = f.family.state(entry);
    auto loading = state.load();
    auto checking = state.checkVisibility(north);
    f.family.invalidate(entry);
    EXPECT_TRUE(await(loading));
    EXPECT_EQ(await(checking), true);
    EXPECT_FALSE(f.family.contains(entry));
}
