#include "FrameFixture.h"
#include "core/host/AppUtils.h"
#include "core/state/frame/BaseViewNotifier.h"
#include "core/state/frame/DesktopMenuBarController.h"
#include "core/state/frame/LandingPageUtils.h"
#include "core/state/lock/AppLockStateNotifier.h"
#include "support/Await.h"

#include <QPromise>

#include <map>
#include <memory>

using namespace tessary;
using state::BaseViewNotifier;
using state::LoadFailure;
using state::LoadOutcome;
using Phase = BaseViewNotifier::Phase;

namespace {

// Loads whose answers the test gives, one promise per requested type.
struct ViewTest : test::FrameFixture {
    ViewTest() {
        menuBar.hooks().loadView = [this](ApplicationType type) { requested.append(type); };
    }
    void lock(bool locked) {
        AppUtils utils(preferences);
        LockingOptions options = utils.getLockingOptions();
        options.usePIN = true;
        options.appIsLocked = locked;
        utils.setLockingOptions(options);
        lockState.setLockApp();
    }
    QFuture<void> load(ApplicationType type) {
        auto promise = std::make_shared<QPromise<LoadOutcome>>();
        promise->start();
        pending[type] = promise;
        return notifier.loadView(type);
    }
    void answer(ApplicationType type, LoadOutcome outcome) {
        pending[type]->addResult(outcome);
        pending[type]->finish();
    }

    AppLockStateNotifier lockState{preferences};
    std::map<ApplicationType, std::shared_ptr<QPromise<LoadOutcome>>> pending;
    BaseViewNotifier notifier{
        lockState, [this](ApplicationType type, const state::LoadOptions&) { return pending[type]->future(); }};
    state::DesktopMenuBarController menuBar{registry, preferences};
    QList<ApplicationType> requested;
};

}  // namespace

TEST_F(ViewTest, TwoQuickSwitchesPublishOnlyTheLast) {
    QList<Phase> phases;
    QObject::connect(&notifier, &BaseViewNotifier::changed, [&] { phases.append(notifier.value().phase); });
    auto kestrin = load(ApplicationType::PasswordKestrin);
    auto draevo = load(ApplicationType::Draevo);
    answer(ApplicationType::Draevo, {true, std::nullopt});
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    ASSERT_TRUE(test::await(kestrin));
    ASSERT_TRUE(test::await(draevo));
    EXPECT_EQ(notifier.value().phase, Phase::Data);
    EXPECT_EQ(notifier.value().type, ApplicationType::Draevo);
    EXPECT_EQ(phases, (QList<Phase>{Phase::Loading, Phase::Loading, Phase::Data}));
}

TEST_F(ViewTest, ALockCancelsTheRunningLoadWhichLeavesTheValueLoading) {
    auto running = load(ApplicationType::PasswordKestrin);
    lock(true);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    ASSERT_TRUE(test::await(running));
    EXPECT_EQ(notifier.value().phase, Phase::Loading);

    // The load started after unlocking publishes.
    lock(false);
    auto next = load(ApplicationType::PasswordKestrin);
    answer(ApplicationType::PasswordKestrin, {true, std::nullopt});
    ASSERT_TRUE(test::await(next));
    EXPECT_EQ(notifier.value().type, ApplicationType::PasswordKestrin);
}

TEST_F(ViewTest, FailuresBecomeErrorValues) {
    struct Case {
        const char* name;
        LoadOutcome outcome;
        LoadFailure error;
    };
    const Case cases[] = {
        {"with a reason",
         {false, LoadFailure(models::ApplicationStatus::Pending)},
         LoadFailure(models::ApplicationStatus::Pending)},
        {"a text", {false, LoadFailure(state::kReconnecting)}, LoadFailure(state::kReconnecting)},
        {"without a reason", {false, std::nullopt}, LoadFailure(BaseViewNotifier::failureWithoutReason())},
    };
    for (const Case& c : cases) {
        auto running = load(ApplicationType::PasswordKestrin);
        answer(ApplicationType::PasswordKestrin, c.outcome);
        ASSERT_TRUE(test::await(running)) << c.name;
        EXPECT_EQ(notifier.value().phase, Phase::Error) << c.name;
        EXPECT_EQ(notifier.value().error, c.error) << c.name;
    }
}

TEST_F(ViewTest, LandingPageType) {
    struct Case {
        std::optional<QString> stored;
        state::StartupLandingPageType type;
    };
    for (const Case& c : {Case{std::nullopt, state::StartupLandingPageType::StartupPage},
                          Case{QStringLiteral("0"), state::StartupLandingPageType::StartupPage},
                          Case{QStringLiteral("1"), state::StartupLandingPageType::LastUsed},
                          Case{QStringLiteral("space-7"), state::StartupLandingPageType::DataSource}}) {
        if (c.stored)
            preferences.setString(QStringLiteral("startupLandingPage"), *c.stored);
        else
            preferences.remove(QStringLiteral("startupLandingPage"));
        state::LandingPageUtils landing(preferences);
        EXPECT_EQ(landing.getStartupLandingPageType(), c.type)
            << c.stored.value_or(QStringLiteral("(none)")).toStdString();
        // Read once: a later change shows at the next start.
        preferences.setString(QStringLiteral("startupLandingPage"), QStringLiteral("1"));
        EXPECT_EQ(landing.getStartupLandingPageType(), c.type);
    }
}

TEST_F(ViewTest, TheFirstValueFollowsTheLandingChoice) {
    add(kestrin(QStringLiteral("k")));
    add(draevo(QStringLiteral("d")));
    struct Case {
        const char* name;
        QString landing;
        std::optional<QString> selectedId;  // with the type below
        std::int64_t selectedType;
        std::optional<ApplicationType> value;  // the data published; none while the space loads
        QList<ApplicationType> loads;          // what the menu bar was asked to load
        std::optional<QString> current;        // the menu bar's space
        std::optional<QString> selectedAfter;  // the selected-space row afterwards
    };
    const Case cases[] = {
        {"start page", "0", std::nullopt, 0, ApplicationType::Startup, {}, std::nullopt, std::nullopt},
        {"last used without selection", "1", std::nullopt, 0, ApplicationType::Startup, {}, std::nullopt, std::nullopt},
        {"last used kestrin",
         "1",
         QStringLiteral("k"),
         2,
         std::nullopt,
         {ApplicationType::PasswordKestrin},
         QStringLiteral("k"),
         QStringLiteral("k")},
        {"last used settings",
         "1",
         QStringLiteral("k"),
         5,
         std::nullopt,
         {ApplicationType::Settings},
         std::nullopt,
         QStringLiteral("k")},
        {"kestrin id",
         "k",
         std::nullopt,
         0,
         std::nullopt,
         {ApplicationType::PasswordKestrin},
         QStringLiteral("k"),
         QStringLiteral("k")},
        {"draevo id",
         "d",
         std::nullopt,
         0,
         std::nullopt,
         {ApplicationType::Draevo},
         QStringLiteral("d"),
         QStringLiteral("d")},
    };
    for (const Case& c : cases) {
        registry.setSelectedApplicationContext(
            c.selectedId, std::nullopt, std::nullopt,
            c.selectedId ? std::optional<std::int64_t>(c.selectedType) : std::nullopt);
        preferences.setString(QStringLiteral("startupLandingPage"), c.landing);
        menuBar.setCurrentApplication(std::monostate{});
        requested.clear();
        notifier.build(preferences, registry, menuBar);
        EXPECT_EQ(notifier.value().phase, Phase::Data) << c.name;
        EXPECT_EQ(notifier.value().type, c.value) << c.name;
        EXPECT_EQ(requested, c.loads) << c.name;
        EXPECT_EQ(menuBar.currentSpaceId(), c.current) << c.name;
        const auto selected = registry.getSelectedApplicationContext();
        EXPECT_EQ(selected ? selected->id : std::nullopt, c.selectedAfter) << c.name;
    }
}

TEST(LandingPage, AnUnknownSpaceIdLandsOnTheStartPageWhenNoDraevoSpaceExists) {
    struct Fixture : test::FrameFixture {
        void TestBody() override {}
    } f;
    AppLockStateNotifier lockState(f.preferences);
    BaseViewNotifier notifier(lockState, {});
    state::DesktopMenuBarController menuBar(f.registry, f.preferences);
    f.add(test::FrameFixture::kestrin(QStringLiteral("k")));
    f.preferences.setString(QStringLiteral("startupLandingPage"), QStringLiteral("nobody"));
    notifier.build(f.preferences, f.registry, menuBar);
    EXPECT_EQ(notifier.value().type, ApplicationType::Startup);
    EXPECT_EQ(menuBar.currentSpaceId(), std::nullopt);
}
