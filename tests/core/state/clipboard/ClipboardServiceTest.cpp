#include "core/host/PolicyManager.h"
#include "core/host/SharedPreferences.h"
#include "core/platform/PolicySource.h"
#include "core/state/clipboard/ClipboardService.h"
#include "core/state/clipboard/PlatformClipboard.h"
#include "support/FakeScheduler.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace tessary;
using state::ClipboardService;

namespace {

// The clipboard of the test: what it holds and whether the last text came marked as a secret. Another
// application's copy is a plain `setText` by the test.
class TestClipboard : public state::PlatformClipboard {
public:
    void setText(const QString& text, bool secret) override {
        held = text;
        concealed = secret;
    }
    QString text() const override { return held; }
    void clear() override {
        held.clear();
        concealed = false;
        ++clears;
    }

    QString held;
    bool concealed = false;
    int clears = 0;
};

// A policy folder of the test's own, read once as at start-up.
struct Policies {
    explicit Policies(std::optional<int> clipboardSeconds) : source(folder.path()), manager(source) {
        if (clipboardSeconds) {
            QFile file(folder.filePath(QStringLiteral("policies.json")));
            file.open(QIODevice::WriteOnly);
            file.write(QStringLiteral(R"({"enableClipboardTimeLimit": %1})").arg(*clipboardSeconds).toUtf8());
        }
        manager.loadAllPolicies();
    }
    QTemporaryDir folder;
    LinuxPolicySource source;
    PolicyManager manager;
};

// One step of a case: at the given second, copy a secret, copy from another application, or change a
// preference; then what the clipboard holds.
struct Step {
    enum Kind { CopySecret, CopyElsewhere, SetTimer, SetSwitch, Expect } kind;
    int atSecond;
    QString text;  // the copied text, or the expected content for Expect
    int value = 0;
};

struct Case {
    const char* name;
    std::optional<bool> clearing;  // "removeSensitiveFromKeyboard"
    std::optional<int> timer;      // "clipboardTimer"
    std::optional<int> policySeconds;
    std::vector<Step> steps;
};

const QString kSecret = QStringLiteral("s3cret-Ünïcode");
const QString kOther = QStringLiteral("copied in another application");

class ClipboardCases : public testing::TestWithParam<Case> {};

TEST_P(ClipboardCases, ClearsOnlyItsOwnCopyAfterTheDelay) {
    const Case& c = GetParam();
    QTemporaryDir dir;
    SharedPreferences preferences(dir.filePath(QStringLiteral("preferences.json")));
    if (c.clearing)
        preferences.setBool(QStringLiteral("removeSensitiveFromKeyboard"), *c.clearing);
    if (c.timer)
        preferences.setInt(QStringLiteral("clipboardTimer"), *c.timer);
    Policies policies(c.policySeconds);
    TestClipboard clipboard;
    test::FakeScheduler clock;
    ClipboardService service(preferences, &policies.manager, clipboard, clock);

    for (const Step& step : c.steps) {
        clock.advance(static_cast<int>(step.atSecond * 1000 - clock.now()));
        switch (step.kind) {
            case Step::CopySecret:
                service.copySecret(step.text);
                EXPECT_TRUE(clipboard.concealed) << "a secret copy carries the concealed mark";
                break;
            case Step::CopyElsewhere:
                clipboard.setText(step.text, false);
                break;
            case Step::SetTimer:
                preferences.setInt(QStringLiteral("clipboardTimer"), step.value);
                break;
            case Step::SetSwitch:
                preferences.setBool(QStringLiteral("removeSensitiveFromKeyboard"), step.value != 0);
                break;
            case Step::Expect:
                EXPECT_EQ(clipboard.held, step.text) << c.name << " at " << step.atSecond << " s";
                break;
        }
    }
}

using S = Step;
const Case kCases[] = {
    {"switch absent", std::nullopt, 0, std::nullopt, {{S::CopySecret, 0, kSecret}, {S::Expect, 600, kSecret}}},
    {"switch off", false, 0, std::nullopt, {{S::CopySecret, 0, kSecret}, {S::Expect, 600, kSecret}}},
    {"delay absent means never",
     true,
     std::nullopt,
     std::nullopt,
     {{S::CopySecret, 0, kSecret}, {S::Expect, 600, kSecret}}},
    {"never", true, 6, std::nullopt, {{S::CopySecret, 0, kSecret}, {S::Expect, 600, kSecret}}},
    {"thirty seconds",
     true,
     0,
     std::nullopt,
     {{S::CopySecret, 0, kSecret}, {S::Expect, 29, kSecret}, {S::Expect, 30, QString()}}},
    {"a second copy restarts the delay",
     true,
     0,
     std::nullopt,
     {{S::CopySecret, 0, QStringLiteral("first")},
      {S::CopySecret, 20, kSecret},
      {S::Expect, 49, kSecret},
      {S::Expect, 50, QString()}}},
    {"never chosen while the timer runs",
     true,
     1,
     std::nullopt,
     {{S::CopySecret, 0, kSecret}, {S::SetTimer, 10, {}, 6}, {S::Expect, 600, kSecret}}},
    {"switch turned off while the timer runs",
     true,
     1,
     std::nullopt,
     {{S::CopySecret, 0, kSecret}, {S::SetSwitch, 10, {}, 0}, {S::Expect, 60, QString()}}},
    {"a shorter delay applies from the next copy",
     true,
     5,
     std::nullopt,
     {{S::CopySecret, 0, kSecret}, {S::SetTimer, 10, {}, 0}, {S::Expect, 299, kSecret}, {S::Expect, 300, QString()}}},
    {"another application's text is left alone",
     true,
     0,
     std::nullopt,
     {{S::CopySecret, 0, kSecret}, {S::CopyElsewhere, 10, kOther}, {S::Expect, 600, kOther}}},
    {"the same text copied elsewhere still counts as ours",
     true,
     0,
     std::nullopt,
     {{S::CopySecret, 0, kSecret}, {S::CopyElsewhere, 10, kSecret}, {S::Expect, 30, QString()}}},
    {"a stored delay outside the table counts as thirty seconds",
     true,
     9,
     std::nullopt,
     {{S::CopySecret, 0, kSecret}, {S::Expect, 30, QString()}}},
    {"a negative stored delay counts as thirty seconds",
     true,
     -1,
     std::nullopt,
     {{S::CopySecret, 0, kSecret}, {S::Expect, 30, QString()}}},
    {"the policy is in force before any space loads",
     std::nullopt,
     std::nullopt,
     300,
     {{S::CopySecret, 0, kSecret}, {S::Expect, 299, kSecret}, {S::Expect, 300, QString()}}},
    {"a policy value between the steps means thirty seconds",
     false,
     6,
     90,
     {{S::CopySecret, 0, kSecret}, {S::Expect, 30, QString()}}},
    {"never chosen under the policy does not keep the secret",
     true,
     1,
     60,
     {{S::CopySecret, 0, kSecret}, {S::SetTimer, 10, {}, 6}, {S::Expect, 60, QString()}}},
    {"a policy of zero leaves the user's choice", true, 6, 0, {{S::CopySecret, 0, kSecret}, {S::Expect, 600, kSecret}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, ClipboardCases, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& param) {
                             return "case" + std::to_string(param.index);
                         });

}  // namespace

TEST(ClipboardService, OneTimerAtATimeAndNoneLeftWhenItGoes) {
    QTemporaryDir dir;
    SharedPreferences preferences(dir.filePath(QStringLiteral("preferences.json")));
    preferences.setBool(QStringLiteral("removeSensitiveFromKeyboard"), true);
    preferences.setInt(QStringLiteral("clipboardTimer"), 0);
    TestClipboard clipboard;
    test::FakeScheduler clock;
    {
        ClipboardService service(preferences, nullptr, clipboard, clock);
        service.copySecret(kSecret);
        service.copySecret(kSecret);
        EXPECT_EQ(clock.pending(), 1u);
        EXPECT_TRUE(service.isTimerPending());
    }
    EXPECT_EQ(clock.pending(), 0u);  // a window that closes leaves no timer behind
}

TEST(ClipboardService, PolicySecondsMapToTheirDelay) {
    using models::ClipboardTimer;
    const std::pair<std::int64_t, std::optional<ClipboardTimer>> table[] = {
        {0, std::nullopt},
        {-30, std::nullopt},
        {30, ClipboardTimer::ThirtySeconds},
        {60, ClipboardTimer::OneMinute},
        {120, ClipboardTimer::TwoMinutes},
        {180, ClipboardTimer::ThreeMinutes},
        {240, ClipboardTimer::FourMinutes},
        {300, ClipboardTimer::FiveMinutes},
        {90, ClipboardTimer::ThirtySeconds},
        {3600, ClipboardTimer::ThirtySeconds},
    };
    for (const auto& [seconds, expected] : table)
        EXPECT_EQ(ClipboardService::timerForPolicySeconds(seconds), expected) << seconds;
}
