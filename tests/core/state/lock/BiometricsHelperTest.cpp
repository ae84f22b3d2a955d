#include "FakeLocalAuth.h"
#include "LockTestFixture.h"

#include "core/state/lock/BiometricsHelper.h"
#include "core/state/lock/WindowsAuthHelper.h"
#include "support/Await.h"

#include <QCoreApplication>

#include <stdexcept>

namespace tessary {
namespace {

using test::FakeLocalAuth;

class BiometricsHelperTest : public test::LockTestFixture {
protected:
    void SetUp() override {
        LockTestFixture::SetUp();
        helper = std::make_unique<BiometricsHelper>(*preferences, device, clock());
    }
    // Runs the event loop until the prompt is on screen or the answer is in.
    void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    std::int64_t lastPrompt() const { return preferences->getInt(QStringLiteral("lastBiometricPrompt")).value_or(0); }

    FakeLocalAuth device;
    std::unique_ptr<BiometricsHelper> helper;
};

TEST_F(BiometricsHelperTest, QuietPeriodAfterASuccess) {
    struct Case {
        const char* name;
        std::int64_t storedOffsetMs;  // "lastBiometricPrompt" relative to now
        bool timeBased;
        bool prompts;
    };
    const Case cases[] = {
        {"10 s after a success", 20000, true, false},
        {"31 s after a success", -1000, true, true},
        {"the end of the period itself", 0, true, true},
        {"a stored end further ahead than the period", 31000, true, true},
        {"a stored end far in the future", 86'400'000, true, true},
        {"not time-based asks every time", 20000, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        preferences->setInt(QStringLiteral("lastBiometricPrompt"), now + c.storedOffsetMs);
        auto result = helper->promptBiometricSimple(QStringLiteral("Reveal"), c.timeBased);
        settle();
        EXPECT_EQ(device.prompts.size(), c.prompts ? 1u : 0u);
        if (c.prompts)
            device.answer(false);
        EXPECT_EQ(test::await(result), std::optional<bool>(!c.prompts));
        EXPECT_FALSE(stored().skipLocked);
    }
}

TEST_F(BiometricsHelperTest, SuccessOpensTheQuietPeriodAndACancelKeepsTheStoredValue) {
    preferences->setInt(QStringLiteral("lastBiometricPrompt"), 42);
    auto cancelled = helper->promptBiometricSimple();
    settle();
    EXPECT_TRUE(stored().skipLocked);  // set while the prompt is on screen
    device.answer(false);
    EXPECT_EQ(test::await(cancelled), std::optional<bool>(false));
    EXPECT_EQ(lastPrompt(), 42);
    EXPECT_EQ(device.reasons.value(0), QStringLiteral("Unlock the app"));

    auto passed = helper->promptBiometricSimple();
    settle();
    device.answer(true);
    EXPECT_EQ(test::await(passed), std::optional<bool>(true));
    EXPECT_EQ(lastPrompt(), now + BiometricsHelper::kQuietPeriodMs);
    EXPECT_FALSE(stored().skipLocked);
}

TEST_F(BiometricsHelperTest, TwoCallersShareOnePrompt) {
    auto first = helper->promptBiometricSimple();
    settle();
    auto second = helper->promptBiometricSimple(QStringLiteral("Copy"), true);
    settle();
    EXPECT_EQ(device.prompts.size(), 1u);
    device.answer(true);
    EXPECT_EQ(test::await(first), std::optional<bool>(true));
    EXPECT_EQ(test::await(second), std::optional<bool>(true));
    EXPECT_EQ(device.reasons.size(), 1);
    EXPECT_FALSE(stored().skipLocked);
}

TEST_F(BiometricsHelperTest, FailuresClearSkipLocked) {
    // No biometric enrolled: no prompt.
    device.enrolled.clear();
    EXPECT_EQ(test::await(helper->promptBiometricSimple()), std::optional<bool>(false));
    EXPECT_TRUE(device.prompts.empty());
    EXPECT_FALSE(stored().skipLocked);

    // A platform refusal is a plain false.
    device.enrolled = {BiometricKind::Face};
    auto refused = helper->promptBiometricSimple();
    settle();
    device.fail(LocalAuthPlatformError(QStringLiteral("LockedOut")));
    EXPECT_EQ(test::await(refused), std::optional<bool>(false));
    EXPECT_FALSE(stored().skipLocked);

    // Any other error reaches the caller, after the clean-up; the next prompt is not blocked by it.
    auto broken = helper->promptBiometricSimple();
    settle();
    device.fail(std::runtime_error("broken"));
    EXPECT_THROW(broken.waitForFinished(), std::runtime_error);
    EXPECT_FALSE(stored().skipLocked);
    auto next = helper->promptBiometricSimple();
    settle();
    EXPECT_EQ(device.prompts.size(), 1u);
    device.answer(true);
    EXPECT_EQ(test::await(next), std::optional<bool>(true));
}

TEST(BiometricKinds, FirstInOrderOfPreference) {
    using K = BiometricKind;
    EXPECT_EQ(BiometricsHelper::firstKind({K::Strong}), K::Strong);
    EXPECT_EQ(BiometricsHelper::firstKind({K::Fingerprint, K::Face}), K::Face);
    EXPECT_EQ(BiometricsHelper::firstKind({K::Weak, K::Iris}), K::Iris);
    EXPECT_EQ(BiometricsHelper::firstKind({}), std::nullopt);
}

class NoLogon : public OsLogon {
public:
    QFuture<bool> verifyPassword(const QString&) override { return QtFuture::makeReadyFuture(false); }
};

TEST(PlatformPrompt, ThisDesktopOffersNoneAndShowsNothing) {
    LinuxLocalAuth platform;
    NoLogon logon;
    WindowsAuthHelper helper(platform, logon);
    EXPECT_EQ(test::await(helper.isWindowsHelloAvailable()), std::optional<bool>(false));
    EXPECT_EQ(test::await(helper.authenticateWindowsHello()), std::optional<bool>(false));
    EXPECT_EQ(test::await(helper.validateBiometricLock(true)), std::optional<bool>(false));
    EXPECT_EQ(test::await(helper.isDesktopLocalAuthEnabled()), std::optional<bool>(false));
    EXPECT_FALSE(helper.isForceWindowsHelloEnabled());
    WindowsAuthHelper forced(platform, logon, [] { return true; });
    EXPECT_TRUE(forced.isForceWindowsHelloEnabled());
}

TEST(PlatformPrompt, SwitchOffOrUnsetNeverPrompts) {
    FakeLocalAuth device;
    NoLogon logon;
    WindowsAuthHelper helper(device, logon);
    EXPECT_EQ(test::await(helper.validateBiometricLock(false)), std::optional<bool>(false));
    EXPECT_EQ(test::await(helper.validateBiometricLock(std::nullopt)), std::optional<bool>(false));
    EXPECT_TRUE(device.reasons.isEmpty());
    auto passed = helper.validateBiometricLock(true);
    for (int i = 0; i < 5 && device.prompts.empty(); ++i)
        QCoreApplication::processEvents();
    ASSERT_EQ(device.prompts.size(), 1u);
    device.answer(true);
    EXPECT_EQ(test::await(passed), std::optional<bool>(true));
}

}  // namespace
}  // namespace tessary
