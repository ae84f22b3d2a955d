#pragma once

#include "core/models/business/SystemSettings.h"
#include "core/models/draevo/InstanceInformation.h"
#include "core/state/lock/GlobalSettingsController.h"

#include <QFuture>
#include <QList>
#include <QObject>

#include <functional>
#include <optional>

namespace tessary {

// The app-lock policy a server imposes. Every field comes from the Kestrin policy when one is given, else
// from the Draevo one; an absent requirement is not required.
struct LockPolicy {
    bool enforceBiometricLock = false;
    bool forceAutoLock = false;
    std::optional<std::int64_t> forceAutoLockDuration;
    bool forceBackgroundLock = false;

    static LockPolicy from(const std::optional<models::TessarySettings>& kestrin,
                           const std::optional<models::TessaryBiometricSettings>& draevo);
    // The longest delay allowed, for comparison with the local one (absent: 0).
    std::int64_t forcedSeconds() const { return forceAutoLockDuration.value_or(0); }
    // The choice the forced delay maps to (exact values only; anything else is 30 seconds).
    models::AutoLockTime forcedChoice() const;
};

enum class SetupState { Idle, LoadingBiometric, LoadingAutoLock, LoadingBackgroundLock, Completed };
enum class RequirementStatus { Met, Unmet, NotRequired };

// The guided set-up that brings the local lock settings in line with a server's policy: the status of each
// requirement, the automatic sequence of steps, and the manual mode with the lock controls.
class EnforcedLockSetup : public QObject {
    Q_OBJECT
public:
    static constexpr int kStepMinimumMs = 1000;
    struct Hooks {
        // Asks which lock method to set up; None when the question was dismissed.
        std::function<QFuture<models::SettingLockingOptions>(bool canUseBiometric)> chooseLockMethod;
        // Completes after the given time (the kit's scheduler in the window, a fake clock in tests).
        std::function<QFuture<void>(int ms)> delay;
        std::function<QFuture<bool>()> canUseBiometric;
    };
    enum class MainAction { StartSequence, Finish, Nothing, Disabled };

    EnforcedLockSetup(LockPolicy policy, GlobalSettingsController& settings, Hooks hooks, QObject* parent = nullptr);

    // Reads whether the device offers biometrics and builds the steps; nothing for a policy that enforces
    // no lock.
    QFuture<void> load();

    const LockPolicy& policy() const { return policy_; }
    SetupState state() const { return state_; }
    const QList<SetupState>& steps() const { return steps_; }
    bool isAutoSetup() const { return autoSetup_; }
    bool requiredSettingsConfigured() const { return requiredSettingsConfigured_; }
    bool canUseBiometric() const { return canUseBiometric_; }

    RequirementStatus lockMethodStatus() const;
    RequirementStatus autoLockStatus() const;
    RequirementStatus backgroundLockStatus() const;
    bool isAutoLockValid() const;

    // Evaluates the requirements; with `checkSetupState` the sequence state follows (completed or idle).
    bool evaluate(bool checkSetupState = false);
    // One press of the main button's sequence: runs the steps until completed or back to idle.
    QFuture<void> goToNextState();
    // The mode button: evaluates, then switches between automatic and manual mode.
    void toggleMode();

    MainAction mainAction() const;
    QString mainTextKey(bool addingDataSource) const;
    bool mainShowsSuccess() const { return state_ == SetupState::Completed || requiredSettingsConfigured_; }
    QString modeTextKey() const;

Q_SIGNALS:
    void changed();

private:
    void setState(SetupState state);
    QFuture<void> runStep(SetupState state);
    QFuture<void> setupLockMethod();
    QFuture<void> afterDelay(std::function<void()> action);

    LockPolicy policy_;
    GlobalSettingsController& settings_;
    Hooks hooks_;
    SetupState state_ = SetupState::Idle;
    QList<SetupState> steps_;
    bool autoSetup_ = true;
    bool requiredSettingsConfigured_ = false;
    bool canUseBiometric_ = true;
    bool listening_ = false;
};

}  // namespace tessary
