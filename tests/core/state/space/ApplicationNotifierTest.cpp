#include "core/state/space/ApplicationNotifier.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

namespace tessary::test {
namespace {

using state::ApplicationNotifier;

BusinessApplication kestrinSpace(const QString& id) {
    BusinessApplication space;
    space.id = id;
    return space;
}

DraevoApplication draevoSpace(const QString& id) {
    DraevoApplication space;
    space.id = id;
    return space;
}

models::DecryptedEntry entry(const QString& id) {
    models::DecryptedEntry opened;
    opened.id = id;
    return opened;
}

models::PartialConnectionModel node(const QString& id) {
    models::PartialConnectionModel opened;
    opened.id = id;
    return opened;
}

class ApplicationNotifierTest : public ::testing::Test {
protected:
    std::optional<QString> current = QStringLiteral("k1");
    ApplicationNotifier notifier{[this] { return current; }};
};

TEST_F(ApplicationNotifierTest, SharedIdGivesOneStateForTheDraevoSpace) {
    const models::DraevoVault draevoVault;
    notifier.addAppState({kestrinSpace("shared"), kestrinSpace("k1")}, {draevoSpace("shared")});
    current = QStringLiteral("shared");
    notifier.setCurrentAppStateVault(draevoVault);
    // A second load of the menu keeps what the states hold.
    notifier.addAppState({kestrinSpace("shared"), kestrinSpace("k1")}, {draevoSpace("shared")});
    ASSERT_TRUE(notifier.getAppStateBySpaceId(QStringLiteral("shared")));
    EXPECT_TRUE(notifier.getAppStateBySpaceId(QStringLiteral("shared"))->draevoVault);
    EXPECT_TRUE(notifier.getAppStateBySpaceId(QStringLiteral("k1")));
    EXPECT_FALSE(notifier.getAppStateBySpaceId(std::nullopt));
}

// What each setter leaves of an open entry of either edition.
struct SetterCase {
    const char* name;
    std::function<void(ApplicationNotifier&)> set;
    std::optional<QString> entry;
    std::optional<QString> draevoEntry;
    models::MenuIndex menuIndex;
};
void PrintTo(const SetterCase& c, std::ostream* os) {
    *os << c.name;
}

class AppStateSetters : public ::testing::TestWithParam<SetterCase> {};

TEST_P(AppStateSetters, LeaveTheRightEntryOpen) {
    ApplicationNotifier notifier{[] { return std::optional<QString>(QStringLiteral("s")); }};
    notifier.addAppState({kestrinSpace("s")}, {});
    notifier.setCurrentAppStateEntry(entry("kestrin"));
    notifier.setCurrentAppStatePartialConnection(node("draevo"));
    if (GetParam().name == std::string("MenuIndexAfterKestrinEntry"))
        notifier.setCurrentAppStateEntry(entry("kestrin"));
    QSignalSpy changed(&notifier, &ApplicationNotifier::changed);
    GetParam().set(notifier);
    EXPECT_EQ(changed.count(), 1);
    const state::AppState* state = notifier.getCurrentAppState();
    ASSERT_TRUE(state);
    EXPECT_EQ(state->entry ? state->entry->id : std::nullopt, GetParam().entry);
    EXPECT_EQ(state->draevoEntry ? state->draevoEntry->id : std::nullopt, GetParam().draevoEntry);
    EXPECT_EQ(state->menuIndex, GetParam().menuIndex);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AppStateSetters,
    ::testing::Values(SetterCase{"KestrinEntryClosesDraevoEntry",
                                 [](auto& n) { n.setCurrentAppStateEntry(entry("new")); }, QStringLiteral("new"),
                                 std::nullopt, models::MenuIndex::empty},
                      SetterCase{"DraevoEntryClosesKestrinEntry",
                                 [](auto& n) { n.setCurrentAppStatePartialConnection(node("other")); }, std::nullopt,
                                 QStringLiteral("other"), models::MenuIndex::empty},
                      // The menu index keeps an open Draevo entry...
                      SetterCase{"MenuIndexKeepsDraevoEntry",
                                 [](auto& n) { n.setCurrentAppStateMenuIndex(models::MenuIndex::vaults); },
                                 std::nullopt, QStringLiteral("draevo"), models::MenuIndex::vaults},
                      // ...and closes an open Kestrin entry.
                      SetterCase{"MenuIndexAfterKestrinEntry",
                                 [](auto& n) { n.setCurrentAppStateMenuIndex(models::MenuIndex::reports); },
                                 std::nullopt, std::nullopt, models::MenuIndex::reports}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(ApplicationNotifierTest, SettersWithoutACurrentStateChangeNothing) {
    notifier.addAppState({kestrinSpace("k1")}, {});
    current = QStringLiteral("unknown");
    QSignalSpy changed(&notifier, &ApplicationNotifier::changed);
    notifier.setCurrentAppStateVault(models::Vault());
    notifier.setCurrentAppStateEntry(entry("e"));
    notifier.setCurrentAppStateMenuIndex(models::MenuIndex::vaults);
    EXPECT_EQ(changed.count(), 0);
    EXPECT_FALSE(notifier.getCurrentAppState());
    EXPECT_FALSE(notifier.getAppStateBySpaceId(QStringLiteral("k1"))->entry);
}

TEST_F(ApplicationNotifierTest, RemovedSpaceStartsAgainFromNothing) {
    notifier.addAppState({kestrinSpace("k1")}, {});
    notifier.setCurrentAppStateMenuIndex(models::MenuIndex::reports);
    notifier.removeAppState(QStringLiteral("k1"));
    notifier.addAppState({kestrinSpace("k1")}, {});
    EXPECT_EQ(notifier.getCurrentAppState()->menuIndex, models::MenuIndex::empty);
}

TEST_F(ApplicationNotifierTest, ReadyGateOpensOnceAndWaitersAfterItPassAtOnce) {
    const QFuture<bool> waiter = notifier.ready();
    EXPECT_FALSE(waiter.isFinished());
    notifier.resetCompleter();  // a pending gate is never replaced: the waiter is not stranded
    notifier.complete();
    EXPECT_TRUE(waiter.isFinished());
    EXPECT_TRUE(waiter.result());
    notifier.complete();  // nothing more
    EXPECT_TRUE(notifier.gateCompleted());
    EXPECT_TRUE(notifier.ready().isFinished());

    notifier.resetCompleter();  // the lock screen is shown again
    EXPECT_FALSE(notifier.gateCompleted());
    const QFuture<bool> next = notifier.ready();
    EXPECT_FALSE(next.isFinished());
    notifier.complete();
    EXPECT_TRUE(next.isFinished());
}

TEST_F(ApplicationNotifierTest, WindowFlagsTellOnlyRealChanges) {
    QSignalSpy changed(&notifier, &ApplicationNotifier::changed);
    QSignalSpy reload(&notifier, &ApplicationNotifier::reloadAppList);
    notifier.setWindowMaximized(true);
    notifier.setWindowMaximized(true);
    notifier.setSkipForcePrompt(true);
    notifier.dispatchReloadAppListController();
    EXPECT_EQ(changed.count(), 2);
    EXPECT_EQ(reload.count(), 1);
    EXPECT_TRUE(notifier.windowMaximized());
    EXPECT_TRUE(notifier.skipForcePrompt());
}

}  // namespace
}  // namespace tessary::test
