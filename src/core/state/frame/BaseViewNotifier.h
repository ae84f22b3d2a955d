#pragma once

#include "core/host/AuthenticatorApplication.h"
#include "core/state/frame/LoadFailure.h"

#include <QFuture>
#include <QObject>

#include <cstdint>
#include <functional>
#include <optional>

namespace tessary {
class AppDatabase;
class AppLockStateNotifier;
class SharedPreferences;
}  // namespace tessary

namespace tessary::state {

class DesktopMenuBarController;

// What a load of the main content is asked to take into account.
struct LoadOptions {
    std::optional<models::ForbidResultReason> businessForbidReason;
    std::optional<bool> didChangeLanguage;
    bool forcePromptLoginUnlocked = false;
    std::optional<models::LockedSpaceReason> lockedSpaceReason;
};

// The answer of a load: success, or the reason it failed (none when the loader gave none).
struct LoadOutcome {
    bool success = false;
    std::optional<LoadFailure> reason;
};

// Turns the current application type into what the frame shows: while a space loads, the loading state; then
// the type, or the reason the load failed. One load at a time: a newer `loadView` cancels the older one, a
// lock cancels the running one, and a cancelled load never publishes.
class BaseViewNotifier : public QObject {
    Q_OBJECT

public:
    // Loads the space of a type; waits until the app is unlocked first.
    using Loader = std::function<QFuture<LoadOutcome>(ApplicationType, const LoadOptions&)>;

    enum class Phase { Loading, Data, Error };
    struct Value {
        Phase phase = Phase::Loading;
        std::optional<ApplicationType> type;  // with data; none while the landing space's own load runs
        std::optional<LoadFailure> error;     // with an error
    };

    BaseViewNotifier(AppLockStateNotifier& lockState, Loader loader, QObject* parent = nullptr);

    const Value& value() const { return value_; }
    // Counts the values published: a view that reacts once per value (an error dialog) compares it.
    std::uint64_t publication() const { return publication_; }

    // The first value, from the landing choice: the start page, or none while the load of the space last
    // used (or the space named) runs, started through the menu bar.
    void build(SharedPreferences& preferences, AppDatabase& registry, DesktopMenuBarController& menuBar);

    // Completes when this load ends, published or cancelled.
    QFuture<void> loadView(ApplicationType type, LoadOptions options = {});

    // The error a load without a reason publishes; the frame shows it as an unrecognised reason.
    static QString failureWithoutReason() { return QStringLiteral("LoadFailedWithoutReason"); }

Q_SIGNALS:
    void changed();

private:
    void publish(Value value);
    void cancelRunning() { ++generation_; }

    Loader loader_;
    Value value_;
    std::uint64_t generation_ = 0;
    std::uint64_t publication_ = 0;
    std::optional<ApplicationType> requestedType_;
};

}  // namespace tessary::state
