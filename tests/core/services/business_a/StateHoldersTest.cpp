#include "core/services/business/AdminKeepAliveNotifier.h"
#include "core/services/business/BusinessNotifier.h"
#include "core/services/business/MenuIndexes.h"

#include <gtest/gtest.h>

#include <memory>

using namespace tessary;
using models::MenuIndex;
using services::AdminKeepAliveFamily;
using services::BusinessNotifier;
using services::MenuIndexes;
using services::OneShotTimer;

namespace {

// A timer the test moves on by hand: it fires when the time it was started for has passed.
class ManualTimer : public OneShotTimer {
public:
    struct Clock {
        std::chrono::milliseconds now{0};
        std::vector<ManualTimer*> timers;
        void advance(std::chrono::milliseconds by) {
            now += by;
            for (ManualTimer* timer : timers)
                timer->fireIfDue(now);
        }
    };

    explicit ManualTimer(Clock& clock) : clock_(clock) { clock_.timers.push_back(this); }
    ~ManualTimer() override { std::erase(clock_.timers, this); }

    void start(std::chrono::milliseconds delay, std::function<void()> fire) override {
        due_ = clock_.now + delay;
        fire_ = std::move(fire);
        ++starts;
    }
    void cancel() override { fire_ = {}; }
    bool isActive() const override { return static_cast<bool>(fire_); }

    int starts = 0;

private:
    void fireIfDue(std::chrono::milliseconds now) {
        if (fire_ && now >= due_)
            std::exchange(fire_, {})();
    }

    Clock& clock_;
    std::chrono::milliseconds due_{0};
    std::function<void()> fire_;
};

struct Holders {
    ManualTimer::Clock clock;
    AdminKeepAliveFamily keepAlive{[this] { return std::make_unique<ManualTimer>(clock); }};
    std::optional<QString> currentSpace = QStringLiteral("space-1");
    MenuIndexes menu{keepAlive, [this] { return currentSpace; }};
    QList<MenuIndex> recorded;
    BusinessNotifier business{menu, [this](MenuIndex index) { recorded.append(index); }};
};

}  // namespace

TEST(KeepAlive, TheAdministrationViewKeepsItsPageForFourMinutes) {
    using std::chrono::seconds;
    struct Case {
        seconds away;
        bool sameHandle;
    };
    for (const Case t : {Case{seconds(239), true}, Case{seconds(241), false}}) {
        Holders h;
        auto& notifier = h.keepAlive.notifier(QStringLiteral("space-1"));
        const QString first = notifier.state().keepAliveId;
        h.business.navigateToMenuIndex(MenuIndex::administration);
        h.business.navigateToMenuIndex(MenuIndex::vaults);
        EXPECT_TRUE(notifier.hasPendingTimer());
        h.clock.advance(t.away);
        EXPECT_EQ(notifier.state().keepAliveId == first, t.sameHandle) << t.away.count();
        notifier.onDesktopAdminShown();
        EXPECT_FALSE(notifier.hasPendingTimer());
    }
}

TEST(KeepAlive, BurstsLeaveOneTimerFromTheLastChangeAndComingBackCancelsIt) {
    Holders h;
    auto& notifier = h.keepAlive.notifier(QStringLiteral("space-1"));
    const QString first = notifier.state().keepAliveId;
    int changed = 0;
    QObject::connect(&notifier, &services::AdminKeepAliveNotifier::changed, [&changed] { ++changed; });
    h.menu.setMenuIndex(MenuIndex::administration);
    h.menu.setMenuIndex(MenuIndex::administration);  // choosing it again also starts the timer
    EXPECT_TRUE(notifier.hasPendingTimer());
    h.clock.advance(std::chrono::seconds(200));
    h.menu.setMenuIndex(MenuIndex::reports);
    h.clock.advance(std::chrono::seconds(200));
    EXPECT_EQ(notifier.state().keepAliveId, first);  // measured from the last change
    h.clock.advance(std::chrono::seconds(41));
    EXPECT_NE(notifier.state().keepAliveId, first);
    EXPECT_EQ(changed, 1);

    auto& other = h.keepAlive.notifier(QStringLiteral("space-2"));
    other.onDesktopAdminDisposed();
    other.onDesktopAdminShown();
    const QString kept = other.state().keepAliveId;
    h.clock.advance(std::chrono::seconds(600));
    EXPECT_EQ(other.state().keepAliveId, kept);
}

TEST(KeepAlive, OneNotifierPerSpaceUntilInvalidated) {
    Holders h;
    h.currentSpace = std::nullopt;
    h.menu.setMenuIndex(MenuIndex::administration);
    h.menu.setMenuIndex(MenuIndex::vaults);
    ASSERT_TRUE(h.keepAlive.contains(QString()));  // no current space: the empty id
    EXPECT_TRUE(h.keepAlive.notifier(QString()).hasPendingTimer());

    auto& first = h.keepAlive.notifier(QStringLiteral("space-1"));
    EXPECT_EQ(&first, &h.keepAlive.notifier(QStringLiteral("space-1")));
    const QString handle = first.state().keepAliveId;
    first.onDesktopAdminDisposed();
    h.keepAlive.invalidate(QStringLiteral("space-1"));
    EXPECT_FALSE(h.keepAlive.contains(QStringLiteral("space-1")));
    EXPECT_NE(h.keepAlive.notifier(QStringLiteral("space-1")).state().keepAliveId, handle);
}

TEST(BusinessNotifier, MenuIndexSettingsAndCountdown) {
    Holders h;
    EXPECT_EQ(h.business.menuIndex(), MenuIndex::empty);
    EXPECT_FALSE(h.menu.state());
    int changed = 0;
    QObject::connect(&h.business, &BusinessNotifier::changed, [&changed] { ++changed; });

    h.business.navigateToMenuIndex(MenuIndex::systemVault);
    EXPECT_EQ(h.menu.state(), MenuIndex::systemVault);
    EXPECT_EQ(h.recorded, QList<MenuIndex>{MenuIndex::systemVault});
    h.business.navigateToMenuIndex(MenuIndex::reports, false);
    EXPECT_EQ(h.business.menuIndex(), MenuIndex::reports);
    EXPECT_EQ(h.menu.state(), MenuIndex::reports);
    EXPECT_EQ(h.recorded.size(), 1);  // the space's recorded index stays
    EXPECT_EQ(changed, 2);

    models::SystemSettings settings;
    h.business.changeSettings(settings);
    EXPECT_TRUE(h.business.systemSettings());
    EXPECT_EQ(changed, 3);
    h.business.clearNotifier();
    EXPECT_FALSE(h.business.systemSettings());
    EXPECT_EQ(changed, 3);

    EXPECT_EQ(h.business.totalSecondsForLaunch(), 3);
    h.business.setTotalSecondsForLaunch(3);
    h.business.setTotalSecondsForLaunch(2);
    EXPECT_EQ(changed, 5);  // every set, also of the same value

    EXPECT_TRUE(h.business.showTooltip());
    h.business.setTooltipShown();
    EXPECT_FALSE(h.business.showTooltip());

    int reload = 0;
    QObject::connect(&h.business, &BusinessNotifier::reloadEntries, [&reload] { ++reload; });
    h.business.dispatchReloadEntries();
    EXPECT_EQ(reload, 1);
}
