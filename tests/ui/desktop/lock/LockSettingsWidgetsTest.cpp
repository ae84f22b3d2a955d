#include "LockFixture.h"

#include "core/state/lock/GlobalSettingsController.h"
#include "ui/desktop/lock/EnforcedLockSettingsBox.h"
#include "ui/desktop/lock/ForcedLockOnIdleRow.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/ToggleSwitch.h"

#include <QLabel>

namespace tessary {
namespace {

// The settings-screen box and the policy row over the settings controller.
class LockSettingsWidgetsTest : public test::LockFixture {
protected:
    void make(bool pin, bool autoLock) {
        LockingOptions options;
        options.usePIN = pin;
        options.lockWhenInactive = autoLock;
        storeOptions(options);
        settings = std::make_unique<GlobalSettingsController>(*preferences, *windowsAuth, nullptr,
                                                              GlobalSettingsController::Hooks{});
        QCoreApplication::processEvents();
    }
    std::unique_ptr<GlobalSettingsController> settings;
    std::int64_t policySeconds = 0;
};

TEST_F(LockSettingsWidgetsTest, SettingsScreenBoxFollowsTheIdlePolicy) {
    struct Case {
        const char* name;
        std::int64_t policy;
        bool autoLock;
        bool switchEnabled, delayShown;
    };
    const Case cases[] = {
        {"no policy, auto-lock on", 0, true, true, true},
        {"no policy, auto-lock off", 0, false, true, false},
        {"policy at 120", 120, true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make(true, c.autoLock);
        policySeconds = c.policy;
        QWidget window;
        auto* box = new EnforcedLockSettingsBox(
            *settings, EnforcedLockSettingsBox::Variant::SettingsScreen, [this] { return policySeconds; }, &window);
        window.show();
        EXPECT_EQ(box->autoLockSwitch()->isEnabled(), c.switchEnabled);
        EXPECT_EQ(box->delayDropdown()->isVisible(), c.delayShown);
        if (c.delayShown) {
            EXPECT_EQ(box->delayDropdown()->isEnabled(), c.switchEnabled);
        }
        EXPECT_TRUE(box->backgroundSwitch()->isEnabled());
        EXPECT_TRUE(box->changePasswordButton()->isVisible());
        box->backgroundSwitch()->click();
        EXPECT_TRUE(storedOptions().lockWhenPause);
    }
}

TEST_F(LockSettingsWidgetsTest, PolicyRowShowsTheForcedSecondsOnlyWithALockMethod) {
    policySeconds = 120;
    make(false, false);
    QWidget window;
    auto* row = new ForcedLockOnIdleRow(
        *settings, [this] { return policySeconds; }, &window);
    window.show();
    EXPECT_FALSE(row->box()->isVisible());
    make(true, false);
    auto* withMethod = new ForcedLockOnIdleRow(
        *settings, [this] { return policySeconds; }, &window);
    withMethod->show();
    EXPECT_TRUE(withMethod->box()->isVisible());
    EXPECT_TRUE(withMethod->autoLockSwitch()->isChecked());
    EXPECT_TRUE(
        withMethod->findChild<QLabel*>(QStringLiteral("forcedLockTitle"))->text().contains(QStringLiteral("120")));
    EXPECT_TRUE(withMethod->findChild<QWidget*>(QStringLiteral("policyCover"))->isVisible());
}

}  // namespace
}  // namespace tessary
