#include "core/state/lock/EnforcedLockSetup.h"

namespace tessary {

using models::AutoLockTime;
using models::MasterPasswordAction;
using models::SettingLockingOptions;

LockPolicy LockPolicy::from(const std::optional<models::TessarySettings>& kestrin,
                            const std::optional<models::TessaryBiometricSettings>& draevo) {
    LockPolicy policy;
    auto read = [&policy](const auto& settings) {
        policy.enforceBiometricLock = settings.enforceBiometricLock.value_or(false);
        policy.forceAutoLock = settings.forceAutoLock.value_or(false);
        policy.forceAutoLockDuration = settings.forceAutoLockDuration;
        policy.forceBackgroundLock = settings.forceBackgroundLock.value_or(false);
    };
    if (kestrin)
        read(*kestrin);
    else if (draevo)
        read(*draevo);
    return policy;
}

AutoLockTime LockPolicy::forcedChoice() const {
    return GlobalSettingsController::autoLockTimeForSeconds(forceAutoLockDuration.value_or(30));
}

EnforcedLockSetup::EnforcedLockSetup(LockPolicy policy, GlobalSettingsController& settings, Hooks hooks,
                                     QObject* parent)
    : QObject(parent), policy_(policy), settings_(settings), hooks_(std::move(hooks)) {
    // The status rows follow every change of the settings.
    connect(&settings_, &GlobalSettingsController::changed, this, [this] {
        if (listening_)
            evaluate();
        else
            Q_EMIT changed();
    });
}

QFuture<void> EnforcedLockSetup::load() {
    if (!policy_.enforceBiometricLock)
        return QtFuture::makeReadyFuture();
    QFuture<bool> can = hooks_.canUseBiometric ? hooks_.canUseBiometric() : QtFuture::makeReadyFuture(false);
    return can.then(this, [this](bool available) {
        // Without biometrics the main button follows only the steps and the mode button.
        listening_ = available;
        steps_ = {SetupState::LoadingBiometric};
        if (policy_.forceAutoLock)
            steps_.append(SetupState::LoadingAutoLock);
        if (policy_.forceBackgroundLock)
            steps_.append(SetupState::LoadingBackgroundLock);
        steps_.append(SetupState::Completed);
        canUseBiometric_ = available;
        Q_EMIT changed();
    });
}

RequirementStatus EnforcedLockSetup::lockMethodStatus() const {
    return settings_.lockMethodOn() ? RequirementStatus::Met : RequirementStatus::Unmet;
}

RequirementStatus EnforcedLockSetup::autoLockStatus() const {
    if (!policy_.forceAutoLock)
        return RequirementStatus::NotRequired;
    return settings_.useAutoLock && policy_.forcedSeconds() >= settings_.inactivityLockTimeInSeconds
               ? RequirementStatus::Met
               : RequirementStatus::Unmet;
}

RequirementStatus EnforcedLockSetup::backgroundLockStatus() const {
    if (!policy_.forceBackgroundLock)
        return RequirementStatus::NotRequired;
    return settings_.useBackgroundLock ? RequirementStatus::Met : RequirementStatus::Unmet;
}

bool EnforcedLockSetup::isAutoLockValid() const {
    if (!policy_.forceAutoLock)
        return true;
    return settings_.useAutoLock && settings_.inactivityLockTimeInSeconds <= policy_.forcedSeconds();
}

bool EnforcedLockSetup::evaluate(bool checkSetupState) {
    bool result = false;
    if (settings_.lockMethodOn()) {
        result = isAutoLockValid();
        if (result && policy_.forceBackgroundLock)
            result = settings_.useBackgroundLock;
    }
    if (checkSetupState)
        state_ = result ? SetupState::Completed : SetupState::Idle;
    requiredSettingsConfigured_ = result;
    Q_EMIT changed();
    return result;
}

void EnforcedLockSetup::setState(SetupState state) {
    state_ = state;
    Q_EMIT changed();
}

QFuture<void> EnforcedLockSetup::afterDelay(std::function<void()> action) {
    QFuture<void> wait = hooks_.delay ? hooks_.delay(kStepMinimumMs) : QtFuture::makeReadyFuture();
    return wait.then(this, [action = std::move(action)] { action(); });
}

QFuture<void> EnforcedLockSetup::setupLockMethod() {
    Q_EMIT changed();
    auto copy = std::make_shared<LockingOptions>(settings_.storedLockingOptions());
    QFuture<SettingLockingOptions> choice = hooks_.chooseLockMethod
                                                ? hooks_.chooseLockMethod(canUseBiometric_)
                                                : QtFuture::makeReadyFuture(SettingLockingOptions::None);
    return choice
        .then(this,
              [this, copy](SettingLockingOptions chosen) -> QFuture<void> {
                  if (chosen == SettingLockingOptions::UseMasterPassword) {
                      return settings_.showMasterPasswordDialog(MasterPasswordAction::Creation)
                          .then(this, [this, copy](bool created) {
                              if (!created)
                                  return;
                              // The copy was read before the dialog: the other lock settings stay as they were.
                              copy->usePIN = true;
                              settings_.saveLockingOptions(*copy);
                              settings_.saveLockingOption(SettingLockingOptions::UseMasterPassword);
                          });
                  }
                  if (chosen == SettingLockingOptions::UseBiometricLock) {
                      return settings_.validateBiometricLock(canUseBiometric_).then(this, [this, copy](bool passed) {
                          if (!passed)
                              return;
                          copy->useBiometric = true;
                          settings_.saveLockingOptions(*copy);
                          settings_.saveLockingOption(SettingLockingOptions::UseBiometricLock);
                      });
                  }
                  return QtFuture::makeReadyFuture();
              })
        .unwrap()
        .then(this, [this] { evaluate(); });
}

QFuture<void> EnforcedLockSetup::runStep(SetupState state) {
    switch (state) {
        case SetupState::LoadingBiometric:
            if (!settings_.lockMethodOn())
                return setupLockMethod();
            break;
        case SetupState::LoadingAutoLock:
            if (settings_.lockMethodOn() && !isAutoLockValid()) {
                return afterDelay([this] {
                    settings_.saveAutoLock(true);
                    settings_.setInactivityLockTime(
                        QString::number(GlobalSettingsController::secondsOf(policy_.forcedChoice())));
                });
            }
            break;
        case SetupState::LoadingBackgroundLock:
            if (settings_.lockMethodOn() && !settings_.useBackgroundLock)
                return afterDelay([this] { settings_.saveBackgroundLock(true); });
            break;
        case SetupState::Idle:
        case SetupState::Completed:
            break;
    }
    return QtFuture::makeReadyFuture();
}

QFuture<void> EnforcedLockSetup::goToNextState() {
    if (steps_.isEmpty())
        return QtFuture::makeReadyFuture();
    const qsizetype position = steps_.indexOf(state_);
    setState(position + 1 < steps_.size() ? steps_.at(position + 1) : steps_.first());
    return runStep(state_)
        .then(this,
              [this]() -> QFuture<void> {
                  if (!settings_.lockMethodOn()) {
                      setState(SetupState::Idle);
                      return QtFuture::makeReadyFuture();
                  }
                  if (state_ == SetupState::Completed) {
                      evaluate();
                      return QtFuture::makeReadyFuture();
                  }
                  return goToNextState();
              })
        .unwrap();
}

void EnforcedLockSetup::toggleMode() {
    evaluate(true);
    autoSetup_ = !autoSetup_;
    Q_EMIT changed();
}

EnforcedLockSetup::MainAction EnforcedLockSetup::mainAction() const {
    if (state_ == SetupState::Completed)
        return MainAction::Finish;
    if (!autoSetup_)
        return requiredSettingsConfigured_ ? MainAction::Finish : MainAction::Disabled;
    // Nothing to run until the steps are known (no policy, or not loaded yet).
    if (state_ == SetupState::Idle && !steps_.isEmpty())
        return MainAction::StartSequence;
    return MainAction::Nothing;
}

QString EnforcedLockSetup::mainTextKey(bool addingDataSource) const {
    const QString allSet =
        addingDataSource ? QStringLiteral("AllSetTapToAddTheDataSource") : QStringLiteral("AllSetTapToContinue");
    if (!autoSetup_ && state_ != SetupState::Completed)
        return requiredSettingsConfigured_ ? allSet : QStringLiteral("MissingRequiredSettings");
    switch (state_) {
        case SetupState::Idle:
            return QStringLiteral("lblStartSetupRequiredSettings");
        case SetupState::LoadingBiometric:
            return QStringLiteral("SettingUpBiometrics");
        case SetupState::LoadingAutoLock:
            return QStringLiteral("SettingUpAutoLock");
        case SetupState::LoadingBackgroundLock:
            return QStringLiteral("SettingUpBackgroundLock");
        case SetupState::Completed:
            break;
    }
    return allSet;
}

QString EnforcedLockSetup::modeTextKey() const {
    if (state_ == SetupState::Completed)
        return QStringLiteral("lblChangeSetupOptions");
    return autoSetup_ ? QStringLiteral("lblOrSetUpManually") : QStringLiteral("lblSetUpAutomatically");
}

}  // namespace tessary
