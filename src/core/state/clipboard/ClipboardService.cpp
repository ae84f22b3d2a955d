#include "core/state/clipboard/ClipboardService.h"

#include "core/common/Scheduler.h"
#include "core/host/PolicyManager.h"
#include "core/host/SharedPreferences.h"
#include "core/state/clipboard/PlatformClipboard.h"

#include <QCryptographicHash>
#include <QMessageAuthenticationCode>
#include <QRandomGenerator>

#include <utility>

namespace tessary::state {

using models::ClipboardTimer;
using models::clipboardTimerAt;
using models::durationOf;

namespace {

const QString kSwitch = QStringLiteral("removeSensitiveFromKeyboard");
const QString kTimer = QStringLiteral("clipboardTimer");

}  // namespace

ClipboardService::ClipboardService(SharedPreferences& preferences, const PolicyManager* policies,
                                   PlatformClipboard& clipboard, Scheduler& scheduler)
    : preferences_(preferences), policies_(policies), clipboard_(clipboard), scheduler_(scheduler) {
    digestKey_.resize(32);
    QRandomGenerator::system()->generate(digestKey_.begin(), digestKey_.end());
}

ClipboardService::~ClipboardService() {
    cancelClipboardTimer();
}

std::optional<models::ClipboardTimer> ClipboardService::timerForPolicySeconds(std::int64_t seconds) {
    if (seconds <= 0)
        return std::nullopt;
    for (int i = 0; i < static_cast<int>(ClipboardTimer::Never); ++i) {
        const auto member = static_cast<ClipboardTimer>(i);
        if (durationOf(member) == std::chrono::seconds(seconds))
            return member;
    }
    return ClipboardTimer::ThirtySeconds;
}

std::optional<models::ClipboardTimer> ClipboardService::chosenTimer() const {
    if (policies_)
        if (const auto forced = timerForPolicySeconds(policies_->cachedNumber(Policies::enableClipboardTimeLimit)))
            return forced;
    if (!preferences_.getBool(kSwitch).value_or(false))
        return std::nullopt;
    return clipboardTimerAt(preferences_.getInt(kTimer));
}

std::optional<std::chrono::milliseconds> ClipboardService::currentDelay() const {
    const auto timer = chosenTimer();
    return timer ? durationOf(*timer) : std::nullopt;
}

void ClipboardService::copySecret(const QString& text) {
    clipboard_.setText(text, true);
    const auto delay = currentDelay();
    // Clearing off or never: a pending timer for an earlier copy runs on; it clears only that copy.
    if (!delay)
        return;
    cancelClipboardTimer();
    copied_ = digestOf(text);
    timer_ = scheduler_.schedule(static_cast<int>(delay->count()), [this] {
        timer_ = 0;
        timerFinished();
    });
}

void ClipboardService::timerFinished() {
    const QByteArray copied = std::exchange(copied_, {});
    // "Never" chosen while the timer ran keeps the clipboard as it is; turning the switch off does not.
    const bool never = policies_ && policies_->cachedNumber(Policies::enableClipboardTimeLimit) > 0
                           ? false
                           : clipboardTimerAt(preferences_.getInt(kTimer)) == ClipboardTimer::Never;
    if (never)
        return;
    if (digestOf(clipboard_.text()) == copied)
        clipboard_.clear();
}

void ClipboardService::cancelClipboardTimer() {
    if (timer_ != 0)
        scheduler_.cancel(std::exchange(timer_, 0));
}

QByteArray ClipboardService::digestOf(const QString& text) const {
    return QMessageAuthenticationCode::hash(text.toUtf8(), digestKey_, QCryptographicHash::Sha256);
}

}  // namespace tessary::state
