#pragma once

#include "core/models/enums/EnumTables.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <optional>

namespace tessary {
class PolicyManager;
class Scheduler;
class SharedPreferences;
}  // namespace tessary

namespace tessary::state {

class PlatformClipboard;

// Empties the clipboard a while after the user copied a secret, so the secret does not stay there. One per
// window; all copy actions of the window share its one timer, and a new copy restarts the full delay.
//
// The delay is the user's choice ("removeSensitiveFromKeyboard" switches clearing on, "clipboardTimer" is
// the index of the `ClipboardTimer` member) unless the administrator's `enableClipboardTimeLimit` is above
// zero: then clearing is on with the policy's delay from the start, whatever the preferences say.
//
// The service clears only its own copy: it keeps a keyed digest of the text it put there (never the text)
// and, when the delay ends, empties the clipboard only when it still holds that text. Whatever the user
// copied from another application meanwhile stays.
class ClipboardService {
public:
    // `policies` may be absent (no policy read yet counts as no policy).
    ClipboardService(SharedPreferences& preferences, const PolicyManager* policies, PlatformClipboard& clipboard,
                     Scheduler& scheduler);
    ~ClipboardService();
    ClipboardService(const ClipboardService&) = delete;
    ClipboardService& operator=(const ClipboardService&) = delete;

    // Places a secret on the clipboard, concealed, and starts or restarts the clearing timer.
    void copySecret(const QString& text);

    bool isTimerPending() const { return timer_ != 0; }
    // The clearing that applies to a copy made now: the delay, or nothing when copies are not cleared.
    std::optional<std::chrono::milliseconds> currentDelay() const;

    // The delay member an administrator's policy value stands for: the member of exactly that many seconds,
    // else (any other value above zero) thirty seconds; nothing for zero or less.
    static std::optional<models::ClipboardTimer> timerForPolicySeconds(std::int64_t seconds);

private:
    std::optional<models::ClipboardTimer> chosenTimer() const;
    void timerFinished();
    void cancelClipboardTimer();
    QByteArray digestOf(const QString& text) const;

    SharedPreferences& preferences_;
    const PolicyManager* policies_;
    PlatformClipboard& clipboard_;
    Scheduler& scheduler_;
    QByteArray digestKey_;  // random per service, so the digest tells nothing outside this process
    QByteArray copied_;     // digest of the text the pending timer is for
    int timer_ = 0;
};

}  // namespace tessary::state
