#pragma once

#include "core/services/business/SkipForcePromptLogin.h"
#include "core/state/frame/BaseViewNotifier.h"
#include "core/state/frame/DesktopLoading.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace tessary {
class AppLockStateNotifier;
}

namespace tessary::state {

// The loading step of the main content in its least form: it waits until the app is unlocked, then runs the
// checks of the space's edition in order; the first that answers a reason ends the load with it. Kestrin:
// status, tokens, pre-sign-in refusal, version bounds, lock policy, the forced sign-in, then the models and
// the vault list. Draevo: reachability, tokens, lock policy, then the vaults. Other screens load at once.
class DesktopLoadingNotifier : public QObject {
    Q_OBJECT

public:
    // One check: nothing when it passed, else the reason the space cannot open.
    using Step = std::function<QFuture<std::optional<LoadFailure>>()>;

    // The checks and loads the neighbours provide; an unset one passes.
    struct KestrinSteps {
        Step status;         // pending or deploying space: that status
        Step tokens;         // no tokens: "Reconnecting"
        Step preLogin;       // the instance refuses the user: its reason
        Step versionBounds;  // this version outside the instance's bounds: the refusal
        Step lockPolicy;     // the instance's lock policy not met: ForceBiometricLock
        // The instance demands a fresh sign-in each time the space is opened.
        std::function<QFuture<bool>()> forcesPromptLogin;
        Step loadModels;  // the vault and user models
        Step loadVaults;  // the vault navigation's list
    };
    struct DraevoSteps {
        std::function<QFuture<bool>()> reachable;  // the health check
        Step tokens;
        Step lockPolicy;  // a DraevoLockedSpaceReason
        Step refreshVaults;
    };
    struct Hooks {
        KestrinSteps kestrin;
        DraevoSteps draevo;
        // The current space and the edition flags the registry serves.
        std::function<std::optional<QString>()> currentKestrinSpaceId;
        std::function<void(bool isDraevo, bool isPersonal)> setEditionFlags;
        std::function<bool()> currentIsPersonal;
        std::function<bool()> isOffline;
        std::function<void(bool)> setCurrentSpaceUnreachable;
        // The skip flag a new sign-in set (it made the forced sign-in already); read once, then cleared.
        std::function<bool()> takeSkipFlag;
    };

    DesktopLoadingNotifier(AppLockStateNotifier& lockState, Hooks hooks, QObject* parent = nullptr);

    const DesktopLoading& state() const { return state_; }
    // The one mark of the passed forced sign-in: the Kestrin space whose next loads skip the prompt, until a
    // Draevo space or another Kestrin space is loaded.
    const std::optional<QString>& skipForcePromptLogin() const { return skipForcePrompt_.state(); }
    void setSkipForcePromptLogin(std::optional<QString> spaceId) { skipForcePrompt_.setState(std::move(spaceId)); }

    // Completes once the app is not locked (at once when it is not).
    QFuture<void> waitUntilUnlocked();
    QFuture<LoadOutcome> showLoadingView(ApplicationType type, const LoadOptions& options);

    // As the view loader takes it.
    BaseViewNotifier::Loader loader();

Q_SIGNALS:
    void changed();

private:
    QFuture<LoadOutcome> runSteps(QList<Step> steps);
    QList<Step> kestrinSteps(const LoadOptions& options);
    QList<Step> draevoSteps();
    void setState(DesktopLoading state);

    AppLockStateNotifier& lockState_;
    Hooks hooks_;
    DesktopLoading state_;
    services::SkipForcePromptLogin skipForcePrompt_;
};

}  // namespace tessary::state
