#include "support/facade/KestrinFacadeFixture.h"

#include "core/host/OpenSearch.h"
#include "core/services/shared/DesktopBusinessEntriesRepository.h"
#include "support/Await.h"

#include <gtest/gtest.h>

using namespace tessary;
using namespace tessary::test;
using models::kestrin::TreeType;
using services::DesktopBusinessEntriesRepository;

namespace {

// The vault view's side of a load, as recorded.
struct ViewRecord {
    std::optional<QList<services::ResolvedDecryptedEntry>> resolved;
    std::optional<std::optional<models::DecryptedEntry>> root;
    std::optional<TreeType> treeType;
    QStringList treeNames;
    std::optional<models::LightApplication> quickAccessSpace;
};

services::DesktopVaultView viewFor(ViewRecord& record, bool resolvedOn) {
    services::DesktopVaultView view;
    view.resolvedEntriesEnabled = [resolvedOn] { return resolvedOn; };
    view.currentApp = [] {
        BusinessApplication app;
        app.id = QStringLiteral("space-1");
        app.name = QStringLiteral("Company");
        return std::optional<BusinessApplication>(app);
    };
    view.setAllResolvedEntries = [&record](const QList<services::ResolvedDecryptedEntry>& list) {
        record.resolved = list;
    };
    view.setRootEntry = [&record](const std::optional<models::DecryptedEntry>& root) { record.root = root; };
    view.createEntriesNodes = [&record](TreeType type, const std::optional<models::DecryptedEntry>&,
                                        const QList<models::DecryptedEntry>& entries,
                                        const std::optional<models::AuthenticatedUser>&, bool) {
        record.treeType = type;
        record.treeNames = KestrinFacadeFixture::names(entries);
        return QtFuture::makeReadyFuture();
    };
    view.addQuickAccessEntity = [&record](const models::Vault&, const models::LightApplication& space,
                                          const std::optional<models::AuthenticatedUser>&) {
        record.quickAccessSpace = space;
    };
    return view;
}

std::vector<Json> performanceEvents(OpenSearch& telemetry) {
    std::vector<Json> events;
    for (const auto& file : telemetry.queue().readOpenSearchEvents().value_or(std::vector<EventIndex>()))
        if (file.name.contains(QStringLiteral("performance")))
            events.insert(events.end(), file.events.begin(), file.events.end());
    return events;
}

}  // namespace

TEST(DesktopRepository, PlainEntriesSortedWithTheRootCachesFilledAndTreeBuilt) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("beta"));
    f.addEntry(vault, QStringLiteral("Alpha"));
    const QString pinned = f.addEntry(vault, QStringLiteral("_pinned"));
    f.world.kestrin.guard("GET", QStringLiteral("/api/vaults/00000000-0000-0000-0000-000000910BA1/global-entries"),
                          [&f, vault, pinned](const StandInRequest&) {
                              return StandInReply::json(QByteArray::fromStdString(
                                  Json::array({f.world.kestrin.entry(vault, pinned)->entry}).dump()));
                          });
    f.currentVault = f.cache.getVault(f.spaceId(), vault);
    ViewRecord record;
    DesktopBusinessEntriesRepository repository(f.services, f.facade, viewFor(record, false), &f.world.host->telemetry,
                                                TreeType::Vaults);

    const auto sorted = await(repository.getEntries(*f.currentVault, false)).value();
    const QStringList expected{"_pinned", "[Root]", "Alpha", "beta"};
    EXPECT_EQ(KestrinFacadeFixture::names(sorted), expected);
    ASSERT_TRUE(record.resolved);
    EXPECT_TRUE(record.resolved->isEmpty());
    ASSERT_TRUE(record.root && *record.root);
    EXPECT_EQ((*record.root)->metadata->name, QStringLiteral("[Root]"));
    EXPECT_EQ(record.treeType, TreeType::Vaults);
    EXPECT_EQ(record.treeNames, expected);
    EXPECT_EQ(f.entryCache.state()->size(), 4u);
    EXPECT_EQ(f.globalCache.state()->size(), 1u);
    ASSERT_TRUE(record.quickAccessSpace);
    EXPECT_EQ(record.quickAccessSpace->applicationType, QStringLiteral("PasswordKestrin"));

    const auto events = performanceEvents(f.world.host->telemetry);
    ASSERT_EQ(events.size(), 1u);
    const Json& space = events[0]["space"];
    EXPECT_EQ(space["entriesCount"], 4);
    EXPECT_EQ(space["spaceType"], "Business");
    EXPECT_EQ(space["isUserVault"], true);
    EXPECT_EQ(space["isCached"], false);
    EXPECT_TRUE(QString::fromStdString(space["entriesLoadingTime"].get<std::string>()).endsWith(" milliseconds"));
}

TEST(DesktopRepository, ResolvedEntriesGoToTheViewAndTheQuickAccessWindow) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("zulu"));
    f.addEntry(vault, QStringLiteral("Echo"));
    QList<models::Entry> handed;
    f.facade.hooks().setQuickAccessEntries = [&](const QString&, const QList<models::Entry>& entries) {
        handed = entries;
    };
    ViewRecord record;
    DesktopBusinessEntriesRepository repository(f.services, f.facade, viewFor(record, true), nullptr,
                                                TreeType::SystemVault);

    const auto sorted = await(repository.getEntries(*f.cache.getVault(f.spaceId(), vault), false)).value();
    EXPECT_EQ(KestrinFacadeFixture::names(sorted), (QStringList{"[Root]", "Echo", "zulu"}));
    ASSERT_TRUE(record.resolved);
    EXPECT_EQ(record.resolved->size(), 3);
    EXPECT_EQ(handed.size(), 3);
    EXPECT_EQ(record.treeType, TreeType::SystemVault);
}

TEST(DesktopRepository, SyncIsIgnoredOfflineAndNothingLoadsWithoutAWindow) {
    KestrinFacadeFixture f;
    const QString vault = f.addVault(QStringLiteral("Work"));
    f.addEntry(vault, QStringLiteral("Db"));
    ViewRecord record;
    DesktopBusinessEntriesRepository repository(f.services, f.facade, viewFor(record, false), nullptr,
                                                TreeType::Vaults);
    const models::Vault stored = *f.cache.getVault(f.spaceId(), vault);
    await(repository.getEntries(stored, false));

    f.world.offline = true;
    f.world.kestrin.clearRequests();
    EXPECT_EQ(await(repository.getEntries(stored, true)).value().size(), 2);  // the entry and the root
    EXPECT_TRUE(f.world.kestrin.requests().isEmpty());

    services::DesktopVaultView closed = viewFor(record, false);
    closed.hasNavigatorContext = [] { return false; };
    DesktopBusinessEntriesRepository early(f.services, f.facade, closed, nullptr, TreeType::Vaults);
    EXPECT_TRUE(await(early.getEntries(stored, false)).value().isEmpty());
}

TEST(DesktopRepository, PerformanceRecord) {
    struct Case {
        qint64 ms;
        qsizetype count;
        bool personal;
        bool cached;
        int ratio;
    } cases[] = {{250, 0, false, false, 0}, {250, 100, true, true, 2}, {99, 100, false, false, 0}};
    for (const auto& c : cases) {
        const Json space = DesktopBusinessEntriesRepository::performanceSpace(c.ms, c.count, c.personal, c.cached);
        EXPECT_EQ(space["entriesRatio"], c.ratio);
        EXPECT_EQ(space["entriesCount"], c.count);
        EXPECT_EQ(space["spaceType"], c.personal ? "Personal" : "Business");
        EXPECT_EQ(space["isCached"], c.cached);
        EXPECT_EQ(space["entriesLoadingTime"], std::to_string(c.ms) + " milliseconds");
    }
}
